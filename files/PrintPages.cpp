#include "files/PrintPages.h"

#include <algorithm>

PrintPagination PaginatePrint(int lineCount, int printableHeight, int lineHeight, int leftMargin,
                              int topLines) {
    PrintPagination result;
    const int h = std::max(lineHeight, 1);
    const int room = printableHeight - leftMargin - std::max(topLines, 0) * h;
    result.linesPerPage = std::max(room / h, 1);
    const int lines = std::max(lineCount, 0);
    for (int first = 0; first < lines; first += result.linesPerPage)
        result.pages.push_back({first, std::min(result.linesPerPage, lines - first)});
    if (result.pages.empty()) result.pages.push_back({0, 0});
    return result;
}

int PrintLineTop(int row, int lineHeight, int topLines) {
    return (topLines + row) * lineHeight;
}

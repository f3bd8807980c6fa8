#pragma once
// How the lines of a printout fall on the pages: a pure function of the line
// count and the page's measures in device units, so that it is tested without
// a printer.
#include <vector>

struct PrintPage {
    int firstLine = 0;  // index of the page's first line in the printout
    int lineCount = 0;  // lines on this page
};

struct PrintPagination {
    int linesPerPage = 1;
    std::vector<PrintPage> pages;  // at least one, empty for an empty printout
};

// The first line of a page stands topLines line heights below the top of the
// printable area, and leftMargin is kept free at the foot of the page as well
// (the same margin as at the left). A line is placed only where it ends
// above that margin, so no line runs off the paper; a page too short even
// for one line still takes one, so every line is printed.
PrintPagination PaginatePrint(int lineCount, int printableHeight, int lineHeight, int leftMargin,
                              int topLines);

// The top of the row-th line of a page (row 0 is the first).
int PrintLineTop(int row, int lineHeight, int topLines);

// How the lines of a printout fall on the pages: the first line of every
// page five line heights down, the left margin kept free at the foot, no
// line lost and none off the paper.
#include <gtest/gtest.h>

#include <vector>

#include "files/PrintPages.h"

namespace {

std::vector<int> counts(const PrintPagination& p) {
    std::vector<int> c;
    for (const PrintPage& page : p.pages) c.push_back(page.lineCount);
    return c;
}

// Line height 100 and margin 600: a page of 3100 has 500 for the five-line
// offset, 600 at the foot and room for 20 lines.
constexpr int kH = 100, kMargin = 600, kTop = 5, kTwentyLines = kMargin + kTop * kH + 20 * kH;

TEST(PrintPages, LinesFallOnThePagesInOrder) {
    struct Row {
        const char* name;
        int lines, height;
        std::vector<int> pages;
    } rows[] = {
        {"fifty lines at twenty a page give 20, 20 and 10", 50, kTwentyLines, {20, 20, 10}},
        {"a full last page leaves no empty page after it", 40, kTwentyLines, {20, 20}},
        {"one line short of a full page", 19, kTwentyLines, {19}},
        {"an empty printout still makes one empty page", 0, kTwentyLines, {0}},
        {"a page one unit short of 20 lines takes 19", 20, kTwentyLines - 1, {19, 1}},
        {"a page too short for a line still prints one a page", 3, 500, {1, 1, 1}},
        {"a page shorter than its margin still prints one a page", 2, 100, {1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(counts(PaginatePrint(row.lines, row.height, kH, kMargin, kTop)), row.pages);
    }
}

TEST(PrintPages, TheTopOffsetIsCountedSoNoLineRunsOffTheFoot) {
    // Without the five rows of the top offset this page would seem to hold
    // 25 lines, and the last five of every full page would fall off it.
    const PrintPagination p = PaginatePrint(50, kTwentyLines, kH, kMargin, kTop);
    EXPECT_EQ(p.linesPerPage, 20);
    EXPECT_EQ(PrintLineTop(0, kH, kTop), 500);  // every page starts again five rows down
    EXPECT_EQ(PrintLineTop(19, kH, kTop) + kH, kTwentyLines - kMargin);
}

TEST(PrintPages, EveryLineIsPrintedOnceAndInsideThePage) {
    for (int lines : {0, 1, 7, 26, 27, 28, 100, 1001})
        for (int height : {50, 650, 1100, 1199, 1200, 2000, 4760, 7016})
            for (int h : {1, 37, 100, 151}) {
                SCOPED_TRACE(testing::Message() << lines << " lines, page " << height << ", line " << h);
                const PrintPagination p = PaginatePrint(lines, height, h, kMargin, kTop);
                ASSERT_GE(p.linesPerPage, 1);
                int next = 0;
                for (const PrintPage& page : p.pages) {
                    EXPECT_EQ(page.firstLine, next);
                    EXPECT_LE(page.lineCount, p.linesPerPage);
                    next += page.lineCount;
                }
                EXPECT_EQ(next, lines);
                // Where a page has room for more than one line, the last ends
                // above the margin at the foot.
                if (p.linesPerPage > 1) {
                    EXPECT_LE(PrintLineTop(p.linesPerPage - 1, h, kTop) + h, height - kMargin);
                }
            }
}

}  // namespace

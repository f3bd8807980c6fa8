// The arithmetic of the diskette copy: the disk count, the lines of a piece,
// the diskette drive test, and that the pieces give the file back whole.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "files/CopyPlan.h"

namespace {

TEST(CopyPlan, DisksAreCountedPerDisketteBegun) {
    struct Row {
        const char* name;
        std::uint64_t bytes;
        int disks;
    } rows[] = {
        {"an empty file needs none", 0, 0},
        {"one byte needs one disk", 1, 1},
        {"exactly one diskette's room is one disk", 1440000, 1},
        {"one byte more is a second disk", 1440001, 2},
        {"3 000 000 bytes are three disks", 3000000, 3},
        {"exactly two diskettes", 2880000, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DisksNeeded(row.bytes), row.disks);
    }
}

TEST(CopyPlan, TheRoomOfADriveIsCountedInWholeKilobytes) {
    EXPECT_EQ(UsableBytes(0), 0u);
    EXPECT_EQ(UsableBytes(1023), 0u);
    EXPECT_EQ(UsableBytes(1024), 1024u);
    EXPECT_EQ(UsableBytes(1000000), 999424u);
}

TEST(CopyPlan, APieceEndsWithTheLastWholeLineThatFits) {
    const std::string text = "AAAA\nBBBB\nCCCC\n";  // three lines of five bytes
    struct Row {
        const char* name;
        std::size_t from;
        std::uint64_t room;
        std::size_t end;
    } rows[] = {
        {"room for everything", 0, 100, 15},
        {"room for exactly two lines", 0, 10, 10},
        {"one byte short of two lines", 0, 9, 5},
        {"not even the first line", 0, 4, 0},
        {"the next disk starts with the line that did not fit", 5, 5, 10},
        {"the rest of the file", 10, 1440000, 15},
        {"nothing left", 15, 100, 15},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PieceEnd(text, row.from, row.room), row.end);
    }
    // A last line without its line end is a line all the same.
    EXPECT_EQ(PieceEnd("AAAA\nBB", 0, 7), 7u);
    EXPECT_EQ(PieceEnd("AAAA\nBB", 0, 6), 5u);
}

TEST(CopyPlan, ALineLongerThan1025BytesIsTakenInParts) {
    const std::string longLine = std::string(3000, 'x') + "\n";
    EXPECT_EQ(LineEnd(longLine, 0), kLongestLine);
    EXPECT_EQ(LineEnd(longLine, 2 * kLongestLine), longLine.size());
    // With room for one part but not the whole line, the part goes on this disk.
    EXPECT_EQ(PieceEnd(longLine, 0, 2000), kLongestLine);
    EXPECT_EQ(PieceEnd(longLine, 0, 1000), 0u);
}

// A disk that holds 1 000 000 bytes of IMMT-5 records (201 bytes with CR LF):
// the first piece is the 4975 whole records that fit.
TEST(CopyPlan, ADiskOfAMillionBytesTakesTheWholeRecordsThatFit) {
    std::string logbook;
    for (int i = 0; i < 10000; ++i) logbook += std::string(199, static_cast<char>('0' + i % 10)) + "\r\n";
    const std::size_t end = PieceEnd(logbook, 0, 1000000);
    EXPECT_EQ(end, 4975u * 201u);
    EXPECT_EQ(logbook.substr(end - 2, 2), "\r\n");
    EXPECT_EQ(PieceEnd(logbook, end, 1000000), 2u * 4975u * 201u);
}

// Whatever the room of each disk and the lengths of the lines, the pieces
// laid end to end are the file, byte for byte, and each disk but the last
// is as full as whole lines can make it.
TEST(CopyPlan, ThePiecesGiveTheFileBackWhole) {
    std::mt19937 random(1440);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        std::string text;
        const int lines = std::uniform_int_distribution<int>(1, 60)(random);
        for (int i = 0; i < lines; ++i) {
            text += std::string(std::uniform_int_distribution<std::size_t>(0, 1500)(random), 'a' + i % 26);
            if (std::uniform_int_distribution<int>(0, 9)(random) > 0) text += "\r\n";
        }
        const std::uint64_t room = std::uniform_int_distribution<std::uint64_t>(kLongestLine, 20000)(random);
        std::string joined;
        for (std::size_t from = 0; from < text.size();) {
            const std::size_t end = PieceEnd(text, from, room);
            ASSERT_GT(end, from);
            ASSERT_LE(end - from, room);
            // The disk is filled: the next line would not have fitted.
            if (end < text.size()) {
                EXPECT_GT(LineEnd(text, end) - from, room);
            }
            joined += text.substr(from, end - from);
            from = end;
        }
        EXPECT_EQ(joined, text);
    }
}

TEST(CopyPlan, OnlyAPathThatStartsWithTheDriveRootExactlyIsOnTheDisketteDrive) {
    struct Row {
        const char* name;
        const char* destination;
        const char* root;
        bool onFloppy;
    } rows[] = {
        {"a file at the root", "/media/floppy/immt5.log", "/media/floppy/", true},
        {"a file in a folder of the disk", "/media/floppy/wx/13112812.tlx", "/media/floppy/", true},
        {"another letter case is another folder", "/media/Floppy/immt5.log", "/media/floppy/", false},
        {"a folder whose name only begins like it", "/media/floppy2/immt5.log", "/media/floppy/", false},
        {"no diskette drive", "/media/floppy/immt5.log", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(OnFloppyDrive(row.destination, row.root), row.onFloppy);
    }
}

TEST(CopyPlan, TheFileNameAndTheDiskCountGoIntoTheirMessages) {
    EXPECT_EQ(FillIn("Copy of the weather report (%s) canceled.", "%s", "13112812.tlx"),
              "Copy of the weather report (13112812.tlx) canceled.");
    EXPECT_EQ(FillIn(" %d disk is needed.", "%d", "3"), " 3 disk is needed.");
    EXPECT_EQ(FillIn("no marker", "%s", "x"), "no marker");
}

}  // namespace

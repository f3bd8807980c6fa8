// MOKSDATA.DAT: twelve figures, one per visually observed element, "0"
// observed and "1" not observed, with no line end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/ObservationItemsFile.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Takes plain ints so that a test can store values such as 2 or -1. Give all twelve figures:
// places left out of the list become 0, which means observed.
ObservationItems itemsOf(std::array<int, ObservationItems::Count> switches) {
    ObservationItems items;
    items.switches = switches;
    return items;
}

// `dir` must stay ahead of `path`, which is built from it. The fixture does not create the file
// itself, and the test for a missing file relies on that.
class ObservationItemsFileTest : public ::testing::Test {
  protected:
    static std::string contents(const std::string& p) { return ReadBytes(p); }
    static void put(const std::string& p, const std::string& bytes) { WriteBytes(p, bytes); }

    TempDir dir;
    std::string folder = dir.path();
    std::string path = dir / "MOKSDATA.DAT";
};

// For figures of 0 and 1, decoding and encoding undo each other, so each row is checked in both
// directions.
TEST(ObservationItemsFile, ReadsTwelveFiguresInTheOrderOfTheElements) {
    struct Row {
        const char* name;
        std::string bytes;
        ObservationItems items;
    };
    const Row rows[] = {
        {"000000000011 is the defaults: all observed but ice accretion and sea ice", "000000000011",
         ObservationItems{}},
        {"all observed", "000000000000", itemsOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"none observed", "111111111111", itemsOf({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
        {"the first figure is the height of cloud, the last the sea ice", "100000000000",
         itemsOf({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"alternating figures keep their places", "010101010101",
         itemsOf({0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // This is the opposite of the defaults in each place, so an element that decoding skipped
        // could not pass for its default.
        ObservationItems items = itemsOf({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0});  // neither defaults nor file
        ASSERT_TRUE(DecodeObservationItems(row.bytes, items));
        EXPECT_EQ(items, row.items);
        EXPECT_EQ(EncodeObservationItems(items), row.bytes);
    }
    // Ice accretion is the eleventh switch and sea ice the twelfth. A switch of 1 makes `observed`
    // return false, the reverse of what the number suggests.
    ObservationItems seaIceOnly = itemsOf({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0});
    EXPECT_FALSE(seaIceOnly.observed(ObservationItems::IceAccretion));
    EXPECT_TRUE(seaIceOnly.observed(ObservationItems::SeaIce));
    EXPECT_EQ(EncodeObservationItems(seaIceOnly), "111111111110");
}

// Regression: a figure other than "0" or "1" was read as "figure minus 0",
// a switch of 2 or -16 that no element test understands. It now keeps the
// element's default.
TEST(ObservationItemsFile, AnUnknownFigureGivesTheElementsDefault) {
    // In the rows with one bad figure, its neighbours hold the opposite of that element's default.
    // In "211111111111" the first place becomes 0 among ones, which shows that only the bad figure
    // falls back and the rest are kept.
    struct Row {
        const char* name;
        // A std::string is needed for the row with the NUL: built with a length of 12 it holds
        // eleven zeros and the NUL, while a plain C string would end after eleven bytes.
        std::string bytes;
        ObservationItems items;
    };
    const Row rows[] = {
        {"a 2 for the height of cloud: observed", "211111111111",
         itemsOf({0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
        {"a blank for the visibility: observed", "1 1111111111",
         itemsOf({1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
        {"a letter for ice accretion: not observed", "0000000000x0",
         itemsOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0})},
        {"a NUL for the sea ice: not observed", std::string("00000000000\0", 12),
         itemsOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})},
        {"a byte above ASCII: the default", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
         ObservationItems{}},
        {"digits other than 0 and 1", "923456789999", ObservationItems{}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObservationItems items = itemsOf({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0});
        // Guards the table itself: a miscounted row would be turned down for its length and never
        // reach the figures.
        ASSERT_EQ(row.bytes.size(), 12u);
        ASSERT_TRUE(DecodeObservationItems(row.bytes, items));
        EXPECT_EQ(items, row.items);
    }
}

// The encoder falls back like the decoder: 2 in the first place is written as "0" and -1 for ice
// accretion as "1". Written out as a number, -1 would take two characters and spoil the length of
// twelve that reading insists on.
TEST(ObservationItemsFile, WritesASwitchOutsideItsChoicesAsTheDefault) {
    EXPECT_EQ(EncodeObservationItems(itemsOf({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0})), "000000000010");
    EXPECT_EQ(EncodeObservationItems(ObservationItems{}), "000000000011");
}

// The length must be exactly twelve. Even one line end after good figures turns the whole file
// down, and `items` then keeps what it held before the call.
TEST_F(ObservationItemsFileTest, AFileOfAnyOtherLengthIsIgnored) {
    struct Row {
        const char* name;
        std::string bytes;
    };
    const Row rows[] = {
        {"13 bytes: a line end after the figures", "111111111111\n"},
        {"13 bytes: CR LF cut short", "11111111111\r\n"},
        {"11 bytes", "11111111111"},
        {"an empty file", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts from the defaults, so ones taken over from a rejected row would show as a change.
        ObservationItems items;
        EXPECT_FALSE(DecodeObservationItems(row.bytes, items));
        EXPECT_EQ(items, ObservationItems{});
        put(path, row.bytes);
        EXPECT_EQ(ReadObservationItemsFile(path, items), ObservationItemsReadResult::WrongLength);
        EXPECT_EQ(items, ObservationItems{});
    }
}

// The raw bytes are compared before the file is read back, because a mistake made alike in writing
// and reading would cancel out in a round trip.
TEST_F(ObservationItemsFileTest, WritesAndReadsTheFile) {
    const ObservationItems chosen = itemsOf({0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0});
    ASSERT_TRUE(WriteObservationItemsFile(path, chosen));
    EXPECT_EQ(contents(path), "001000011110");
    ObservationItems read;
    EXPECT_EQ(ReadObservationItemsFile(path, read), ObservationItemsReadResult::Loaded);
    EXPECT_EQ(read, chosen);
}

TEST_F(ObservationItemsFileTest, TellsAMissingFileFromOneThatCannotBeOpened) {
    ObservationItems items;
    EXPECT_EQ(ReadObservationItemsFile(path, items), ObservationItemsReadResult::FileAbsent);
    // A directory with the file's name exists but cannot be opened as a file. Unlike taking away
    // access rights, this also works when the tests run as root.
    fs::create_directory(path);
    EXPECT_EQ(ReadObservationItemsFile(path, items), ObservationItemsReadResult::CouldNotOpen);
    EXPECT_FALSE(WriteObservationItemsFile(path, items));
    // The failed write must not have removed or replaced what stood at the path.
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(items, ObservationItems{});
}

// Both conditions are needed: start-up, and a file that was loaded. The menu row also has a good
// file, so there the start-up flag alone makes the difference.
TEST(ObservationItemsFile, TheScreenAcceptsItselfAtStartUpOnlyWithAGoodFile) {
    struct Row {
        const char* name;
        bool startUp;
        ObservationItemsReadResult result;
        bool unseen;
    };
    const Row rows[] = {
        {"start-up with a good file", true, ObservationItemsReadResult::Loaded, true},
        {"start-up with a file of the wrong length: shown with the defaults, written only on OK", true,
         ObservationItemsReadResult::WrongLength, false},
        {"start-up without a file: shown for a first choice", true, ObservationItemsReadResult::FileAbsent,
         false},
        {"start-up with a file that cannot be opened: shown with the defaults", true,
         ObservationItemsReadResult::CouldNotOpen, false},
        {"from the menu: always shown", false, ObservationItemsReadResult::Loaded, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ObservationItemsScreenAcceptsUnseen(row.startUp, row.result), row.unseen);
    }
}

}  // namespace

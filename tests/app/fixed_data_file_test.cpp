// FIXDATA.DAT: the 155-byte record of the ship's fixed data, byte for byte as
// the Windows version of the program and the programs ashore read it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/FixedDataFile.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The encoder takes the local date for its stamp and the decoder the UTC date for a blank check
// date. Both constants fall on 7 March 2009, nine hours apart, so the stamp agrees with the 090307
// at the head of the fixture.
const DateTime kLocalToday{2009, 3, 7, 21, 5, 0};
const DateTime kUtcToday{2009, 3, 7, 12, 5, 0};

// Filler of the manufacturer field; the call sign, port and heights are filled with blanks.
std::string underscores(std::size_t n) {
    return std::string(n, '_');
}
std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// A complete file as the Windows version writes it, field by field. Every
// value differs from the screen defaults so that a field read from the wrong
// offset shows.
std::string fixtureBytes() {
    // The fields follow one another without separators, so each offset is the sum of the widths
    // before it: the port starts at 21 and takes 24 bytes, which puts the card type at 45. The
    // manufacturer's 60 bytes from 95 end the record at 155. A change of width here shifts the
    // offsets that the tests use as plain numbers.
    std::string b;
    b += "090307";                               // 0: written 2009-03-07
    b += "JGQH   ";                              // 6: call sign
    b += "20050105";                             // 13: barometer checked 2005/01/05
    b += "\x89\xA1\x95\x6C" + blanks(20);        // 21: port "横浜" in CP932
    b += "0";                                    // 45: card type 0
    b += "+01.5";                                // 46: total correction
    b += "-00.3";                                // 51: instrument correction
    b += "1";                                    // 56: in ballast
    b += "12 ";                                  // 57: height at full load
    b += "+01.0";                                // 60: correction at full load
    b += "15 ";                                  // 65: height in ballast
    b += "+01.8";                                // 68: correction in ballast
    b += "0";                                    // 73: true wind entered
    b += "4";                                    // 74: anemometer (iw 4)
    b += "2";                                    // 75: bucket
    b += "0";                                    // 76: dew-point hygrometer
    b += "1";                                    // 77: wave recorder fitted
    b += "1";                                    // 78: registered VOSClim ship
    b += "4";                                    // 79: 0.5 degC
    b += "05";                                   // 80: deck cargo 5 m
    // The first figure stands for the sign, 1 for minus, and the other two are the value.
    b += "105";                                  // 82: load line -05
    b += "9123456";                              // 85: IMO number
    b += "0";                                    // 92: humidity from a hygrometer
    b += "0";                                    // 93: 0.1 %
    b += "1";                                    // 94: AWS fitted
    // The name takes 17 bytes, so 43 underscores fill the field of 60.
    b += "ACME MARINE, LTD." + underscores(43);  // 95: manufacturer
    return b;
}

// The record that fixtureBytes must decode to, so the two are changed together. The padding is
// gone from the texts, and the codes are the record's own rather than the file's figures: the
// anemometer is 4 in the file and 1 here, the bucket 2 in the file and 1 here.
FixedShipData fixtureRecord() {
    FixedShipData d;
    d.CallSign = "JGQH";
    d.CheckDate = "2005/01/05";
    d.CheckPort = "横浜";
    d.CardType = 0;
    d.TotalCorrection = "+01.5";
    d.InstrumentCorrection = "-00.3";
    d.LoadState = 1;
    d.HeightFullLoad = "12";
    d.CorrectionFullLoad = "+01.0";
    d.HeightInBallast = "15";
    d.CorrectionInBallast = "+01.8";
    d.WindInput = 0;
    d.WindMethod = 1;
    d.SstMethod = 1;
    // Reading sets the working copy from the stored method, so the two must agree for the
    // comparison of whole records to hold.
    d.SstMethodInUse = 1;
    d.DewPointMethod = 0;
    // The file's 1 for a fitted recorder is 0 in the record, and the VOSClim registration below is
    // turned round in the same way.
    d.WaveRecorder = 0;
    d.VosClimStatus = 0;
    d.TemperatureUnit = 0.5;
    d.DeckCargoHeight = "05";
    d.LoadLineDeparture = "-05";
    d.ImoNumber = "9123456";
    d.HumidityMethod = 0;
    d.HumidityUnit = 0.1;
    d.AwsFitted = 1;
    d.AwsManufacturer = "ACME MARINE, LTD.";
    return d;
}

// Overwrites as many bytes as the replacement has, so the length stays the same as long as the
// replacement ends inside the record. The bytes are taken by value, which leaves the caller's
// string alone and lets calls be nested to change several fields.
std::string withBytes(std::string bytes, std::size_t offset, const std::string& replacement) {
    bytes.replace(offset, replacement.size(), replacement);
    return bytes;
}

// Decodes bytes that are expected to be accepted. The check is an EXPECT because gtest's ASSERT
// macros need a function returning void; after a failure the caller still gets a record and its
// own comparisons run on it.
FixedShipData decoded(const std::string& bytes) {
    FixedShipData d;
    EXPECT_TRUE(DecodeFixedData(bytes, kUtcToday, d));
    return d;
}

// Gives each test that touches the disk its own TempDir, since gtest builds a new fixture object
// per test. The test itself puts a file at path if it needs one.
class FixedDataFileTest : public ::testing::Test {
  protected:
    static std::string contents(const std::string& p) { return ReadBytes(p); }
    static void put(const std::string& p, const std::string& bytes) { WriteBytes(p, bytes); }

    // Must stay ahead of folder and path: they are initialized from it, and members are built in
    // the order of declaration.
    TempDir dir;
    std::string folder = dir.path();
    std::string path = dir / "FIXDATA.DAT";
};

// A slip in a hand-counted width would move the offsets behind it; here it shows as a plain wrong
// length instead of as odd values in many other tests.
TEST(FixedDataFile, TheFixtureIsACompleteRecord) {
    ASSERT_EQ(fixtureBytes().size(), kFixedDataFileSize);
}

// Reads the fixture from disk, compares it with the expected record, then writes that record over
// the same file. The last comparison can take in the six stamp bytes because kLocalToday is the
// date the fixture carries.
TEST_F(FixedDataFileTest, AFileOfTheWindowsVersionReadsAndIsWrittenBackByteForByte) {
    put(path, fixtureBytes());
    FixedShipData read;
    ASSERT_EQ(ReadFixedDataFile(path, kUtcToday, read), FixedDataReadResult::Loaded);
    EXPECT_EQ(read, fixtureRecord());

    ASSERT_TRUE(WriteFixedDataFile(path, read, kLocalToday));
    EXPECT_EQ(contents(path), fixtureBytes());
}

// Changes one aspect of the fixture record per row, encodes it, decodes it and compares whole
// records. A row has to hold a combination that reading leaves alone, so fields tied together by
// the reading rules are set together.
TEST(FixedDataFile, EveryFieldSurvivesAWriteAndARead) {
    struct Row {
        const char* name;
        // A plain function pointer is enough because the lambdas in the rows capture nothing.
        void (*change)(FixedShipData&);
    };
    const Row rows[] = {
        {"the fixture itself", [](FixedShipData&) {}},
        {"a call sign of seven characters", [](FixedShipData& d) { d.CallSign = "JGQH7AB"; }},
        {"another check date", [](FixedShipData& d) { d.CheckDate = "2012/12/31"; }},
        {"a port in Latin letters", [](FixedShipData& d) { d.CheckPort = "ROTTERDAM"; }},
        {"a port of 24 bytes in kanji", [](FixedShipData& d) { d.CheckPort = "東京港東京港東京港東京港"; }},
        {"a port in half-width katakana", [](FixedShipData& d) { d.CheckPort = "ﾖｺﾊﾏ"; }},
        {"a card with one total correction",
         [](FixedShipData& d) {
             // A card of type 1 is written with a blank loading state, which reads back as -1;
             // another value here would not survive.
             d.CardType = 1;
             d.LoadState = -1;
             d.TotalCorrection = "-12.5";
         }},
        {"at full load", [](FixedShipData& d) { d.LoadState = 0; }},
        {"loading state not chosen on a type 0 card", [](FixedShipData& d) { d.LoadState = -1; }},
        {"an instrument correction", [](FixedShipData& d) { d.InstrumentCorrection = "+50.0"; }},
        {"heights of three figures",
         [](FixedShipData& d) {
             d.HeightFullLoad = "199";
             d.HeightInBallast = "200";
         }},
        {"corrections of both loading states",
         [](FixedShipData& d) {
             d.CorrectionFullLoad = "-50.0";
             d.CorrectionInBallast = "+80.0";
         }},
        {"apparent wind", [](FixedShipData& d) { d.WindInput = 1; }},
        {"Beaufort estimate", [](FixedShipData& d) { d.WindMethod = 0; }},
        {"condenser intake", [](FixedShipData& d) { d.SstMethod = d.SstMethodInUse = 0; }},
        {"hull contact sensor", [](FixedShipData& d) { d.SstMethod = d.SstMethodInUse = 2; }},
        {"other SST method", [](FixedShipData& d) { d.SstMethod = d.SstMethodInUse = 3; }},
        {"psychrometer", [](FixedShipData& d) { d.DewPointMethod = 1; }},
        {"no wave recorder", [](FixedShipData& d) { d.WaveRecorder = 1; }},
        {"unregistered, without VOSClim values",
         [](FixedShipData& d) {
             // Cleared texts are written as blanks and come back empty.
             d.VosClimStatus = 1;
             d.DeckCargoHeight.clear();
             d.LoadLineDeparture.clear();
         }},
        {"temperatures to 0.1 degC", [](FixedShipData& d) { d.TemperatureUnit = 0.1; }},
        {"temperatures to 1 degC", [](FixedShipData& d) { d.TemperatureUnit = 1.0; }},
        {"a positive load-line departure", [](FixedShipData& d) { d.LoadLineDeparture = "+12"; }},
        {"no IMO number", [](FixedShipData& d) { d.ImoNumber.clear(); }},
        {"humidity computed, hence to 1 %",
         [](FixedShipData& d) {
             // A computed humidity is read with a unit of 1 % whatever the unit figure says, so
             // 0.1 would not come back.
             d.HumidityMethod = 1;
             d.HumidityUnit = 1.0;
         }},
        {"humidity from a hygrometer to 1 %", [](FixedShipData& d) { d.HumidityUnit = 1.0; }},
        {"no automatic weather station",
         [](FixedShipData& d) {
             // Reading empties the manufacturer when no station is fitted, so the name has to go
             // along with the flag.
             d.AwsFitted = 0;
             d.AwsManufacturer.clear();
         }},
        {"a manufacturer of sixty characters",
         [](FixedShipData& d) { d.AwsManufacturer = std::string(30, 'A') + std::string(30, '9'); }},
        {"the screen defaults of a first start with a card chosen",
         [](FixedShipData& d) {
             // A fresh record has no card chosen, and that is written as type 0. Setting 0
             // beforehand keeps the record equal to what is read back.
             d = FixedShipData{};
             d.CardType = 0;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a new copy, so the changes do not add up.
        FixedShipData original = fixtureRecord();
        row.change(original);
        const std::string bytes = EncodeFixedData(original, kLocalToday);
        ASSERT_EQ(bytes.size(), kFixedDataFileSize);
        EXPECT_EQ(decoded(bytes), original);
        // The second encoding must give the same bytes again, which shows that the decoded record
        // holds all the writer needs. The stamp does not disturb this, as both calls get the same
        // date.
        EXPECT_EQ(EncodeFixedData(decoded(bytes), kLocalToday), bytes);
    }
}

// The length must be exactly 155; shorter, longer and doubled records are refused as a whole
// rather than read in part. Both the decoder, which answers false, and the file reader, which
// answers WrongLength, must leave the record passed in as it was.
TEST_F(FixedDataFileTest, AFileOfAnyOtherLengthLeavesTheDefaults) {
    const std::string good = fixtureBytes();
    struct Row {
        const char* name;
        std::string bytes;
    };
    const Row rows[] = {
        {"one byte short (154)", good.substr(0, 154)},
        {"one byte over (156), as with a line end", good + "\n"},
        {"an empty file", ""},
        {"twice the record", good + good},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Fresh for each row, so equality with a default record shows that nothing was filled in
        // before the length was refused.
        FixedShipData d;
        EXPECT_FALSE(DecodeFixedData(row.bytes, kUtcToday, d));
        EXPECT_EQ(d, FixedShipData{});
        put(path, row.bytes);
        EXPECT_EQ(ReadFixedDataFile(path, kUtcToday, d), FixedDataReadResult::WrongLength);
        EXPECT_EQ(d, FixedShipData{});
    }
}

// The first read finds nothing at the path; then a folder takes its place, which exists but cannot
// be read as a file. The order matters, since the first expectation needs the path still empty.
TEST_F(FixedDataFileTest, TellsAMissingFileFromOneThatCannotBeOpened) {
    FixedShipData d;
    EXPECT_EQ(ReadFixedDataFile(path, kUtcToday, d), FixedDataReadResult::FileAbsent);
    fs::create_directory(path);
    EXPECT_EQ(ReadFixedDataFile(path, kUtcToday, d), FixedDataReadResult::CouldNotOpen);
    EXPECT_EQ(d, FixedShipData{});
}

// Covers two ways for a write to fail: a folder stands at the path, or the parent folder does not
// exist. Both must come back as false and not as an exception.
TEST_F(FixedDataFileTest, AFailedWriteReportsFalseAndLeavesWhatWasThere) {
    fs::create_directory(path);  // a folder where the file should be
    EXPECT_FALSE(WriteFixedDataFile(path, fixtureRecord(), kLocalToday));
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_FALSE(WriteFixedDataFile(folder + "missing/FIXDATA.DAT", fixtureRecord(), kLocalToday));
}

// Three values are too long by 2, 6 and 10 bytes; uncut they would make a file of 173. The second
// write goes over the first file with a default record, and a size still at 155 shows that the old
// content is replaced and not added to.
TEST_F(FixedDataFileTest, TheFileIsAlways155BytesWithoutALineEnd) {
    FixedShipData longValues = fixtureRecord();
    longValues.CallSign = "JGQH12345";
    longValues.CheckPort = std::string(30, 'P');
    longValues.AwsManufacturer = std::string(70, 'M');
    ASSERT_TRUE(WriteFixedDataFile(path, longValues, kLocalToday));
    EXPECT_EQ(fs::file_size(path), kFixedDataFileSize);
    ASSERT_TRUE(WriteFixedDataFile(path, FixedShipData{}, kLocalToday));
    EXPECT_EQ(fs::file_size(path), kFixedDataFileSize);
}

// Offsets 73 to 79 hold 1, 4, 0, 1, 0, 0 and 3: apparent wind, anemometer, condenser intake,
// psychrometer, no wave recorder, unregistered and 0.1 degC. Offsets 92 to 94 hold 1, 1 and 0:
// humidity computed, to 1 %, and no AWS. The figures follow from the default values of
// FixedShipData, so a changed default has to be changed here too.
TEST(FixedDataFile, WritesTheRecordOfAFirstStart) {
    // The screen defaults, as written when the officer confirms a first start
    // without changing anything: no card chosen is written as type 0.
    const std::string expected = std::string("090307") + "*******" + "yyyymmdd" + blanks(24) + "0" + "+0.0 " +
                                 "+0.0 " + " " + "0  " + "+0.0 " + "0  " + "+0.0 " + "1" + "4" + "0" + "1" +
                                 "0" + "0" + "3" + blanks(2) + blanks(3) + blanks(7) + "1" + "1" + "0" +
                                 underscores(60);
    // The pieces before the underscores must add up to 95 bytes; this catches a miscounted piece
    // before the long comparison below.
    ASSERT_EQ(expected.size(), kFixedDataFileSize);
    EXPECT_EQ(EncodeFixedData(FixedShipData{}, kLocalToday), expected);
}

// The year is reduced to its last two figures and each part is padded to two, so 2009-03-07 gives
// 090307 and 2123-10-01 gives 231001. The century is not kept in the file.
TEST(FixedDataFile, StampsTheLocalDateAsSixFigures) {
    struct Row {
        const char* name;
        DateTime date;
        std::string stamp;
    };
    const Row rows[] = {
        {"year, month and day of two figures each", {2009, 3, 7}, "090307"},
        {"the year 2000 is 00", {2000, 12, 31}, "001231"},
        {"only the last two figures of the year", {2123, 10, 1}, "231001"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EncodeFixedData(fixtureRecord(), row.date).substr(0, 6), row.stamp);
    }
}

// Runs the same four texts through each of the four correction fields, which are five bytes wide.
// +00.0 becomes +0.0, the form a default record has, while -00.0 and +01.5 keep their leading
// zero; the blank after a short +0.0 is dropped.
TEST(FixedDataFile, AZeroCorrectionWrittenWithTwoFiguresReadsAsTheScreenShowsIt) {
    const std::size_t offsets[] = {46, 51, 60, 68};
    for (std::size_t offset : offsets) {
        SCOPED_TRACE(offset);
        const FixedShipData zero = decoded(withBytes(fixtureBytes(), offset, "+00.0"));
        const FixedShipData kept = decoded(withBytes(fixtureBytes(), offset, "+01.5"));
        const FixedShipData negative = decoded(withBytes(fixtureBytes(), offset, "-00.0"));
        const FixedShipData shortZero = decoded(withBytes(fixtureBytes(), offset, "+0.0 "));
        for (auto [record, expected] : {std::pair{zero, "+0.0"}, std::pair{kept, "+01.5"},
                                        std::pair{negative, "-00.0"}, std::pair{shortZero, "+0.0"}}) {
            // Picks the field that belongs to the offset. The last branch stands for 68, so a
            // further offset in the list needs a branch of its own.
            const std::string& text = offset == 46   ? record.TotalCorrection
                                      : offset == 51 ? record.InstrumentCorrection
                                      : offset == 60 ? record.CorrectionFullLoad
                                                     : record.CorrectionInBallast;
            EXPECT_EQ(text, expected);
        }
    }
}

// The eight bytes are read as four for the year and two each for month and day, joined by slashes.
// Blanks are dropped from month and day but not from the year. A field that is blank throughout
// takes the date handed in.
TEST(FixedDataFile, ReadsTheCheckDate) {
    struct Row {
        const char* name;
        std::string stored;
        DateTime todayUtc;
        std::string date;
    };
    const Row rows[] = {
        {"eight blanks give today's UTC date without zero padding", blanks(8), {2009, 3, 7}, "2009/3/7"},
        {"today's UTC date with two-figure month and day", blanks(8), {2010, 12, 31}, "2010/12/31"},
        {"a full date gets its slashes back", "20050105", {2009, 3, 7}, "2005/01/05"},
        {"blanks inside month and day are dropped", "2005 1 5", {2009, 3, 7}, "2005/1/5"},
        {"the year is taken as it stands", "05  0101", {2009, 3, 7}, "05  /01/01"},
        {"the placeholder reads back as the placeholder", "yyyymmdd", {2009, 3, 7}, "yyyy/mm/dd"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FixedShipData d;
        // Calls the decoder directly because decoded() passes a fixed date, and the blank rows
        // need their own.
        ASSERT_TRUE(DecodeFixedData(withBytes(fixtureBytes(), 13, row.stored), row.todayUtc, d));
        EXPECT_EQ(d.CheckDate, row.date);
    }
}

// The slashes are removed from a date and from the placeholder alike, so ten characters become the
// eight bytes of the field.
TEST(FixedDataFile, WritesTheCheckDateWithoutSlashes) {
    FixedShipData d = fixtureRecord();
    d.CheckDate = "2012/12/31";
    EXPECT_EQ(EncodeFixedData(d, kLocalToday).substr(13, 8), "20121231");
    d.CheckDate = "yyyy/mm/dd";
    EXPECT_EQ(EncodeFixedData(d, kLocalToday).substr(13, 8), "yyyymmdd");
}

// A check date read without zero padding (today's date for a blank field)
// must come back as the same date: "2027/1/13" written as "2027113 " would
// read as 2027/11/3, and "2009/3/7" as "2009/37/".
TEST(FixedDataFile, ACheckDateReadWithoutZeroPaddingIsWrittenBackAsTheSameDate) {
    // Here stored is the field expected after writing, and read is the text expected after reading
    // that field again.
    struct Row {
        DateTime todayUtc;
        const char* stored;
        const char* read;
    } rows[] = {
        {{2009, 3, 7}, "20090307", "2009/03/07"},
        {{2027, 1, 13}, "20270113", "2027/01/13"},
        {{2027, 11, 3}, "20271103", "2027/11/03"},
        {{2010, 12, 31}, "20101231", "2010/12/31"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        FixedShipData d;
        // The blank field is filled with the row's date without zeros, for example 2027/1/13.
        ASSERT_TRUE(DecodeFixedData(withBytes(fixtureBytes(), 13, blanks(8)), row.todayUtc, d));
        // Writing pads month and day to two figures, so 2027/1/13 is stored as 20270113 and stays
        // apart from 2027/11/3, stored as 20271103.
        const std::string bytes = EncodeFixedData(d, kLocalToday);
        EXPECT_EQ(bytes.substr(13, 8), row.stored);
        // Read again, the date has its zeros: the text may differ from that of the first reading,
        // the day does not.
        FixedShipData again;
        ASSERT_TRUE(DecodeFixedData(bytes, kUtcToday, again));
        EXPECT_EQ(again.CheckDate, row.read);
    }
}

// The port is held as CP932 in the file and as UTF-8 in the record. Bytes have to be taken as
// characters, since the second byte of a kanji or kana may equal an ASCII sign. Blanks are dropped
// even inside a name, so such a name does not come back as it was typed.
TEST(FixedDataFile, ReadsAJapanesePortFromItsCp932Bytes) {
    struct Row {
        const char* name;
        std::string stored;
        std::string port;
    };
    const Row rows[] = {
        {"kanji", "\x89\xA1\x95\x6C" + blanks(20), "横浜"},
        {"a second byte 0x5C (ソ) is not a backslash", "\x83\x5C\x83\x45\x83\x8B" + blanks(18), "ソウル"},
        {"half-width katakana", "\xD6\xBA\xCA\xCF" + blanks(20), "ﾖｺﾊﾏ"},
        {"a blank inside the name is dropped", "NEW YORK" + blanks(16), "NEWYORK"},
        {"a name filling all 24 bytes",
         "\x93\x8C\x8B\x9E\x8D\x60\x93\x8C\x8B\x9E\x8D\x60"
         "\x93\x8C\x8B\x9E\x8D\x60\x93\x8C\x8B\x9E\x8D\x60",
         "東京港東京港東京港東京港"},
        {"half a character at the end of the field reads as one mark", "ABC" + blanks(20) + "\x89", "ABC?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // withBytes replaces as many bytes as it is given. A shorter row would leave bytes of the
        // fixture's port behind it, and a longer one would run into the card type at 45.
        ASSERT_EQ(row.stored.size(), 24u);
        EXPECT_EQ(decoded(withBytes(fixtureBytes(), 21, row.stored)).CheckPort, row.port);
    }
}

// A name is converted, cut to 24 bytes without splitting a two-byte character, and padded with
// blanks. The A followed by twelve kanji needs 25 bytes, so the twelfth is left out: 1 + 22 = 23
// bytes and one blank.
TEST(FixedDataFile, WritesAJapanesePortInCp932AndCutsItAtACharacterBoundary) {
    struct Row {
        const char* name;
        std::string port;
        std::string stored;
        // May differ from the port that went in: cut characters are gone, a mark stands for what
        // CP932 lacks, and inner blanks are dropped on reading.
        std::string readBack;
    };
    const Row rows[] = {
        {"a short name is blank padded", "横浜", "\x89\xA1\x95\x6C" + blanks(20), "横浜"},
        {"a kanji that would straddle the end is left out (25 bytes)", "A東京港東京港東京港東京港",
         "A\x93\x8C\x8B\x9E\x8D\x60\x93\x8C\x8B\x9E\x8D\x60\x93\x8C\x8B\x9E\x8D\x60\x93\x8C\x8B\x9E ",
         "A東京港東京港東京港東京"},
        {"thirteen kanji keep twelve", "東京港東京港東京港東京港東",
         "\x93\x8C\x8B\x9E\x8D\x60\x93\x8C\x8B\x9E\x8D\x60\x93\x8C\x8B\x9E\x8D\x60\x93\x8C\x8B\x9E\x8D\x60",
         "東京港東京港東京港東京港"},
        {"a character without a CP932 form is written as one mark", "S\xC3\xA3o Paulo",
         "S?o Paulo" + blanks(15), "S?oPaulo"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FixedShipData d = fixtureRecord();
        d.CheckPort = row.port;
        const std::string bytes = EncodeFixedData(d, kLocalToday);
        ASSERT_EQ(bytes.size(), kFixedDataFileSize);
        EXPECT_EQ(bytes.substr(21, 24), row.stored);
        EXPECT_EQ(bytes.substr(45), fixtureBytes().substr(45));  // the fields after it stay in place
        EXPECT_EQ(decoded(bytes).CheckPort, row.readBack);
    }
}

// The call sign and the IMO number keep their first seven characters. The manufacturer's 59
// letters and one kanji come to 61 bytes in CP932, so the kanji is dropped whole and an underscore
// fills its place; cut in the middle, it would leave a stray lead byte.
TEST(FixedDataFile, CutsOverlongTextsAtTheirFieldWidths) {
    FixedShipData d = fixtureRecord();
    d.CallSign = "JGQH12345";
    d.ImoNumber = "912345678";
    d.AwsManufacturer = std::string(59, 'M') + "横";  // the kanji would need byte 61
    const std::string bytes = EncodeFixedData(d, kLocalToday);
    ASSERT_EQ(bytes.size(), kFixedDataFileSize);
    EXPECT_EQ(bytes.substr(6, 7), "JGQH123");
    EXPECT_EQ(bytes.substr(85, 7), "9123456");
    EXPECT_EQ(bytes.substr(95), std::string(59, 'M') + "_");
}

// The record keeps a sign and two figures, while the file codes the sign in the first of three
// figures. So -05 becomes 105 and +12 becomes 012, and an empty text gives blanks that read back
// as empty.
TEST(FixedDataFile, WritesTheLoadLineSignAsAFigure) {
    struct Row {
        const char* name;
        std::string departure;
        std::string stored;
        std::string readBack;
    };
    const Row rows[] = {
        {"minus is written 1", "-05", "105", "-05"},
        {"plus is written 0", "+12", "012", "+12"},
        {"no value is three blanks", "", "   ", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FixedShipData d = fixtureRecord();
        d.LoadLineDeparture = row.departure;
        const std::string bytes = EncodeFixedData(d, kLocalToday);
        EXPECT_EQ(bytes.substr(82, 3), row.stored);
        EXPECT_EQ(decoded(bytes).LoadLineDeparture, row.readBack);
    }
}

// The rows agree with one rule: after blanks are dropped, the first figure gives the sign and the
// last two give the value. When a blank, 0 and 5 are stored, two figures remain, so the 0 decides
// the sign and stays in the value as well, giving +05. A lone 7 gives -7 for the same reason.
TEST(FixedDataFile, ReadsTheLoadLineSignFromItsFirstFigure) {
    struct Row {
        const char* name;
        std::string stored;
        std::string departure;
    };
    const Row rows[] = {
        {"a first figure 0 is plus", "005", "+05"},
        {"a first figure other than 0 is minus", "912", "-12"},
        {"blanks are dropped before the sign is read", " 05", "+05"},
        {"blanks only give no value", "   ", ""},
        {"a single figure keeps what there is", "7  ", "-7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(decoded(withBytes(fixtureBytes(), 82, row.stored)).LoadLineDeparture, row.departure);
    }
}

// Short names are filled to 60 bytes with underscores, and reading removes underscores inside a
// name too, so A_B_C comes back as ABC. Blanks stay, unlike in the port or the call sign.
TEST(FixedDataFile, PadsTheManufacturerWithUnderscoresAndDropsThemOnReading) {
    FixedShipData d = fixtureRecord();
    d.AwsManufacturer = "ABC";
    const std::string bytes = EncodeFixedData(d, kLocalToday);
    EXPECT_EQ(bytes.substr(95), "ABC" + underscores(57));
    EXPECT_EQ(decoded(bytes).AwsManufacturer, "ABC");

    EXPECT_EQ(decoded(withBytes(fixtureBytes(), 95, "A_B_C" + underscores(55))).AwsManufacturer, "ABC");
    EXPECT_EQ(decoded(withBytes(fixtureBytes(), 95, "A B.C," + underscores(54))).AwsManufacturer, "A B.C,");
    // "神" is 0x90 0x5F in CP932: its second byte is not an underscore.
    EXPECT_EQ(decoded(withBytes(fixtureBytes(), 95, "\x90\x5F\x8C\xCB" + underscores(56))).AwsManufacturer,
              "神戸");
}

// The loading state is written as a figure when the record's card type is 0 and otherwise as a
// blank, which reads as -1. The choice rests on the record, not on the figure written: with no
// card chosen the file gets card type 0, yet the loading state is still blank.
TEST(FixedDataFile, WritesTheLoadingStateOnlyForACardOfType0) {
    struct Row {
        const char* name;
        int cardType, loadState;
        // The bytes expected at 45 and 56; the pair below is what they read back as.
        char cardFigure, loadFigure;
        int cardTypeRead, loadStateRead;
    };
    const Row rows[] = {
        {"type 0 at full load", 0, 0, '0', '0', 0, 0},
        {"type 0 in ballast", 0, 1, '0', '1', 0, 1},
        {"type 0 with no loading state chosen is blank", 0, -1, '0', ' ', 0, -1},
        {"type 1 writes a blank whatever the loading state (full load)", 1, 0, '1', ' ', 1, -1},
        {"type 1 writes a blank whatever the loading state (in ballast)", 1, 1, '1', ' ', 1, -1},
        {"no card chosen is written as type 0, with a blank loading state", -1, 1, '0', ' ', 0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FixedShipData d = fixtureRecord();
        d.CardType = row.cardType;
        d.LoadState = row.loadState;
        const std::string bytes = EncodeFixedData(d, kLocalToday);
        EXPECT_EQ(bytes[45], row.cardFigure);
        EXPECT_EQ(bytes[56], row.loadFigure);
        EXPECT_EQ(decoded(bytes).CardType, row.cardTypeRead);
        EXPECT_EQ(decoded(bytes).LoadState, row.loadStateRead);
    }
}

// One code field for the reading tests: the byte at offset is set to figure, and the decoded
// record must then hold value.
struct CodeRow {
    const char* name;
    std::size_t offset;
    char figure;
    double value;  // the record's value (an integer code or a unit)
};

// Finds the record field that a file offset stands for, so one loop can check all twelve code
// fields. Integer codes are widened to double to share the return type with the two units. A code
// field added to the tables needs a case here.
double codeValue(const FixedShipData& d, std::size_t offset) {
    switch (offset) {
        case 45:
            return d.CardType;
        case 56:
            return d.LoadState;
        case 73:
            return d.WindInput;
        case 74:
            return d.WindMethod;
        case 75:
            return d.SstMethod;
        case 76:
            return d.DewPointMethod;
        case 77:
            return d.WaveRecorder;
        case 78:
            return d.VosClimStatus;
        case 79:
            return d.TemperatureUnit;
        case 92:
            return d.HumidityMethod;
        case 93:
            return d.HumidityUnit;
        case 94:
            return d.AwsFitted;
    }
    // Fails the test by itself, because a caller that compares two results of this function would
    // find -99 on both sides and pass.
    ADD_FAILURE() << "no code field at " << offset;
    return -99;
}

// Changes one byte of the fixture per row and looks at the field it stands for. Figure and value
// often differ: iw 4 is 1, ss 6 is 3, and for the wave recorder and VOSClim the two are reversed,
// with 1 read as 0.
TEST(FixedDataFile, ReadsEveryListedCodeFigure) {
    const CodeRow rows[] = {
        {"card type 0", 45, '0', 0},
        {"card type 1", 45, '1', 1},
        {"at full load", 56, '0', 0},
        {"in ballast", 56, '1', 1},
        {"true wind entered", 73, '0', 0},
        {"apparent wind entered", 73, '1', 1},
        {"iw 3: Beaufort estimate", 74, '3', 0},
        {"iw 4: anemometer", 74, '4', 1},
        {"ss 0: condenser intake", 75, '0', 0},
        {"ss 2: bucket", 75, '2', 1},
        {"ss 4: hull contact sensor", 75, '4', 2},
        {"ss 6: other method", 75, '6', 3},
        {"dew-point hygrometer", 76, '0', 0},
        {"psychrometer", 76, '1', 1},
        {"figure 1 is a wave recorder fitted (record 0)", 77, '1', 0},
        {"figure 0 is no wave recorder (record 1)", 77, '0', 1},
        {"figure 1 is a registered VOSClim ship (record 0)", 78, '1', 0},
        {"figure 0 is unregistered (record 1)", 78, '0', 1},
        {"3 is 0.1 degC", 79, '3', 0.1},
        {"4 is 0.5 degC", 79, '4', 0.5},
        {"5 is 1 degC", 79, '5', 1.0},
        {"0, written for a unit not offered, is 0.1 degC", 79, '0', 0.1},
        {"humidity from a hygrometer", 92, '0', 0},
        {"humidity computed", 92, '1', 1},
        {"humidity to 0.1 % (hygrometer)", 93, '0', 0.1},
        {"humidity to 1 %", 93, '1', 1.0},
        {"no AWS", 94, '0', 0},
        {"AWS fitted", 94, '1', 1},
    };
    for (const CodeRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The fixture has humidity from a hygrometer at 92, which lets the row for 93 read 0.1;
        // with a computed humidity the unit would be 1 whatever the figure.
        const FixedShipData d = decoded(withBytes(fixtureBytes(), row.offset, std::string(1, row.figure)));
        EXPECT_DOUBLE_EQ(codeValue(d, row.offset), row.value);
    }
}

// Regression: unknown code figures were read as "figure minus 0" (or minus 3),
// giving values outside every choice (wind input 5, AWS 7) that the screens
// and the logbook then carried. Every figure not listed now gives the value
// the fixed data screen shows without a file.
TEST(FixedDataFile, AnUnknownCodeFigureGivesTheScreenDefault) {
    // The expected values come from a default record, so this test follows a change of the
    // defaults by itself.
    const FixedShipData defaults;
    const std::size_t offsets[] = {45, 56, 73, 74, 75, 76, 77, 78, 79, 92, 93, 94};
    // Besides figures the list has a letter, a blank, a hyphen, a zero byte and a byte above
    // ASCII. None of them is a listed figure of a field here, but for the two cases skipped below.
    const char unknown[] = {'9', '5', '2', 'x', ' ', '\0', '\xFF', '-'};
    for (std::size_t offset : offsets) {
        for (char figure : unknown) {
            // 2 is the bucket at 75 and 5 is 1 degC at 79. Without these two, 12 offsets times 8
            // bytes leave 94 cases.
            if ((offset == 75 && figure == '2') || (offset == 79 && figure == '5')) continue;  // listed
            // The byte is shown as a number because a zero byte or 0xFF has no readable form.
            SCOPED_TRACE(testing::Message() << "offset " << offset << " figure " << int(figure));
            // The form with count and character makes a string of one byte even from the zero
            // byte, where a C string would be empty.
            const FixedShipData d = decoded(withBytes(fixtureBytes(), offset, std::string(1, figure)));
            EXPECT_DOUBLE_EQ(codeValue(d, offset), codeValue(defaults, offset));
        }
    }
}

// The expected values are written out here, while the test above takes them from a default record.
// So this one fails if a default itself changes, for example if the wind method without a file
// were no longer the anemometer.
TEST(FixedDataFile, NamedUnknownFiguresOfTheOldFault) {
    const CodeRow rows[] = {
        {"wind input 5 is apparent wind, not 5", 73, '5', 1},
        {"wind method 9 (9 - 3 = 6) is the anemometer", 74, '9', 1},
        {"wind method 0 (0 - 3 = -3) is the anemometer", 74, '0', 1},
        {"dew-point method 2 is the psychrometer", 76, '2', 1},
        {"humidity method 7 is computed", 92, '7', 1},
        {"AWS 2 is no AWS", 94, '2', 0},
        {"an SST figure other than 2, 4, 6 is condenser intake", 75, '1', 0},
        {"a temperature-unit figure other than 3, 4, 5 is 0.1 degC", 79, '9', 0.1},
        {"a damaged wave-recorder figure is no recorder", 77, 'x', 1},
        {"a damaged VOSClim figure is unregistered", 78, 'x', 1},
    };
    for (const CodeRow& row : rows) {
        SCOPED_TRACE(row.name);
        const FixedShipData d = decoded(withBytes(fixtureBytes(), row.offset, std::string(1, row.figure)));
        EXPECT_DOUBLE_EQ(codeValue(d, row.offset), row.value);
    }
}

// Looks at the single byte at the row's offset, so a row can change one field without those tied
// to it, such as a computed humidity with its unit still 0.1. Values outside the choices fall into
// two groups: units not offered are written 0, and codes out of range get the figure of the screen
// default.
TEST(FixedDataFile, WritesEveryCodeFigure) {
    struct Row {
        const char* name;
        void (*change)(FixedShipData&);
        std::size_t offset;
        char figure;
    };
    const Row rows[] = {
        {"true wind", [](FixedShipData& d) { d.WindInput = 0; }, 73, '0'},
        {"apparent wind", [](FixedShipData& d) { d.WindInput = 1; }, 73, '1'},
        {"Beaufort estimate is iw 3", [](FixedShipData& d) { d.WindMethod = 0; }, 74, '3'},
        {"anemometer is iw 4", [](FixedShipData& d) { d.WindMethod = 1; }, 74, '4'},
        {"intake", [](FixedShipData& d) { d.SstMethod = 0; }, 75, '0'},
        {"bucket", [](FixedShipData& d) { d.SstMethod = 1; }, 75, '2'},
        {"hull contact sensor", [](FixedShipData& d) { d.SstMethod = 2; }, 75, '4'},
        {"other method", [](FixedShipData& d) { d.SstMethod = 3; }, 75, '6'},
        {"the SST method in use is not what is stored",
         [](FixedShipData& d) {
             // The 4 expected is the hull contact sensor of SstMethod; the method in use would
             // have given 2, the bucket.
             d.SstMethod = 2;
             d.SstMethodInUse = 1;
         },
         75, '4'},
        {"hygrometer", [](FixedShipData& d) { d.DewPointMethod = 0; }, 76, '0'},
        {"psychrometer", [](FixedShipData& d) { d.DewPointMethod = 1; }, 76, '1'},
        {"wave recorder fitted is written 1", [](FixedShipData& d) { d.WaveRecorder = 0; }, 77, '1'},
        {"no wave recorder is written 0", [](FixedShipData& d) { d.WaveRecorder = 1; }, 77, '0'},
        {"registered is written 1", [](FixedShipData& d) { d.VosClimStatus = 0; }, 78, '1'},
        {"unregistered is written 0", [](FixedShipData& d) { d.VosClimStatus = 1; }, 78, '0'},
        {"0.1 degC", [](FixedShipData& d) { d.TemperatureUnit = 0.1; }, 79, '3'},
        {"0.5 degC", [](FixedShipData& d) { d.TemperatureUnit = 0.5; }, 79, '4'},
        {"1 degC", [](FixedShipData& d) { d.TemperatureUnit = 1.0; }, 79, '5'},
        {"a temperature unit not offered is 0", [](FixedShipData& d) { d.TemperatureUnit = 0.2; }, 79, '0'},
        {"humidity from a hygrometer", [](FixedShipData& d) { d.HumidityMethod = 0; }, 92, '0'},
        {"humidity computed", [](FixedShipData& d) { d.HumidityMethod = 1; }, 92, '1'},
        {"humidity to 0.1 %", [](FixedShipData& d) { d.HumidityUnit = 0.1; }, 93, '0'},
        {"humidity to 1 %", [](FixedShipData& d) { d.HumidityUnit = 1.0; }, 93, '1'},
        {"a humidity unit not offered is 0", [](FixedShipData& d) { d.HumidityUnit = 5.0; }, 93, '0'},
        {"no AWS", [](FixedShipData& d) { d.AwsFitted = 0; }, 94, '0'},
        {"AWS fitted", [](FixedShipData& d) { d.AwsFitted = 1; }, 94, '1'},
        // A value no screen can produce is written as the screen default.
        {"wind input out of range", [](FixedShipData& d) { d.WindInput = 7; }, 73, '1'},
        {"wind method out of range", [](FixedShipData& d) { d.WindMethod = -1; }, 74, '4'},
        {"SST method out of range", [](FixedShipData& d) { d.SstMethod = 9; }, 75, '0'},
        {"AWS out of range", [](FixedShipData& d) { d.AwsFitted = 2; }, 94, '0'},
        {"wave recorder out of range", [](FixedShipData& d) { d.WaveRecorder = 3; }, 77, '0'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FixedShipData d = fixtureRecord();
        row.change(d);
        EXPECT_EQ(EncodeFixedData(d, kLocalToday)[row.offset], row.figure);
    }
}

// Some fields decide how others are read, so a figure that is valid by itself can be overruled by
// its neighbour.
TEST(FixedDataFile, ReadingAppliesTheRulesBetweenFields) {
    // Humidity computed from dry bulb and dew point is reported to 1 % only.
    EXPECT_EQ(decoded(withBytes(fixtureBytes(), 92, "10")).HumidityUnit, 1.0);
    // The counterpart with a hygrometer: the unit figure 0 is the same as in the line above, and
    // the method alone makes the difference between 0.1 and 1.
    EXPECT_EQ(decoded(withBytes(fixtureBytes(), 92, "00")).HumidityUnit, 0.1);
    // Without an AWS there is no manufacturer, whatever the field holds.
    EXPECT_EQ(decoded(withBytes(fixtureBytes(), 94, "0")).AwsManufacturer, "");
    // An unlisted figure reads as no AWS, and the manufacturer is dropped with it although its
    // bytes still hold a name.
    EXPECT_EQ(decoded(withBytes(fixtureBytes(), 94, "?")).AwsManufacturer, "");
    // The untouched fixture shows that there was a name to drop.
    EXPECT_EQ(decoded(fixtureBytes()).AwsManufacturer, "ACME MARINE, LTD.");
    // The SST screen's working copy starts from the stored method.
    EXPECT_EQ(decoded(withBytes(fixtureBytes(), 75, "6")).SstMethodInUse, 3);
}

// Blanks are dropped at the end, at the start and inside a text. What is left is neither padded
// nor refused for its length, so an IMO number of six figures comes through as it stands.
TEST(FixedDataFile, ReadsTextFieldsWithoutTheirBlanks) {
    const FixedShipData d =
        decoded(withBytes(withBytes(withBytes(fixtureBytes(), 6, "J GQ H "), 57, " 1 "), 85, "912 345"));
    EXPECT_EQ(d.CallSign, "JGQH");
    EXPECT_EQ(d.HeightFullLoad, "1");
    EXPECT_EQ(d.ImoNumber, "912345");
    // The deck cargo height gets no leading zero on reading, whereas the fixture's 05 keeps the
    // one it has.
    EXPECT_EQ(decoded(withBytes(fixtureBytes(), 80, " 5")).DeckCargoHeight, "5");
}

// The screen's record goes in together with the indexes of the chosen radio buttons, which are
// turned into units. An index of -1 means none chosen and gives the default units, 0.1 degC and 1
// %.
TEST(FixedDataFile, TheScreenHandsOverItsValues) {
    FixedShipData screen = fixtureRecord();
    // The two SST methods differ so that the check in the loop can tell which one is kept.
    screen.SstMethod = 2;
    screen.SstMethodInUse = 0;
    // Needed for the first row: with a computed humidity the unit would be 1 % whatever the radio.
    screen.HumidityMethod = 0;
    struct Row {
        const char* name;
        int temperatureIndex, humidityIndex;
        double temperatureUnit, humidityUnit;
    };
    const Row rows[] = {
        {"first radios: 0.1 degC and 0.1 %", 0, 0, 0.1, 0.1},
        {"second radios: 0.5 degC and 1 %", 1, 1, 0.5, 1.0},
        {"third temperature radio: 1 degC", 2, 1, 1.0, 1.0},
        {"no radio chosen: the units of a first start", -1, -1, 0.1, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FixedShipData d = FixedDataFromScreen(screen, row.temperatureIndex, row.humidityIndex);
        EXPECT_DOUBLE_EQ(d.TemperatureUnit, row.temperatureUnit);
        EXPECT_DOUBLE_EQ(d.HumidityUnit, row.humidityUnit);
        EXPECT_EQ(d.SstMethodInUse, 2);  // the SST screen's changes end when the ship's data are confirmed
        // The index functions must lead back to the same radio. With none chosen this cannot hold,
        // as the default unit has a radio of its own.
        if (row.temperatureIndex >= 0) {
            EXPECT_EQ(TemperatureUnitRadioIndex(d.TemperatureUnit), row.temperatureIndex);
        }
        if (row.humidityIndex >= 0) {
            EXPECT_EQ(HumidityUnitRadioIndex(d.HumidityUnit), row.humidityIndex);
        }
    }
    // The rules between fields apply here as they do in reading: radio 0 asks for 0.1 %, but the
    // computed humidity forces 1 %, and without an AWS the manufacturer is emptied.
    screen.HumidityMethod = 1;
    screen.AwsFitted = 0;
    const FixedShipData computed = FixedDataFromScreen(screen, 0, 0);
    EXPECT_DOUBLE_EQ(computed.HumidityUnit, 1.0);
    EXPECT_EQ(computed.AwsManufacturer, "");
}

// The answer is true for one of these combinations, start-up with a file loaded in full. The
// start-up rows go through the four read results used in these tests, and the last row shows that
// a loaded file is not enough when the screen is opened from the menu.
TEST(FixedDataFile, TheScreenAcceptsItselfAtStartUpOnlyForACompleteFile) {
    struct Row {
        const char* name;
        bool startUp;
        FixedDataReadResult result;
        // True when the screen is to take its values without waiting for the officer.
        bool unseen;
    };
    const Row rows[] = {
        {"start-up with a complete file", true, FixedDataReadResult::Loaded, true},
        {"start-up without a file waits for input", true, FixedDataReadResult::FileAbsent, false},
        {"start-up with a file of the wrong length waits for input", true, FixedDataReadResult::WrongLength,
         false},
        {"start-up with an unreadable file waits for input", true, FixedDataReadResult::CouldNotOpen, false},
        {"from the menu the screen always waits", false, FixedDataReadResult::Loaded, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FixedDataScreenAcceptsUnseen(row.startUp, row.result), row.unseen);
    }
}

}  // namespace

// The fixed data screen's rules without its widgets: the clean-up of the
// call sign, IMO number and weather station maker as the officer leaves a
// field, the VOSClim values as the screen keeps them, and OK's checks in
// their order with the message and the field each refusal names.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/FixedDataRules.h"

namespace {

// Full-width forms as a Japanese input method types them.
const std::string kFullWidthJA1234 =
    "\xEF\xBC\xAA\xEF\xBC\xA1\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94";
const std::string kIdeographicSpace = "\xE3\x80\x80";
const std::string kFullWidthAsterisk = "\xEF\xBC\x8A";
const std::string kFullWidthSmallJ = "\xEF\xBD\x8A";  // "ｊ"
const std::string kFullWidthPoint = "\xEF\xBC\x8E";
const std::string kFullWidthComma = "\xEF\xBC\x8C";

TEST(FixedDataRules, CallSignIsCleanedThenJudged) {
    struct Row {
        const char* name;
        std::string typed;
        std::string cleaned;
        bool valid;
    } rows[] = {
        {"full-width capitals and figures become ASCII", kFullWidthJA1234, "JA1234", true},
        {"blanks and ideographic spaces inside are taken out", "JA " + kIdeographicSpace + "12", "JA12",
         true},
        {"seven capitals and figures pass", "7JDA123", "7JDA123", true},
        {"eight capitals are too long", "ABCDEFGH", "ABCDEFGH", false},
        {"lower case is not converted and is refused", "ja1234", "ja1234", false},
        {"full-width lower case stays full width and is refused", kFullWidthSmallJ + "A",
         kFullWidthSmallJ + "A", false},
        {"a full-width asterisk becomes ASCII: the not-entered mark passes here",
         kFullWidthAsterisk + kFullWidthAsterisk + kFullWidthAsterisk + "****", "*******", true},
        {"a shorter row of asterisks is no call sign", "***", "***", false},
        {"the empty field passes here (OK asks for it)", "", "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string text = row.typed;
        const FixedDataRefusal r = CheckCallSignOnLeave(text);
        EXPECT_EQ(text, row.cleaned);
        EXPECT_EQ(bool(r), !row.valid);
        if (r) {
            EXPECT_EQ(r.message, 33343);
            EXPECT_EQ(r.control, kCallSignEdit);
            EXPECT_TRUE(r.selectText);
        }
    }
}

TEST(FixedDataRules, ImoNumberIsSevenFiguresOrNothing) {
    struct Row {
        const char* name;
        std::string typed;
        bool valid;
    } rows[] = {
        {"empty is accepted", "", true},
        {"seven figures", "9074729", true},
        {"seven full-width figures",
         "\xEF\xBC\x99\xEF\xBC\x90\xEF\xBC\x97\xEF\xBC\x94\xEF\xBC\x97\xEF\xBC\x92\xEF\xBC\x99", true},
        {"six figures are refused", "907472", false},
        {"eight figures are refused", "90747290", false},
        {"a letter among seven is refused", "907A729", false},
        {"blanks are taken out first", " 907 4729 ", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string text = row.typed;
        const FixedDataRefusal r = CheckImoNumberOnLeave(text);
        EXPECT_EQ(bool(r), !row.valid) << text;
        if (r) {
            EXPECT_EQ(r.message, 39017);
        }
    }
}

TEST(FixedDataRules, ManufacturerIsCleanedThenJudged) {
    struct Row {
        const char* name;
        std::string typed;
        std::string cleaned;
        bool valid;
    } rows[] = {
        {"capitals, figures, blanks, periods and commas pass", "MARINE SENSORS CO., LTD. 2",
         "MARINE SENSORS CO., LTD. 2", true},
        {"lower case is refused", "Marine Sensors", "Marine Sensors", false},
        {"ideographic space becomes a blank, full-width point and comma ASCII, ends trimmed",
         kIdeographicSpace + "AB" + kFullWidthPoint + kFullWidthComma + kIdeographicSpace + "C  ", "AB., C",
         true},
        {"underscores of the file's padding are dropped", "A_B__C", "ABC", true},
        {"sixty characters pass", std::string(60, 'W'), std::string(60, 'W'), true},
        {"sixty-one characters are refused", std::string(61, 'W'), std::string(61, 'W'), false},
        {"a hyphen is not allowed", "A-B", "A-B", false},
        {"empty passes", "   ", "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string text = row.typed;
        const FixedDataRefusal r = CheckManufacturerOnLeave(text);
        EXPECT_EQ(text, row.cleaned);
        EXPECT_EQ(bool(r), !row.valid);
        if (r) {
            EXPECT_EQ(r.message, 39018);
        }
    }
}

// A ship whose card holds values for both loading states, complete except
// what each case changes; today is 2013/11/28 local time.
class OkSequence : public ::testing::Test {
  protected:
    void SetUp() override {
        ship = FixedShipData{};
        ship.CallSign = "JGQH";
        ship.CardType = 0;
        ship.CheckDate = "2013/04/01";
        ship.CheckPort = "KOBE";
        ship.InstrumentCorrection = "+0.3";
        ship.LoadState = 0;
        ship.HeightFullLoad = "20";
        ship.CorrectionFullLoad = "+2.1";
        ship.HeightInBallast = "25";
        ship.CorrectionInBallast = "+2.8";
        ship.WindInput = 1;
        ship.WindMethod = 1;
    }
    FixedDataRefusal Check() { return CheckFixedDataForOk(ship, today); }

    FixedShipData ship;
    DateTime today{2013, 11, 28};
};

TEST_F(OkSequence, EachRefusalNamesItsMessageAndField) {
    struct Row {
        const char* name;
        std::function<void(FixedShipData&)> change;
        int message;
        int control;
        bool select;
    } rows[] = {
        {"lower-case call sign: the leaving check runs first", [](auto& s) { s.CallSign = "jgqh"; }, 33343,
         kCallSignEdit, true},
        {"six-figure IMO number", [](auto& s) { s.ImoNumber = "123456"; }, 39017, kImoNumberEdit, true},
        {"lower-case maker", [](auto& s) { s.AwsFitted = 1, s.AwsManufacturer = "acme"; }, 39018,
         kManufacturerEdit, true},
        {"call sign not entered yet", [](auto& s) { s.CallSign = "*******"; }, 33232, kCallSignEdit, false},
        {"empty call sign", [](auto& s) { s.CallSign = ""; }, 33232, kCallSignEdit, false},
        {"call sign before card type", [](auto& s) { s.CallSign = "", s.CardType = -1; }, 33232,
         kCallSignEdit, false},
        {"no card type", [](auto& s) { s.CardType = -1; }, 33410, 0, false},
        {"card type before the date", [](auto& s) { s.CardType = -1, s.CheckDate = ""; }, 33410, 0, false},
        {"no check date", [](auto& s) { s.CheckDate = ""; }, 33233, kCheckDateEdit, false},
        {"the date placeholder", [](auto& s) { s.CheckDate = "yyyy/mm/dd"; }, 33236, kCheckDateEdit, true},
        {"1999/12/31 is before the range", [](auto& s) { s.CheckDate = "1999/12/31"; }, 33236, kCheckDateEdit,
         true},
        {"tomorrow is after it", [](auto& s) { s.CheckDate = "2013/11/29"; }, 33236, kCheckDateEdit, true},
        {"2005/1/5 has the slashes in the wrong places", [](auto& s) { s.CheckDate = "2005/1/5"; }, 33236,
         kCheckDateEdit, true},
        {"no port", [](auto& s) { s.CheckPort = ""; }, 33234, kCheckPortEdit, false},
        {"date before port", [](auto& s) { s.CheckDate = "", s.CheckPort = ""; }, 33233, kCheckDateEdit,
         false},
        {"no instrument correction", [](auto& s) { s.InstrumentCorrection = ""; }, 33415,
         kInstrumentCorrectionEdit, false},
        {"instrument correction not numeric", [](auto& s) { s.InstrumentCorrection = "1a"; }, 33421,
         kInstrumentCorrectionEdit, true},
        {"instrument correction 50.1 is out of its range", [](auto& s) { s.InstrumentCorrection = "50.1"; },
         33346, kInstrumentCorrectionEdit, true},
        {"instrument correction of a lone sign", [](auto& s) { s.InstrumentCorrection = "-"; }, 33346,
         kInstrumentCorrectionEdit, true},
        {"no loading state", [](auto& s) { s.LoadState = -1; }, 33411, 0, false},
        {"no full-load height", [](auto& s) { s.HeightFullLoad = ""; }, 33413, kHeightFullLoadEdit, false},
        {"full-load height with a point", [](auto& s) { s.HeightFullLoad = "2.5"; }, 33419,
         kHeightFullLoadEdit, true},
        {"full-load height 201", [](auto& s) { s.HeightFullLoad = "201"; }, 33412, kHeightFullLoadEdit, true},
        {"full-load height -1", [](auto& s) { s.HeightFullLoad = "-1"; }, 33412, kHeightFullLoadEdit, true},
        {"no full-load correction", [](auto& s) { s.CorrectionFullLoad = ""; }, 33416,
         kCorrectionFullLoadEdit, false},
        {"full-load correction not numeric", [](auto& s) { s.CorrectionFullLoad = "x"; }, 33420,
         kCorrectionFullLoadEdit, true},
        {"full-load correction 80.1", [](auto& s) { s.CorrectionFullLoad = "80.1"; }, 33237,
         kCorrectionFullLoadEdit, true},
        {"full-load +2.0 above in-ballast +1.5 by whole hPa",
         [](auto& s) { s.CorrectionFullLoad = "+2.0", s.CorrectionInBallast = "+1.5"; }, 33237,
         kCorrectionFullLoadEdit, true},
        {"no in-ballast height", [](auto& s) { s.HeightInBallast = ""; }, 33414, kHeightInBallastEdit, false},
        {"in-ballast height 201", [](auto& s) { s.HeightInBallast = "201"; }, 33412, kHeightInBallastEdit,
         true},
        {"no in-ballast correction", [](auto& s) { s.CorrectionInBallast = ""; }, 33417,
         kCorrectionInBallastEdit, false},
        {"in-ballast correction 80.5", [](auto& s) { s.CorrectionInBallast = "80.5"; }, 33237,
         kCorrectionInBallastEdit, true},
        {"full load 30 m above ballast 20 m",
         [](auto& s) { s.HeightFullLoad = "30", s.HeightInBallast = "20"; }, 33412, kHeightFullLoadEdit,
         true},
        {"type 1 without a total correction", [](auto& s) { s.CardType = 1, s.TotalCorrection = ""; }, 33235,
         kTotalCorrectionEdit, false},
        {"type 1 total correction not numeric", [](auto& s) { s.CardType = 1, s.TotalCorrection = "1-"; },
         33420, kTotalCorrectionEdit, true},
        {"type 1 total correction +.5", [](auto& s) { s.CardType = 1, s.TotalCorrection = "+.5"; }, 33237,
         kTotalCorrectionEdit, true},
        {"type 1 ignores the type 0 values",
         [](auto& s) { s.CardType = 1, s.LoadState = -1, s.HeightFullLoad = ""; }, 0, 0, false},
        {"apparent wind with Beaufort estimate, last of all", [](auto& s) { s.WindMethod = 0; }, 33405, 0,
         false},
        {"apparent wind with Beaufort, after the card",
         [](auto& s) { s.WindMethod = 0, s.HeightInBallast = ""; }, 33414, kHeightInBallastEdit, false},
        {"true wind with Beaufort estimate passes", [](auto& s) { s.WindMethod = 0, s.WindInput = 0; }, 0, 0,
         false},
        {"2000/01/01 is the first day accepted", [](auto& s) { s.CheckDate = "2000/01/01"; }, 0, 0, false},
        {"today is accepted", [](auto& s) { s.CheckDate = "2013/11/28"; }, 0, 0, false},
        {"heights 200/200 are accepted", [](auto& s) { s.HeightFullLoad = "200", s.HeightInBallast = "200"; },
         0, 0, false},
        {"+1.9 at full load with +1.0 in ballast: equal whole hPa",
         [](auto& s) { s.CorrectionFullLoad = "+1.9", s.CorrectionInBallast = "+1.0"; }, 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        row.change(ship);
        const FixedDataRefusal r = Check();
        EXPECT_EQ(r.message, row.message);
        EXPECT_EQ(r.control, row.control);
        EXPECT_EQ(r.selectText, row.select);
        EXPECT_EQ(r.checkDateBox, row.message == 33236);
    }
}

TEST_F(OkSequence, CorrectionsPassingAreNormalisedForTheCard) {
    struct Row {
        const char* name;
        std::string typed;
        std::string shown;
    } rows[] = {
        {"-50 is the low end", "-50", "-50.0"},
        {"one figure gets sign, zero and tenth", "1", "+01.0"},
        {"a tenth below zero", "-0.5", "-00.5"},
        {"a trailing point", "3.", "+03.0"},
        {"a point inside, padded to five", "1.5", "+01.5"},
        {"already in shape", "+12.3", "+12.3"},
        {"blanks are taken out", " + 1 ", "+01.0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        ship.InstrumentCorrection = row.typed;
        ship.CorrectionFullLoad = row.typed;
        ship.CorrectionInBallast = row.typed;
        ASSERT_FALSE(Check()) << Check().message;
        EXPECT_EQ(ship.InstrumentCorrection, row.shown);
        EXPECT_EQ(ship.CorrectionFullLoad, row.shown);
        EXPECT_EQ(ship.CorrectionInBallast, row.shown);

        SetUp();
        ship.CardType = 1;
        ship.TotalCorrection = row.typed;
        ASSERT_FALSE(Check());
        EXPECT_EQ(ship.TotalCorrection, row.shown);
    }
}

TEST_F(OkSequence, CallSignAndDateAreKeptAsJudged) {
    ship.CallSign = kFullWidthJA1234;
    ship.CheckDate = " 2013/04/01 ";
    ASSERT_FALSE(Check());
    EXPECT_EQ(ship.CallSign, "JA1234");
    EXPECT_EQ(ship.CheckDate, "2013/04/01");
}

}  // namespace

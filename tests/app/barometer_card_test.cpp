// The text rules of the barometer correction card: what the officer may type
// for a height, a correction and the date of the check, and what the card
// and fixed data screens make of it.
#include <gtest/gtest.h>

#include <string>

#include "app/BarometerCard.h"
#include "app/FixedDataFile.h"

namespace {

TEST(BarometerCardRules, ShapesOfNumbers) {
    struct Row {
        const char* text;
        bool signedDecimal, signedInteger, badShape;
    } rows[] = {
        {"", true, false, false},    {"12", true, true, false},    {"+12", true, true, false},
        {"-3", true, true, false},   {"+", true, false, true},  // a lone sign: no figure at all
        {"-", true, false, true},    {"1.5", true, false, false},  {"+1.5", true, false, false},
        {".5", false, false, true},  // a point first is no decimal
        {"+.5", true, false, true},  // nothing but the sign before the point
        {"1.", true, false, false},  {"1..2", true, false, true},  {"1+2", false, false, false},
        {"1a", false, false, false}, {"++1", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(IsSignedDecimal(row.text), row.signedDecimal);
        EXPECT_EQ(IsSignedInteger(row.text), row.signedInteger);
        EXPECT_EQ(BadCorrectionShape(row.text), row.badShape);
    }
}

TEST(BarometerCardRules, RemoveBlanksTakesOutIdeographicSpacesToo) {
    EXPECT_EQ(RemoveBlanks(" +1\xE3\x80\x80.5 "), "+1.5");
    EXPECT_EQ(RemoveBlanks("神戸"), "神戸");
}

TEST(BarometerCardRules, HeightRange) {
    struct Row {
        const char* text;
        bool inRange;
    } rows[] = {{"0", true},    {"200", true}, {"+150", true},
                {"201", false}, {"-1", false}, {"99999999999999999999", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(HeightInRange(row.text), row.inRange);
    }
}

TEST(BarometerCardRules, CorrectionRangesR80AndR50) {
    struct Row {
        const char* text;
        bool r80, r50;
    } rows[] = {
        {"80", true, false},      {"80.0", true, false},   {"80.1", false, false},  {"50", true, true},
        {"50.1", true, false},    {"-50", true, true},     {"-50.1", false, false}, {"+12.3", true, true},
        {"1.5", true, true},      {"12.34", false, false},  // unsigned and longer than four characters
        {"+012.3", true, true},                             // a sign lets it be longer
        {"+123.4", false, false}, {"1.2.3", false, false}, {"+.5", false, false},   {"", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(CorrectionInRange(row.text, 80), row.r80);
        EXPECT_EQ(CorrectionInRange(row.text, 50), row.r50);
    }
}

TEST(BarometerCardRules, TheTwoScreensNormaliseDifferently) {
    struct Row {
        const char* text;
        const char* fixedData;
        const char* card;
    } rows[] = {
        {"1", "+01.0", "+01.0"},  {"1.5", "+01.5", "+1.5"},    {"-0.5", "-00.5", "-0.5"},
        {"3.", "+03.0", "+03.0"}, {"+12.3", "+12.3", "+12.3"}, {"-50", "-50.0", "-50.0"},
        {"12", "+12.0", "+12.0"}, {"-5.", "-05.0", "-05.0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(NormaliseCorrectionFixedData(row.text), row.fixedData);
        EXPECT_EQ(NormaliseCorrectionCard(row.text), row.card);
    }
}

TEST(BarometerCardRules, TrimCorrectionDropsLeadingZerosOnly) {
    struct Row {
        const char* name;
        const char* text;
        TrimResult result;
        const char* trimmed;  // the text afterwards
    } rows[] = {
        {"signed, leading zero", "+012.3", TrimResult::Ok, "+12.3"},
        {"unsigned, leading zeros", "0012.3", TrimResult::Ok, "+12.3"},
        {"negative, leading zeros", "-00.5", TrimResult::Ok, "-0.5"},
        {"zero stays a zero", "+000.0", TrimResult::Ok, "+0.0"},
        {"nothing to trim", "+1.5", TrimResult::Ok, "+1.5"},
        {"point last", "+12.", TrimResult::Ok, "+12."},
        // Cutting to the last two figures once made these wrong corrections
        // inside the range: +123.4 became +23.4 and -100.5 became -00.5.
        {"three figures, signed", "+123.4", TrimResult::OutOfRange, "+123.4"},
        {"three figures behind zeros", "-0100.5", TrimResult::OutOfRange, "-0100.5"},
        {"hundred, negative", "-100.5", TrimResult::OutOfRange, "-100.5"},
        {"two decimals", "1.25", TrimResult::TooManyDecimals, "1.25"},
        {"no point, two figures", "12", TrimResult::TooManyDecimals, "12"},
        {"no point, one figure", "5", TrimResult::Ok, "5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string text = row.text;
        EXPECT_EQ(TrimCorrection(text), row.result);
        EXPECT_EQ(text, row.trimmed);
        if (row.result == TrimResult::Ok) {
            EXPECT_LE(NormaliseCorrectionCard(text).size(), 5u);
        }
    }
}

// An unsigned 0012.3 once reached FIXDATA.DAT as seven characters and pushed
// every later field two bytes on.
TEST(BarometerCardRules, ATrimmedCorrectionKeepsTheFixedDataRecordIntact) {
    std::string text = "0012.3";
    ASSERT_EQ(TrimCorrection(text), TrimResult::Ok);
    FixedShipData data;
    data.CardType = 0;
    data.CorrectionFullLoad = NormaliseCorrectionCard(text);
    data.CallSign = "JGQH";
    const DateTime today{2013, 11, 28};
    const std::string bytes = EncodeFixedData(data, today);
    ASSERT_EQ(bytes.size(), kFixedDataFileSize);
    FixedShipData back;
    ASSERT_TRUE(DecodeFixedData(bytes, today, back));
    EXPECT_EQ(back.CorrectionFullLoad, "+12.3");
    EXPECT_EQ(back.CallSign, "JGQH");
    EXPECT_EQ(back.WindInput, data.WindInput);
}

TEST(BarometerCardRules, CheckDateFromTheFirstOf2000UpToToday) {
    const DateTime today{2013, 11, 28};
    struct Row {
        const char* text;
        bool valid;
    } rows[] = {
        {"2000/01/01", true},  {"1999/12/31", false}, {"2013/11/28", true},
        {"2013/11/29", false},  // tomorrow
        {"2014/01/01", false}, {"2005/1/5", false},   {"2005/13/01", false},
        {"2005/00/10", false}, {"2005/02/31", true},  // the days of the month are not checked
        {"2005/02/32", false}, {"2005-02-03", false}, {"2005/02/3a", false},
        {"yyyy/mm/dd", false}, {"2005/02//3", false}, {"", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(CheckDateValid(row.text, today), row.valid);
    }
    EXPECT_EQ(CheckDateToday({2009, 3, 7}), "2009/03/07");
}

TEST(BarometerCardRules, PadCheckDateGivesOneFigureMonthAndDayTheirZero) {
    struct Row {
        const char* text;
        const char* padded;
    } rows[] = {
        {"2005/1/5", "2005/01/05"},   {"2005/1/15", "2005/01/15"}, {"2005/12/5", "2005/12/05"},
        {"2005/01/05", "2005/01/05"}, {"2005/0/5", "2005/0/05"},  // month 0 is no month
        {"05/1/5", "05/1/5"},                                     // "/" not at the fifth place
        {"2005/1", "2005/1"},         {"2005/1/5/", "2005/1/5/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(PadCheckDate(row.text), row.padded);
    }
}

TEST(BarometerCardRules, CardAndFixedDataExchangeEveryValue) {
    FixedShipData data;
    data.CallSign = "JGQH";
    BarometerCard card;
    card.cardType = 0;
    card.checkDate = "2013/06/14";
    card.checkPort = "KOBE";
    card.totalCorrection = "+01.0";
    card.instrumentCorrection = "-00.5";
    card.loadState = 1;
    card.heightFullLoad = "18";
    card.heightInBallast = "24";
    card.correctionFullLoad = "+02.2";
    card.correctionInBallast = "+02.9";
    CardToFixedData(card, data);
    EXPECT_EQ(CardFromFixedData(data), card);
    EXPECT_EQ(data.CallSign, "JGQH");
}

TEST(BarometerCardRules, IntegerPartComparesWholeHectopascals) {
    EXPECT_EQ(IntegerPart("+1.8"), 1);
    EXPECT_EQ(IntegerPart("+1.2"), 1);
    EXPECT_EQ(IntegerPart("-00.5"), 0);
    EXPECT_EQ(IntegerPart("-12.5"), -12);
    EXPECT_EQ(IntegerPart("abc"), 0);
}

}  // namespace

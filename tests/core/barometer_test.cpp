// Reduction of the barometer reading to sea level with the ship's card.
#include "core/Barometer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

FixedShipData totalCard(const char* total) {
    FixedShipData card;
    card.CardType = 1;
    card.TotalCorrection = total;
    return card;
}

// Card with an instrument correction and a barometer height per loading state.
FixedShipData heightCard(int loadState) {
    FixedShipData card;
    card.CardType = 0;
    card.LoadState = loadState;
    card.InstrumentCorrection = "+0.3";
    card.HeightFullLoad = "20";
    card.CorrectionFullLoad = "+1.2";
    card.HeightInBallast = "25";
    card.CorrectionInBallast = "+1.8";
    return card;
}

}  // namespace

TEST(BarometerCorrection, ByCard) {
    FixedShipData noCard;  // as a new ship starts: no card chosen
    noCard.TotalCorrection = "+2.0";
    noCard.CorrectionFullLoad = "+1.0";
    noCard.LoadState = 0;
    struct Row {
        const char* name;
        FixedShipData card;
        std::string airTemperature;
        double readingHpa;
        double expectedHpa;
        double tolerance;
    };
    const Row rows[] = {
        {"one total correction, whatever the temperature", totalCard("+1.5"), "15.0", 1010.0, 1.5, 0.0},
        {"one total correction, negative", totalCard("-0.8"), "", 1010.0, -0.8, 0.0},
        {"height card at full load, no air temperature: card correction", heightCard(0), "", 1010.0, 1.2,
         0.0},
        {"height card in ballast, no air temperature: card correction", heightCard(1), "", 1010.0, 1.8, 0.0},
        {"an air temperature of blanks counts as none", heightCard(0), "     ", 1010.0, 1.2, 0.0},
        {"20 m at 15 degC: instrument plus air column", heightCard(0), "15.0", 1010.0, 2.6985, 0.0005},
        {"blanks inside the dry-bulb text are ignored", heightCard(0), " 1 5.0", 1010.0, 2.6985, 0.0005},
        {"a colder air column weighs more", heightCard(0), "-10.0", 1010.0, 2.9267, 0.0005},
        {"loading state not chosen: height 0 leaves the instrument correction", heightCard(-1), "15.0",
         1010.0, 0.3, 1e-12},
        {"loading state not chosen, no air temperature: 0", heightCard(-1), "", 1010.0, 0.0, 0.0},
        {"no card chosen: no correction", noCard, "15.0", 1010.0, 0.0, 0.0},
        {"no card chosen, no air temperature: no correction", noCard, "", 1010.0, 0.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(BarometerCorrection(row.card, row.airTemperature, row.readingHpa), row.expectedHpa,
                    row.tolerance);
    }
}

TEST(BarometerCorrection, ReductionBeyondLimitsFallsBackToCard) {
    FixedShipData card = heightCard(0);
    card.HeightFullLoad = "200";
    struct Row {
        const char* name;
        std::string airTemperature;
        double readingHpa;
    };
    // Absurd air temperatures make the air column absurd: above 80 hPa at
    // -250 degC, below -50 hPa at -300 degC (the column "weighs" negatively).
    const Row rows[] = {
        {"above 80 hPa", "-250", 1000.0},
        {"below -50 hPa", "-300", 1000.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BarometerCorrection(card, row.airTemperature, row.readingHpa), 1.2);
        EXPECT_EQ(BarometerCorrectionFromSeaLevel(card, row.airTemperature, row.readingHpa), 1.2);
    }
}

TEST(BarometerCorrectionFromSeaLevel, GivesBackTheReading) {
    struct Row {
        const char* name;
        FixedShipData card;
        std::string airTemperature;
    };
    FixedShipData noCard;
    const Row rows[] = {
        {"one total correction", totalCard("-1.4"), "20.0"},
        {"height card, no air temperature", heightCard(1), ""},
        {"height card at 15 degC", heightCard(0), "15.0"},
        {"height card in ballast at -20 degC", heightCard(1), "-20.0"},
        {"no card chosen", noCard, "15.0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (double reading : {940.0, 1000.5, 1013.2, 1045.9}) {
            const double seaLevel = reading + BarometerCorrection(row.card, row.airTemperature, reading);
            EXPECT_NEAR(seaLevel - BarometerCorrectionFromSeaLevel(row.card, row.airTemperature, seaLevel),
                        reading, 1e-9);
        }
    }
}

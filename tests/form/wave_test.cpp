// The checks of the sea-state fields: wind waves, the two swells with the
// swell rules that open and close their fields, and the wave recorder.
#include <gtest/gtest.h>

#include "tests/form/WaveWeatherForm.h"

namespace {

// Zero stands for a row where no message box may appear. The loops test the number as a condition,
// so a row with this value skips ExpectBox.
constexpr int kNoBox = 0;

// The period check also writes the height. "00" puts "00" and "99" puts "//" into both the height
// field and HwHw, while an ordinary period such as "19" leaves the height empty. Between the
// periods taken without a question and those refused lies a band that is asked about: 19 passes,
// 25 is asked, 30 is refused. A batch skips both the question and the refusal, so "30" is stored
// there.
TEST(WindWaves, ThePeriodIsCheckedAndCalmOrConfusedSeaSettlesTheHeight) {
    struct Row {
        const char* name;
        const char* typed;
        bool silent;
        // The message number and the button the officer presses. In rows with kNoBox the answer is
        // 0 and is not used.
        int box, answer;
        bool accepted;
        const char *shown, *period;        // field and PwPw afterwards
        const char *heightShown, *height;  // height field and HwHw afterwards
    } rows[] = {
        {"one figure gets a leading zero", "5", false, kNoBox, 0, true, "05", "05", "", ""},
        {"not determined", "//", false, kNoBox, 0, true, "//", "//", "", ""},
        {"confused sea: the height is not determined", "99", false, kNoBox, 0, true, "99", "99", "//", "//"},
        {"calm sea: no height", "00", false, kNoBox, 0, true, "00", "00", "00", "00"},
        {"19 s is usual", "19", false, kNoBox, 0, true, "19", "19", "", ""},
        {"25 s is questioned and kept on Yes", "25", false, 36009, kResultYes, true, "25", "25", "", ""},
        {"25 s answered No is not stored", "25", false, 36009, kResultNo, false, "25", "", "", ""},
        {"30 s is no wind wave", "30", false, 35154, kResultOk, false, "30", "", "", ""},
        {"not digits", "1a", false, 35154, kResultOk, false, "1a", "", "", ""},
        {"a batch neither asks nor limits the period", "30", true, kNoBox, 0, true, "30", "30", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new form for each row, so that no record value, focus or error flag carries over from
        // the row before.
        WaveWeatherForm f;
        f.form.silent = row.silent;
        // The box has to be announced before Leave, because the check that raises it runs inside
        // that call.
        if (row.box) f.ExpectBox(row.box, row.answer);
        EXPECT_EQ(f.Leave(fid::WavePeriod, row.typed, fid::WaveHeight), row.accepted);
        EXPECT_EQ(f.Shown(fid::WavePeriod), row.shown);
        // A refused period stays in the field as typed but does not reach the record: "30" is
        // still shown while PwPw is empty.
        EXPECT_EQ(f.form.record.PwPw, row.period);
        EXPECT_EQ(f.Shown(fid::WaveHeight), row.heightShown);
        EXPECT_EQ(f.form.record.HwHw, row.height);
        // The third argument of Leave is where the focus was going. A refusal brings it back to
        // the period.
        EXPECT_EQ(f.view.focus, row.accepted ? fid::WaveHeight : fid::WavePeriod);
        // Refusal and error flag are not the same thing. 25 s answered No returns false and holds
        // the focus, yet the flag stays 0; 30 s, which ends in an OK box, sets it to 1.
        EXPECT_EQ(f.app.errorFlag, row.accepted ? 0 : row.answer == kResultNo ? 0 : 1);
    }
}

TEST(WindWaves, TheHeightOfCalmOrConfusedSeaIsNotTyped) {
    // The two periods that settle the height, each with the height code it brings.
    for (auto [period, height] : {std::pair{"00", "00"}, std::pair{"99", "//"}}) {
        SCOPED_TRACE(period);
        WaveWeatherForm f;
        // Leaving the period comes first because it is this step that fixes the height.
        ASSERT_TRUE(f.Leave(fid::WavePeriod, period, fid::WaveHeight));
        // Leave reports success although the 3.5 is dropped: the field goes back to the settled
        // code instead of raising a message. Taken as a height, 3.5 m would have been coded "07".
        EXPECT_TRUE(f.Leave(fid::WaveHeight, "3.5", fid::Swell1Dir));
        EXPECT_EQ(f.Shown(fid::WaveHeight), height);
        EXPECT_EQ(f.form.record.HwHw, height);
        // The group is its figure 2, the period and the height, so "99" with "//" gives "299//".
        // The std::string is needed because two character pointers cannot be added.
        EXPECT_EQ(f.Shown(fid::G2PwPwHwHw), std::string("2") + period + height);
    }
}

// Heights are typed in metres and coded in half metres, the same way for wind
// waves, swells and the wave recorder; only the messages differ.
TEST(WaveHeights, MetresAreShownWithOneDecimalAndCodedInHalfMetres) {
    struct Row {
        const char* name;
        int field;
        const char* typed;
        bool silent;
        int box, answer;
        bool accepted;
        const char *shown, *code;
    } rows[] = {
        {"3.3 m is 6.6 half metres, rounded up", fid::WaveHeight, "3.3", false, kNoBox, 0, true, "3.3", "07"},
        {"1.2 m is 2.4 half metres, rounded down", fid::WaveHeight, "1.2", false, kNoBox, 0, true, "1.2",
         "02"},
        {"1.3 m rounds up", fid::WaveHeight, "1.3", false, kNoBox, 0, true, "1.3", "03"},
        {"whole metres get their decimal", fid::WaveHeight, "2", false, kNoBox, 0, true, "2.0", "04"},
        {"from 10 m four characters", fid::WaveHeight, "12.5", false, kNoBox, 0, true, "12.5", "25"},
        {"no waves", fid::WaveHeight, "00", false, kNoBox, 0, true, "00", "00"},
        {"not determined", fid::WaveHeight, "//", false, kNoBox, 0, true, "//", "//"},
        {"a blank field is left out", fid::WaveHeight, "", false, kNoBox, 0, true, "    ", ""},
        {"17.5 m is questioned", fid::WaveHeight, "17.5", false, 36011, kResultYes, true, "17.5", "35"},
        {"17.5 m answered No", fid::WaveHeight, "17.5", false, 36011, kResultNo, false, "17.5", ""},
        {"25 m is refused", fid::WaveHeight, "25.0", false, 35155, kResultOk, false, "25.0", ""},
        {"two decimals", fid::WaveHeight, "1.25", false, 35155, kResultOk, false, "1.25", ""},
        {"a point first", fid::WaveHeight, ".5", false, 35155, kResultOk, false, ".5", ""},
        {"a point last", fid::WaveHeight, "5.", false, 35155, kResultOk, false, "5.", ""},
        {"a blank inside", fid::WaveHeight, "1 5", false, 35155, kResultOk, false, "1 5", ""},
        {"swell 20 m asks the swell question", fid::Swell1Height, "20", false, 36012, kResultYes, true,
         "20.0", "40"},
        {"swell 25 m", fid::Swell2Height, "25", false, 35158, kResultOk, false, "25", ""},
        {"recorder 17.5 m", fid::RecorderHeight, "17.5", false, 36011, kResultYes, true, "17.5", "35"},
        {"recorder 25 m", fid::RecorderHeight, "25", false, 35163, kResultOk, false, "25", ""},
        {"a batch asks nothing below 25 m", fid::Swell1Height, "24.9", true, kNoBox, 0, true, "24.9", "50"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Zero is the setting for a fitted recorder. Without it the recorder fields are closed and
        // their rows could not store anything.
        WaveWeatherForm f([](CDeruridaApp& app) { app.fixedData.WaveRecorder = 0; });
        if (row.field == fid::Swell2Height) {
            // A second swell, so that it does not move up to the first.
            ASSERT_TRUE(f.Leave(fid::Swell1Dir, "27", fid::Swell1Period));
            ASSERT_TRUE(f.Leave(fid::Swell2Dir, "18", fid::Swell2Period));
        }
        // The batch flag is set after the preparation, so the second-swell steps above run as
        // ordinary typing.
        f.form.silent = row.silent;
        if (row.box) f.ExpectBox(row.box, row.answer);
        EXPECT_EQ(f.Leave(row.field, row.typed, fid::Visibility), row.accepted);
        // The decimal is added on acceptance, not on refusal: a wind wave of "2" becomes "2.0",
        // but a refused "25" stays "25". A blank field is accepted and shown as four spaces, the
        // width of a height such as "12.5".
        EXPECT_EQ(f.Shown(row.field), row.shown);
        const Struct_Weather& r = f.form.record;
        // Picks the record element that belongs to the field. Each branch is a string inside the
        // record, so this is a reference to it and not a copy. The last branch serves the
        // recorder, and a row for a further field would need its own branch.
        const std::string& code = row.field == fid::WaveHeight     ? r.HwHw
                                  : row.field == fid::Swell1Height ? r.Hw1Hw1
                                  : row.field == fid::Swell2Height ? r.Hw2Hw2
                                                                   : r.HaHa;
        EXPECT_EQ(code, row.code);
        EXPECT_EQ(f.view.focus, row.accepted ? fid::Visibility : row.field);
    }
}

// Regression: a Save (a silent batch) skipped the 25 m limit, so 50 m was
// stored as "100" and broke its group and every group after it in the report.
TEST(WaveHeights, TheLimitOf25MetresHoldsInABatchToo) {
    // 25.0 is the limit itself and is refused, whereas the table above accepts 24.9 in a batch.
    for (int field : {fid::WaveHeight, fid::Swell1Height, fid::RecorderHeight}) {
        for (const char* typed : {"50", "99.5", "25.0"}) {
            SCOPED_TRACE(std::to_string(field) + " " + typed);
            WaveWeatherForm f([](CDeruridaApp& app) { app.fixedData.WaveRecorder = 0; });
            // A good height is stored first, outside the batch. 3.0 m is coded "06", and finding
            // that code again at the end shows that a refusal leaves the earlier value in place
            // instead of clearing or replacing it.
            ASSERT_TRUE(f.Leave(field, "3.0", fid::Visibility));
            f.form.silent = true;
            EXPECT_FALSE(f.Leave(field, typed, fid::Visibility));  // no box: none expected
            // With no box in a batch, the return value, this flag and the focus are what tell of
            // the refusal.
            EXPECT_EQ(f.app.errorFlag, 1);
            const Struct_Weather& r = f.form.record;
            EXPECT_EQ(field == fid::WaveHeight     ? r.HwHw
                      : field == fid::Swell1Height ? r.Hw1Hw1
                                                   : r.HaHa,
                      "06");
            EXPECT_EQ(f.view.focus, field);
            // The refusal must not switch the batch flag off, or the fields checked after it could
            // start asking questions.
            EXPECT_TRUE(f.form.silent);
        }
    }
    // The same through the batch the Save command runs.
    WaveWeatherForm f;
    ASSERT_TRUE(f.Leave(fid::WavePeriod, "08", fid::WaveHeight));
    ASSERT_TRUE(f.Leave(fid::WaveHeight, "3.0", fid::Tendency));
    // The 50 m is typed without leaving the field, so it first meets the limit inside
    // CheckAllElements.
    f.view.Type(fid::WaveHeight, "50");
    f.form.silent = true;
    f.form.CheckAllElements();
    EXPECT_EQ(f.app.errorFlag, 1);
    // The record still encodes the old sea: figure 2, period 08 and 3.0 m as 06.
    EXPECT_EQ(f.form.record.Encode2PwPwHwHw(), "20806");
}

// The first direction governs four other fields. "00" empties the first swell's period and height
// and the second's as well, and sets the second direction to "00". "99" keeps the first swell and
// empties the second, whose direction becomes "//". An ordinary direction such as "9", stored as
// "09", changes neither swell.
TEST(SwellDirections, NoSwellAndConfusedSwellSettleTheSecondSwell) {
    struct Row {
        const char* name;
        const char* typed;
        // The field the focus is moving to when the first direction is left; 0 means that no
        // window has it.
        int focusBefore;
        const char *dir1, *dir2;  // fields and record afterwards
        bool swell1Open, dir2ReadOnly, swell2Open;
        int focusAfter;
    } rows[] = {
        {"no swell, focus elsewhere", "00", fid::Visibility, "00", "00", false, true, false, fid::Visibility},
        {"no swell, no window had the focus", "00", 0, "00", "00", false, true, false, fid::Swell2Dir},
        {"confused swell", "99", fid::Swell1Period, "99", "//", true, true, false, fid::Swell1Period},
        {"one figure is tens of degrees", "9", fid::Swell1Period, "09", "18", true, false, true,
         fid::Swell1Period},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WaveWeatherForm f;
        // Both swells are filled in before the first direction is typed, so there is something to
        // clear. The first swell's period and height go in before the second swell.
        for (auto [id, typed] : {std::pair{fid::Swell1Period, "08"}, std::pair{fid::Swell1Height, "2.0"},
                                 std::pair{fid::Swell2Dir, "18"}, std::pair{fid::Swell2Period, "06"},
                                 std::pair{fid::Swell2Height, "1.0"}})
            ASSERT_TRUE(f.Leave(id, typed, fid::Visibility));
        // Confirms that the second swell stayed where it was typed and did not move up, since the
        // clearing checks below depend on it.
        ASSERT_EQ(f.form.record.Hw2Hw2, "02");
        EXPECT_TRUE(f.Leave(fid::Swell1Dir, row.typed, row.focusBefore));
        const Struct_Weather& r = f.form.record;
        EXPECT_EQ(f.Shown(fid::Swell1Dir), row.dir1);
        EXPECT_EQ(r.dw1dw1, row.dir1);
        EXPECT_EQ(f.Shown(fid::Swell2Dir), row.dir2);
        EXPECT_EQ(r.dw2dw2, row.dir2);
        // The typed text is turned into a string so that its characters are compared and not two
        // pointers.
        const bool noSwell = std::string(row.typed) == "00";
        const bool secondCleared = noSwell || std::string(row.typed) == "99";
        EXPECT_EQ(f.Shown(fid::Swell1Period), noSwell ? "  " : "08");
        // True for an empty element and for one made of spaces, so either form counts as cleared.
        // It has to be true exactly when there is no swell.
        EXPECT_EQ(r.Hw1Hw1.find_first_not_of(' ') == std::string::npos, noSwell);
        EXPECT_EQ(f.Shown(fid::Swell2Height), secondCleared ? "    " : "1.0");
        EXPECT_EQ(r.Pw2Pw2.find_first_not_of(' ') == std::string::npos, secondCleared);
        // The entry fields of a closed swell are disabled, while its group field is made
        // read-only; the two states are checked separately.
        EXPECT_EQ(f.view.Enabled(fid::Swell1Period), row.swell1Open);
        EXPECT_EQ(f.view.Enabled(fid::Swell1Height), row.swell1Open);
        EXPECT_EQ(f.view.ReadOnly(fid::G4Pw1Hw1), !row.swell1Open);
        EXPECT_EQ(f.view.ReadOnly(fid::Swell2Dir), row.dir2ReadOnly);
        EXPECT_EQ(f.view.Enabled(fid::Swell2Period), row.swell2Open);
        EXPECT_EQ(f.view.Enabled(fid::Swell2Height), row.swell2Open);
        EXPECT_EQ(f.view.ReadOnly(fid::G5Pw2Hw2), !row.swell2Open);
        // The focus is moved when nobody had it, in which case it goes to the second direction. A
        // focus already in another field is left there.
        EXPECT_EQ(f.view.focus, row.focusAfter);
    }
}

// 36 is the highest direction, and 37 is refused. The first swell may also be "99" for a confused
// sea, as the test above shows, but the second may not, and that case has a message of its own.
// The code for not determined needs both slashes.
TEST(SwellDirections, DirectionsAreTensOfDegreesOrTheirCodes) {
    struct Row {
        const char* name;
        int field;
        const char* typed;
        bool silent;
        int box;  // 0: accepted
    } rows[] = {
        {"36 is north", fid::Swell1Dir, "36", false, 0},
        {"37 is no direction", fid::Swell1Dir, "37", false, 35156},
        {"not determined", fid::Swell1Dir, "//", false, 0},
        {"a slash alone", fid::Swell1Dir, "/", false, 35156},
        {"second swell 01", fid::Swell2Dir, "1", false, 0},
        {"a second swell cannot be confused", fid::Swell2Dir, "99", false, 39025},
        {"second swell refused in a batch as well", fid::Swell2Dir, "40", true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WaveWeatherForm f;
        // With a first direction in place, the second swell is checked in its own field instead of
        // moving up.
        if (row.field == fid::Swell2Dir) {
            ASSERT_TRUE(f.Leave(fid::Swell1Dir, "27", fid::Swell1Period));
        }
        f.form.silent = row.silent;
        if (row.box) f.ExpectBox(row.box);
        // A batch refusal shows no box, so a 0 in the box column does not tell it from acceptance.
        // The one batch row here is a refused one, which is why silent counts as refused; an
        // accepted batch row would need its own column.
        const bool refused = row.box || row.silent;
        EXPECT_EQ(f.Leave(row.field, row.typed, fid::Visibility), !refused);
        EXPECT_EQ(f.app.errorFlag, refused ? 1 : 0);
        EXPECT_EQ(f.view.focus, refused ? row.field : fid::Visibility);
    }
}

TEST(SwellDirections, NoSecondSwellSendsTheOfficerToTheVisibility) {
    WaveWeatherForm f;
    ASSERT_TRUE(f.Leave(fid::Swell1Dir, "27", fid::Swell1Period));
    // The focus goes to no window, which leaves the form to choose the next field. It passes over
    // the second swell's period and height, which this direction closes.
    EXPECT_TRUE(f.Leave(fid::Swell2Dir, "00", 0));
    EXPECT_EQ(f.form.record.dw2dw2, "00");
    EXPECT_EQ(f.view.focus, fid::Visibility);
    EXPECT_FALSE(f.view.Enabled(fid::Swell2Period));
    // The officer typed this "00", so the direction stays open for correction. A "00" that comes
    // from the first swell makes the field read-only.
    EXPECT_FALSE(f.view.ReadOnly(fid::Swell2Dir));
}

TEST(SwellDirections, ASecondDirectionSettledByTheFirstIsLeftAlone) {
    WaveWeatherForm f;
    // A confused first swell sets the second direction to "//" and locks it.
    ASSERT_TRUE(f.Leave(fid::Swell1Dir, "99", fid::Swell2Dir));
    ASSERT_TRUE(f.view.ReadOnly(fid::Swell2Dir));
    // Typed past the read-only state (a screen or the panel wrote it): not checked, not stored.
    EXPECT_TRUE(f.Leave(fid::Swell2Dir, "77", fid::Visibility));
    // 77 is no direction and would be refused if it were checked. Success together with the
    // unchanged "//" shows that the check was passed over.
    EXPECT_EQ(f.form.record.dw2dw2, "//");
}

TEST(Swells, ASecondSwellTypedAloneBecomesTheFirst) {
    WaveWeatherForm f;
    ASSERT_TRUE(f.Leave(fid::Swell2Dir, "27", fid::Swell2Period));
    ASSERT_TRUE(f.Leave(fid::Swell2Period, "8", fid::Swell2Height));
    // Once the third field has been left, the whole swell stands in the first swell's fields and
    // record elements, and the second swell's fields are blank.
    EXPECT_TRUE(f.Leave(fid::Swell2Height, "2.0", fid::Visibility));
    const Struct_Weather& r = f.form.record;
    EXPECT_EQ(f.Shown(fid::Swell1Dir), "27");
    // The figure typed as "8" arrives with its leading zero, and the 2.0 m below is coded "04", so
    // the moved values have gone through the usual formatting.
    EXPECT_EQ(f.Shown(fid::Swell1Period), "08");
    EXPECT_EQ(f.Shown(fid::Swell1Height), "2.0");
    EXPECT_EQ(r.dw1dw1, "27");
    EXPECT_EQ(r.Pw1Pw1, "08");
    EXPECT_EQ(r.Hw1Hw1, "04");
    EXPECT_EQ(f.Shown(fid::Swell2Dir), "  ");
    EXPECT_EQ(f.Shown(fid::Swell2Period), "  ");
    EXPECT_EQ(f.Shown(fid::Swell2Height), "    ");
    // Asterisks stand for elements without a value. The group is its figure 3, then 27, then two
    // asterisks for the emptied second direction.
    EXPECT_EQ(f.Shown(fid::G3dw1dw2), "327**");
    EXPECT_EQ(f.Shown(fid::G4Pw1Hw1), "40804");
    EXPECT_EQ(f.Shown(fid::G5Pw2Hw2), "5****");
    // The focus was on its way to the visibility but is sent to the second direction, now blank
    // again.
    EXPECT_EQ(f.view.focus, fid::Swell2Dir);
}

TEST(Swells, AMovedHeightOutOfRangeKeepsTheFocusOnTheFirstSwell) {
    WaveWeatherForm f;
    ASSERT_TRUE(f.Leave(fid::Swell2Dir, "27", fid::Swell2Period));
    ASSERT_TRUE(f.Leave(fid::Swell2Period, "08", fid::Swell2Height));
    f.ExpectBox(35158);
    // The move happens before the limit is applied, so the refusal concerns the first swell: the
    // "30" stands in its height field, its code stays empty and the focus goes there. The return
    // value is not checked here.
    f.Leave(fid::Swell2Height, "30", fid::Visibility);
    EXPECT_EQ(f.Shown(fid::Swell1Height), "30");
    EXPECT_EQ(f.form.record.Hw1Hw1, "");
    EXPECT_EQ(f.view.focus, fid::Swell1Height);
    EXPECT_EQ(f.app.errorFlag, 1);
}

// Swell and recorder periods share the pattern of the wind waves: a question in the upper twenties
// and a refusal at 30. For the swell the question begins at 25, as 24 passes without one. "99"
// lies above the limit but is accepted for the swell because it is a code. Each kind has its own
// message numbers.
TEST(WavePeriods, SwellAndRecorderPeriods) {
    struct Row {
        const char* name;
        int field;
        const char* typed;
        bool silent;
        int box, answer;
        bool accepted;
        const char* code;
    } rows[] = {
        {"swell 24 s is usual", fid::Swell1Period, "24", false, kNoBox, 0, true, "24"},
        {"swell 25 s is questioned", fid::Swell1Period, "25", false, 36010, kResultYes, true, "25"},
        {"swell 29 s answered No", fid::Swell1Period, "29", false, 36010, kResultNo, false, ""},
        {"swell 30 s", fid::Swell1Period, "30", false, 35157, kResultOk, false, ""},
        {"swell 99 s is the code for not determined", fid::Swell1Period, "99", false, kNoBox, 0, true, "99"},
        {"swell not digits", fid::Swell1Period, "/1", false, 35157, kResultOk, false, ""},
        {"a blank swell period is stored empty", fid::Swell1Period, "", false, kNoBox, 0, true, ""},
        {"recorder 27 s is questioned", fid::RecorderPeriod, "27", false, 36017, kResultYes, true, "27"},
        {"recorder 30 s", fid::RecorderPeriod, "30", false, 35162, kResultOk, false, ""},
        {"recorder one figure", fid::RecorderPeriod, "7", false, kNoBox, 0, true, "07"},
        {"a batch asks nothing", fid::RecorderPeriod, "27", true, kNoBox, 0, true, "27"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The recorder is fitted for each row so that one table can serve both kinds of period.
        WaveWeatherForm f([](CDeruridaApp& app) { app.fixedData.WaveRecorder = 0; });
        f.form.silent = row.silent;
        if (row.box) f.ExpectBox(row.box, row.answer);
        EXPECT_EQ(f.Leave(row.field, row.typed, fid::Visibility), row.accepted);
        // Two elements are enough here, as the rows use no other fields than these two. A refused
        // period leaves its element empty.
        EXPECT_EQ(row.field == fid::Swell1Period ? f.form.record.Pw1Pw1 : f.form.record.PaPa, row.code);
        EXPECT_EQ(f.view.focus, row.accepted ? fid::Visibility : row.field);
    }
}

TEST(WaveRecorder, ACalmPeriodSettlesTheHeight) {
    WaveWeatherForm f([](CDeruridaApp& app) { app.fixedData.WaveRecorder = 0; });
    // A period of "00" writes "00" into the height field and its record element at once, before
    // the height has been visited.
    ASSERT_TRUE(f.Leave(fid::RecorderPeriod, "00", fid::RecorderHeight));
    EXPECT_EQ(f.Shown(fid::RecorderHeight), "00");
    EXPECT_EQ(f.form.record.HaHa, "00");
    // The typed height is accepted without a message but not used. 4.5 m would have been coded
    // "09", and the record keeps "00".
    EXPECT_TRUE(f.Leave(fid::RecorderHeight, "4.5", fid::Is));
    EXPECT_EQ(f.form.record.HaHa, "00");
    // Figure 1, period 00 and height 00.
    EXPECT_EQ(f.Shown(fid::G1PaPaHaHa), "10000");
}

TEST(WaveRecorder, WithoutARecorderItsFieldsAndElementsStayEmpty) {
    WaveWeatherForm f;  // no wave recorder fitted
    // The rest of the test has a meaning only if the fields are closed, so it stops here if they
    // are not.
    ASSERT_FALSE(f.view.Enabled(fid::RecorderPeriod));
    // Leftover values are written straight into the record and the field, past the checks that
    // would normally keep them out.
    f.form.record.PaPa = "08";
    f.form.record.HaHa = "04";
    f.view.texts[fid::RecorderHeight] = "2.0";
    // CheckField is called directly, as the focus cannot come from a closed field. It succeeds and
    // empties the element, so that old recorder values do not stay in the record.
    EXPECT_TRUE(f.form.CheckField(fid::RecorderPeriod));
    EXPECT_TRUE(f.form.CheckField(fid::RecorderHeight));
    EXPECT_EQ(f.form.record.PaPa, "");
    EXPECT_EQ(f.form.record.HaHa, "");
    EXPECT_EQ(f.Shown(fid::RecorderHeight), "");
}

}  // namespace

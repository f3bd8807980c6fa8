// "Correct weather reports" on the form: the save offered for a modified
// form, the report chosen on its screen loaded group by group, and a new
// observation when nothing could be loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "resources/MessageIds.h"
#include "tests/form/CorrectionShip.h"

namespace {

// The worked report of a correction, saved for 7 May 2014, 09 UTC.
const char kReport[] =
    "BBXX ABCD7 07094 99352 71396 41598 82708 10152 20101 40123 52015 70221 83531 22200 00180 20403 "
    "33000 .....";

TEST(ReportCorrection, TheChosenReportComesBackIntoTheFormWithTheMonthOfItsName) {
    Correction c;
    c.screen.chosen = c.Saved("14050709.tlx", kReport);
    c.Run();

    const std::pair<int, const char*> fields[] = {
        {fid::Year, "2014"},
        {fid::Month, "05"},
        {fid::Day, "07"},
        {fid::Hour, "09"},
        {fid::LatDeg, "35"},
        {fid::LatMin, "12"},
        {fid::LonDeg, "139"},
        {fid::LonMin, "36"},
        {fid::AirTemp, "15.2"},
        {fid::SeaLevel, "1012.3"},
        {fid::Tendency, "2"},
        {fid::TendencyAmount, "01.5"},
        {fid::TrueDir, "27"},
        {fid::PresentWeather, "02"},
        {fid::W1, "2"},
        {fid::W2, "1"},
        {fid::TotalCloud, "8"},
        {fid::LowestCloud, "3"},
        {fid::CL, "5"},
        {fid::CM, "3"},
        {fid::CH, "1"},
        {fid::SeaTemp, "18.0"},
        {fid::WavePeriod, "04"},
        {fid::WaveHeight, "1.5"},
        {fid::Swell1Dir, "30"},
        {fid::Visibility, "49999"},
        {fid::CloudHeight, "999"},
    };
    for (auto [id, shown] : fields) EXPECT_EQ(c.view.Text(id), shown) << id;
    EXPECT_TRUE(c.view.Checked(fid::LatN));
    EXPECT_TRUE(c.view.Checked(fid::LonW));
    EXPECT_EQ(c.form.record.Year, "2014");
    EXPECT_EQ(c.form.record.Month, "05");
    EXPECT_EQ(c.form.record.Ds, "0");
    EXPECT_EQ(c.form.record.Vs, "0");
    EXPECT_EQ(c.form.record.PwPw, "04");
    EXPECT_EQ(c.form.record.HwHw, "03");
    // Loaded, not typed: nothing to offer for saving, and no box on the way.
    EXPECT_FALSE(c.AnyModified());
    EXPECT_TRUE(c.presenter.shown.empty());
    EXPECT_EQ(c.app.errorFlag, 0);
    EXPECT_EQ(c.view.focus, fid::Year);
    EXPECT_FALSE(c.form.silent);
    EXPECT_FALSE(c.form.menuCommand);
    EXPECT_FALSE(c.form.dateEntered);
    EXPECT_TRUE(c.form.correctionLoaded);
    EXPECT_EQ(c.screen.opened, 1);
}

// The record is emptied with the form: what the loaded report does not carry
// (the apparent wind and the ship's course kept for the logbook, an actual
// time the report leaves out) must not reach the logbook from the
// observation given up.
TEST(ReportCorrection, NothingOfTheObservationGivenUpStaysInTheLoadedOne) {
    Correction c;
    c.form.record.ApparentWindDir = "250";
    c.form.record.ShipCourse = "092.5";
    c.form.record.ExactGG = "11";
    c.form.record.Exactgg = "50";
    c.screen.chosen = c.Saved("14050709.tlx", kReport);
    c.Run();
    EXPECT_EQ(c.form.record.ApparentWindDir, "");
    EXPECT_EQ(c.form.record.ShipCourse, "");
    EXPECT_EQ(c.form.record.ExactGG, "");
    EXPECT_EQ(c.form.record.Exactgg, "");
}

TEST(ReportCorrection, ANameWithoutTheObservationTimeLeavesYearAndMonthEmpty) {
    Correction c;
    c.screen.chosen = c.Saved("report.tlx", kReport);
    c.Run();
    EXPECT_EQ(c.view.Text(fid::Year), "");
    EXPECT_EQ(c.view.Text(fid::Month), "");
    EXPECT_EQ(c.form.record.Year, "");
    EXPECT_EQ(c.view.Text(fid::Day), "07");
    EXPECT_EQ(c.view.Text(fid::LatDeg), "35");
}

// Nothing loaded: a new observation at the clock's hour, and nothing of the
// one given up; the error flag tells a file that was no report from Cancel.
TEST(ReportCorrection, NothingLoadedStartsANewObservation) {
    struct Row {
        const char* name;
        const char* file;  // null: no file of that name
        const char* text;
        bool chosen;
        int errorFlag;
    } rows[] = {
        {"Cancel on the screen", nullptr, "", false, 0},
        {"an AAXX report", "14050709.tlx", "AAXX ABCD7 07094 99352 71396 41598 82708 .....", true, 1},
        {"a text of 9 characters", "14050709.tlx", "BBXX ABCD", true, 1},
        {"an empty file", "14050709.tlx", "", true, 1},
        {"a file gone", nullptr, "", true, 1},
        {"a folder without reports", "", "", true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Correction c;
        c.TypeSeaTemperature();
        for (const auto& [id, marked] : c.view.modified) c.view.modified[id] = false;
        if (row.chosen) {
            c.screen.chosen = row.file && *row.file ? c.Saved(row.file, row.text)
                              : row.file            ? c.app.settings.ReportFolder
                                                    : c.app.settings.ReportFolder + "14050709.tlx";
        }
        c.Run();
        EXPECT_EQ(c.app.errorFlag, row.errorFlag);
        EXPECT_TRUE(c.presenter.shown.empty());
        EXPECT_EQ(c.view.Text(fid::Year), "2013");
        EXPECT_EQ(c.view.Text(fid::Hour), "12");
        EXPECT_EQ(c.view.Text(fid::SeaTemp), "");
        EXPECT_EQ(c.form.record.TwTwTw, "");
        EXPECT_EQ(c.view.Text(fid::G0SsTwTwTw), "0****");
        EXPECT_EQ(c.view.Text(fid::GIce), "ICE");
        EXPECT_EQ(c.view.Text(fid::GTransmit), "BBXX");
        EXPECT_EQ(c.view.Text(fid::GCallSign), "ABCD7");
        EXPECT_TRUE(c.form.correctionLoaded);
        EXPECT_FALSE(c.form.silent);
        EXPECT_FALSE(c.AnyModified());
    }
}

TEST(ReportCorrection, AFormWithoutModifiedMarksIsNotOfferedForSaving) {
    Correction c;
    c.screen.chosen = c.Saved("14050709.tlx", kReport);
    c.Run();
    EXPECT_TRUE(c.presenter.shown.empty());
    EXPECT_EQ(c.findings.shown, 0);
}

TEST(ReportCorrection, NoToTheSaveQuestionGivesTheFormUpUnsaved) {
    Correction c;
    c.TypeSeaTemperature();
    c.presenter.Expect(c.Message(msg::AskSaveThisReport), kResultNo);
    c.screen.chosen = c.Saved("14050709.tlx", kReport);
    c.Run();
    EXPECT_EQ(c.findings.shown, 0);
    EXPECT_FALSE(std::filesystem::exists(c.app.settings.ReportFolder + "13112812.tlx"));
    EXPECT_EQ(c.screen.opened, 1);
    EXPECT_EQ(c.view.Text(fid::SeaTemp), "18.0");
}

// Yes saves the report file alone: the logbook gets its record when the
// corrected observation is saved with the Save command.
TEST(ReportCorrection, YesSavesTheReportFileAloneAndGoesOnToTheScreen) {
    Correction c;
    c.TypeSeaTemperature();
    c.presenter.Expect(c.Message(msg::AskSaveThisReport), kResultYes);
    c.presenter.Expect(c.Message(msg::SaveSucceeded), kResultOk);
    c.screen.chosen = c.Saved("14050709.tlx", kReport);
    c.Run();
    const std::string saved = c.app.settings.ReportFolder + "13112812.tlx";
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_FALSE(std::filesystem::exists(c.app.settings.LogbookFolder + "immt5.log"));
    EXPECT_EQ(c.screen.opened, 1);
    EXPECT_EQ(c.view.Text(fid::Year), "2014");
}

// Fault: a save cancelled at the diskette prompt went on to the screen and
// the observation, in no file, was replaced by the loaded report.
TEST(ReportCorrection, ASaveThatWentBackOrWasCancelledKeepsTheForm) {
    struct Row {
        const char* name;
        bool noDiskette;
        int findingsAnswer;
    } rows[] = {
        {"Correct input data on the findings screen", false, 2},
        {"Cancel at the diskette prompt", true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Correction c;
        c.TypeSeaTemperature();
        c.findings.answer = row.findingsAnswer;
        c.presenter.Expect(c.Message(msg::AskSaveThisReport), kResultYes);
        if (row.noDiskette) {
            c.platform.drives.list = {Drive{c.root.path(), "/dev/fd0", "vfat", DriveKind::Removable}};
            c.platform.drives.free[c.root.path()] = 0;
            c.presenter.Expect(c.Message(msg::InsertDiskette), kResultCancel);
        }
        c.screen.chosen = c.Saved("14050709.tlx", kReport);
        c.Run();
        EXPECT_EQ(c.screen.opened, 0);
        EXPECT_EQ(c.view.Text(fid::SeaTemp), "14.0");
        EXPECT_EQ(c.form.record.TwTwTw, "140");
        EXPECT_EQ(c.view.Text(fid::Year), "2013");
        EXPECT_TRUE(c.AnyModified());
        EXPECT_FALSE(c.form.menuCommand);
        EXPECT_FALSE(c.form.silent);
        EXPECT_FALSE(c.form.correctionLoaded);
    }
}

}  // namespace

namespace {

// Fault: a confused sea ("399//") settled the first swell on decoding its
// direction and redrew 4Pw1Pw1Hw1Hw1 from the swell not yet decoded, so the
// loaded period and height were lost.
TEST(ReportCorrection, AConfusedSeaKeepsTheFirstSwellsPeriodAndHeight) {
    Correction c;
    c.screen.chosen = c.Saved(
        "13112812.tlx", "BBXX ABCD7 28124 99302 11453 41697 72718 10152 40123 85352 22235 399// 40804 .....");
    c.Run();
    EXPECT_EQ(c.form.record.dw1dw1, "99");
    EXPECT_EQ(c.form.record.Pw1Pw1, "08");
    EXPECT_EQ(c.form.record.Hw1Hw1, "04");
    EXPECT_EQ(c.view.Text(fid::Swell1Period), "08");
    EXPECT_EQ(c.view.Text(fid::Swell1Height), "2.0");
    EXPECT_EQ(c.view.Text(fid::G4Pw1Hw1), "40804");
}

}  // namespace

namespace {

// A report loaded and saved again unchanged is the same report.
TEST(ReportCorrection, ALoadedReportSavedAgainIsTheSameReport) {
    const char report[] =
        "BBXX ABCD7 28124 99302 11453 41697 73129 10152 20095 40123 52015 70222 85352 "
        "222// 00180 20403 330// 40804 80120 .....";
    Correction c;
    c.screen.chosen = c.Saved("13112812.tlx", report);
    c.Run();
    c.presenter.Expect(c.Message(msg::ReplaceReportFile), kResultYes);
    c.save.Save();
    EXPECT_EQ(c.app.errorFlag, 1);  // "Save success", not shown while the Save command runs silently
    EXPECT_EQ(ReadBytes(c.app.settings.ReportFolder + "13112812.tlx"), report);
}

}  // namespace

namespace {

// Fault: a report edited ashore with two blanks between its groups came back
// with its groups cut in two (the latitude " 9935", the pressure lost); it
// loads as the report in single blanks and is saved in the program's own spacing.
TEST(ReportCorrection, AReportEditedWithTwoBlanksLoadsAsTheReportItIs) {
    const char report[] =
        "BBXX ABCD7 28124 99302 11453 41697 73129 10152 20095 40123 52015 70222 85352 "
        "222// 00180 20403 330// 40804 80120 .....";
    const char edited[] =
        "BBXX  ABCD7 28124  99302 11453 41697 73129 10152 20095  40123 52015 70222 85352  "
        "222// 00180 20403  330// 40804 80120 .....";
    Correction c;
    c.screen.chosen = c.Saved("13112812.tlx", edited);
    c.Run();
    EXPECT_EQ(c.app.errorFlag, 0);
    EXPECT_EQ(c.view.Text(fid::LatDeg), "30");
    EXPECT_EQ(c.view.Text(fid::SeaLevel), "1012.3");
    EXPECT_EQ(c.view.Text(fid::SeaTemp), "18.0");
    c.presenter.Expect(c.Message(msg::ReplaceReportFile), kResultYes);
    c.save.Save();
    EXPECT_EQ(ReadBytes(c.app.settings.ReportFolder + "13112812.tlx"), report);
}

}  // namespace

// The Save command, the Exit command and the final checks: what reaches the
// report folder and the logbook, which boxes the officer sees, and where the
// focus stands afterwards.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>

#include "core/ObservationItems.h"
#include "form/SaveCommand.h"
#include "platform/fake/FakeObservationFiles.h"
#include "tests/core/ObservationExamples.h"
#include "tests/form/CheckedShip.h"
#include "tests/form/DriftCard.h"
#include "tests/form/ExampleShipForm.h"
#include "tests/support/TypedObservation.h"

namespace {

// The findings screen as the officer answers it; every call is recorded.
struct ScriptedFindings : IFindingsScreen {
    std::deque<int> answers;
    std::vector<std::pair<std::string, int>> shown;  // findings, mode
    int ShowFindings(const std::string& findings, int mode) override {
        shown.emplace_back(findings, mode);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected findings screen: " << findings;
            return 2;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The ship of the worked example, its form open and attached, both folders there.
struct SavingShip : ExampleShipForm {
    ScriptedFindings findings;
    SaveCommand save{form, findings};

    using ExampleShipForm::ExampleShipForm;

    // The test ship's time and position, as the officer types them.
    void TypeTimeAndPosition() {
        for (const auto& [id, text] : testship::kObservationTime) Type(id, text);
        for (const auto& [id, text] : testship::kOpenPacificPosition) Type(id, text);
    }

    // The observation of the worked example, field by field: the test ship's
    // time and position, then its elements.
    void TypeExample() {
        TypeTimeAndPosition();
        const std::pair<int, const char*> typed[] = {
            {fid::Ds, "3"},
            {fid::Vs, "5"},
            {fid::Barometer, "1012.3"},
            {fid::Tendency, "2"},
            {fid::TendencyAmount, "1.5"},
            {fid::AirTemp, "15.2"},
            {fid::WetBulb, "12.0"},
            {fid::SeaTemp, "18.0"},
            {fid::ApparentDir, "250"},
            {fid::ApparentSpeed, "20.5"},
            {fid::Heading, "90"},
            {fid::ShipSpeed, "14"},
            {fid::Course, "092.5"},
            {fid::WavePeriod, "4"},
            {fid::WaveHeight, "1.5"},
            {fid::Swell1Dir, "30"},
            {fid::Swell1Period, "8"},
            {fid::Swell1Height, "2.0"},
            {fid::Visibility, "10000"},
            {fid::PresentWeather, "02"},
            {fid::W1, "2"},
            {fid::W2, "1"},
            {fid::TotalCloud, "7"},
            {fid::LowestCloud, "5"},
            {fid::CH, "2"},
            {fid::CM, "5"},
            {fid::CL, "3"},
            {fid::CloudHeight, "1000"},
        };
        for (const auto& [id, text] : typed) Type(id, text);
        view.focusField(fid::Visibility);
    }

    std::string ReportFile(const std::string& name) const {
        return ReadBytes(app.settings.ReportFolder + name);
    }
    std::string Logbook() const { return ReadBytes(app.settings.LogbookFolder + "immt5.log"); }
};

// Only these fields are offered, after the test ship's time and position:
// the worked example's dew point, humidity, past weather and true wind do not
// follow from its other readings by the form's own rules (the psychrometer
// gives 9.5 degC and 69 % at 15.2 and 12.0 degC, W1W2 "21" breaks the
// past-weather pair rule), so the record holds them and the batch of checks
// leaves them as they are.
const std::pair<int, const char*> kExampleFields[] = {
    {fid::Ds, "3"},
    {fid::Vs, "5"},
    {fid::Visibility, "10000"},
    {fid::TotalCloud, "7"},
    {fid::CloudHeight, "1000"},
    {fid::Barometer, "1012.3"},
    {fid::Tendency, "2"},
    {fid::SeaTemp, "18.0"},
    {fid::Swell1Dir, "30"},
    {fid::Swell1Period, "8"},
    {fid::Swell1Height, "2.0"},
    {fid::Humidity, "71.0"},
};

void EnterExample(SavingShip& ship) {
    // The example's humidity does not follow from its thermometers either: it is typed.
    ship.view.enabled[fid::Humidity] = true;
    ship.TypeTimeAndPosition();
    for (const auto& [id, text] : kExampleFields) ship.Type(id, text);
    ship.view.focusField(fid::Year);
    const auto offered = [](int id) {
        const auto in = [id](const auto& fields) {
            return std::any_of(std::begin(fields), std::end(fields),
                               [id](const auto& t) { return t.first == id; });
        };
        return in(testship::kObservationTime) || in(testship::kOpenPacificPosition) || in(kExampleFields);
    };
    for (const ElementField& f : kElementFields)
        if (!offered(f.id)) ship.view.enabled[f.id] = false;
    ship.form.record = examples::ExampleObservation();
}

std::string LogbookLine() {
    std::string line = examples::kExampleLogbookRecord;
    // The logbook leaves a figure that was not observed blank.
    std::replace(line.begin(), line.end(), '/', ' ');
    return line + "\r\n";
}

bool AnyModified(const SavingShip& ship) {
    for (const auto& [id, marked] : ship.view.modified)
        if (marked) return true;
    return false;
}

TEST(SaveCommand, TheWorkedExampleReachesTheReportAndTheLogbook) {
    SavingShip ship;
    EnterExample(ship);
    ship.form.dateEntered = true;
    ship.save.Save();
    EXPECT_EQ(ship.ReportFile("13112812.tlx"), examples::kExampleReport);
    EXPECT_EQ(ship.Logbook(), LogbookLine());
    // No "Save success" after the command: it runs silent to the end.
    EXPECT_TRUE(ship.presenter.shown.empty());
    EXPECT_TRUE(ship.findings.shown.empty());
    EXPECT_EQ(ship.view.focus, fid::Year);
    EXPECT_FALSE(AnyModified(ship));
    EXPECT_FALSE(ship.form.dateEntered);
    EXPECT_FALSE(ship.form.silent);
    EXPECT_FALSE(ship.form.menuCommand);
}

// A report without a position has findings; the officer decides on the
// findings screen. The Save command does not offer "No Save" (mode 0); the
// save offered at exit does (mode 1).
TEST(SaveCommand, TheFindingsScreenDecidesWhatIsWritten) {
    struct Row {
        const char* name;
        bool atExit;
        int answer;
        bool written;
        bool closes;     // at exit
        bool marksKept;  // at exit
    } rows[] = {
        {"Save: Save as writes both files", false, 1, true, false, false},
        {"Save: Correct input data writes nothing", false, 2, false, false, false},
        {"Exit: Save as writes both files and closes", true, 1, true, true, false},
        {"Exit: No Save writes nothing and closes", true, 0, false, true, true},
        {"Exit: Correct input data keeps the form open with its marks", true, 2, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SavingShip ship;
        EnterExample(ship);
        // The exit save writes the record as it stands, without the batch of checks.
        ship.view.Type(fid::LatDeg, "");
        ship.form.record.LaLa.clear();
        ship.findings.answers.push_back(row.answer);
        if (row.atExit) {
            ship.presenter.Expect(ship.Message(33206), kResultOk);  // YES of the three-button box
            EXPECT_EQ(ship.save.Exit(), row.closes);
            EXPECT_EQ(AnyModified(ship), row.marksKept);
        } else {
            ship.save.Save();
            EXPECT_FALSE(AnyModified(ship));
            EXPECT_EQ(ship.view.focus, fid::Year);
        }
        ASSERT_EQ(ship.findings.shown.size(), 1u);
        EXPECT_NE(ship.findings.shown[0].first.find(ship.Message(33360)), std::string::npos);
        EXPECT_EQ(ship.findings.shown[0].second, row.atExit ? 1 : 0);
        EXPECT_EQ(std::filesystem::exists(ship.app.settings.ReportFolder + "13112812.tlx"), row.written);
        EXPECT_EQ(ship.Logbook().empty(), !row.written);
        if (!row.closes) {
            EXPECT_FALSE(ship.form.silent);
        }
    }
}

// What the officer is asked on leaving, and when the form stays open.
TEST(SaveCommand, ExitAsksBeforeLeaving) {
    struct Row {
        const char* name;
        bool changed;
        int message;
        int answer;
        int result;
        bool written;
    } rows[] = {
        {"unchanged: YES leaves", false, 38000, kResultYes, kExitSaved, false},
        {"unchanged: NO stays", false, 38000, kResultNo, kExitStay, false},
        {"changed: Cancel stays", true, 33206, kResultCancel, kExitStay, false},
        {"changed: NO leaves without saving", true, 33206, kResultNo, kExitSaved, false},
        {"changed: YES saves and leaves", true, 33206, kResultOk, kExitSaved, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SavingShip ship;
        EnterExample(ship);
        if (!row.changed)
            for (auto& [id, marked] : ship.view.modified) marked = false;
        ship.presenter.Expect(ship.Message(row.message), row.answer);
        EXPECT_EQ(ship.save.ExitCheck(), row.result);
        EXPECT_EQ(ship.Logbook() == LogbookLine(), row.written);
        if (row.result == kExitStay) {
            EXPECT_FALSE(ship.form.silent);
            EXPECT_EQ(AnyModified(ship), row.changed);
        }
    }
}

// Leaving after a change: YES runs the final checks of the pressure and the
// thermometers, and a refused one keeps the form open in its field.
TEST(SaveCommand, ExitStaysInARefusedReading) {
    SavingShip ship;
    ship.app.fixedData.DewPointMethod = 0;
    EnterExample(ship);
    ship.view.enabled[fid::DryBulb] = true;
    ship.view.Type(fid::DryBulb, "15.x");
    ship.presenter.Expect(ship.Message(33206), kResultOk);
    ship.presenter.Expect(ship.Message(35029), kResultOk);
    EXPECT_EQ(ship.save.ExitCheck(), kExitStay);
    EXPECT_EQ(ship.view.focus, fid::DryBulb);
    EXPECT_TRUE(ship.Logbook().empty());
    EXPECT_TRUE(AnyModified(ship));
}

// A final check that refuses stops the Save command with its message, the
// focus in its field and nothing written; the checks after it do not run.
TEST(SaveCommand, FinalChecksStopTheSave) {
    struct Row {
        const char* name;
        int dewPointMethod;
        std::vector<std::pair<int, const char*>> typed;
        int message;
        int focus;
    } rows[] = {
        {"a reading that gives a sea-level pressure of 1100 hPa",
         1,
         {{fid::Barometer, "1100.0"}},
         35025,
         fid::Barometer},
        {"psychrometer: the air temperature", 1, {{fid::AirTemp, "15.x"}}, 35029, fid::AirTemp},
        {"psychrometer: the wet bulb", 1, {{fid::WetBulb, "12.x"}}, 35031, fid::WetBulb},
        {"hygrometer: the dry bulb", 0, {{fid::DryBulb, "15.x"}}, 35029, fid::DryBulb},
        {"hygrometer: the dew point", 0, {{fid::DewPoint, "10.x"}}, 35030, fid::DewPoint},
        {"cloud types all 0 under a total cover of 5",
         1,
         {{fid::TotalCloud, "5"}, {fid::LowestCloud, "5"}, {fid::CH, "0"}, {fid::CM, "0"}, {fid::CL, "0"}},
         35174,
         fid::TotalCloud},
        {"no lowest cloud but a CM or CL type",
         1,
         {{fid::TotalCloud, "5"}, {fid::LowestCloud, "0"}, {fid::CH, "2"}, {fid::CM, "5"}, {fid::CL, "0"}},
         35175,
         fid::CM},
        {"no CM or CL type but a lowest cloud",
         1,
         {{fid::TotalCloud, "5"}, {fid::LowestCloud, "3"}, {fid::CH, "2"}, {fid::CM, "0"}, {fid::CL, "0"}},
         35177,
         fid::LowestCloud},
        {"a \"/\" type counts as a type other than 0",
         1,
         {{fid::TotalCloud, "5"}, {fid::LowestCloud, "0"}, {fid::CH, "2"}, {fid::CM, "/"}, {fid::CL, "0"}},
         35175,
         fid::CM},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SavingShip ship;
        ship.app.fixedData.DewPointMethod = row.dewPointMethod;
        EnterExample(ship);
        for (const auto& [id, text] : row.typed) {
            ship.view.enabled[id] = true;
            ship.view.Type(id, text);
        }
        ship.presenter.Expect(ship.Message(row.message), kResultOk);
        ship.save.Save();
        EXPECT_EQ(ship.view.focus, row.focus);
        EXPECT_FALSE(std::filesystem::exists(ship.app.settings.ReportFolder + "13112812.tlx"));
        EXPECT_TRUE(ship.Logbook().empty());
        EXPECT_TRUE(AnyModified(ship));
        EXPECT_FALSE(ship.form.menuCommand);
    }
}

// Checks that pass: the thermometers of the other method are not looked at,
// and a total cover without a lowest-cloud amount is not judged.
TEST(SaveCommand, FinalChecksThatDoNotStopTheSave) {
    struct Row {
        const char* name;
        int dewPointMethod;
        std::vector<std::pair<int, const char*>> typed;
    } rows[] = {
        {"psychrometer: the hygrometer's dry bulb is not checked", 1, {{fid::DryBulb, "15.x"}}},
        {"hygrometer: the psychrometer's wet bulb is not checked", 0, {{fid::WetBulb, "12.x"}}},
        {"cloud types all 0 with no lowest-cloud amount",
         1,
         {{fid::TotalCloud, "5"}, {fid::LowestCloud, ""}, {fid::CH, "0"}, {fid::CM, "0"}, {fid::CL, "0"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SavingShip ship;
        ship.app.fixedData.DewPointMethod = row.dewPointMethod;
        EnterExample(ship);
        for (const auto& [id, text] : row.typed) {
            ship.view.enabled[id] = true;
            ship.view.Type(id, text);
        }
        // The batch of checks may find the clouds odd; the officer saves regardless.
        ship.findings.answers.push_back(1);
        ship.save.Save();
        EXPECT_TRUE(ship.presenter.shown.empty());
        EXPECT_TRUE(std::filesystem::exists(ship.app.settings.ReportFolder + "13112812.tlx"));
        EXPECT_FALSE(ship.Logbook().empty());
    }
}

// An observation typed field by field with the thermometers of the method in
// use; what it leaves out the findings screen lists, and the officer saves.
void TypeWithThermometers(SavingShip& ship, const char* reading, const char* seaTemp = "18.0") {
    const bool psychrometer = ship.app.fixedData.DewPointMethod == 1;
    ship.TypeTimeAndPosition();
    const std::pair<int, const char*> typed[] = {
        {psychrometer ? fid::AirTemp : fid::DryBulb, "18.5"},
        {psychrometer ? fid::WetBulb : fid::DewPoint, "16.0"},
        {fid::Barometer, reading},
        {fid::Tendency, "2"},
        {fid::TendencyAmount, "1.5"},
        {fid::SeaTemp, seaTemp},
        {fid::Visibility, "10000"},
    };
    for (const auto& [id, text] : typed) ship.Type(id, text);
    ship.view.focusField(fid::CloudHeight);
    for (int i = 0; i < 4; ++i) ship.findings.answers.push_back(1);  // Save as, whatever is listed
}

// The same ship writing to files in memory: many saves, no disk to wait for.
struct MemoryShip : SavingShip {
    FakeObservationFiles files;
    explicit MemoryShip(const std::function<void(FixedShipData&)>& adjust = {}) : SavingShip(adjust) {
        form.reportFiles = &files;
    }
    std::string Report() { return files.files[app.settings.ReportFolder + "13112812.tlx"]; }
    std::string& LogbookBytes() { return files.files[app.settings.LogbookFolder + "immt5.log"]; }
};

// Fault: the pressure drifted by 0.1 hPa at every Save. The 4PPPP group,
// decoded again in the Save's batch of checks, worked the reading back at the
// hygrometer's dry bulb (empty under the psychrometer), so 1012.4 came back as
// 1012.3 and the next Save of the same hour sent 40150 for 40151.
TEST(SaveCommand, RepeatedSavesLeaveReportAndLogbookLineAsTheyWere) {
    for (const drift::CardCase& c : drift::kCardCases) {
        for (const char* reading : {"1012.4", "0998.7", "1023.9", "1003.0"}) {
            SCOPED_TRACE(std::string(c.name) + ", reading " + reading);
            MemoryShip ship([&c](FixedShipData& s) { drift::SetCard(s, c); });
            TypeWithThermometers(ship, reading);
            ship.save.Save();
            const std::string first = ship.Report();
            ASSERT_FALSE(first.empty());
            if (c.cardType == 0 && c.loadState == 0 && std::string(reading) == "1012.4") {
                // 1012.4 + 0.6 hPa, reduced through 18 m of air at 18.5 degC: 1015.1 hPa.
                EXPECT_NE(first.find(" 40151 "), std::string::npos) << first;
            }
            EXPECT_EQ(ship.view.Text(fid::Barometer), reading);
            for (int again = 0; again < 2; ++again) {
                ship.presenter.Expect(ship.Message(33344), kResultYes);  // replace the report of 12 UTC
                ship.save.Save();
                EXPECT_EQ(ship.view.Text(fid::Barometer), reading);
                EXPECT_EQ(ship.Report(), first);
            }
            const std::string logbook = ship.LogbookBytes();
            ASSERT_EQ(logbook.size(), 3u * 174u);
            EXPECT_EQ(logbook.substr(174, 174), logbook.substr(0, 174));
            EXPECT_EQ(logbook.substr(348, 174), logbook.substr(0, 174));
        }
    }
}

// Fault: an Exit save after a Save lost the tendency characteristic. The
// exit's final check of the reading found a new PPPP (the drift), emptied a
// for the tendency fill, which does not run in a menu command, and the
// report went out with "5/015" while the form showed 2. The exit road must
// write what one Save of the same observation writes, byte for byte.
TEST(SaveCommand, AnExitSaveAfterASaveWritesWhatOneSaveWrites) {
    for (const drift::CardCase& c : drift::kCardCases) {
        SCOPED_TRACE(c.name);
        const auto card = [&c](FixedShipData& s) { drift::SetCard(s, c); };
        MemoryShip once(card);
        TypeWithThermometers(once, "1012.4", "19.0");
        once.save.Save();

        MemoryShip road(card);
        TypeWithThermometers(road, "1012.4", "18.0");
        road.save.Save();
        road.Type(fid::SeaTemp, "19.0");
        road.view.focusField(fid::Visibility);
        road.presenter.Expect(road.Message(33206), kResultOk);   // YES: save before leaving
        road.presenter.Expect(road.Message(33344), kResultYes);  // replace the report of 12 UTC
        EXPECT_TRUE(road.save.Exit());
        EXPECT_EQ(road.form.record.a, "2");
        EXPECT_EQ(road.Report(), once.Report());
        const std::string logbook = road.LogbookBytes();
        ASSERT_EQ(logbook.size(), 2u * 174u);
        EXPECT_EQ(logbook.substr(174), once.LogbookBytes());
    }
}

// Fault: a new reading emptied a for the tendency fill also when there was no
// report of three hours earlier to fill it from: the form showed the
// characteristic the officer typed, the report and the logbook left it out.
TEST(SaveCommand, ANewReadingWithoutAnEarlierReportKeepsTheTypedCharacteristic) {
    // The psychrometer and the two-row card at full load.
    MemoryShip ship([](FixedShipData& s) { drift::SetCard(s, drift::kCardCases[0]); });
    TypeWithThermometers(ship, "1012.4");
    ship.Type(fid::Barometer, "1013.6");
    ship.view.focusField(fid::Visibility);
    EXPECT_EQ(ship.view.Text(fid::Tendency), "2");
    EXPECT_EQ(ship.form.record.a, "2");
    ship.presenter.Expect(ship.Message(33206), kResultOk);
    EXPECT_TRUE(ship.save.Exit());
    EXPECT_NE(ship.Report().find(" 52015 "), std::string::npos) << ship.Report();
}

// Fault: Save and Exit asked the sea-level question 36004 twice with a card
// of two rows: once in the barometer's final check and again in the air
// temperature's (or dry bulb's). With a reading of 921.0 the officer had to
// answer Yes and then No, and the No stopped the save.
TEST(SaveCommand, TheSeaLevelQuestionIsAskedOnceAtSaveAndAtExit) {
    for (const drift::CardCase& c : drift::kCardCases) {
        if (c.cardType != 0) continue;
        for (bool atExit : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (atExit ? ", Exit" : ", Save"));
            MemoryShip ship([&c](FixedShipData& s) { drift::SetCard(s, c); });
            ship.presenter.Expect(ship.Message(36004), kResultYes);  // on leaving the reading
            TypeWithThermometers(ship, "0921.0");
            ASSERT_TRUE(ship.presenter.Done());
            if (atExit) ship.presenter.Expect(ship.Message(33206), kResultOk);
            ship.presenter.Expect(ship.Message(36004), kResultYes);  // the barometer's final check, once
            if (atExit)
                EXPECT_TRUE(ship.save.Exit());
            else
                ship.save.Save();
            EXPECT_TRUE(ship.presenter.Done());
            EXPECT_FALSE(ship.Report().empty());
            EXPECT_EQ(ship.LogbookBytes().size(), 174u);
        }
    }
}

// A successful Save says on the form what it wrote, in the language in force,
// without a box to answer; the next change of a field clears it.
TEST(SaveCommand, TheStatusLineSaysWhatASaveWrote) {
    MemoryShip ship;
    TypeWithThermometers(ship, "1012.4");
    // Eleven records of earlier observations lie in the logbook already.
    std::string earlier;
    for (int i = 0; i < 11; ++i) earlier += std::string(172, ' ') + "\r\n";
    ship.LogbookBytes() = earlier;
    ship.save.Save();
    EXPECT_EQ(ship.view.statusLine, "13112812.tlx saved, logbook line 12 added");
    EXPECT_TRUE(ship.presenter.shown.empty());

    ship.Type(fid::Visibility, "4000");
    EXPECT_EQ(ship.view.statusLine, "") << "cleared at the first change";

    ship.app.settings.JapaneseSystem = true;
    ship.app.settings.Language = 1;
    ship.presenter.Expect(ship.Message(33344), kResultYes);
    ship.save.Save();
    EXPECT_EQ(ship.view.statusLine, "13112812.tlx を保存し、船舶気象観測表に 13 行目を追加しました");
    ship.app.settings.Language = 0;
    ship.form.RefreshStatus();
    EXPECT_EQ(ship.view.statusLine, "13112812.tlx saved, logbook line 13 added") << "after a language switch";

    // A Save that writes nothing says nothing, and takes back what the last one said.
    ship.presenter.Expect(ship.Message(33344), kResultNo);
    ship.save.Save();
    EXPECT_EQ(ship.view.statusLine, "");
    ship.findings.answers.push_front(2);  // Correct input data
    ship.Type(fid::LatDeg, "");
    ship.save.Save();
    EXPECT_EQ(ship.view.statusLine, "");
    EXPECT_EQ(ship.LogbookBytes().size(), 13u * 174u);
}

}  // namespace

namespace {

// Fault: a Save from a field whose text its check had just refused (or whose
// question the officer answered No) went on: the batch of checks then sent
// the field's last accepted value, or a value out of range (a true wind of
// 1000 knots as 999), while the form showed the text to be corrected. The
// Save stops in that field with its message, and writes nothing.
TEST(SaveCommand, ASaveFromAFieldToBeCorrectedStopsThereAndWritesNothing) {
    struct Row {
        const char* name;
        int windInput;  // 0: the ship enters the true wind
        int field;
        const char* accepted;
        const char* typed;
        int message;
        int answer;
    } rows[] = {
        {"tendency of more than 25.0 hPa", 1, fid::TendencyAmount, "1.5", "30.0", 35027, kResultOk},
        {"tendency of more than 15.0 hPa, No", 1, fid::TendencyAmount, "1.5", "20.0", 36005, kResultNo},
        {"true wind of 1000 knots", 0, fid::TrueSpeed, "12", "1000", 35145, kResultOk},
        {"true wind of more than 80 knots, No", 0, fid::TrueSpeed, "12", "85", 36003, kResultNo},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SavingShip ship([&row](FixedShipData& s) { s.WindInput = row.windInput; });
        ship.TypeTimeAndPosition();
        for (const auto& [id, text] : {std::pair{fid::Ds, "3"},
                                       {fid::Vs, "5"},
                                       {fid::Barometer, "1012.3"},
                                       {fid::Tendency, "2"},
                                       {fid::TendencyAmount, "1.5"}})
            ship.Type(id, text);
        if (row.windInput == 0) {
            ship.Type(fid::TrueDir, "27");
            ship.Type(fid::TrueSpeed, row.accepted);
        }
        ship.view.focusField(fid::Visibility);
        ship.presenter.Expect(ship.Message(row.message), row.answer);
        ship.Type(row.field, row.typed);
        ship.view.focusField(fid::Visibility);
        ASSERT_EQ(ship.view.focus, row.field);
        ship.presenter.Expect(ship.Message(row.message), row.answer);  // the Save leaves the field
        ship.save.Save();
        EXPECT_TRUE(ship.presenter.Done());
        EXPECT_EQ(ship.view.focus, row.field);
        EXPECT_FALSE(ship.form.menuCommand);
        EXPECT_FALSE(ship.form.silent);
        EXPECT_FALSE(std::filesystem::exists(ship.app.settings.ReportFolder + "13112812.tlx"));
        EXPECT_FALSE(std::filesystem::exists(ship.app.settings.LogbookFolder + "immt5.log"));

        // Corrected, the next Save writes what the form shows.
        ship.Type(row.field, row.accepted);
        ship.findings.answers = {1};
        ship.save.Save();
        EXPECT_TRUE(ship.presenter.Done());
        const std::string report = ship.ReportFile("13112812.tlx");
        EXPECT_NE(report.find(" 52015 "), std::string::npos) << report;
        if (row.windInput == 0) {
            EXPECT_NE(report.find(" /2712 "), std::string::npos) << report;
        }
    }
}

}  // namespace

// Observations typed into the form and saved: what the findings screen is
// given for elements the officer reports as not determined ("//"). A figure
// not determined is nothing to compare with, so it raises no finding of its
// own; the officer would have nothing to correct.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "form/SaveCommand.h"
#include "tests/core/ObservationExamples.h"
#include "tests/form/CheckedShip.h"
#include "tests/form/ExampleShipForm.h"
#include "tests/support/TypedObservation.h"

namespace {

struct RecordedFindings : IFindingsScreen {
    std::vector<std::string> shown;
    int ShowFindings(const std::string& findings, int) override {
        shown.push_back(findings);
        return 1;  // Save as
    }
};

// The worked example as typed: the apparent wind of 250 degrees at 20.5 kn on
// a heading of 90 degrees at 14 kn makes a true wind of 29 kn, force 7.
constexpr auto& kTyped = testship::kWorkedExampleElements;

struct SavingShip : ExampleShipForm {
    RecordedFindings findings;
    SaveCommand save{form, findings};
};

TEST(SaveFindings, FiguresNotDeterminedRaiseNoFinding) {
    struct Row {
        const char* name;
        std::map<int, const char*> changes;  // nullptr: the field left as the form filled it
        const char* groups;                  // what the report carries of them
    };
    const Row rows[] = {
        {"the worked example", {}, " 20403 "},
        // A confused sea: the form writes the wind waves 99//, no height.
        {"confused sea in force 7", {{fid::WavePeriod, "99"}, {fid::WaveHeight, nullptr}}, " 299// "},
        {"present weather not observed, visibility 4 km",
         {{fid::PresentWeather, "//"}, {fid::Visibility, "5000"}},
         " 7//86 "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SavingShip ship;
        for (const auto& [id, text] : testship::kObservationTime) ship.Type(id, text);
        for (const auto& [id, text] : testship::kOpenPacificPosition) ship.Type(id, text);
        for (const auto& [id, text] : kTyped) {
            const auto change = row.changes.find(id);
            const char* typed = change == row.changes.end() ? text : change->second;
            if (typed) ship.Type(id, typed);
        }
        ship.view.focusField(fid::Visibility);
        ship.save.Save();
        EXPECT_TRUE(ship.findings.shown.empty()) << ship.findings.shown.front();
        const std::string report = ReadBytes(ship.app.settings.ReportFolder + "13112812.tlx");
        EXPECT_NE(report.find(row.groups), std::string::npos) << report;
    }
}

}  // namespace

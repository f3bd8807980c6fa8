// Observations typed into the form as the officer types them, each built into
// its logbook record as the save writes it: the archive's quality control
// finds nothing in any of them but what the logbook writer does on purpose.
// The form settles some elements from others (the cloud group from N, h from
// the cloud height, VV from metres, a calm wind); this is where those reach
// the logbook.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <span>

#include "core/LogbookCheck.h"
#include "resources/MessageIds.h"
#include "tests/core/ObservationExamples.h"
#include "tests/form/CheckedShip.h"
#include "tests/form/ExampleShipForm.h"
#include "tests/support/TypedObservation.h"

namespace {

using Typed = std::pair<int, const char*>;

// The worked example's elements as typed; a row replaces some of them
// (nullptr: the field is left as the form filled it).
constexpr std::span<const Typed> kExample = testship::kWorkedExampleElements;

using TypingShip = ExampleShipForm;

TEST(LogbookCheckOfTypedObservations, PassExceptWhatTheWriterDoesOnPurpose) {
    struct Row {
        const char* name;
        std::map<int, const char*> changes;
        std::set<int> onPurpose;  // besides the platform column, blank in every record
    };
    const Row rows[] = {
        {"the worked example", {}, {}},
        {"no cloud: N 0 settles the cloud group and h",
         {{fid::TotalCloud, "0"},
          {fid::LowestCloud, nullptr},
          {fid::CH, nullptr},
          {fid::CM, nullptr},
          {fid::CL, nullptr},
          {fid::CloudHeight, nullptr}},
         {}},
        {"sky obscured: N 9 writes its cloud types blank",
         {{fid::TotalCloud, "9"},
          {fid::PresentWeather, "45"},
          {fid::Visibility, "100"},
          {fid::LowestCloud, nullptr},
          {fid::CH, nullptr},
          {fid::CM, nullptr},
          {fid::CL, nullptr},
          {fid::CloudHeight, nullptr}},
         {msg::MqcsObscuredSkyWrittenBlank}},
        {"fog: 30 m visibility", {{fid::Visibility, "30"}, {fid::PresentWeather, "45"}}, {}},
        {"visibility beyond 50 km", {{fid::Visibility, "60000"}}, {}},
        {"cloud base above 2500 m", {{fid::CloudHeight, "3000"}}, {}},
        {"a relative wind from dead ahead typed 0", {{fid::ApparentDir, "0"}}, {}},
        {"a relative wind from dead ahead typed 360", {{fid::ApparentDir, "360"}}, {}},
        {"a relative wind under one knot",
         {{fid::ApparentSpeed, "0.4"}},
         {msg::MqcsRelativeWindUnderOneUnit}},
        {"below freezing", {{fid::AirTemp, "-3.0"}, {fid::WetBulb, "-3.4"}, {fid::SeaTemp, "-1.2"}}, {}},
        {"steady pressure", {{fid::Tendency, "4"}, {fid::TendencyAmount, "0.0"}}, {}},
        {"no swell", {{fid::Swell1Dir, "0"}, {fid::Swell1Period, nullptr}, {fid::Swell1Height, nullptr}}, {}},
        {"heading due north", {{fid::Heading, "360"}}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TypingShip ship;
        for (const auto& [id, text] : testship::kObservationTime) ship.Type(id, text);
        for (const auto& [id, text] : testship::kOpenPacificPosition) ship.Type(id, text);
        for (const auto& [id, text] : kExample) {
            const auto change = row.changes.find(id);
            const char* typed = change == row.changes.end() ? text : change->second;
            if (typed) ship.Type(id, typed);
        }
        ship.view.focusField(fid::Visibility);
        std::string record;
        ASSERT_TRUE(ship.form.record.BuildLogbookRecord(ship.app.fixedData, ship.app.items, record));
        std::replace(record.begin(), record.end(), '/', ' ');
        LogbookChecker checker;
        LogbookCheckResult result;
        checker.CheckLine(record, result);
        for (const LogbookFinding& f : result.findings)
            ADD_FAILURE() << "finding " << f.text << " value \"" << f.value << "\" in " << record;
        std::set<int> onPurpose = row.onPurpose;
        onPurpose.insert(msg::MqcsPlatformLeftBlank);
        std::set<int> found;
        for (const auto& [id, count] : result.onPurpose) found.insert(id);
        EXPECT_EQ(found, onPurpose) << record;
    }
}

}  // namespace

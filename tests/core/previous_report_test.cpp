// The report of three hours earlier as the form reads it: the two position
// groups for the change of position and 222DsVs, the pressure for 5appp.
#include <gtest/gtest.h>

#include <string>

#include "core/PreviousReport.h"

namespace {

TEST(PreviousReport, TakesThePositionGroupsAndThePressureByTheirPlaceInTheReport) {
    struct Row {
        const char* name;
        std::string text;
        PreviousReport expected;
    } rows[] = {
        {"a full report: position groups as sent, 40123 is 1012.3 hPa (41697 is iRiXhVV, not the pressure)",
         "BBXX ABCD7 28124 99302 11453 41697 72718 10152 20101 40123 52015 70221 85352 22235 00180 .....",
         {"99302", "11453", "1012.3"}},
        {"three leading figures above 100 are below 1000 hPa: 49876 is 987.6",
         "BBXX ABCD7 28124 99302 11453 41697 72718 10152 20101 49876 .....",
         {"99302", "11453", "0987.6"}},
        {"00fff, 1SnTTT and 2SnTdTdTd are passed over on the way to 4PPPP",
         "BBXX ABCD7 28124 99302 11453 41697 79999 00120 10152 20101 40099 .....",
         {"99302", "11453", "1009.9"}},
        {"groups left as slashes are passed over too",
         "BBXX ABCD7 28124 99302 11453 41697 72718 1//// ///// 40099 .....",
         {"99302", "11453", "1009.9"}},
        {"a report without 4PPPP: the search ends at the first other group",
         "BBXX ABCD7 28124 99302 11453 41697 72718 10152 70221 40123 .....",
         {"99302", "11453", ""}},
        {"an empty observation: figures not reported become \"*\", no pressure",
         "BBXX ABCD7 ////4 99/// ///// 41/// ///// 8//// 222// .....",
         {"99***", "*****", ""}},
        {"4//// reports the pressure as not observed",
         "BBXX ABCD7 28124 99302 11453 41697 72718 4//// .....",
         {"99302", "11453", ""}},
        {"a PPPP that is not four digits gives no pressure",
         "BBXX ABCD7 28124 99302 11453 41697 72718 401a3 .....",
         {"99302", "11453", ""}},
        {"a call sign of seven letters",
         "BBXX JGQH7AB 28124 99302 11453 41697 72718 40123 .....",
         {"99302", "11453", "1012.3"}},
        {"a report from Windows keeps its CR LF: it ends no group early",
         "BBXX ABCD7 28124 99302 11453 41697 72718 40123\r\n",
         {"99302", "11453", "1012.3"}},
        {"cut off inside 4PPPP: four characters are not a group",
         "BBXX ABCD7 28124 99302 11453 41697 72718 4012",
         {"99302", "11453", ""}},
        {"cut off inside the latitude group", "BBXX ABCD7 28124 993", {"", "", ""}},
        {"cut off after the latitude group", "BBXX ABCD7 28124 99302", {"99302", "", ""}},
        {"no blank after the call sign", "BBXX ABCD7", {"", "", ""}},
        {"shorter than BBXX and its blank", "BBXX", {"", "", ""}},
        {"an empty file", "", {"", "", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PreviousReport got = ParsePreviousReport(row.text);
        EXPECT_EQ(got.Group99LaLaLa, row.expected.Group99LaLaLa);
        EXPECT_EQ(got.GroupQcLoLoLoLo, row.expected.GroupQcLoLoLoLo);
        EXPECT_EQ(got.PressureHpa, row.expected.PressureHpa);
    }
}

TEST(PreviousReport, NeverReadsPastTheEndOfTheText) {
    // The text is a view into a larger buffer whose bytes past the end form a
    // valid pressure group: none of it may be taken.
    const std::string buffer = "BBXX ABCD7 28124 99302 11453 41697 72718 4012340123";
    const std::string_view cut(buffer.data(), buffer.size() - 6);
    EXPECT_EQ(ParsePreviousReport(cut).PressureHpa, "");
}

}  // namespace

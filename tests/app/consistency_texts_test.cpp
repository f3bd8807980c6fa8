// The consistency checks with the program's own string table: the findings are
// the table's texts in the language the lookup is given, so the officer reads
// them in the language in force at the moment of saving.
#include <gtest/gtest.h>

#include <string>

#include "app/StringTable.h"
#include "core/ConsistencyChecks.h"
#include "core/Struct_Weather.h"

namespace {

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find("\r\n") + 2);
}

TEST(ConsistencyTexts, FindingsAreTheTableTextsOfTheLanguageInForce) {
    const StringTable& table = StringTable::Builtin();
    const Struct_Weather fresh;  // nothing entered: the first finding is the missing date
    const auto findings = [&](int language) {
        const TextLookup text = [&table, language](int id) { return table.Text(id, language); };
        return fresh.CheckObservation(FixedShipData{}, text);
    };
    const std::string english = FirstLine(findings(0));
    const std::string japanese = FirstLine(findings(1));
    EXPECT_EQ(english, "Can't save because of no date inputting\r\n");
    EXPECT_EQ(japanese, table.Text(33009, 1) + "\r\n");
    EXPECT_NE(english, japanese);
}

}  // namespace

// The string table: its file format, the language halves, and the table
// compiled into the program.
#include <gtest/gtest.h>

#include "app/StringTable.h"

namespace {

TEST(StringTable, TextGivesTheHalfOfTheLanguageOrTheWholeEntry) {
    StringTable t;
    ASSERT_TRUE(t.Parse("id\ttext\n33208\t/*E*/\n33008\tSave success/*E*/保存しました\n11000\t緯度\n"
                        "36011\tLine one\\nLine two/*E*/一行目\\n二行目\n"));
    struct Row {
        const char* name;
        int id, language;
        const char* text;
    } rows[] = {
        {"English half", 33008, 0, "Save success"},
        {"Japanese half", 33008, 1, "保存しました"},
        {"entry without separator, English", 11000, 0, "緯度"},
        {"entry without separator, Japanese", 11000, 1, "緯度"},
        {"missing entry is empty", 99999, 0, ""},
        {"line breaks", 36011, 0, "Line one\nLine two"},
        {"line breaks, Japanese", 36011, 1, "一行目\n二行目"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(t.Text(row.id, row.language), row.text);
    }
}

TEST(StringTable, ParseRefusesBrokenLinesAndDuplicateIds) {
    struct Row {
        const char* name;
        const char* file;
    } rows[] = {
        {"id given twice", "1\ta\n1\tb\n"},
        {"no tab", "1 a\n"},
        {"id not a number", "x1\ta\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StringTable t;
        std::string error;
        EXPECT_FALSE(t.Parse(row.file, &error));
        EXPECT_FALSE(error.empty());
    }
}

// Every entry of the program's own table: it reads without a fault, and every
// message entry has both halves (single-language entries are the captions,
// the Japanese button texts and the separator itself).
TEST(StringTable, TheBuiltinTableIsWhole) {
    StringTable t;
    std::string error;
    ASSERT_TRUE(t.Parse(BuiltinStringTableFile(), &error)) << error;
    EXPECT_EQ(*t.Find(kSeparatorEntry), "/*E*/");
    for (const auto& [id, text] : t.Entries()) {
        if (id == kSeparatorEntry) continue;
        const auto sep = text.find("/*E*/");
        if (sep == std::string::npos) continue;
        SCOPED_TRACE(id);
        EXPECT_NE(sep, 0u) << "no English half";
        EXPECT_NE(sep + 5, text.size()) << "no Japanese half";
        EXPECT_EQ(text.find("/*E*/", sep + 5), std::string::npos) << "two separators";
    }
    EXPECT_EQ(StringTable::Builtin().Text(33008, 0), "Save success");
}

}  // namespace

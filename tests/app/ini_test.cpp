// zerudi.ini: the comment rule, names without regard to case, the canonical
// rewrite and the template copy.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/CIniEx.h"
#include "support/TempDir.h"

namespace {

TEST(CIniEx, ValueLosesEverythingFromItsLastSemicolon) {
    struct Row {
        const char* name;
        const char* line;
        const char* value;
    } rows[] = {
        {"comment after a blank keeps the blank", "TLX=C:\\obs ; comment", "C:\\obs "},
        {"only the last semicolon starts the comment", "TLX=a;b;c", "a;b"},
        {"value that is all comment is empty", "TLX=;old", ""},
        {"value without semicolon is whole", "TLX=/home/obs/tlx/", "/home/obs/tlx/"},
        {"everything after the first = is the value", "TLX=a=b", "a=b"},
        {"line without = is a key with an empty value", "TLX", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CIniEx ini("", "");
        ini.Parse(std::string("[ZERUDI]\n") + row.line + "\n");
        EXPECT_EQ(ini.GetValue("ZERUDI", "TLX", "default"), row.value);
    }
}

TEST(CIniEx, NamesCompareWithoutRegardToCaseAndTheLastDuplicateWins) {
    CIniEx ini("", "");
    ini.Parse("[zerudi]\nlang=JPN\nLang=ENG\n[Other]\nLANG=XXX\n");
    EXPECT_EQ(ini.GetValue("ZERUDI", "LANG", ""), "ENG");
    EXPECT_EQ(ini.GetValue("other", "lang", ""), "XXX");
    EXPECT_EQ(ini.GetValue("ZERUDI", "TLX", "none"), "none");
    EXPECT_EQ(ini.GetValue("MISSING", "LANG", "none"), "none");
}

TEST(CIniEx, CrLfLinesReadAsLineFeedLines) {
    CIniEx ini("", "");
    ini.Parse("[ZERUDI]\r\nLANG=JPN\r\nTLX=/data/tlx/\r\nFD=A\r\r\n");
    EXPECT_EQ(ini.GetValue("ZERUDI", "LANG", ""), "JPN");
    EXPECT_EQ(ini.GetValue("ZERUDI", "FD", ""), "A");
    EXPECT_EQ(ini.GetValue("ZERUDI", "TLX", ""), "/data/tlx/");
    EXPECT_EQ(ini.Render(), "[ZERUDI]\nLANG=JPN\nTLX=/data/tlx/\nFD=A\n");
}

TEST(CIniEx, KeysBeforeAnySectionAndEmptySectionNamesWriteBackAsRead) {
    CIniEx ini("", "");
    ini.Parse("orphan=1\n[]\n[]\n[A]\nk=v\n");
    EXPECT_EQ(ini.Render(), "orphan=1\n[]\n[]\n[A]\nk=v\n");
}

TEST(CIniEx, SetValueReplacesOrAppendsInFileOrder) {
    CIniEx ini("", "");
    ini.Parse("[ZERUDI]\nLANG=JPN\nTLX=old\n");
    ini.SetValue("zerudi", "tlx", "/new/");
    ini.SetValue("ZERUDI", "FD", "A");
    ini.SetValue("EXTRA", "K", "v");
    EXPECT_TRUE(ini.Modified());
    EXPECT_EQ(ini.Render(), "[ZERUDI]\nLANG=JPN\nTLX=/new/\nFD=A\n[EXTRA]\nK=v\n");
}

// A folder name holding ";" lost its tail at the next start: written with a closing ";", it reads back whole.
TEST(CIniEx, ValueWithSemicolonSurvivesWriteAndRead) {
    CIniEx ini("", "");
    ini.Parse("[ZERUDI]\n");
    ini.SetValue("ZERUDI", "TLX", "/media/obs;2013/");
    EXPECT_EQ(ini.GetValue("ZERUDI", "TLX", ""), "/media/obs;2013/");
    CIniEx again("", "");
    again.Parse(ini.Render());
    EXPECT_EQ(again.GetValue("ZERUDI", "TLX", ""), "/media/obs;2013/");
}

TEST(CIniEx, OpenCopiesTheTemplateOnceAndCloseRewritesCanonically) {
    TempDir program, settings;
    WriteBytes(program / "zerudi.ini", "[ZERUDI]\r\nLANG=JPN\r\n\r\n");
    {
        CIniEx ini(program.path(), settings.path() + "zerudi/");
        ASSERT_TRUE(ini.Open("zerudi.ini", true));
        EXPECT_EQ(ini.GetValue("ZERUDI", "LANG", ""), "JPN");
    }
    EXPECT_EQ(ReadBytes(settings / "zerudi/zerudi.ini"), "[ZERUDI]\nLANG=JPN\n");

    // An existing settings file is never replaced by the template.
    WriteBytes(settings / "zerudi/zerudi.ini", "[ZERUDI]\nLANG=ENG\nTLX=/x/\n");
    CIniEx ini(program.path(), settings.path() + "zerudi/");
    ASSERT_TRUE(ini.Open("zerudi.ini", false));
    EXPECT_EQ(ini.GetValue("ZERUDI", "LANG", ""), "ENG");
}

TEST(CIniEx, OpenFailsWithoutSettingsFileOrTemplate) {
    TempDir program, settings;
    CIniEx ini(program.path(), settings.path() + "zerudi/");
    EXPECT_FALSE(ini.Open("zerudi.ini", true));
    EXPECT_FALSE(std::filesystem::exists(settings / "zerudi/zerudi.ini"));
}

TEST(CIniEx, BackupTakesOneMoreThanTheLargestNumberedCopy) {
    TempDir dir;
    const std::string path = dir / "zerudi.ini";
    EXPECT_EQ(NextIniBackupPath(path), path + ".001");
    WriteBytes(path + ".003", "");
    WriteBytes(path + ".010", "");
    WriteBytes(path + ".abc", "");
    WriteBytes(dir / "other.ini.099", "");
    EXPECT_EQ(NextIniBackupPath(path), path + ".011");

    WriteBytes(path, "[ZERUDI]\nLANG=JPN\n");
    CIniEx ini("", dir.path());
    ASSERT_TRUE(ini.Open("zerudi.ini", false));
    ini.SetValue("ZERUDI", "LANG", "ENG");
    ASSERT_TRUE(ini.WriteFile(true));
    EXPECT_EQ(ReadBytes(path + ".011"), "[ZERUDI]\nLANG=JPN\n");
    EXPECT_EQ(ReadBytes(path), "[ZERUDI]\nLANG=ENG\n");
}

}  // namespace

// The help file reader over chmlib, on small CHMs compiled by chmcmd from the
// sources beside them in tests/data/help/ (tools/build-help.sh remakes them).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/ChmArchive.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const std::string kHelpData = std::string(ZERUDI_TEST_DATA) + "/help/";
// Built from kHelpData, so it must stay below it: objects at namespace scope are initialised in
// the order they are defined in the file.
const std::string kSample = kHelpData + "Sample_E.CHM";

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ChmArchive, OpensACompiledFileAndReadsATopic) {
    ChmArchive chm;
    ASSERT_TRUE(chm.open(kSample));
    EXPECT_TRUE(chm.isOpen());
    EXPECT_EQ(chm.path(), kSample);
    const auto page = chm.read("/Wind.htm");
    // find() and read() give an empty result on failure, so it must be asserted before it is
    // dereferenced.
    ASSERT_TRUE(page);
    // The page comes out byte for byte as its source.
    EXPECT_EQ(*page, ReadBytes(kHelpData + "Sample_E/Wind.htm"));
    // A known phrase shows that the comparison above was made on real page text, not on two empty
    // strings.
    EXPECT_TRUE(Contains(*page, "Wind direction is reported in tens of degrees"));
}

TEST(ChmArchive, NamesAreFoundWhateverTheirCaseAndForm) {
    ChmArchive chm;
    ASSERT_TRUE(chm.open(kSample));
    // asked is the name as a link might spell it, found the spelling stored in the archive, which
    // find() must return.
    struct Row {
        const char* name;
        const char* asked;
        const char* found;
    } rows[] = {
        {"as stored", "/Wind.htm", "/Wind.htm"},
        {"without the leading slash", "Wind.htm", "/Wind.htm"},
        {"other case", "wind.HTM", "/Wind.htm"},
        {"other case in a folder", "SUB/deep.htm", "/sub/Deep.htm"},
        {"Windows separators", "sub\\Deep.htm", "/sub/Deep.htm"},
        {"dot segments", "sub/../img/./DOT.PNG", "/img/Dot.png"},
        {"a parent above the root stays at the root", "../Index.htm", "/Index.htm"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // For "sub/../img/./DOT.PNG" the ".." cancels "sub" and the "." drops out, leaving
        // "img/DOT.PNG", which matches "/img/Dot.png" once case is ignored.
        const auto found = chm.find(row.asked);
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, row.found);
        // read() has to accept the same loose spellings as find(), so a caller need not look the
        // name up first.
        EXPECT_TRUE(chm.read(row.asked));
    }
}

TEST(ChmArchive, JapaneseTextComesOutAsWritten) {
    ChmArchive chm;
    ASSERT_TRUE(chm.open(kSample));
    const auto page = chm.read("Japanese.htm");
    ASSERT_TRUE(page);
    // The search compares bytes, so it succeeds only if the page comes out in the same encoding as
    // this literal.
    EXPECT_TRUE(Contains(*page, "風向は10度単位で通報します。"));
}

TEST(ChmArchive, PicturesComeOutWhole) {
    ChmArchive chm;
    ASSERT_TRUE(chm.open(kSample));
    const auto picture = chm.read("img/Dot.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(*picture, ReadBytes(kHelpData + "Sample_E/img/Dot.png"));
    // A PNG file starts with one non-ASCII byte followed by the letters "PNG", hence the offset of
    // 1.
    EXPECT_EQ(picture->substr(1, 3), "PNG");
}

TEST(ChmArchive, MissingTopicOrFileFails) {
    ChmArchive chm;
    ASSERT_TRUE(chm.open(kSample));
    EXPECT_FALSE(chm.find("Capter11-2_E.htm"));
    EXPECT_FALSE(chm.read("Capter11-2_E.htm"));
    // An empty name, the root and a folder name no page, even though "/img/Dot.png" exists below
    // that folder.
    EXPECT_FALSE(chm.read(""));
    EXPECT_FALSE(chm.read("/"));
    EXPECT_FALSE(chm.read("img"));

    // An archive whose open() failed must still answer questions, with empty results.
    ChmArchive missing;
    EXPECT_FALSE(missing.open(kHelpData + "Missing_E.CHM"));
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.read("Index.htm"));
    EXPECT_EQ(missing.defaultTopic(), "");
}

TEST(ChmArchive, AFileThatIsNoChmOrAFolderFails) {
    TempDir dir;
    // The name is right and only the content is wrong, so open() has to look inside the file.
    WriteBytes(dir / "Zerudi_E.CHM", "<html>not compiled</html>");
    ChmArchive chm;
    EXPECT_FALSE(chm.open(dir / "Zerudi_E.CHM"));
    EXPECT_FALSE(chm.open(dir.path()));
    EXPECT_FALSE(chm.open(""));
    // Three failed attempts in a row must leave the object closed.
    EXPECT_FALSE(chm.isOpen());
}

TEST(ChmArchive, AFileNamedInOtherCaseIsOpened) {
    // Help files copied from Windows often end in ".chm"; the program asks for ".CHM".
    TempDir dir;
    fs::copy_file(kSample, dir / "sample_e.chm");
    ChmArchive chm;
    ASSERT_TRUE(chm.open(dir / "Sample_E.CHM"));
    // path() gives the name found on disk, not the one asked for.
    EXPECT_EQ(chm.path(), dir / "sample_e.chm");
    EXPECT_TRUE(chm.read("Index.htm"));
}

TEST(ChmArchive, DefaultTopicTitleAndLanguageComeFromTheProject) {
    ChmArchive chm;
    ASSERT_TRUE(chm.open(kSample));
    EXPECT_EQ(chm.defaultTopic(), "/Index.htm");
    EXPECT_EQ(chm.title(), "Sample help");
    // 0x0409 is the Windows language identifier for English (United States).
    EXPECT_EQ(chm.languageId(), 0x0409u);
}

TEST(ChmArchive, WithoutADefaultTopicTheFirstPageOpens) {
    ChmArchive chm;
    ASSERT_TRUE(chm.open(kHelpData + "NoDefault_E.CHM"));
    // The fallback comes in the same form as a default topic set by the project, with its leading
    // slash.
    EXPECT_EQ(chm.defaultTopic(), "/First.htm");
}

TEST(ChmArchive, ListsTheFilesTheAuthorPutIn) {
    ChmArchive chm;
    ASSERT_TRUE(chm.open(kSample));
    const auto& objects = chm.objects();
    // Only these names are required, so the sample may gain files without breaking the test.
    for (const char* name : {"/Index.htm", "/Wind.htm", "/sub/Deep.htm", "/img/Dot.png", "/Contents.hhc"})
        EXPECT_NE(std::find(objects.begin(), objects.end(), name), objects.end()) << name;
    // Neither folders nor the CHM's own bookkeeping objects.
    for (const std::string& object : objects) {
        EXPECT_NE(object.back(), '/') << object;
        // rfind with position 0 can match only at the very start, so a result of 0 means that the
        // name begins with this prefix.
        EXPECT_NE(object.rfind("/#", 0), 0u) << object;
        EXPECT_NE(object.rfind("/$", 0), 0u) << object;
        EXPECT_NE(object.rfind("::", 0), 0u) << object;
    }
}

TEST(ChmArchive, MovingHandsTheOpenFileOver) {
    ChmArchive first;
    ASSERT_TRUE(first.open(kSample));
    // After the move only second is used; reading a page and the default topic through it shows
    // that the open file came along, not just the flag.
    ChmArchive second = std::move(first);
    EXPECT_TRUE(second.isOpen());
    EXPECT_TRUE(second.read("Wind.htm"));
    EXPECT_EQ(second.defaultTopic(), "/Index.htm");
    // Assigning an empty archive must replace the open state, so second reports closed afterwards.
    second = ChmArchive();
    EXPECT_FALSE(second.isOpen());
}

TEST(HelpLocation, SplitsFileAndTopic) {
    struct Row {
        const char* text;
        const char* file;
        const char* topic;
    } rows[] = {
        {"/opt/zerudi/help/Zerudi_E.CHM::/Capter11-2_E.htm", "/opt/zerudi/help/Zerudi_E.CHM",
         "Capter11-2_E.htm"},
        {"/opt/zerudi/help/Zerudi_E.CHM", "/opt/zerudi/help/Zerudi_E.CHM", ""},
        {"Zerudi_J.CHM::Capter7_J.htm", "Zerudi_J.CHM", "Capter7_J.htm"},
        {"Zerudi_J.CHM::/sub/Page.htm#part", "Zerudi_J.CHM", "sub/Page.htm#part"},
        {"Zerudi_J.CHM::/", "Zerudi_J.CHM", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // The text is cut at "::" and one leading slash is taken off the topic, while an anchor
        // stays: "Zerudi_J.CHM::/sub/Page.htm#part" gives "Zerudi_J.CHM" and "sub/Page.htm#part".
        // Without "::" the whole text is the file and the topic is empty.
        const HelpLocation where = SplitHelpLocation(row.text);
        EXPECT_EQ(where.file, row.file);
        EXPECT_EQ(where.topic, row.topic);
    }
}

}  // namespace

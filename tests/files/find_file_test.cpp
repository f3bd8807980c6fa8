// The listing of report files: names of one folder that contain a text,
// files only, without the sub-folders' contents.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "files/FindFile.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScriptedPresenter.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct Program {
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter boxes;  // no box is expected
    Program() { app.SetBoxPresenter(&boxes); }
};

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FindFile, ListsTheFilesWhoseNamesContainTheText) {
    TempDir dir;
    for (const char* name : {"13112812.tlx", "13112900.tlx", "13112906.TLX", "immt5.log", "notes.tlx.bak"})
        WriteBytes(dir / name, "x");
    fs::create_directory(dir / "old.tlx");                  // a folder, not a report
    WriteBytes(dir / "old.tlx/13110100.tlx", "x");          // sub-folders are not searched
    fs::create_symlink(dir / "missing", dir / "gone.tlx");  // a link to nothing is still no folder
    Program p;
    CFindFile finder(&p.app);
    EXPECT_TRUE(finder.SetFilePath(dir.path(), ".tlx"));
    EXPECT_EQ(sorted(finder.Names()),
              (std::vector<std::string>{"13112812.tlx", "13112900.tlx", "gone.tlx", "notes.tlx.bak"}));
    EXPECT_EQ(sorted(CFindFile::List(dir.path(), "immt5", nullptr)), std::vector<std::string>{"immt5.log"});
}

TEST(FindFile, AFolderThatCannotBeEnteredGivesNoNamesAndNoBox) {
    TempDir dir;
    WriteBytes(dir / "13112812.tlx", "x");
    Program p;
    CFindFile finder(&p.app);
    finder.SetFilePath(dir.path(), ".tlx");
    ASSERT_EQ(finder.Names().size(), 1u);
    // A new search starts empty.
    EXPECT_FALSE(finder.SetFilePath(dir / "missing/", ".tlx"));
    EXPECT_TRUE(finder.Names().empty());
    EXPECT_TRUE(CFindFile::List(dir / "13112812.tlx", ".tlx", &p.app).empty());
    EXPECT_TRUE(p.boxes.shown.empty());
}

}  // namespace

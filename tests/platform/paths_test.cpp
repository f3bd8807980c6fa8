// Where the data root is: $ZERUDI_ROOT first, then the XDG data folder, then
// ~/.local/share; every folder text ends in "/".
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/TempDir.h"

namespace {

// Sets environment variables for one test and puts them back afterwards.
class ScopedEnv {
  public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        m_saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST(Paths, DataRootTakesTheFirstVariableThatIsSet) {
    struct Row {
        const char* name;
        const char* root;
        const char* xdg;
        const char* home;
        const char* expected;
    } rows[] = {
        {"ZERUDI_ROOT wins and gets its slash", "/srv/ship", "/xdg", "/home/officer", "/srv/ship/"},
        {"an empty ZERUDI_ROOT counts as unset", "", "/xdg/", "/home/officer", "/xdg/"},
        {"XDG_DATA_HOME next", nullptr, "/xdg", "/home/officer", "/xdg/"},
        {"else ~/.local/share", nullptr, nullptr, "/home/officer", "/home/officer/.local/share/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScopedEnv env;
        env.set("ZERUDI_ROOT", row.root);
        env.set("XDG_DATA_HOME", row.xdg);
        env.set("HOME", row.home);
        EXPECT_EQ(SystemPaths().dataRoot(), row.expected);
    }
}

TEST(Paths, ProgramFolderIsTheFolderOfTheRunningExecutable) {
    const std::string folder = SystemPaths().programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(WithTrailingSlash("/a//"), "/a//");
    EXPECT_EQ(WithTrailingSlash(""), "");
}

// The build folder holds the data beside the program; an installed copy in
// /usr/bin finds it in /usr/share/zerudi.
TEST(Paths, TheProgramsDataIsBesideItOrInShareZerudi) {
    TempDir build;
    WriteBytes(build / "bin/zerudi.ini", "[FOLDER]\n");
    std::filesystem::create_directories(build / "share/zerudi");
    EXPECT_EQ(ProgramDataFolder(build / "bin/"), build / "bin/");

    TempDir usr;
    std::filesystem::create_directories(usr / "bin");
    WriteBytes(usr / "share/zerudi/zerudi.ini", "[FOLDER]\n");
    EXPECT_EQ(ProgramDataFolder(usr / "bin/"), usr / "share/zerudi/");

    // Neither: the program's own folder, where a missing file is then reported.
    TempDir bare;
    EXPECT_EQ(ProgramDataFolder(bare.path()), bare.path());
}

}  // namespace

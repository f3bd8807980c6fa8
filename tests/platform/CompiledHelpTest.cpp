// The help files committed compiled (resources/help/compiled/, tests/data/help/)
// against their sources: the program ships the compiled files when no CHM
// compiler is at hand, so they must hold exactly the pages of the sources.
// After a change to a help page, run tools/build-help.sh.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/ChmArchive.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct Project {
    std::string source;    // the folder with the .hhp
    std::string compiled;  // the committed CHM
};

std::vector<Project> Projects() {
    std::vector<Project> projects;
    const std::string help = std::string(ZERUDI_SOURCE_DIR) + "/resources/help/";
    const std::string fixtures = std::string(ZERUDI_TEST_DATA) + "/help/";
    for (const auto& [folder, compiled] :
         {std::pair{help, help + "compiled/"}, std::pair{fixtures, fixtures}}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_directory() || entry.path().filename() == "compiled") continue;
            const std::string name = entry.path().filename().string();
            projects.push_back({entry.path().string(), compiled + name + ".CHM"});
        }
    }
    return projects;
}

// Every file of the project but the project file itself, as "/sub/Page.htm".
std::set<std::string> SourceFiles(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".hhp") continue;
        files.insert("/" + fs::relative(entry.path(), folder).generic_string());
    }
    return files;
}

TEST(CompiledHelp, EveryProjectHasItsCompiledFileWithExactlyItsFiles) {
    const std::vector<Project> projects = Projects();
    ASSERT_GE(projects.size(), 4u);  // the manual in two languages and the two test fixtures
    for (const Project& project : projects) {
        SCOPED_TRACE(project.source);
        ChmArchive chm;
        ASSERT_TRUE(chm.open(project.compiled)) << "run tools/build-help.sh";
        const std::set<std::string> sources = SourceFiles(project.source);
        std::set<std::string> objects(chm.objects().begin(), chm.objects().end());
        objects.erase("/_#_README_#_");  // chmcmd's own note in every file it writes
        EXPECT_EQ(objects, sources) << "run tools/build-help.sh";
        for (const std::string& name : sources) {
            SCOPED_TRACE(name);
            const auto bytes = chm.read(name);
            ASSERT_TRUE(bytes);
            EXPECT_EQ(*bytes, ReadBytes(project.source + name)) << "run tools/build-help.sh";
        }
    }
}

// Links and pictures of a page: href and src values that are no web address
// and no anchor of the same page.
std::vector<std::string> Targets(const std::string& page) {
    static const std::regex attribute(R"re((?:href|src)="([^"#]+)[^"]*")re", std::regex::icase);
    std::vector<std::string> targets;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), attribute); it != std::sregex_iterator();
         ++it) {
        const std::string target = (*it)[1];
        if (target.find(':') == std::string::npos) targets.push_back(target);
    }
    return targets;
}

TEST(CompiledHelp, EveryLinkAndPictureOfTheManualResolvesInsideItsFile) {
    for (const char* file : {"Zerudi_E.CHM", "Zerudi_J.CHM"}) {
        SCOPED_TRACE(file);
        ChmArchive chm;
        ASSERT_TRUE(chm.open(std::string(ZERUDI_SOURCE_DIR) + "/resources/help/compiled/" + file));
        for (const std::string& object : chm.objects()) {
            if (!object.ends_with(".htm")) continue;
            const std::string folder = object.substr(0, object.rfind('/') + 1);
            for (const std::string& target : Targets(*chm.read(object)))
                EXPECT_TRUE(chm.find(folder + target)) << object << " -> " << target;
        }
    }
}

TEST(CompiledHelp, TheManualHoldsTheTopicOfEveryHelpButton) {
    // The topic numbers of the screens' Help buttons: the time, position,
    // course, pressure, tendency, temperature, sea temperature, wind, wave,
    // visibility, weather, cloud and ice screens (11-1 to 11-27), the fixed
    // data and barometer card screens (4-1), the observation items (4-2) and
    // the VOSClim data (7).
    std::vector<std::string> numbers = {"4-1", "4-2", "7"};
    for (int n = 1; n <= 27; ++n) numbers.push_back("11-" + std::to_string(n));
    for (const auto& [file, suffix] : {std::pair{"Zerudi_E.CHM", "_E"}, std::pair{"Zerudi_J.CHM", "_J"}}) {
        ChmArchive chm;
        ASSERT_TRUE(chm.open(std::string(ZERUDI_SOURCE_DIR) + "/resources/help/compiled/" + file));
        EXPECT_EQ(chm.defaultTopic(), std::string("/Index") + suffix + ".htm");
        for (const std::string& number : numbers) {
            const std::string topic = "Capter" + number + suffix + ".htm";
            SCOPED_TRACE(topic);
            const auto page = chm.read(topic);
            ASSERT_TRUE(page);
            EXPECT_NE(page->find("<title>"), std::string::npos);
            EXPECT_NE(page->find("charset=\"utf-8\""), std::string::npos);
        }
    }
}

}  // namespace

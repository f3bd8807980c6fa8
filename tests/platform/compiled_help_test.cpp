// The help files committed compiled (resources/help/compiled/, tests/data/help/)
// against their sources: the program ships the compiled files when no CHM
// compiler is at hand, so they must hold exactly the pages of the sources.
// After a change to a help page, run tools/build-help.sh.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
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

// Links and pictures of a page, and the pages a contents file (.hhc) names:
// href, src and "Local" values that are no web address and no anchor of the
// same page.
std::vector<std::string> Targets(const std::string& page) {
    static const std::regex attribute(R"re((?:href|src|name="Local" value)="([^"#]+)[^"]*")re",
                                      std::regex::icase);
    std::vector<std::string> targets;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), attribute); it != std::sregex_iterator();
         ++it) {
        const std::string target = (*it)[1];
        if (target.find(':') == std::string::npos) targets.push_back(target);
    }
    return targets;
}

// The help files of the Help menu, each in Japanese and English.
const char* const kMenuHelpFiles[] = {"Zerudi",        "WeatherCode", "Cloud",    "BeaufortScale",
                                      "ServicesofPMO", "Correction",  "Inmarsat", "VOSClim"};

std::string CompiledFolder() {
    return std::string(ZERUDI_SOURCE_DIR) + "/resources/help/compiled/";
}

TEST(CompiledHelp, EveryLinkAndPictureOfEveryHelpFileResolvesInsideItsFile) {
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(CompiledFolder())) {
        if (entry.path().extension() != ".CHM") continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        ChmArchive chm;
        ASSERT_TRUE(chm.open(entry.path().string()));
        for (const std::string& object : chm.objects()) {
            if (!object.ends_with(".htm") && !object.ends_with(".hhc")) continue;
            const std::string folder = object.substr(0, object.rfind('/') + 1);
            for (const std::string& target : Targets(*chm.read(object)))
                EXPECT_TRUE(chm.find(folder + target)) << object << " -> " << target;
        }
    }
    EXPECT_EQ(files, 2 * std::size(kMenuHelpFiles));
}

// Every help file the Help menu opens lies in the folder beside the program,
// opens, declares its language, and starts at a page that it holds and from
// which every one of its pages can be reached by following links.
TEST(CompiledHelp, EveryHelpFileOfTheMenuOpensAtAStartPageLeadingToAllItsPages) {
    for (const char* base : kMenuHelpFiles) {
        for (const auto& [suffix, language, htmlLang] :
             {std::tuple{"_J", 0x0411u, "lang=\"ja\""}, std::tuple{"_E", 0x0409u, "lang=\"en\""}}) {
            const std::string name = std::string(base) + suffix + ".CHM";
            SCOPED_TRACE(name);
            ChmArchive chm;
            ASSERT_TRUE(chm.open(CompiledFolder() + name)) << "run tools/build-help.sh";
            EXPECT_EQ(chm.languageId(), language);
            EXPECT_FALSE(chm.title().empty());
            const std::string start = chm.defaultTopic();
            EXPECT_EQ(start, std::string("/Index") + suffix + ".htm");
            const auto startPage = chm.read(start);
            ASSERT_TRUE(startPage) << start;
            EXPECT_NE(startPage->find("<title>"), std::string::npos);

            std::set<std::string> reached = {*chm.find(start)};
            std::vector<std::string> open = {*chm.find(start)};
            while (!open.empty()) {
                const std::string page = open.back();
                open.pop_back();
                const std::string text = *chm.read(page);
                EXPECT_NE(text.find("charset=\"utf-8\""), std::string::npos) << page;
                EXPECT_NE(text.find(htmlLang), std::string::npos) << page;
                const std::string folder = page.substr(0, page.rfind('/') + 1);
                for (const std::string& target : Targets(text)) {
                    const auto found = chm.find(folder + target);
                    if (found && found->ends_with(".htm") && reached.insert(*found).second)
                        open.push_back(*found);
                }
            }
            for (const std::string& object : chm.objects()) {
                if (!object.ends_with(".htm")) continue;
                EXPECT_TRUE(reached.count(object)) << object << " is not reached";
            }
        }
    }
}

// The program's own lines for the code figures, from resources/strings.txt:
// entry -> {English, Japanese}. Message entries hold both halves around
// "/*E*/"; caption entries hold one text.
std::map<int, std::pair<std::string, std::string>> ProgramLines() {
    std::map<int, std::pair<std::string, std::string>> lines;
    std::ifstream file(std::string(ZERUDI_SOURCE_DIR) + "/resources/strings.txt");
    std::string line;
    while (std::getline(file, line)) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || line.find_first_not_of("0123456789") != tab) continue;
        const std::string text = line.substr(tab + 1);
        const size_t separator = text.find("/*E*/");
        if (separator == std::string::npos)
            lines[std::stoi(line.substr(0, tab))] = {text, text};
        else
            lines[std::stoi(line.substr(0, tab))] = {text.substr(0, separator), text.substr(separator + 5)};
    }
    return lines;
}

// The code tables of the guide to the weather code give each code figure the
// meaning the program's screens give it: the 100 present weather lines (the
// entry after 33243 for each ww, "95 Thunderstorm ..." with the figures
// first) and the nine lines of each cloud type picker (CL, CM, CH).
TEST(CompiledHelp, TheWeatherCodeTablesUseTheProgramsOwnLines) {
    const auto lines = ProgramLines();
    ASSERT_FALSE(lines.empty());
    struct Table {
        const char* page;
        int englishFirst, japaneseFirst, count, firstCode;
        bool codeInText;  // the entry starts with its code figures
    };
    const Table tables[] = {
        {"ww", 33243, 33243, 100, 0, true},
        {"C", 10419, 10405, 9, 1, false},  // CL 1-9
        {"C", 10319, 10305, 9, 1, false},  // CM 1-9
        {"C", 10619, 10605, 9, 1, false},  // CH 1-9
    };
    for (const auto& [suffix, japanese] : {std::pair{"_E", false}, std::pair{"_J", true}}) {
        ChmArchive chm;
        ASSERT_TRUE(chm.open(CompiledFolder() + "WeatherCode" + suffix + ".CHM"));
        for (const Table& table : tables) {
            const auto page = chm.read(std::string(table.page) + suffix + ".htm");
            ASSERT_TRUE(page) << table.page << suffix;
            for (int i = 0; i < table.count; ++i) {
                const int id = (japanese ? table.japaneseFirst : table.englishFirst) + i;
                ASSERT_TRUE(lines.count(id)) << id;
                std::string text = japanese ? lines.at(id).second : lines.at(id).first;
                if (table.codeInText) text = text.substr(text.find(' ') + 1);
                char code[8];
                std::snprintf(code, sizeof code, table.codeInText ? "%02d" : "%d", table.firstCode + i);
                const std::string row = std::string("<td>") + code + "</td><td>" + text + "</td>";
                EXPECT_NE(page->find(row), std::string::npos) << suffix << ": " << row;
            }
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

// The screens' Help buttons and the help menu: which file and topic the
// application object hands to the help viewer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "platform/fake/FakePlatform.h"
#include "support/RecordingHelp.h"

namespace {

struct NoMainForm : FileStartupSteps {
    using FileStartupSteps::FileStartupSteps;
    void RunMainForm(CDeruridaApp&) override {}
};

struct Program {
    FakePlatform platform;
    NoMainForm screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    RecordingHelp viewer;

    explicit Program(int language) {
        platform.paths.program = "/opt/zerudi/";
        app.settings.Language = language;
        app.SetHelpViewer(&viewer);
    }
};

TEST(ShowHelpTopic, HelpButtonsOpenTheirTopicInTheLanguageInForce) {
    struct Row {
        const char* name;
        int language;
        const char* base;
        const char* topicJ;
        const char* topicE;
        const char* path;
    } rows[] = {
        {"position screen, Japanese", 1, "Zerudi", "Capter11-2_J.htm", "Capter11-2_E.htm",
         "/opt/zerudi/help/Zerudi_J.CHM::/Capter11-2_J.htm"},
        {"position screen, English", 0, "Zerudi", "Capter11-2_J.htm", "Capter11-2_E.htm",
         "/opt/zerudi/help/Zerudi_E.CHM::/Capter11-2_E.htm"},
        {"observation time screen, English", 0, "Zerudi", "Capter11-1_J.htm", "Capter11-1_E.htm",
         "/opt/zerudi/help/Zerudi_E.CHM::/Capter11-1_E.htm"},
        {"menu: the manual opens at its first page", 1, "Zerudi", "", "", "/opt/zerudi/help/Zerudi_J.CHM"},
        {"menu: VOSClim explanation", 0, "VOSClim", "", "", "/opt/zerudi/help/VOSClim_E.CHM"},
        {"a topic only for the other language is not used", 0, "Zerudi", "Capter7_J.htm", "",
         "/opt/zerudi/help/Zerudi_E.CHM"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Program program(row.language);
        EXPECT_TRUE(program.app.ShowHelpTopic(row.base, row.topicJ, row.topicE));
        EXPECT_EQ(program.viewer.opened, std::vector<std::string>{row.path});
    }
}

TEST(ShowHelpTopic, EmptyBaseOpensNothing) {
    Program program(1);
    EXPECT_FALSE(program.app.ShowHelpTopic("", "Capter11-2_J.htm", "Capter11-2_E.htm"));
    EXPECT_TRUE(program.viewer.opened.empty());
}

TEST(ShowHelpTopic, FalseWhenTheViewerOpensNoWindow) {
    // A missing file or topic: the viewer shows nothing, and nothing is reported.
    Program program(0);
    program.viewer.opens = false;
    EXPECT_FALSE(program.app.ShowHelpTopic("Zerudi", "Capter11-2_J.htm", "Capter11-2_E.htm"));
    EXPECT_EQ(program.viewer.opened.size(), 1u);
}

TEST(ShowHelpTopic, FalseWithoutAViewer) {
    FakePlatform platform;
    NoMainForm screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    EXPECT_FALSE(app.ShowHelpTopic("Zerudi", "Capter11-2_J.htm", "Capter11-2_E.htm"));
}

}  // namespace

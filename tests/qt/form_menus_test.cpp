// The form's menus as stored in resources/menus.txt: the three menus carry the
// same commands, and a damaged file is refused with the line at fault.
#include <gtest/gtest.h>

#include <set>

#include "form/qt/FormMenus.h"

namespace {

std::set<int> CommandsOf(int menu) {
    std::set<int> commands;
    for (const MenuItem& item : BuiltinMenus().menus.at(menu))
        if (item.command) commands.insert(item.command);
    return commands;
}

TEST(FormMenus, TheThreeMenusCarryTheSameCommands) {
    MenuResources parsed;
    std::string error;
    ASSERT_TRUE(parsed.Parse(BuiltinMenuFile(), &error)) << error;
    ASSERT_EQ(parsed.menus.size(), 3u);
    EXPECT_EQ(CommandsOf(kMenuJapanese), CommandsOf(kMenuEnglish));
    std::set<int> withoutLanguage = CommandsOf(kMenuEnglish);
    withoutLanguage.erase(32798);
    withoutLanguage.erase(32799);
    EXPECT_EQ(CommandsOf(kMenuEnglishOnly), withoutLanguage);
    // With "Check logbook" (32830) beside the logbook printing.
    EXPECT_EQ(CommandsOf(kMenuEnglish).size(), 23u);
    ASSERT_EQ(parsed.accelerators.size(), 2u);
    EXPECT_EQ(parsed.accelerators[0].keys, "Shift+F10");
    EXPECT_EQ(parsed.accelerators[1].command, 32812);
}

TEST(FormMenus, ADamagedFileIsRefusedWithItsLine) {
    struct Row {
        const char* name;
        const char* file;
        const char* error;
    } rows[] = {
        {"an item below an item that is no popup", "199\t1\t32794\tSave\n199\t2\t32793\tExit\n", "line 2"},
        {"a missing caption column", "# comment\n199\t1\tpopup\n", "line 2"},
        {"a command that is not a number", "199\t1\tsave\tSave\n", "line 1"},
        {"an accelerator without keys", "accel\t243\t\t32816\n", "line 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MenuResources parsed;
        std::string error;
        EXPECT_FALSE(parsed.Parse(row.file, &error));
        EXPECT_EQ(error.rfind(row.error, 0), 0u) << error;
    }
}

}  // namespace

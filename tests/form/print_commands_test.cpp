// The print commands of the File menu: the weather report screens open on a
// form whose elements were checked without a box, the logbook screen on the
// form as it stands.
#include <gtest/gtest.h>

#include "form/PrintCommands.h"
#include "tests/form/CheckedShip.h"

namespace {

struct Screens : IPrintScreens {
    CDeruridaDlg* form = nullptr;
    std::vector<std::string> opened;
    bool silentWhenOpened = true;
    void seen(const char* name) {
        opened.push_back(name);
        silentWhenOpened = form->silent;
    }
    void SelectedReportScreen() override { seen("CQFPrintDlg"); }
    void AllReportsScreen() override { seen("CPrintAllTLXDlg"); }
    void LogbookScreen() override { seen("CLogPrintDlg"); }
};

TEST(PrintCommands, ReportScreensOpenAfterTheElementsWereCheckedWithoutABox) {
    struct Row {
        const char* name;
        void (*command)(CDeruridaDlg&, IPrintScreens&);
        const char* screen;
        bool checks;
    } rows[] = {
        {"selected weather report", &PrintSelectedReportCommand, "CQFPrintDlg", true},
        {"all weather reports", &PrintAllReportsCommand, "CPrintAllTLXDlg", true},
        {"the logbook as it stands", &PrintLogbookCommand, "CLogPrintDlg", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();
        // A month that no check lets pass, typed and not yet left: a box
        // here would stand between the officer and the print screen.
        ship.view.Type(fid::Month, "13");
        ship.app.errorFlag = 0;
        Screens screens;
        screens.form = &ship.form;
        row.command(ship.form, screens);
        EXPECT_EQ(screens.opened, std::vector<std::string>{row.screen});
        EXPECT_FALSE(screens.silentWhenOpened);
        EXPECT_FALSE(ship.form.silent);
        EXPECT_EQ(ship.app.errorFlag, row.checks ? 1 : 0);  // the month was refused, quietly
        EXPECT_TRUE(ship.presenter.shown.empty());
    }
}

}  // namespace

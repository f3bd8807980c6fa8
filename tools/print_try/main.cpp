// Developer aid: prints one printout of each kind (the selected weather
// report, all weather reports of a folder, the logbook) through the system's
// print dialog and the default CUPS printer, from a ship's folders made up in
// a temporary folder. The dialog is accepted as it opens, with the settings
// the program gave it; every box is written to standard output and answered
// with its left button (OK, Yes).
//   build/bin/zerudi_print_try [folder]   (offscreen, or under xvfb-run -a)
// With the cups-pdf printer as default the PDFs land in ~/PDF.
#include <QApplication>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "files/qt/CLogPrintDlg.h"
#include "files/qt/CPrintAllTLXDlg.h"
#include "files/qt/CQFPrintDlg.h"
#include "files/qt/PrintEngine.h"
#include "platform/fake/FakePlatform.h"

namespace {

class PrintingPresenter : public IBoxPresenter {
  public:
    int Present(const BoxRequest& box) override {
        std::printf("box: %s\n", box.message.c_str());
        return box.screen == BoxScreen::ErrorBox || box.screen == BoxScreen::MessageBox2 ? kResultOk
                                                                                         : kResultYes;
    }
};

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Presses Print on screen with name selected (when given), the print dialog
// accepted as soon as it shows.
void printFrom(CPrintFileDlg& screen, int listId, int printId, const char* name) {
    if (name) {
        auto* list = screen.findChild<QListWidget*>(QString::number(listId));
        const auto items = list->findItems(QString::fromLatin1(name), Qt::MatchExactly);
        if (!items.isEmpty()) items.front()->setSelected(true);
    }
    QTimer accept;
    QObject::connect(&accept, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QPrintDialog*>(w); dialog && dialog->isVisible()) {
                std::printf("print dialog: %s\n", qPrintable(dialog->printer()->printerName()));
                dialog->accept();
            }
    });
    accept.start(50);
    screen.findChild<QPushButton*>(QString::number(printId))->click();
    const PrintedLayout& layout = LastPrintLayout();
    std::printf("%s: %.1f pt, %d lines a page, %d pages\n", qPrintable(screen.objectName()), layout.pointSize,
                layout.linesPerPage, layout.pages);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    // The ship's folders: a temporary folder, or the folder given, which
    // keeps them (and a PDF written for want of a printer) afterwards.
    QTemporaryDir tmp;
    const std::string disk = (argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path()).toStdString() + "/";
    const std::string data = disk + "zerudi/data/";
    std::filesystem::create_directories(data);
    write(data + "13112806.tlx",
          "BBXX ABCD7 28064 99301 11452 41697 72520 10148 20098 40130 52008 70221 85352 22235 00178 20403 "
          "33027 40804 50603 .....\r\n");
    write(data + "13112812.tlx",
          "BBXX ABCD7 28124 99302 11453 41697 72718 10152 20101 40123 52015 70221 85352 22235 00180 20403 "
          "330// "
          "40804 80120 .....\r\n");
    write(
        data + "13112818.tlx",
        "BBXX ABCD7 28184 99303 11455 41698 71716 10155 20105 40118 57005 02002 22235 00181 20302 .....\r\n");
    const std::string record =
        "32013112812130214530697727418015251010123022153520180100403300804////4"
        " ABCD7  QZ3014    0120201535      /////8500000000000000000000 "
        "09009214     2500200000 0000710401234567";
    std::string logbook;
    for (int i = 0; i < 40; ++i) logbook += record + "\r\n";
    write(data + "immt5.log", logbook);

    FakePlatform platform;
    platform.drives.list = {Drive{disk, "", "tmpfs", DriveKind::Fixed}};
    FileStartupSteps steps(platform.clock);
    CDeruridaApp app(platform.services(), steps);
    PrintingPresenter boxes;
    app.SetBoxPresenter(&boxes);
    app.settings.ReportFolder = data;
    app.settings.LogbookFolder = data;

    CQFPrintDlg report(app);
    printFrom(report, 1655, 5002, "13112812.tlx");
    CPrintAllTLXDlg all(app);
    printFrom(all, 1661, 21102, nullptr);
    CLogPrintDlg log(app);
    printFrom(log, 1667, 2002, "immt5.log");
    return 0;
}

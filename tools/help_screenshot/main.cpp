// Developer aid: opens the manual beside the program in both languages at some
// topics and grabs the help window to PNG files, to look at the pages without
// clicking through the program.
//   xvfb-run -a build/bin/zerudi_help_screenshot /tmp/help [Capter11-5 ...]
// Without topics it takes the contents page and Capter11-2 (the position screen).
#include <QApplication>
#include <QDir>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/qt/HelpWindow.h"
#include "platform/Paths.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("help-screenshots");
    QDir().mkpath(folder);
    std::vector<std::string> topics;
    for (int i = 2; i < argc; ++i) topics.emplace_back(argv[i]);
    if (topics.empty()) topics = {"Index", "Capter11-2"};

    const std::string help = SystemPaths().programFolder() + "help/";
    int status = 0;
    for (const char* suffix : {"_E", "_J"}) {
        QtHelpViewer viewer;
        for (const std::string& topic : topics) {
            const std::string where = help + "Zerudi" + suffix + ".CHM::/" + topic + suffix + ".htm";
            if (!viewer.Display(where)) {
                std::fprintf(stderr, "help_screenshot: cannot open %s\n", where.c_str());
                status = 1;
                continue;
            }
            // Tall enough for the whole page (up to a limit), laid out and
            // painted before it is grabbed.
            HelpWindow* window = viewer.window();
            QApplication::processEvents();
            const int page = int(window->browser()->document()->size().height());
            window->resize(window->width(),
                           std::min(2400, window->height() - window->browser()->height() + page + 40));
            QTimer::singleShot(200, &qt, &QApplication::quit);
            QApplication::exec();
            const QString path = folder + "/" + QString::fromStdString(topic + suffix) + ".png";
            window->grab().save(path);
            std::printf("%s\n", qPrintable(path));
        }
    }
    return status;
}

// Developer aid: renders the program's box screens and the busy window in both
// languages to PNG files, to look at them without clicking through the program.
//   build/bin/zerudi_screenshots /tmp/shots     (offscreen or under xvfb-run -a)
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/qt/BoxScreens.h"
#include "app/qt/CShowStatusDlg.h"
#include "platform/fake/FakePlatform.h"

namespace {

struct NoScreens : FileStartupSteps {
    using FileStartupSteps::FileStartupSteps;
    void RunMainForm(CDeruridaApp&) override {}
};

// Shows each box, grabs it once it is painted, and answers with its right button.
class GrabbingPresenter : public IBoxPresenter {
public:
    QString folder, name;
    int Present(const BoxRequest& box) override {
        std::unique_ptr<QDialog> dialog(CreateBoxDialog(box, nullptr));
        QTimer::singleShot(100, dialog.get(), [this, d = dialog.get()] {
            const QString path = folder + "/" + name + ".png";
            d->grab().save(path);
            std::printf("%s\n", qPrintable(path));
            d->reject();
        });
        return dialog->exec();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);

    FakePlatform platform;
    NoScreens screens(platform.clock);
    CDeruridaApp app(platform.services(), screens);
    GrabbingPresenter presenter;
    presenter.folder = folder;
    app.SetBoxPresenter(&presenter);

    for (int language : {0, 1}) {
        app.settings.Language = language;
        const QString lang = language == 1 ? "ja" : "en";
        presenter.name = "error-box-" + lang;
        app.ShowErrorBox("", 33009);
        presenter.name = "241-yes-no-" + lang;
        app.AskYesNo(36011);
        presenter.name = "241-ok-cancel-" + lang;
        app.AskUser(app.LoadText(37007), 1);
        presenter.name = "242-yes-no-cancel-" + lang;
        app.AskUser(app.LoadText(33344), 3);
        presenter.name = "254-long-text-" + lang;
        CMessageBox3 longBox(app.LoadText(37011) + "\r\n" + app.LoadText(36001));
        longBox.DoModal(app);

        CShowStatusDlg busy(QString::fromStdString(app.LoadText(38001)), language == 1, nullptr);
        busy.show();
        QApplication::processEvents();
        const QString path = folder + "/239-busy-" + lang + ".png";
        busy.grab().save(path);
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}

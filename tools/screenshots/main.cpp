// Developer aid: renders the program's box screens, the busy window, the
// findings screen, the position warning and the observation form (with a whole observation typed in) in both
// languages to PNG files, to look at them without clicking through the program.
//   build/bin/zerudi_screenshots /tmp/shots     (offscreen or under xvfb-run -a)
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/FixedDataFile.h"
#include "app/ObservationItemsFile.h"
#include "app/ReportFiles.h"
#include "app/qt/BoxScreens.h"
#include "app/qt/CShowStatusDlg.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "form/qt/CSaveErrorInfoDlg.h"
#include "form/qt/DeruridaDlgWindow.h"
#include "platform/fake/FakePlatform.h"
#include "tests/support/TestShipSettings.h"
#include "tools/screenshots/ShotRegistry.h"

namespace {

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

// A position message as the position check lists it: one line each.
std::string PositionLine(CDeruridaApp& app, int entry) {
    std::string line;
    for (char c : app.LoadText(entry))
        if (c != '\n') line.push_back(c);
    return line + "\r\n";
}

// An observation begun but not finished: a time, a pressure and a
// temperature, nothing else, so the findings screen has a long list.
std::string IncompleteFindings(CDeruridaApp& app) {
    Struct_Weather w(app.fixedData, app.items);
    w.SetDateTime("2013", "11", "28", "12");
    w.PPPP = "0117";
    w.SnT = "0";
    w.TTT = "185";
    return w.CheckObservation(app.fixedData, [&app](int id) { return app.LoadText(id); });
}

void Save(QWidget* w, const QString& path) {
    SaveShot(w, path);
}

// A ship that reports everything: psychrometer, true wind of a VOSClim ship
// (so the apparent wind is open too), a wave recorder, every visual element.
void PrepareShip(CDeruridaApp& app, const QString& root) {
    testship::Place(app, root.toStdString() + "/");
    FixedShipData& f = app.fixedData;
    f.TotalCorrection = "+01.5";
    f.WindInput = 0;
    f.VosClimStatus = 0;
    f.WaveRecorder = 0;
    for (auto& s : app.items.switches) s = 0;
    testship::WriteFiles(app, DateTime{2013, 11, 28});
}

// The observation of 28 November 2013, 12 UTC, as the officer types it.
void TypeObservation(DeruridaDlgWindow& window) {
    const std::pair<int, const char*> fields[] = {
        {fid::LatDeg, "35"},
        {fid::LatMin, "41"},
        {fid::LonDeg, "139"},
        {fid::LonMin, "46"},
        {fid::Ds, "5"},
        {fid::Vs, "4"},
        {fid::Barometer, "1011.7"},
        {fid::Tendency, "2"},
        {fid::TendencyAmount, "1.5"},
        {fid::AirTemp, "18.5"},
        {fid::WetBulb, "15.2"},
        {fid::TrueDir, "27"},
        {fid::TrueSpeed, "15"},
        {fid::SeaTemp, "19.0"},
        {fid::ApparentDir, "300"},
        {fid::ApparentSpeed, "22"},
        {fid::Heading, "225"},
        {fid::ShipSpeed, "12.5"},
        {fid::Course, "225"},
        {fid::WavePeriod, "5"},
        {fid::WaveHeight, "1.5"},
        {fid::Swell1Dir, "27"},
        {fid::Swell1Period, "8"},
        {fid::Swell1Height, "2.0"},
        {fid::Swell2Dir, "32"},
        {fid::Swell2Period, "10"},
        {fid::Swell2Height, "1.0"},
        {fid::Visibility, "20000"},
        {fid::PresentWeather, "02"},
        {fid::W1, "1"},
        {fid::W2, "0"},
        {fid::TotalCloud, "6"},
        {fid::LowestCloud, "3"},
        {fid::CH, "1"},
        {fid::CM, "2"},
        {fid::CL, "5"},
        {fid::CloudHeight, "800"},
        {fid::RecorderPeriod, "6"},
        {fid::RecorderHeight, "1.8"},
        {fid::Is, "1"},
        {fid::EsEs, "02"},
        {fid::Rs, "1"},
        {fid::Ci, "1"},
        {fid::Si, "2"},
        {fid::Bi, "0"},
        {fid::Di, "4"},
        {fid::Zi, "0"},
    };
    for (const auto& [id, text] : fields) {
        window.SetText(id, text);
        window.SetModified(id, true);
    }
    CDeruridaDlg& form = window.logic();
    form.silent = true;
    form.readForm();
    form.CheckAllElements();
    form.silent = false;
}

void ShotForm(CDeruridaApp& app, const QString& folder) {
    QTemporaryDir root;
    PrepareShip(app, root.path());
    app.settings.JapaneseSystem = true;
    app.settings.Language = 0;
    DeruridaDlgWindow window(app);
    window.show();
    window.openNewObservation();
    TypeObservation(window);
    // As after the Save command: the status line says what was written.
    window.logic().ShowSavedStatus("13112812.tlx", 12);
    QApplication::processEvents();
    Save(&window, folder + "/102-form-en.png");
    window.SwitchLanguage(1);
    window.adjustSize();
    QApplication::processEvents();
    Save(&window, folder + "/102-form-ja.png");
    window.SwitchLanguage(0);
    window.adjustSize();
    QApplication::processEvents();
    Save(&window, folder + "/102-form-en-again.png");
    window.done(0);

    // A system whose locale is not Japanese: no language menu, single-byte signs.
    app.settings.JapaneseSystem = false;
    app.settings.Language = 0;
    DeruridaDlgWindow english(app);
    english.show();
    english.openNewObservation();
    QApplication::processEvents();
    Save(&english, folder + "/102-form-en-only-empty.png");
    english.done(0);
}

}  // namespace

std::vector<std::pair<const char*, ShotFunction>>& RegisteredShots() {
    static std::vector<std::pair<const char*, ShotFunction>> shots;
    return shots;
}

void SaveShot(QWidget* widget, const QString& path) {
    if (!widget->isVisible()) widget->show();
    QApplication::processEvents();
    widget->grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);

    FakePlatform platform;
    FileStartupSteps screens(platform.clock);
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
        app.AskUser(app.LoadText(37007), AskButtons::OkCancel);
        presenter.name = "242-yes-no-cancel-" + lang;
        app.AskUser(app.LoadText(33344), AskButtons::YesNoCancel);
        // A write that failed on a fixed disk, and the save the start could not complete.
        presenter.name = "241-write-failed-" + lang;
        app.AskUser(FailedWriteText(app, "/home/officer/zerudi/log/immt5.log", ENOSPC), AskButtons::OkCancel);
        presenter.name = "error-box-interrupted-save-" + lang;
        {
            std::string text = app.LoadText(39111);
            text.replace(text.find("%s"), 2, "/home/officer/zerudi/tlx/13112812.tlx");
            app.ShowErrorBox(text, 0);
        }
        presenter.name = "error-box-already-running-" + lang;
        app.ShowErrorBox("", 39112);
        // The position warning: on land, and too far from the report of
        // three hours earlier, with the position check's YES and NO.
        presenter.name = "254-position-warning-" + lang;
        CMessageBox3 longBox(PositionLine(app, 37011) + PositionLine(app, 36001),
                             language == 1 ? "はい" : "YES", language == 1 ? "いいえ" : "NO");
        longBox.DoModal(app);

        // The findings screen of the Save command (no "No Save") and of the exit (with it).
        for (int mode : {0, 1}) {
            CSaveErrorInfoDlg findings(app, IncompleteFindings(app), mode);
            findings.show();
            QApplication::processEvents();
            Save(&findings, folder + "/207-findings-" + (mode == 1 ? "exit-" : "save-") + lang + ".png");
        }

        CShowStatusDlg busy(QString::fromStdString(app.LoadText(38001)), language == 1, nullptr);
        busy.show();
        QApplication::processEvents();
        const QString path = folder + "/239-busy-" + lang + ".png";
        busy.grab().save(path);
        std::printf("%s\n", qPrintable(path));
    }
    ShotForm(app, folder);
    for (const auto& [name, shot] : RegisteredShots()) {
        (void)name;
        app.settings.JapaneseSystem = true;
        shot(app, folder);
    }
    return 0;
}

#include "app/qt/StatusWindow.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"

namespace {
QString text(const std::string& s) {
    return QString::fromStdString(s);
}
QString orNone(const std::string& s, bool japanese) {
    return s.empty() ? (japanese ? QStringLiteral("（未設定）") : QStringLiteral("(not set)")) : text(s);
}
}  // namespace

StatusWindow::StatusWindow(const CDeruridaApp& app, QWidget* parent) : QDialog(parent) {
    const bool jp = app.settings.Language == 1;
    const FixedShipData& f = app.fixedData;
    setWindowTitle(jp ? QStringLiteral("ゼルディ") : QStringLiteral("ZERUDI for WIN"));
    setObjectName("102");

    auto* form = new QFormLayout;
    auto add = [&](const char* en, const QString& ja, const QString& value) {
        form->addRow(jp ? ja : QString::fromLatin1(en), new QLabel(value));
    };
    add("Call sign", QStringLiteral("呼出符号"), text(f.CallSign));
    add("IMO number", QStringLiteral("IMO番号"), orNone(f.ImoNumber, jp));
    add("Barometer card", QStringLiteral("気圧補正表"),
        f.CardType == 0
            ? (jp ? QStringLiteral("器差・高度補正") : QStringLiteral("instrument and height corrections"))
        : f.CardType == 1 ? (jp ? QStringLiteral("総合補正 ") : QStringLiteral("total correction ")) +
                                text(f.TotalCorrection)
                          : orNone("", jp));
    add("Wind", QStringLiteral("風"),
        f.WindMethod == 1
            ? (jp ? QStringLiteral("風速計") : QStringLiteral("anemometer"))
            : (jp ? QStringLiteral("目視（ビューフォート）") : QStringLiteral("Beaufort estimate")));
    add("Report folder", QStringLiteral("通報ファイルの保存先"), orNone(app.settings.ReportFolder, jp));
    add("Logbook folder", QStringLiteral("ログファイルの保存先"), orNone(app.settings.LogbookFolder, jp));
    add("Settings", QStringLiteral("設定"), text(app.settings.SystemRoot + "zerudi/"));
    add("Diskette drive", QStringLiteral("フロッピーディスク"), orNone(app.settings.FloppyRoot, jp));

    auto* note = new QLabel(jp ? QStringLiteral("観測入力画面は次の版で加わります。")
                               : QStringLiteral("The observation form comes in a later version."));
    note->setWordWrap(true);
    auto* close = new QPushButton(jp ? QStringLiteral("閉じる") : QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(close, 0, Qt::AlignRight);
}

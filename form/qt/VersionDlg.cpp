/*
 * Builds a box with two labels and an OK button, and puts its texts in Japanese or English. The
 * constructor gives these widgets their numbers as object names, and SetTexts gets them back
 * through control by number, with no member pointers kept. SetTexts runs at the end of
 * construction and again on each languageChanged signal.
 */
#include "form/qt/VersionDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/qt/LanguageEvents.h"

namespace {
constexpr int kName = 1000, kPurpose = 1001, kOk = 1;  // kOk: IDOK
}

VersionDlg::VersionDlg(CDeruridaApp& app, QWidget* parent) : QDialog(parent), m_app(app) {
    setObjectName(QStringLiteral("100"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* name = new QLabel(this);
    name->setObjectName(QString::number(kName));
    QFont big = name->font();
    big.setBold(true);
    // Relative to the label's own font: 10 points become 12.
    big.setPointSizeF(big.pointSizeF() * 1.2);
    name->setFont(big);
    auto* purpose = new QLabel(this);
    purpose->setObjectName(QString::number(kPurpose));
    purpose->setWordWrap(true);
    auto* ok = new QPushButton(this);
    ok->setObjectName(QString::number(kOk));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(purpose);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(420);
    // SetTexts dereferences what control finds, so the widgets must have their object names by
    // now.
    SetTexts();
    // With this as context object, Qt drops the connection when the dialog is destroyed, so the
    // lambda cannot run on a dead dialog.
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

// Null when no child bears the number as its name.
QWidget* VersionDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void VersionDlg::SetTexts() {
    // Any value other than 1 gives English.
    const bool japanese = m_app.settings.Language == 1;
    setWindowTitle(japanese ? QStringLiteral("バージョン情報") : QStringLiteral("Version information"));
    auto* name = static_cast<QLabel*>(control(kName));
    name->setText(QStringLiteral("ZERUDI for WIN  Version %1").arg(QStringLiteral(ZERUDI_VERSION)));
    auto* purpose = static_cast<QLabel*>(control(kPurpose));
    purpose->setText(japanese
                         ? QStringLiteral("船舶気象報（FM 13 SHIP）の作成と船舶気象観測表（IMMT-5）の記録")
                         : QStringLiteral("Ship's weather reports (FM 13 SHIP) and the marine meteorological "
                                          "logbook (IMMT-5) for voluntary observing ships"));
    auto* ok = static_cast<QPushButton*>(control(kOk));
    ok->setText(QStringLiteral("OK"));
    // Taken from the texts just set, so screen readers follow a language change too.
    for (QLabel* l : {name, purpose}) l->setAccessibleName(l->text());
    ok->setAccessibleName(ok->text());
}

/*
 * Edits a true wind as a direction and a speed, each an editable list paired with an "unknown"
 * tick box. The constructor builds the widgets, fills them from OpenTrueWind, and only then sets
 * the captions, which it sets again at each language change. OK gathers the widgets into a
 * TrueWindScreen through current(), has CheckTrueWindOk judge it, and either sends the officer
 * back to a list or stores the result in m_accepted and closes. Until then values() returns what
 * the caller passed in.
 */
#include "screens/qt/CTrueDirWindDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "screens/qt/PickerWidgets.h"

namespace {
enum Id {
    kDirectionFrame = 12002,
    kDirectionUnknown = 12003,
    kSpeedFrame = 12004,
    kSpeedUnknown = 12005,
    kComment = 12006,
    kOk = 12007,
    kCancel = 12008,
    kHelp = 12009,
    kDirection = 1816,
    kSpeed = 1817,
};

QStringList entries(const std::vector<std::string>& list) {
    QStringList out;
    for (const std::string& e : list) out << QString::fromStdString(e);
    return out;
}
}  // namespace

CTrueDirWindDlg::CTrueDirWindDlg(CDeruridaApp& app, const TrueWindValues& values, QWidget* parent)
    : QDialog(parent), m_app(app), m_accepted(values) {
    setObjectName("103");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    // Texts go in before the ticks: ticking "unknown" fires the handler from buildLayout, which
    // empties and disables its list. In the other order, a disabled list could be left showing a
    // value.
    const TrueWindScreen opened = OpenTrueWind(values.dd, values.ff);
    m_direction->setEditText(QString::fromStdString(opened.direction));
    m_speed->setEditText(QString::fromStdString(opened.speed));
    m_directionUnknown->setChecked(opened.directionUnknown);
    m_speedUnknown->setChecked(opened.speedUnknown);
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

// Null when no child carries the number as its object name.
QWidget* CTrueDirWindDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CTrueDirWindDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    // Builds one frame with its list and tick box, and hands both back through the reference
    // parameters. The toggle handler keeps its own copy of the list pointer, so it still works
    // after this helper is gone.
    auto frame = [this, outer](int frameId, int listId, int length, const QStringList& list, int unknownId,
                               QComboBox*& box, QCheckBox*& unknown) {
        auto* group = MakeControl<QGroupBox>(this, frameId);
        auto* row = new QHBoxLayout(group);
        box = MakeTypingList(group, listId, length, list, nullptr, 80);
        box->setMaxVisibleItems(12);
        unknown = MakeControl<QCheckBox>(group, unknownId);
        row->addWidget(box);
        row->addSpacing(12);
        row->addWidget(unknown);
        row->addStretch();
        outer->addWidget(group);
        // "Unknown" empties the list and keeps it out of reach until cleared.
        connect(unknown, &QCheckBox::toggled, this, [box](bool on) {
            if (on) box->setEditText(QString());
            box->setEnabled(!on);
        });
    };
    frame(kDirectionFrame, kDirection, 2, entries(TrueWindDirectionEntries()), kDirectionUnknown, m_direction,
          m_directionUnknown);
    frame(kSpeedFrame, kSpeed, 4, entries(TrueWindSpeedEntries()), kSpeedUnknown, m_speed, m_speedUnknown);
    auto* comment = MakeControl<QLabel>(this, kComment);
    comment->setWordWrap(true);
    outer->addWidget(comment);
    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-26");
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });
    setMinimumWidth(380);
}

void CTrueDirWindDlg::SetTexts() {
    SetCaptionText(this, m_app.settings.Language == 1 ? 12000 : 12001, m_app);
    // Eight consecutive ids, 12002 to 12009. This must come before the accessible names below,
    // which are read back from the captions just set.
    ApplyCaptionBlock(this, kDirectionFrame, kHelp, 8, m_app);
    const QString direction = findChild<QGroupBox*>(QString::number(kDirectionFrame))->title();
    const QString speed = findChild<QGroupBox*>(QString::number(kSpeedFrame))->title();
    m_direction->setAccessibleName(direction);
    m_speed->setAccessibleName(speed);
    m_directionUnknown->setAccessibleName(direction + " " + m_directionUnknown->text());
    m_speedUnknown->setAccessibleName(speed + " " + m_speedUnknown->text());
}

// Text is trimmed here, so blanks round a typed value never reach the rules. A list marked unknown
// yields an empty string.
TrueWindScreen CTrueDirWindDlg::current() const {
    TrueWindScreen s;
    s.direction = m_direction->currentText().trimmed().toStdString();
    s.speed = m_speed->currentText().trimmed().toStdString();
    s.directionUnknown = m_directionUnknown->isChecked();
    s.speedUnknown = m_speedUnknown->isChecked();
    return s;
}

void CTrueDirWindDlg::OnOK() {
    const TrueWindOk ok = CheckTrueWindOk(current());
    if (ok.error != 0) {
        m_app.ShowErrorBox("", ok.error);
        // A disabled speed list can't take the focus, so the direction list gets it instead.
        QComboBox* back = ok.focusOnSpeed && m_speed->isEnabled() ? m_speed : m_direction;
        back->setFocus(Qt::OtherFocusReason);
        back->lineEdit()->selectAll();
        return;
    }
    m_accepted.dd = ok.dd;
    m_accepted.ff = ok.ff;
    accept();
}

/*
 * Takes one relative humidity as whole percent and tenths, or as not observed. Leaving a box leads
 * through eventFilter to CheckBox, which may rewrite the text before judging it, and OK checks
 * both parts together with CheckHumidityOk. A text refused on leaving is remembered in m_errorBox,
 * which holds back checks on the other box until it is put right or OK succeeds. The result
 * reaches m_accepted only on a successful OK, so until then values() returns what the dialog was
 * given.
 */
#include "screens/qt/CThumidityDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "resources/MessageIds.h"
#include "screens/HygrometerRules.h"
#include "screens/PsychrometerRules.h"
#include "screens/qt/PickerWidgets.h"

namespace {
enum Id {
    kFrame = 12100,
    kWholeUnit = 12101,
    kTenthsUnit = 12102,
    kNotObserved = 12103,
    kOk = 12104,
    kCancel = 12105,
    kHelp = 12106,
    kWhole = 12107,
    kTenths = 12108,
};
}  // namespace

// The boxes must exist before they are filled and captioned, so buildLayout runs first. SetTexts
// is connected to the language signal as well, which lets an open dialog change language without
// losing what was typed.
CThumidityDlg::CThumidityDlg(CDeruridaApp& app, const HumidityValues& values, QWidget* parent)
    : QDialog(parent), m_app(app), m_accepted(values) {
    setObjectName("39027");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    m_whole->setEditText(QString::fromStdString(values.whole).trimmed());
    m_tenths->setEditText(QString::fromStdString(values.tenths).trimmed());
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

HumidityValues CThumidityDlg::values() const {
    return m_accepted;
}

QWidget* CThumidityDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CThumidityDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* frame = MakeControl<QGroupBox>(this, kFrame);
    auto* grid = new QGridLayout(frame);
    auto combo = [this, frame](int id, int length, const QStringList& entries) {
        return MakeTypingList(frame, id, length, entries, this);
    };
    QStringList percent;
    // Two is a minimum width padded with zeros: 0 becomes "00", 7 becomes "07", and 100 keeps its
    // three digits. Both ends are included, giving 101 entries.
    for (int p = 0; p <= 100; ++p) percent << QString("%1").arg(p, 2, 10, QChar('0'));
    const QStringList tenths = TenthsEntries();
    m_whole = combo(kWhole, 3, percent);
    m_tenths = combo(kTenths, 1, tenths);
    grid->addWidget(m_whole, 0, 0);
    grid->addWidget(MakeControl<QLabel>(frame, kWholeUnit), 0, 1);
    grid->addWidget(m_tenths, 0, 2);
    grid->addWidget(MakeControl<QLabel>(frame, kTenthsUnit), 0, 3);
    m_notObserved = MakeControl<QCheckBox>(frame, kNotObserved);
    grid->addWidget(m_notObserved, 1, 0, 1, 4);
    outer->addWidget(frame);
    // Clears before disabling, so no old figure stays visible in a locked box. Unticking gives
    // back empty boxes, not the earlier reading.
    connect(m_notObserved, &QCheckBox::toggled, this, [this](bool on) {
        for (QComboBox* c : {m_whole, m_tenths}) {
            if (on) c->setEditText(QString());
            c->setEnabled(!on);
        }
    });

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-27");
    m_cancelButton = buttons.cancel;
    m_helpButton = buttons.help;
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

// Safe to repeat on each language change because it only replaces captions and names. The
// accessible names are built from the frame title and unit labels, so they come after
// ApplyCaptionBlock.
void CThumidityDlg::SetTexts() {
    SetCaptionText(
        this, m_app.settings.Language == 1 ? msg::HumidityTitleJapanese : msg::HumidityTitleEnglish, m_app);
    ApplyCaptionBlock(this, kFrame, kHelp, 9, m_app);
    const QString frame = findChild<QGroupBox*>(QString::number(kFrame))->title();
    m_whole->setAccessibleName(frame + " " +
                               findChild<QLabel*>(QString::number(kWholeUnit))->text().trimmed());
    m_tenths->setAccessibleName(frame + " " + findChild<QLabel*>(QString::number(kTenthsUnit))->text());
}

// Handles only the focus loss of the two boxes; everything else goes to QDialog. While m_inRefusal
// is set no check starts, so the focus changes a message causes cannot bring up another.
bool CThumidityDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(watched);
    if (event->type() == QEvent::FocusOut && box && (box == m_whole || box == m_tenths)) {
        auto* focus = static_cast<QFocusEvent*>(event);
        // Cancel and Help still work while a box holds a wrong text.
        const bool check =
            !m_inRefusal && LeavesField(focus) && !FocusTakenByPress(focus, {m_cancelButton, m_helpButton});
        QWidget* pressed = ButtonTakingFocus(focus);
        // Delivered by hand so that the box finishes its own handling before CheckBox may alter
        // its text. The event is then reported as handled, since it must not reach the box twice.
        watched->event(event);
        bool accepted = true;
        if (check && (m_errorBox == nullptr || m_errorBox == box)) accepted = CheckBox(box);
        // After a refusal, the button that was taking the focus is handed to m_spentPress; an
        // accepted text leaves the press alone.
        if (!accepted) m_spentPress.Arm(pressed);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Both boxes use the same message, so only the box varies. m_errorBox is set first, and the false
// that eventFilter acts on comes from RefuseInBox.
bool CThumidityDlg::refuse(QComboBox* box) {
    m_errorBox = box;
    return RefuseInBox(m_app, box, msg::HumidityOutOfRange, m_inRefusal);
}

// Returns true when the text may stand. The whole part is normalised and the tenths are matched to
// the list before either is judged.
bool CThumidityDlg::CheckBox(QComboBox* box) {
    std::string text = box->currentText().trimmed().toStdString();
    if (box == m_whole) {
        const bool ok = NormaliseHumidityWhole(text);
        // Compared with the untrimmed text, so surrounding spaces are removed even when
        // normalising changes nothing: " 45 " differs from "45" and is replaced. The rewrite
        // happens before a refusal too, so the user sees the text that was judged.
        if (QString::fromStdString(text) != box->currentText())
            box->setEditText(QString::fromStdString(text));
        if (!ok) return refuse(box);
    } else {
        // A typed text equal to an entry selects that entry, so index and text agree; anything
        // else stays as typed and goes on to the check.
        const int entry = box->findText(QString::fromStdString(text));
        if (entry >= 0) box->setCurrentIndex(entry);
        if (!TemperatureTenthsValid(text)) return refuse(box);
    }
    if (m_errorBox == box) m_errorBox = nullptr;
    return true;
}

// A ticked box counts as two empty texts whatever the boxes hold. The check gets both parts at
// once, unlike CheckBox, which sees one.
void CThumidityDlg::OnOK() {
    std::string whole =
        m_notObserved->isChecked() ? std::string() : m_whole->currentText().trimmed().toStdString();
    std::string tenths =
        m_notObserved->isChecked() ? std::string() : m_tenths->currentText().trimmed().toStdString();
    if (!CheckHumidityOk(whole, tenths)) {
        // Asked as a question, but the screen stays open whatever the answer.
        m_app.AskYesNo(msg::HumidityOutOfRange);
        // Focus goes to the whole part whichever part failed. m_errorBox is not set on this path,
        // so both boxes are still checked on leaving.
        m_whole->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_errorBox = nullptr;
    // These are the local texts as they stand after CheckHumidityOk, stored before accept() ends
    // the dialog.
    m_accepted.whole = whole;
    m_accepted.tenths = tenths;
    accept();
}

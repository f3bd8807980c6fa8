/*
 * Takes an air temperature and a dew point, each as whole degrees plus tenths, and shows the
 * humidity worked out from them while they are being edited. Each edit or tick rebuilds a
 * HygrometerScreen from the boxes and recomputes the figure. Leaving a box goes through
 * eventFilter to CheckBox, while OK runs CheckHygrometerOk over the whole screen; both report a
 * failure through refuse. m_errorBox remembers the refused box, and while it is set no other box
 * is checked on leaving. m_accepted changes only when OK succeeds, so until then values() returns
 * the readings the dialog was opened with.
 */
#include "screens/qt/CTemperatureAndDewDlg.h"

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
#include "screens/PsychrometerRules.h"
#include "screens/qt/PickerWidgets.h"

namespace {
// The numbers matter beyond this enum: controls are looked up by them in decimal, and captions are
// applied or loaded by them.
enum Id {
    kAirFrame = 10700,
    kAirUnit = 10701,
    kAirTenthsUnit = 10702,
    kAirNotObserved = 10703,
    kDewFrame = 10704,
    kDewUnit = 10705,
    kDewTenthsUnit = 10706,
    kDewNotObserved = 10707,
    kGuide = 10708,
    kDewGuide = 10709,
    kOk = 10710,
    kCancel = 10711,
    kHelp = 10712,
    kAirWhole = 1292,
    kAirTenths = 1117,
    kDewWhole = 1122,
    kDewTenths = 1118,
    // The humidity the form will work out, beside the readings: the caption
    // and figure of the psychrometer screen's humidity row.
    kHumidityCaption = 7031,
    kHumidityFigure = 7033,
};
}  // namespace

// buildLayout comes first because it creates the boxes filled here. Setting a text that is already
// there emits no change signal, so showComputed is called outright to give the figure its first
// state. The language connection has this dialog as its context object, so Qt drops it when the
// dialog is destroyed.
CTemperatureAndDewDlg::CTemperatureAndDewDlg(CDeruridaApp& app, const HygrometerValues& values,
                                             QWidget* parent)
    : QDialog(parent), m_app(app), m_accepted(values) {
    setObjectName("145");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    m_airWhole->setEditText(QString::fromStdString(values.dryWhole).trimmed());
    m_airTenths->setEditText(QString::fromStdString(values.dryTenths).trimmed());
    m_dewWhole->setEditText(QString::fromStdString(values.dewWhole).trimmed());
    m_dewTenths->setEditText(QString::fromStdString(values.dewTenths).trimmed());
    showComputed();
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

HygrometerValues CTemperatureAndDewDlg::values() const {
    return m_accepted;
}

// Searches by object name, so id 1292 is looked up as "1292"; the result is null when no child has
// that name.
QWidget* CTemperatureAndDewDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CTemperatureAndDewDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(MakeControl<QLabel>(this, kGuide));
    const QStringList degrees = ThermometerDegrees(), tenths = TenthsEntries();
    // Builds one reading's group: whole degrees, unit, tenths and unit in the first row, the check
    // box across all four columns below. The reference parameters hand the new controls back to
    // the members, so air and dew share one layout and one behaviour.
    auto frame = [&](int frameId, int wholeId, int unitId, int tenthsId, int tenthsUnitId, int checkId,
                     QComboBox*& whole, QComboBox*& tenth, QCheckBox*& check) {
        auto* box = MakeControl<QGroupBox>(this, frameId);
        auto* grid = new QGridLayout(box);
        auto combo = [this, box](int id, int length, const QStringList& entries) {
            return MakeTypingList(box, id, length, entries, this);
        };
        whole = combo(wholeId, 3, degrees);
        tenth = combo(tenthsId, 1, tenths);
        grid->addWidget(whole, 0, 0);
        grid->addWidget(MakeControl<QLabel>(box, unitId), 0, 1);
        grid->addWidget(tenth, 0, 2);
        grid->addWidget(MakeControl<QLabel>(box, tenthsUnitId), 0, 3);
        check = MakeControl<QCheckBox>(box, checkId);
        grid->addWidget(check, 1, 0, 1, 4);
        outer->addWidget(box);
        // The slot outlives this call, so it captures the two pointers by value.
        QComboBox* w = whole;
        QComboBox* t = tenth;
        // Ticking wipes both texts before locking the boxes, so a reading marked as not observed
        // keeps no digits. Unticking only unlocks them; the earlier reading does not come back.
        connect(check, &QCheckBox::toggled, this, [w, t](bool on) {
            for (QComboBox* c : {w, t}) {
                if (on) c->setEditText(QString());
                c->setEnabled(!on);
            }
        });
    };
    frame(kAirFrame, kAirWhole, kAirUnit, kAirTenths, kAirTenthsUnit, kAirNotObserved, m_airWhole,
          m_airTenths, m_airNotObserved);
    frame(kDewFrame, kDewWhole, kDewUnit, kDewTenths, kDewTenthsUnit, kDewNotObserved, m_dewWhole,
          m_dewTenths, m_dewNotObserved);
    outer->addWidget(MakeControl<QLabel>(this, kDewGuide));
    auto* computed = new QGridLayout;
    m_humidityFigure = AddComputedRow(this, computed, kHumidityCaption, kHumidityFigure);
    computed->setColumnStretch(2, 1);
    outer->addLayout(computed);
    for (QComboBox* box : {m_airWhole, m_airTenths, m_dewWhole, m_dewTenths})
        connect(box, &QComboBox::editTextChanged, this, [this] { showComputed(); });
    // Qt runs slots in the order they were connected, so on a tick the slot made in frame has
    // already cleared the boxes when this one recomputes the figure.
    for (QCheckBox* check : {m_airNotObserved, m_dewNotObserved})
        connect(check, &QCheckBox::toggled, this, [this] { showComputed(); });

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-7");
    m_cancelButton = buttons.cancel;
    m_helpButton = buttons.help;
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

// Runs at construction and again on each language change. It finds controls by id, so buildLayout
// must have run before it.
void CTemperatureAndDewDlg::SetTexts() {
    SetCaptionText(
        this,
        m_app.settings.Language == 1 ? msg::AirTempDewPointTitleJapanese : msg::AirTempDewPointTitleEnglish,
        m_app);
    ApplyCaptionBlock(this, kAirFrame, kHelp, 13, m_app);
    // Joins the frame title and the unit caption, because two boxes share each frame and the title
    // alone would not tell them apart. It reads the captions as they stand, so it has to follow
    // ApplyCaptionBlock.
    auto name = [this](QComboBox* box, int frame, int unit) {
        box->setAccessibleName(findChild<QGroupBox*>(QString::number(frame))->title() + " " +
                               findChild<QLabel*>(QString::number(unit))->text());
    };
    name(m_airWhole, kAirFrame, kAirUnit);
    name(m_airTenths, kAirFrame, kAirTenthsUnit);
    name(m_dewWhole, kDewFrame, kDewUnit);
    name(m_dewTenths, kDewFrame, kDewTenthsUnit);
    // 7031 lies outside the run of ids from 10700 to 10712, so this caption is loaded separately.
    auto* caption = findChild<QLabel*>(QString::number(kHumidityCaption));
    caption->setText(QString::fromStdString(m_app.LoadText(kHumidityCaption)));
    m_humidityFigure->setAccessibleName(caption->text());
}

// Works from the unchecked texts, half-typed ones included, and only changes the display; nothing
// is stored in m_accepted.
void CTemperatureAndDewDlg::showComputed() {
    ShowComputed(m_humidityFigure, HygrometerCompanionHumidity(current()), "%");
}

// Takes a trimmed snapshot of the screen without judging it. The live figure and OnOK both start
// from it, so they see the same input.
HygrometerScreen CTemperatureAndDewDlg::current() const {
    HygrometerScreen s;
    s.airWhole = m_airWhole->currentText().trimmed().toStdString();
    s.airTenths = m_airTenths->currentText().trimmed().toStdString();
    s.dewWhole = m_dewWhole->currentText().trimmed().toStdString();
    s.dewTenths = m_dewTenths->currentText().trimmed().toStdString();
    s.airNotObserved = m_airNotObserved->isChecked();
    s.dewNotObserved = m_dewNotObserved->isChecked();
    return s;
}

// Checks a box as the focus leaves it. The decision to check and the button taking the focus are
// both worked out before the event is delivered.
bool CTemperatureAndDewDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(watched);
    if (event->type() == QEvent::FocusOut && box &&
        (box == m_airWhole || box == m_airTenths || box == m_dewWhole || box == m_dewTenths)) {
        auto* focus = static_cast<QFocusEvent*>(event);
        // Cancel and Help still work while a box holds a wrong text.
        const bool check =
            !m_inRefusal && LeavesField(focus) && !FocusTakenByPress(focus, {m_cancelButton, m_helpButton});
        QWidget* pressed = ButtonTakingFocus(focus);
        // The box handles its own focus loss first, so the check, and any message it brings, comes
        // after that. Returning true below then keeps Qt from delivering the same event a second
        // time.
        watched->event(event);
        bool accepted = true;
        // With a refusal outstanding only the refused box is checked again; otherwise moving the
        // focus back to it could set off a second complaint about the box being left.
        if (check && (m_errorBox == nullptr || m_errorBox == box)) accepted = CheckBox(box);
        if (!accepted) m_spentPress.Arm(pressed);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Sets m_errorBox before the message. m_inRefusal goes along to RefuseInBox, and while it is true
// eventFilter checks nothing. The result serves as CheckBox's own, where false means refused.
bool CTemperatureAndDewDlg::refuse(QComboBox* box, int id) {
    m_errorBox = box;
    return RefuseInBox(m_app, box, id, m_inRefusal);
}

// Judges one box alone; how the two readings relate is left to OnOK. Whole degrees and tenths of
// the same reading share one range message.
bool CTemperatureAndDewDlg::CheckBox(QComboBox* box) {
    const bool air = box == m_airWhole || box == m_airTenths;
    const int range = air ? msg::AirTempOutOfRange : msg::DewPointOutOfRange;
    const std::string text = box->currentText().trimmed().toStdString();
    if (box == m_airWhole || box == m_dewWhole) {
        if (!TemperatureWholeValid(text)) return refuse(box, range);
    } else {
        // Selecting the matching entry keeps the list's current index in step with a typed text,
        // and replaces a text with stray spaces by the entry itself. A text not in the list is
        // left as typed.
        const int entry = box->findText(QString::fromStdString(text));
        if (entry >= 0) box->setCurrentIndex(entry);
        if (!TemperatureTenthsValid(text)) return refuse(box, range);
    }
    // Only the refused box itself lifts the refusal; accepting another box leaves it standing.
    if (m_errorBox == box) m_errorBox = nullptr;
    return true;
}

// Any answer other than 6 to a question returns with the dialog open and m_accepted untouched. For
// a readable screen the questions come before an error is reported.
void CTemperatureAndDewDlg::OnOK() {
    HygrometerScreen s = current();
    const HygrometerOk verdict = CheckHygrometerOk(s);
    const bool unreadable =
        verdict.error == msg::AirTempOutOfRange || verdict.error == msg::DewPointOutOfRange;
    // Nothing to ask of a reading that is not a number.
    if (!unreadable)
        for (int question : verdict.questions)
            if (m_app.AskYesNo(question) != 6) return;
    if (verdict.error != 0) {
        // Any focus value not named here ends at the whole degrees of the dew point.
        QComboBox* box = verdict.focus == HygrometerFocus::AirWhole    ? m_airWhole
                         : verdict.focus == HygrometerFocus::AirTenths ? m_airTenths
                         : verdict.focus == HygrometerFocus::DewTenths ? m_dewTenths
                                                                       : m_dewWhole;
        refuse(box, verdict.error);
        return;
    }
    m_errorBox = nullptr;
    // Stored before accept(), so the readings are in place when the dialog reports that it has
    // finished.
    m_accepted.dryWhole = s.airWhole;
    m_accepted.dryTenths = s.airTenths;
    m_accepted.dewWhole = s.dewWhole;
    m_accepted.dewTenths = s.dewTenths;
    accept();
}

/*
 * Lets the user enter a dry-bulb and a wet-bulb reading, each in a box for whole degrees and one
 * for tenths, and hands them back once OK has accepted them. The edits live in the widgets and
 * m_state; current() gathers them for both the live figures and the check at OK. Leaving a box
 * goes through eventFilter to CheckBox, and a refusal goes through refuse(), which notes the box
 * in m_errorBox so that the others are not judged meanwhile. Only OnOK changes m_accepted and
 * m_acceptedState, so after Cancel values() still gives the opening readings.
 */
#include "screens/qt/CCountDewDlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "resources/MessageIds.h"
#include "screens/qt/PickerWidgets.h"

namespace {
// Each number also serves as the object name by which control() and SetTexts find the widget. 7007
// to 7009 must stay consecutive and in the order of WetBulbState, because buildLayout counts up
// from kNotFrozen.
enum Id {
    kDryFrame = 7000,
    kDryUnit = 7001,
    kDryTenthsUnit = 7002,
    kDryNotObserved = 7003,
    kWetFrame = 7004,
    kWetUnit = 7005,
    kWetTenthsUnit = 7006,
    kNotFrozen = 7007,  // to 7009, the three states
    kStateFrame = 7010,
    kGuide = 7011,
    kOk = 7012,
    kCancel = 7013,
    kHelp = 7014,
    kDryWhole = 1127,
    kDryTenths = 1126,
    kWetWhole = 1123,
    kWetTenths = 1122,
    // The figures the form will work out, beside the readings.
    kDewPointCaption = 7030,
    kHumidityCaption = 7031,
    kDewPointFigure = 7032,
    kHumidityFigure = 7033,
};

QString Trimmed(const std::string& s) {
    return QString::fromStdString(s).trimmed();
}
}  // namespace

CCountDewDlg::CCountDewDlg(CDeruridaApp& app, const PsychrometerValues& values, QWidget* parent)
    : QDialog(parent), m_app(app), m_accepted(values) {
    setObjectName("195");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    m_dryWhole->setEditText(Trimmed(values.airWhole));
    m_dryTenths->setEditText(Trimmed(values.airTenths));
    m_wetWhole->setEditText(Trimmed(values.wetWhole));
    m_wetTenths->setEditText(Trimmed(values.wetTenths));
    // m_state is set directly, not through chooseState, so an opening reading marked as iced is
    // shown without a range check or message. The setChecked below does not emit idClicked either.
    m_state = values.freeze ? WetBulbState::Frozen : WetBulbState::NotFrozen;
    m_acceptedState = m_state;
    m_states[static_cast<int>(m_state)]->setChecked(true);
    // Filling the boxes has already refreshed the figures through editTextChanged, but with
    // m_state still at its default. This call brings in an iced wet bulb.
    showComputed();
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

PsychrometerValues CCountDewDlg::values() const {
    return m_accepted;
}

// Searches the whole tree of children, so a control inside a frame is found too; an id that no
// child carries gives nullptr.
QWidget* CCountDewDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CCountDewDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(MakeControl<QLabel>(this, kGuide));
    auto combo = [this](QWidget* frame, int id, int length, const QStringList& entries) {
        return MakeTypingList(frame, id, length, entries, this);
    };
    const QStringList degrees = ThermometerDegrees(), tenths = TenthsEntries();

    auto* dryFrame = MakeControl<QGroupBox>(this, kDryFrame);
    auto* dryGrid = new QGridLayout(dryFrame);
    m_dryWhole = combo(dryFrame, kDryWhole, 3, degrees);
    m_dryTenths = combo(dryFrame, kDryTenths, 1, tenths);
    dryGrid->addWidget(m_dryWhole, 0, 0);
    dryGrid->addWidget(MakeControl<QLabel>(dryFrame, kDryUnit), 0, 1);
    dryGrid->addWidget(m_dryTenths, 0, 2);
    dryGrid->addWidget(MakeControl<QLabel>(dryFrame, kDryTenthsUnit), 0, 3);
    m_dryNotObserved = MakeControl<QCheckBox>(dryFrame, kDryNotObserved);
    dryGrid->addWidget(m_dryNotObserved, 1, 0, 1, 4);
    outer->addWidget(dryFrame);
    // Ticking empties both boxes and locks them. Unticking only unlocks them: the former reading
    // does not come back.
    connect(m_dryNotObserved, &QCheckBox::toggled, this, [this](bool on) {
        for (QComboBox* box : {m_dryWhole, m_dryTenths}) {
            if (on) box->setEditText(QString());
            box->setEnabled(!on);
        }
    });

    auto* wetFrame = MakeControl<QGroupBox>(this, kWetFrame);
    auto* wetGrid = new QGridLayout(wetFrame);
    m_wetWhole = combo(wetFrame, kWetWhole, 3, degrees);
    m_wetTenths = combo(wetFrame, kWetTenths, 1, tenths);
    wetGrid->addWidget(m_wetWhole, 0, 0);
    wetGrid->addWidget(MakeControl<QLabel>(wetFrame, kWetUnit), 0, 1);
    wetGrid->addWidget(m_wetTenths, 0, 2);
    wetGrid->addWidget(MakeControl<QLabel>(wetFrame, kWetTenthsUnit), 0, 3);
    auto* stateFrame = MakeControl<QGroupBox>(wetFrame, kStateFrame);
    auto* states = new QVBoxLayout(stateFrame);
    auto* group = new QButtonGroup(this);
    // The group id i is the numeric value of WetBulbState, and the cast in the idClicked handler
    // and the index into m_states both rely on that. Index 0 has to remain NotFrozen, the state
    // chooseState falls back to.
    for (int i = 0; i < 3; ++i) {
        m_states[i] = MakeControl<QRadioButton>(stateFrame, kNotFrozen + i);
        group->addButton(m_states[i], i);
        states->addWidget(m_states[i]);
    }
    wetGrid->addWidget(stateFrame, 1, 0, 1, 4);
    outer->addWidget(wetFrame);
    // idClicked comes from a click, not from setChecked, so chooseState can move the mark back
    // itself without being called again.
    connect(group, &QButtonGroup::idClicked, this,
            [this](int id) { chooseState(static_cast<WetBulbState>(id)); });
    // A wet-bulb reading typed or picked while the bulb is iced must still
    // read as ice; the tenths box is left alone so both parts can be changed
    // one after the other.
    connect(m_wetWhole, &QComboBox::activated, this, [this] {
        if (m_state == WetBulbState::Frozen && !WetBulbMayBeFrozen(m_wetWhole->currentText().toStdString(),
                                                                   m_wetTenths->currentText().toStdString()))
            refuse(m_wetWhole, msg::FrozenWetBulbOutOfRange);
    });

    auto* computed = new QGridLayout;
    m_dewPointFigure = AddComputedRow(this, computed, kDewPointCaption, kDewPointFigure);
    m_humidityFigure = AddComputedRow(this, computed, kHumidityCaption, kHumidityFigure);
    computed->setColumnStretch(2, 1);
    outer->addLayout(computed);
    for (QComboBox* box : {m_dryWhole, m_dryTenths, m_wetWhole, m_wetTenths})
        connect(box, &QComboBox::editTextChanged, this, [this] { showComputed(); });
    // Connected after the handler that empties the boxes, and Qt calls slots in the order of
    // connection, so the figures are worked out from the emptied boxes. It is also the only
    // refresh when the boxes were empty already and no text changed.
    connect(m_dryNotObserved, &QCheckBox::toggled, this, [this] { showComputed(); });

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-6");
    // Both buttons are kept because eventFilter must recognise a press on them and let it through
    // unchecked.
    m_cancelButton = buttons.cancel;
    m_helpButton = buttons.help;
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

// Needs the finished layout, since the labels and frames are looked up by id and used at once. The
// captions come first because the accessible names are put together from the frame titles and unit
// labels, and would otherwise keep the former language.
void CCountDewDlg::SetTexts() {
    SetCaptionText(this,
                   m_app.settings.Language == 1 ? msg::DryWetBulbTitleJapanese : msg::DryWetBulbTitleEnglish,
                   m_app);
    ApplyCaptionBlock(this, kDryFrame, kHelp, 15, m_app);
    auto name = [this](QComboBox* box, int frame, int unit) {
        box->setAccessibleName(findChild<QGroupBox*>(QString::number(frame))->title() + " " +
                               findChild<QLabel*>(QString::number(unit))->text());
    };
    name(m_dryWhole, kDryFrame, kDryUnit);
    name(m_dryTenths, kDryFrame, kDryTenthsUnit);
    name(m_wetWhole, kWetFrame, kWetUnit);
    name(m_wetTenths, kWetFrame, kWetTenthsUnit);
    // 7030 and 7031 lie outside the block 7000 to 7014 handled above, so these two captions are
    // loaded singly, the label's id being the id of its text.
    for (int caption : {kDewPointCaption, kHumidityCaption})
        findChild<QLabel*>(QString::number(caption))
            ->setText(QString::fromStdString(m_app.LoadText(caption)));
    m_dewPointFigure->setAccessibleName(findChild<QLabel*>(QString::number(kDewPointCaption))->text());
    m_humidityFigure->setAccessibleName(findChild<QLabel*>(QString::number(kHumidityCaption))->text());
}

// Works from the boxes as they stand, unchecked typing included, and from the barometer handed in
// at opening, which no control here changes. The results are only displayed, not stored.
void CCountDewDlg::showComputed() {
    const PsychrometerCompanion c =
        PsychrometerCompanionValues(current(), m_app.fixedData, m_accepted.barometer);
    ShowComputed(m_dewPointFigure, c.dewPoint, "\u00b0C");
    ShowComputed(m_humidityFigure, c.humidity, "%");
}

// Ice is refused when the reading in the boxes rules it out. The method then carries on as
// NotFrozen instead of returning, so that the boxes are unlocked and the figures refreshed in that
// case too.
void CCountDewDlg::chooseState(WetBulbState state) {
    if (state == WetBulbState::Frozen && !WetBulbMayBeFrozen(m_wetWhole->currentText().toStdString(),
                                                             m_wetTenths->currentText().toStdString())) {
        m_app.ShowErrorBox("", msg::FrozenWetBulbOutOfRange);
        state = WetBulbState::NotFrozen;
        m_states[0]->setChecked(true);
    }
    // Set before the boxes are emptied: each setEditText that changes a text runs showComputed,
    // which reads m_state through current().
    m_state = state;
    const bool observed = state != WetBulbState::NotObserved;
    for (QComboBox* box : {m_wetWhole, m_wetTenths}) {
        if (!observed) box->setEditText(QString());
        box->setEnabled(observed);
    }
    // Going between NotFrozen and Frozen changes no text, so no signal would refresh the figures.
    showComputed();
}

// The texts are trimmed here, so the check at OK and the stored readings both get them without
// surrounding spaces.
PsychrometerScreen CCountDewDlg::current() const {
    PsychrometerScreen s;
    s.dryWhole = m_dryWhole->currentText().trimmed().toStdString();
    s.dryTenths = m_dryTenths->currentText().trimmed().toStdString();
    s.wetWhole = m_wetWhole->currentText().trimmed().toStdString();
    s.wetTenths = m_wetTenths->currentText().trimmed().toStdString();
    s.dryNotObserved = m_dryNotObserved->isChecked();
    s.wetState = m_state;
    return s;
}

// None belongs to no box and gives nullptr, so a verdict that carries an error has to name a box
// before OnOK passes it to refuse().
QComboBox* CCountDewDlg::boxAt(PsychrometerFocus focus) const {
    switch (focus) {
        case PsychrometerFocus::DryWhole:
            return m_dryWhole;
        case PsychrometerFocus::DryTenths:
            return m_dryTenths;
        case PsychrometerFocus::WetWhole:
            return m_wetWhole;
        case PsychrometerFocus::WetTenths:
            return m_wetTenths;
        case PsychrometerFocus::None:
            break;
    }
    return nullptr;
}

bool CCountDewDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(watched);
    if (event->type() == QEvent::FocusOut && box &&
        (box == m_dryWhole || box == m_dryTenths || box == m_wetWhole || box == m_wetTenths)) {
        auto* focus = static_cast<QFocusEvent*>(event);
        // Cancel and Help still work while a box holds a wrong text.
        const bool check =
            !m_inRefusal && LeavesField(focus) && !FocusTakenByPress(focus, {m_cancelButton, m_helpButton});
        QWidget* pressed = ButtonTakingFocus(focus);
        // The box gets its focus event first and is judged afterwards. Returning true below then
        // keeps Qt from delivering the same event a second time.
        watched->event(event);
        bool accepted = true;
        // While one box stands refused, leaving another is not judged; otherwise two wrong boxes
        // could keep pulling the focus from each other. After a refusal of m_dryWhole, for
        // instance, m_wetWhole can be left unchecked until m_dryWhole has passed.
        if (check && (m_errorBox == nullptr || m_errorBox == box)) accepted = CheckBox(box);
        // The tenths of an iced wet bulb are judged with its degrees once the
        // officer leaves the pair, not on the way from one box to the other.
        if (check && accepted && box == m_wetTenths && m_errorBox == nullptr &&
            m_state == WetBulbState::Frozen && QApplication::focusWidget() != m_wetWhole &&
            !WetBulbMayBeFrozen(m_wetWhole->currentText().trimmed().toStdString(),
                                m_wetTenths->currentText().trimmed().toStdString()))
            accepted = refuse(m_wetWhole, msg::FrozenWetBulbOutOfRange);
        if (!accepted) m_spentPress.Arm(pressed);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The result is handed on as the caller's own verdict, where false means not accepted. While
// m_inRefusal is set, eventFilter judges nothing, so a focus change during the refusal cannot
// start a second one.
bool CCountDewDlg::refuse(QComboBox* box, int id) {
    m_errorBox = box;
    return RefuseInBox(m_app, box, id, m_inRefusal);
}

bool CCountDewDlg::CheckBox(QComboBox* box) {
    const bool dry = box == m_dryWhole || box == m_dryTenths;
    const int range = dry ? msg::AirTempOutOfRange : msg::WetBulbOutOfRange;
    const std::string text = box->currentText().trimmed().toStdString();
    if (box == m_dryWhole || box == m_wetWhole) {
        if (!TemperatureWholeValid(text)) return refuse(box, range);
    } else {
        // A typed text that matches an entry also selects it, so the list and the text agree.
        // Without a match findText gives -1, and the text goes to the check as typed.
        const int entry = box->findText(QString::fromStdString(text));
        if (entry >= 0) box->setCurrentIndex(entry);
        if (!TemperatureTenthsValid(text)) return refuse(box, range);
    }
    // Only the degrees box tests for ice here. For the tenths box eventFilter does so, once the
    // focus has left the pair.
    if (box == m_wetWhole && m_state == WetBulbState::Frozen &&
        !WetBulbMayBeFrozen(text, m_wetTenths->currentText().trimmed().toStdString()))
        return refuse(m_wetWhole, msg::FrozenWetBulbOutOfRange);
    // Only the refused box itself lifts the hold on the others.
    if (m_errorBox == box) m_errorBox = nullptr;
    return true;
}

// The screen is read once, so what gets stored is exactly what was checked, even though questions
// come in between. Any answer but 6 leaves the dialog open and the accepted readings as they were.
void CCountDewDlg::OnOK() {
    PsychrometerScreen s = current();
    const PsychrometerOk verdict = CheckPsychrometerOk(s);
    if (!verdict.closeAtOnce) {
        if (verdict.error == 0) {
            for (int question : verdict.questions)
                if (m_app.AskYesNo(question) != 6) return;
        } else {
            // A range refusal comes before any question: nothing to ask of a
            // reading that is not a number.
            const bool order = verdict.error == msg::WetBulbAboveAirTemp;
            // A wet bulb above the dry bulb is refused only after its questions: an answer other
            // than 6 returns before the message appears.
            if (order)
                for (int question : verdict.questions)
                    if (m_app.AskYesNo(question) != 6) return;
            refuse(boxAt(verdict.focus), verdict.error);
            return;
        }
    }
    m_errorBox = nullptr;
    m_accepted.airWhole = s.dryWhole;
    m_accepted.airTenths = s.dryTenths;
    m_accepted.wetWhole = s.wetWhole;
    m_accepted.wetTenths = s.wetTenths;
    // freeze is false for NotFrozen and NotObserved alike; m_acceptedState keeps the two apart.
    m_accepted.freeze = s.wetState == WetBulbState::Frozen;
    m_acceptedState = s.wetState;
    accept();
}

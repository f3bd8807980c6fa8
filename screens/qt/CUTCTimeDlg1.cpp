/*
 * Takes a year, month, day and hour in UTC, checking the first three as the officer leaves each
 * field and the whole set at OK. The constructor has UtcTimeOpened complete the incoming values
 * from the clock and shows the result. Focus losses pass through eventFilter, which picks
 * CheckYear, CheckMonth or CheckDay; a failed check goes through refuse(), which puts the officer
 * back in the field. m_cancelled and m_inRefusal are shared between these steps to keep checks
 * quiet while the screen closes or while the code itself moves the focus.
 */
#include "screens/qt/CUTCTimeDlg1.h"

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
#include "screens/UtcTimeRules.h"
#include "screens/qt/PickerWidgets.h"

namespace {
// The ids from kFrame to kHelp must stay consecutive, since SetTexts captions them as one block of
// eight. kNoteText is a text number, not a control: it supplies the wording of kNote.
enum Id {
    kFrame = 20000,
    kYearLabel = 20001,
    kMonthLabel = 20002,
    kDayLabel = 20003,
    kHourLabel = 20004,
    kCancel = 20005,
    kOk = 20006,
    kHelp = 20007,
    kYear = 1216,
    kMonth = 1217,
    kDay = 1218,
    kHour = 1219,
    kNote = 1760,
    kNoteText = 33231,
};

// Both ends are included and single digits get a leading zero, so Numbers(1, 12) gives "01" to
// "12".
QStringList Numbers(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n) out << QString("%1").arg(n, 2, 10, QChar('0'));
    return out;
}
}  // namespace

CUTCTimeDlg1::CUTCTimeDlg1(CDeruridaApp& app, const TimeValues& values, QWidget* parent)
    : QDialog(parent), m_app(app) {
    setObjectName("137");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    // m_accepted starts as the completed values, not the raw input, so values() already includes
    // the parts taken from the clock even if OK is never pressed.
    m_accepted = UtcTimeOpened(values, app.platform().clock.utcNow());
    m_year->setText(QString::fromStdString(m_accepted.year));
    m_month->setEditText(QString::fromStdString(m_accepted.month));
    m_day->setEditText(QString::fromStdString(m_accepted.day));
    m_hour->setEditText(QString::fromStdString(m_accepted.hour));
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

TimeValues CUTCTimeDlg1::values() const {
    return m_accepted;
}

QWidget* CUTCTimeDlg1::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CUTCTimeDlg1::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* frame = MakeControl<QGroupBox>(this, kFrame);
    auto* grid = new QGridLayout(frame);
    auto combo = [this, frame](int id, const QStringList& entries) {
        auto* box = MakeControl<QComboBox>(frame, id);
        box->setEditable(true);
        // Pressing Enter on a typed number must not add it to the list.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(entries);
        // Adding items to an empty combo box selects the first one; this clears it, so no "01"
        // shows that nobody chose.
        box->setCurrentIndex(-1);
        box->lineEdit()->setMaxLength(2);
        box->setMinimumWidth(70);
        // The filter sits on the combo box, not its inner line edit, because an editable QComboBox
        // is the focus proxy of that edit and receives the focus events itself.
        box->installEventFilter(this);
        return box;
    };
    m_year = MakeControl<QLineEdit>(frame, kYear);
    m_year->setMaxLength(4);
    m_year->setFixedWidth(m_year->fontMetrics().horizontalAdvance("00000") + 16);
    m_year->installEventFilter(this);
    m_month = combo(kMonth, Numbers(1, 12));
    m_day = combo(kDay, Numbers(1, 31));
    m_hour = combo(kHour, Numbers(0, 23));
    int column = 0;
    // Field and label alternate along row 0, so four pairs use columns 0 to 7 and column ends at
    // 8, the width the note then spans. The first entry must spell out its pair type, because the
    // bare braces after it give the compiler nothing to deduce from.
    for (auto [field, label] : {std::pair<QWidget*, int>{m_year, kYearLabel},
                                {m_month, kMonthLabel},
                                {m_day, kDayLabel},
                                {m_hour, kHourLabel}}) {
        grid->addWidget(field, 0, column++);
        grid->addWidget(MakeControl<QLabel>(frame, label), 0, column++);
    }
    auto* note = MakeControl<QLabel>(frame, kNote);
    note->setWordWrap(true);
    note->setMinimumWidth(380);
    grid->addWidget(note, 1, 0, 1, column);
    outer->addWidget(frame);

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-1");
    m_cancelButton = buttons.cancel;
    m_helpButton = buttons.help;
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

void CUTCTimeDlg1::SetTexts() {
    SetCaptionText(
        this,
        m_app.settings.Language == 1 ? msg::ObservationTimeTitleJapanese : msg::ObservationTimeTitleEnglish,
        m_app);
    // The captions have to be in place before the accessible names, which are copied from the
    // labels further down.
    ApplyCaptionBlock(this, kFrame, kHelp, 8, m_app);
    findChild<QLabel*>(QString::number(kNote))->setText(QString::fromStdString(m_app.LoadText(kNoteText)));
    auto label = [this](int id) { return findChild<QLabel*>(QString::number(id))->text(); };
    m_year->setAccessibleName(label(kYearLabel));
    m_month->setAccessibleName(label(kMonthLabel));
    m_day->setAccessibleName(label(kDayLabel));
    m_hour->setAccessibleName(label(kHourLabel));
}

// Texts are passed on exactly as typed, without trimming.
TimeValues CUTCTimeDlg1::current() const {
    return {m_year->text().toStdString(), m_month->currentText().toStdString(),
            m_day->currentText().toStdString(), m_hour->currentText().toStdString()};
}

// Handles the focus loss of the year, month and day in place of Qt's normal delivery. The hour box
// also has this filter installed but has no leave check; its text is judged only with the full set
// at OK.
bool CUTCTimeDlg1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == m_year || watched == m_month || watched == m_day)) {
        auto* focus = static_cast<QFocusEvent*>(event);
        // A press on Cancel leaves the screen: no field is worth a message
        // then. The year is not checked on the way to Help either; the month
        // and day are.
        const bool pressingOut = watched == m_year ? FocusTakenByPress(focus, {m_cancelButton, m_helpButton})
                                                   : FocusTakenByPress(focus, {m_cancelButton});
        // Whether to check is settled before the event is delivered. m_inRefusal matters when,
        // say, a bad month is left for the day: refuse() pulls the focus back to the month, the
        // day loses it in turn, and without the flag the half-entered day would be checked too.
        const bool check = !m_inRefusal && !m_cancelled && LeavesField(focus) && !pressingOut;
        QWidget* pressed = ButtonTakingFocus(focus);
        // The field handles its own focus loss first, so a message box opens only after that is
        // finished. Returning true below then stops Qt from delivering the same event a second
        // time.
        watched->event(event);
        bool accepted = true;
        if (check) {
            if (watched == m_year)
                accepted = CheckYear();
            else if (watched == m_month)
                accepted = CheckMonth();
            else
                accepted = CheckDay();
        }
        // The button was noted before the check, because a refusal moves the focus and the event's
        // moment has passed by then.
        if (!accepted) m_spentPress.Arm(pressed);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Shows the message, returns the focus to the field and selects its text, ready to be overtyped.
// The result is false in every case, so the checks can return it directly. The old value of
// m_inRefusal is put back rather than cleared, which keeps an outer refusal in force if calls
// nest.
bool CUTCTimeDlg1::refuse(QWidget* field, int message) {
    if (!m_cancelled) m_app.ShowErrorBox("", message);
    const bool was = std::exchange(m_inRefusal, true);
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* box = qobject_cast<QComboBox*>(field))
        box->lineEdit()->selectAll();
    m_inRefusal = was;
    return false;
}

// Message 0 means the text is acceptable and skips refuse(). CheckMonth and CheckDay follow the
// same pattern.
bool CUTCTimeDlg1::CheckYear() {
    const int message = UtcTimeLeaveMessage(UtcTimeField::Year, m_year->text().toStdString());
    return message == 0 || refuse(m_year, message);
}

bool CUTCTimeDlg1::CheckMonth() {
    const int message = UtcTimeLeaveMessage(UtcTimeField::Month, m_month->currentText().toStdString());
    return message == 0 || refuse(m_month, message);
}

bool CUTCTimeDlg1::CheckDay() {
    const int message = UtcTimeLeaveMessage(UtcTimeField::Day, m_day->currentText().toStdString());
    return message == 0 || refuse(m_day, message);
}

// Nothing lowers the flag again, so it holds for the rest of the object's life.
void CUTCTimeDlg1::reject() {
    // Set before the screen goes, so that no focus change on the way out
    // shows a message about a half-typed field.
    m_cancelled = true;
    QDialog::reject();
}

void CUTCTimeDlg1::OnOK() {
    const TimeValues v = current();
    if (const int message = UtcTimeOkMessage(v)) {
        m_app.ShowErrorBox("", message);
        // The day gets the focus whichever part the message is about.
        m_day->setFocus(Qt::OtherFocusReason);
        m_day->lineEdit()->selectAll();
        return;
    }
    // Reached only when the full set passed, so a refused OK leaves values() unchanged.
    m_accepted = v;
    accept();
}

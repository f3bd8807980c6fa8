/*
 * Reduces a barometer reading to sea level while the officer works and hands the result over only
 * on an accepted OK. Until then changes stay in two private copies: m_accepted holds the values to
 * return and m_card the barometer card. Edits, list picks and a renewed card lead to recompute,
 * while eventFilter has a reading list checked as the focus leaves it and CheckReadingBox passes a
 * wrong text to refuse. m_inRefusal keeps that check from starting again while a refusal is being
 * handled.
 */
#include "screens/qt/CSeaSurfacePressureDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/BarometerCard.h"
#include "app/CDeruridaApp.h"
#include "app/qt/CKataInputDlg.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "resources/MessageIds.h"
#include "screens/qt/PickerWidgets.h"

namespace {
enum Id {
    kReadingFrame = 8000,
    kReadingLabel = 8001,
    kTenthUnit = 8002,
    kSeaLevelLabel = 8003,
    kCorrectionLabel = 8004,
    kCheckFrame = 8005,
    kCheckDateLabel = 8006,
    kCheckPortLabel = 8007,
    kRenew = 8008,
    kTimeFrame = 8009,
    kUnderTen = 8010,
    kTenOrMore = 8011,
    kTimeLabel = 8012,
    kHourUnit = 8013,
    kMinuteUnit = 8014,
    kOk = 8015,
    kCancel = 8016,
    kHelp = 8017,
    kWhole = 1487,
    kTenth = 1488,
    kSeaLevel = 1501,
    kCorrection = 1502,
    kCheckDate = 1568,
    kCheckPort = 1494,
    kHour = 1497,
    kMinute = 1485,
};

QString Trimmed(const std::string& s) {
    return QString::fromStdString(s).trimmed();
}

// Trims, so a reading typed with blanks around it is checked, reduced and stored without them.
std::string Text(const QComboBox* box) {
    return box->currentText().trimmed().toStdString();
}

// Counts from zero and pads to two figures: a count of 24 gives "00" to "23", a count of 60 gives
// "00" to "59".
QStringList TwoFigures(int count) {
    QStringList entries;
    for (int i = 0; i < count; ++i) entries << QString("%1").arg(i, 2, 10, QChar('0'));
    return entries;
}

QComboBox* MakeTimeList(QWidget* parent, int id, int count, const std::string& value) {
    auto* box = MakeControl<QComboBox>(parent, id);
    box->addItems(TwoFigures(count));
    // Adding items to an empty list selects the first, which would read as hour or minute "00".
    // findText gives -1 for a value that is not listed, and index -1 leaves the list blank
    // instead.
    box->setCurrentIndex(box->findText(Trimmed(value)));
    return box;
}
}  // namespace

// A screen destroyed while shown is hidden by QDialog's own destructor, which
// moves the focus out of the reading lists: their handlers must not run on a
// screen whose own part is gone.
CSeaSurfacePressureDlg::~CSeaSurfacePressureDlg() {
    // The search goes down through the frames, so controls nested inside them are silenced too,
    // not just the direct children.
    for (QWidget* child : findChildren<QWidget*>()) child->blockSignals(true);
}

CSeaSurfacePressureDlg::CSeaSurfacePressureDlg(CDeruridaApp& app, const SeaLevelPressureValues& values,
                                               QWidget* parent)
    : QDialog(parent), m_app(app), m_accepted(values), m_card(app.fixedData) {
    setObjectName("189");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    std::string whole, tenth;
    // The stored reading is one text but the screen edits it in two lists; JoinReading puts the
    // parts together again in OnOK.
    SplitReading(values.barometer, whole, tenth);
    // buildLayout has already connected editTextChanged, so these two calls can start a recompute
    // while only one part is in. The recompute below settles the results once both parts are set.
    m_whole->setEditText(QString::fromStdString(whole));
    m_tenth->setEditText(QString::fromStdString(tenth));
    // The group knows the ids 0 and 1 only. For another value button() gives null and neither
    // choice is checked.
    if (QAbstractButton* choice = m_timeChoice->button(values.timeChoice)) choice->setChecked(true);
    showCard();
    recompute();
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

SeaLevelPressureValues CSeaSurfacePressureDlg::values() const {
    // Before an accepted OK this still returns the values the screen was opened with, whatever the
    // controls show.
    return m_accepted;
}

QWidget* CSeaSurfacePressureDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CSeaSurfacePressureDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);

    QStringList wholeEntries;
    // Both ends are included, so the list holds one entry more than the difference between the two
    // limits.
    for (int hpa = kLowestWholeHpa; hpa <= kHighestWholeHpa; ++hpa)
        wholeEntries << QString::fromStdString(WholeHpaEntry(hpa));
    auto* readingFrame = MakeControl<QGroupBox>(this, kReadingFrame);
    auto* reading = new QGridLayout(readingFrame);
    m_whole = MakeTypingList(readingFrame, kWhole, 4, wholeEntries, this, 80);
    m_tenth = MakeTypingList(readingFrame, kTenth, 1, TenthsEntries(), this, 50);
    m_whole->setMaxVisibleItems(15);
    reading->addWidget(MakeControl<QLabel>(readingFrame, kReadingLabel), 0, 0);
    auto* readingRow = new QHBoxLayout;
    readingRow->addWidget(m_whole);
    readingRow->addWidget(new QLabel("hPa", readingFrame));
    readingRow->addWidget(m_tenth);
    readingRow->addWidget(MakeControl<QLabel>(readingFrame, kTenthUnit));
    readingRow->addStretch(1);
    reading->addLayout(readingRow, 0, 1);
    // Result boxes are read-only and take no focus, so Tab passes them by and only recompute
    // changes what they show.
    auto resultBox = [readingFrame](int id) {
        auto* edit = MakeControl<QLineEdit>(readingFrame, id);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setMaximumWidth(90);
        edit->setAlignment(Qt::AlignRight);
        return edit;
    };
    m_seaLevel = resultBox(kSeaLevel);
    m_correction = resultBox(kCorrection);
    reading->addWidget(MakeControl<QLabel>(readingFrame, kSeaLevelLabel), 1, 0);
    auto* seaLevelRow = new QHBoxLayout;
    seaLevelRow->addWidget(m_seaLevel);
    seaLevelRow->addWidget(new QLabel("hPa", readingFrame));
    seaLevelRow->addStretch(1);
    reading->addLayout(seaLevelRow, 1, 1);
    reading->addWidget(MakeControl<QLabel>(readingFrame, kCorrectionLabel), 2, 0);
    auto* correctionRow = new QHBoxLayout;
    correctionRow->addWidget(m_correction);
    correctionRow->addWidget(new QLabel("hPa", readingFrame));
    correctionRow->addStretch(1);
    reading->addLayout(correctionRow, 2, 1);
    outer->addWidget(readingFrame);
    // A reading is reduced as soon as both parts are figures; the leave check
    // speaks only when the officer moves on.
    for (QComboBox* box : {m_whole, m_tenth}) {
        connect(box, &QComboBox::editTextChanged, this, [this] {
            if (AllFigures(Text(m_whole)) && AllFigures(Text(m_tenth))) recompute();
        });
        // activated comes from a choice made by the officer, not from setEditText, so filling the
        // lists in code never raises a refusal here.
        connect(box, &QComboBox::activated, this, [this, box] { CheckReadingBox(box); });
    }

    auto* checkFrame = MakeControl<QGroupBox>(this, kCheckFrame);
    auto* check = new QGridLayout(checkFrame);
    m_checkDate = MakeControl<QLabel>(checkFrame, kCheckDate);
    m_checkPort = MakeControl<QLabel>(checkFrame, kCheckPort);
    check->addWidget(MakeControl<QLabel>(checkFrame, kCheckDateLabel), 0, 0);
    check->addWidget(m_checkDate, 0, 1);
    check->addWidget(MakeControl<QLabel>(checkFrame, kCheckPortLabel), 1, 0);
    check->addWidget(m_checkPort, 1, 1);
    check->setColumnStretch(1, 1);
    auto* renew = MakeControl<QPushButton>(checkFrame, kRenew);
    // Push buttons in a dialog are auto-default in Qt, so without this Enter could open the card
    // screen instead of pressing OK.
    renew->setAutoDefault(false);
    check->addWidget(renew, 0, 2, 2, 1);
    outer->addWidget(checkFrame);
    connect(renew, &QPushButton::clicked, this, [this] { OnRenewCard(); });

    auto* timeFrame = MakeControl<QGroupBox>(this, kTimeFrame);
    auto* time = new QVBoxLayout(timeFrame);
    m_timeChoice = new QButtonGroup(this);
    for (int choice : {0, 1}) {
        // The two radio ids must stay consecutive: choice 1 is control 8009 + 1 = 8010. The choice
        // is also the group id, and that number is what ends up in timeChoice.
        auto* radio = MakeControl<QRadioButton>(timeFrame, kUnderTen + choice);
        m_timeChoice->addButton(radio, choice);
        time->addWidget(radio);
    }
    auto* timeRow = new QHBoxLayout;
    // Reads m_accepted, so the constructor has to initialise that member before it calls
    // buildLayout.
    m_hour = MakeTimeList(timeFrame, kHour, 24, m_accepted.actualHour);
    m_minute = MakeTimeList(timeFrame, kMinute, 60, m_accepted.actualMinute);
    timeRow->addWidget(MakeControl<QLabel>(timeFrame, kTimeLabel));
    timeRow->addWidget(m_hour);
    timeRow->addWidget(MakeControl<QLabel>(timeFrame, kHourUnit));
    timeRow->addWidget(m_minute);
    timeRow->addWidget(MakeControl<QLabel>(timeFrame, kMinuteUnit));
    timeRow->addStretch(1);
    time->addLayout(timeRow);
    outer->addWidget(timeFrame);

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-4");
    // Kept for eventFilter, which must recognise a press on Cancel or Help to let the officer out
    // of a wrong reading.
    m_cancelButton = buttons.cancel;
    m_helpButton = buttons.help;
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

void CSeaSurfacePressureDlg::SetTexts() {
    SetCaptionText(
        this,
        m_app.settings.Language == 1 ? msg::SeaLevelPressureTitleJapanese : msg::SeaLevelPressureTitleEnglish,
        m_app);
    ApplyCaptionBlock(this, kReadingFrame, kHelp, 18, m_app);
    // The two value labels show the card, not a caption.
    showCard();
    // The accessible names below are put together from label captions, so they have to follow
    // ApplyCaptionBlock and be rebuilt at each language change.
    auto* readingLabel = findChild<QLabel*>(QString::number(kReadingLabel));
    m_whole->setAccessibleName(readingLabel->text() + " hPa");
    m_tenth->setAccessibleName(readingLabel->text() + " " +
                               findChild<QLabel*>(QString::number(kTenthUnit))->text());
    m_seaLevel->setAccessibleName(findChild<QLabel*>(QString::number(kSeaLevelLabel))->text());
    m_correction->setAccessibleName(findChild<QLabel*>(QString::number(kCorrectionLabel))->text().trimmed());
    m_hour->setAccessibleName(findChild<QLabel*>(QString::number(kHourUnit))->text());
    m_minute->setAccessibleName(findChild<QLabel*>(QString::number(kMinuteUnit))->text());
}

void CSeaSurfacePressureDlg::showCard() {
    m_checkDate->setText(Trimmed(m_card.CheckDate));
    m_checkPort->setText(Trimmed(m_card.CheckPort));
}

void CSeaSurfacePressureDlg::recompute() {
    // The reduction depends on the card, the air temperature passed in at opening and both parts
    // of the reading. A change to the card or to either part therefore needs a new call, while the
    // air temperature stays fixed for the life of the screen.
    const SeaLevelShown shown =
        ReduceReading(m_card, m_accepted.airTemperature, Text(m_whole), Text(m_tenth));
    m_correction->setText(QString::fromStdString(shown.correction));
    // An empty sea-level result leaves the earlier figure standing, whereas the correction is
    // overwritten each time.
    if (!shown.seaLevel.empty()) m_seaLevel->setText(QString::fromStdString(shown.seaLevel));
}

bool CSeaSurfacePressureDlg::CheckReadingBox(QComboBox* box) {
    const std::string text = Text(box);
    // An empty list is no error: the officer may leave it blank, and the results shown stay as
    // they are.
    if (text.empty()) return true;
    if (!AllFigures(text)) {
        // The box decides both where the focus returns and which message appears, so "10a" in the
        // whole list and "x" in the tenths list are answered differently.
        refuse(box == m_whole ? PressureFocus::Whole : PressureFocus::Tenth,
               box == m_whole ? msg::PressureReadingOutOfRange : msg::InvalidValue);
        return false;
    }
    recompute();
    return true;
}

bool CSeaSurfacePressureDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(watched);
    // Only the two reading lists are checked on leaving; the hour and minute lists offer fixed
    // entries and wait for OK.
    if (event->type() == QEvent::FocusOut && box && (box == m_whole || box == m_tenth)) {
        auto* focus = static_cast<QFocusEvent*>(event);
        // Cancel and Help still work while a list holds a wrong text.
        const bool check =
            !m_inRefusal && LeavesField(focus) && !FocusTakenByPress(focus, {m_cancelButton, m_helpButton});
        // Asked before the list handles the event and before a message can move the focus again,
        // while the press that caused the change can still be found.
        QWidget* pressed = ButtonTakingFocus(focus);
        // The list gets its event by hand first, so it has finished losing the focus before a
        // refusal gives it back. Returning true below keeps Qt from delivering the same event
        // twice.
        watched->event(event);
        // The button pressed to leave the list is remembered only when the text was refused; after
        // an accepted text the press goes on as usual.
        if (check && !CheckReadingBox(box)) m_spentPress.Arm(pressed);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CSeaSurfacePressureDlg::refuse(PressureFocus focus, int id) {
    QComboBox* box = focus == PressureFocus::Whole    ? m_whole
                     : focus == PressureFocus::Tenth  ? m_tenth
                     : focus == PressureFocus::Hour   ? m_hour
                     : focus == PressureFocus::Minute ? m_minute
                                                      : nullptr;
    // The reading lists can be edited, and RefuseInBox handles them with m_inRefusal passed in so
    // that eventFilter stays quiet meanwhile. Hour and minute cannot be edited and take the plain
    // message below, then the focus. A focus value that names no box gives the message alone.
    if (box && box->isEditable()) {
        RefuseInBox(m_app, box, id, m_inRefusal);
        return;
    }
    m_app.ShowErrorBox("", id);
    if (box) box->setFocus(Qt::OtherFocusReason);
}

void CSeaSurfacePressureDlg::OnRenewCard() {
    // The card screen starts from m_card and not from the ship's data, so a second renewal builds
    // on the first.
    CKataInputDlg input(m_app, CardFromFixedData(m_card), this);
    if (input.exec() != QDialog::Accepted) return;
    // The renewed card is this screen's until OK closes it; Cancel forgets it.
    CardToFixedData(input.Card(), m_card);
    showCard();
    // The correction comes from the card, so an unchanged reading can still give a new sea-level
    // pressure.
    recompute();
}

SeaLevelScreen CSeaSurfacePressureDlg::current() const {
    SeaLevelScreen s;
    s.whole = Text(m_whole);
    s.tenth = Text(m_tenth);
    // checkedId gives -1 when neither choice is checked; CheckSeaLevelOk then receives that
    // number.
    s.timeChoice = m_timeChoice->checkedId();
    s.hour = Text(m_hour);
    s.minute = Text(m_minute);
    return s;
}

void CSeaSurfacePressureDlg::OnOK() {
    SeaLevelScreen s = current();
    const SeaLevelOk ok = CheckSeaLevelOk(s, m_card, m_accepted.airTemperature);
    // The check works on s and may change the tenths. The list is brought in line and the results
    // worked out again even when OK is then refused, so screen and stored reading agree.
    if (s.tenth != Text(m_tenth)) {
        m_tenth->setEditText(QString::fromStdString(s.tenth));
        recompute();
    }
    if (!ok.close) {
        // A result that neither closes nor carries an error keeps the screen open without a
        // message.
        if (ok.error) refuse(ok.focus, ok.error);
        return;
    }
    // Only the OK that closes the screen takes the card into the ship's
    // data: a refused OK followed by Cancel leaves the card as it was.
    CardToFixedData(CardFromFixedData(m_card), m_app.fixedData);
    // Must follow the copy above, or the file would be written with the old card.
    m_app.WriteFixedData();
    // Filled before accept(), because the caller reads values() once the dialog has closed. The
    // air temperature in m_accepted is left as it came.
    m_accepted.barometer = JoinReading(s.whole, s.tenth);
    m_accepted.timeChoice = s.timeChoice;
    m_accepted.actualHour = s.hour;
    m_accepted.actualMinute = s.minute;
    accept();
}

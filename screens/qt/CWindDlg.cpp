/*
 * Records the period and height of wind waves, and shows a sea picture and reference height to
 * match. Tick boxes stand for the special cases: their toggled handlers write the code into the
 * lists ("00", "//", "99" or nothing) and lock them, so the list texts are what OK finally reads.
 * Typed text is checked when a list loses the focus and again at OK, where the pair is also judged
 * together. Every change of picture goes through showClass. m_inRefusal and m_cancelled hold the
 * leave checks back while the code moves the focus or Cancel is being pressed.
 */
#include "screens/qt/CWindDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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
#include "screens/qt/PickerWidgets.h"
#include "screens/qt/WindPictures.h"

namespace {
// The ids from kObservationFrame to kHelp form one unbroken run of 14, which SetTexts relies on.
// The lists, the reference field and the picture are numbered outside it.
enum Id {
    kObservationFrame = 9000,
    kCalm = 9001,
    kNotObserved = 9002,
    kWaveFrame = 9003,
    kPeriodCaption = 9004,
    kHeightCaption = 9005,
    kPeriodUnknown = 9006,
    kConfused = 9007,
    kHeightUnknown = 9008,
    kReferenceFrame = 9009,
    kReferenceCaption = 9010,
    kOk = 9011,
    kCancel = 9012,
    kHelp = 9013,
    kPeriod = 1637,
    kHeight = 1634,
    kReference = 1638,
    kPicture = 1743,
};

QStringList entries(const std::vector<std::string>& list) {
    QStringList out;
    for (const std::string& e : list) out << QString::fromStdString(e);
    return out;
}

std::string text(const QComboBox* box) {
    return box->currentText().trimmed().toStdString();
}

// A box set by the screen, not the officer: its own reaction held.
void setQuietly(QCheckBox* box, bool on) {
    // With signals blocked the toggled handler does not run, so the caller must itself bring
    // texts, enabling and picture into line. The earlier blocking state is put back, not simply
    // switched off.
    const bool was = box->blockSignals(true);
    box->setChecked(on);
    box->blockSignals(was);
}
}  // namespace

CWindDlg::CWindDlg(CDeruridaApp& app, const WindWaveValues& values, QWidget* parent)
    : QDialog(parent), m_app(app), m_accepted(values) {
    setObjectName("196");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    SetTexts();
    const QString period = QString::fromStdString(values.period).trimmed();
    const QString height = QString::fromStdString(values.height).trimmed();
    showClass(OpeningSeaState(values.ff, values.height));
    // Picture and texts are set before the ticks below, whose handlers overwrite them. A height of
    // "//" thus first shows as text, then its tick locks the list and clears the picture.
    m_period->setEditText(period);
    m_height->setEditText(height);
    // The boxes follow the values handed over.
    if (period == "//") m_periodUnknown->setChecked(true);
    // setChecked emits toggled but not clicked, so opening with "99" does not force the height to
    // unknown; the height handed over stands.
    if (period == "99") m_confused->setChecked(true);
    if (height == "//") m_heightUnknown->setChecked(true);
    // Needs both values: a period of "00" with any other height leaves the tick off.
    if (period == "00" && height == "00") m_calm->setChecked(true);
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

QWidget* CWindDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CWindDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* observation = MakeControl<QGroupBox>(this, kObservationFrame);
    auto* observationRow = new QHBoxLayout(observation);
    m_calm = MakeControl<QCheckBox>(observation, kCalm);
    m_notObserved = MakeControl<QCheckBox>(observation, kNotObserved);
    observationRow->addWidget(m_calm);
    observationRow->addSpacing(16);
    observationRow->addWidget(m_notObserved);
    observationRow->addStretch();
    outer->addWidget(observation);

    auto* middle = new QHBoxLayout;
    auto* wave = MakeControl<QGroupBox>(this, kWaveFrame);
    auto* grid = new QGridLayout(wave);
    m_period = MakeTypingList(wave, kPeriod, 3, entries(WindWavePeriodEntries()), this, 90);
    m_height = MakeTypingList(wave, kHeight, 7, entries(WindWaveHeightEntries()), this, 90);
    m_period->setMaxVisibleItems(14);
    m_height->setMaxVisibleItems(14);
    grid->addWidget(MakeControl<QLabel>(wave, kPeriodCaption), 0, 0);
    grid->addWidget(m_period, 0, 1);
    m_periodUnknown = MakeControl<QCheckBox>(wave, kPeriodUnknown);
    m_confused = MakeControl<QCheckBox>(wave, kConfused);
    grid->addWidget(m_periodUnknown, 1, 0, 1, 2);
    grid->addWidget(m_confused, 2, 0, 1, 2);
    grid->addItem(new QSpacerItem(1, 10), 3, 0);
    grid->addWidget(MakeControl<QLabel>(wave, kHeightCaption), 4, 0);
    grid->addWidget(m_height, 4, 1);
    m_heightUnknown = MakeControl<QCheckBox>(wave, kHeightUnknown);
    grid->addWidget(m_heightUnknown, 5, 0, 1, 2);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(2, 1);
    middle->addWidget(wave, 1);

    auto* reference = MakeControl<QGroupBox>(this, kReferenceFrame);
    auto* referenceBox = new QVBoxLayout(reference);
    m_picture = MakeControl<SeaStatePicture>(reference, kPicture);
    referenceBox->addWidget(m_picture, 0, Qt::AlignHCenter);
    auto* referenceRow = new QHBoxLayout;
    referenceRow->addWidget(MakeControl<QLabel>(reference, kReferenceCaption));
    m_reference = MakeControl<QLineEdit>(reference, kReference);
    m_reference->setReadOnly(true);
    m_reference->setFixedWidth(m_reference->fontMetrics().horizontalAdvance("00000") + 14);
    m_reference->setAlignment(Qt::AlignRight);
    referenceRow->addWidget(m_reference);
    referenceRow->addWidget(new QLabel(QStringLiteral("m"), reference));
    referenceRow->addStretch();
    referenceBox->addLayout(referenceRow);
    middle->addWidget(reference);
    outer->addLayout(middle, 1);

    // "No wind wave": a calm sea, period and height 00, nothing else to say.
    connect(m_calm, &QCheckBox::toggled, this, [this](bool on) {
        // "No wind wave" and "not observed" exclude each other. The other box's handler is
        // skipped, and the lines below set everything it would have touched.
        if (on) setQuietly(m_notObserved, false);
        for (QCheckBox* b : {m_periodUnknown, m_confused, m_heightUnknown}) {
            if (on) setQuietly(b, false);
            b->setEnabled(!on);
        }
        // Unticking blanks both lists; the values from before the tick are not brought back.
        m_period->setEditText(on ? "00" : "");
        m_height->setEditText(on ? "00" : "");
        m_period->setEnabled(!on);
        m_height->setEnabled(!on);
        // A class id of -1 stands for no class and empties the reference field.
        showClass(on ? SeaStateOfWind(0) : SeaStateClass{-1, -1, ""});
    });
    // "Not observed": no wind-wave values at all.
    connect(m_notObserved, &QCheckBox::toggled, this, [this](bool on) {
        if (on) setQuietly(m_calm, false);
        for (QCheckBox* b : {m_periodUnknown, m_confused, m_heightUnknown}) {
            if (on) setQuietly(b, false);
            b->setEnabled(!on);
        }
        // Blank in both directions, unlike the calm box: ticked, the lists are locked empty;
        // unticked, they are empty and open for typing.
        m_period->setEditText("");
        m_height->setEditText("");
        m_period->setEnabled(!on);
        m_height->setEnabled(!on);
        showClass({-1, -1, ""});
    });
    // Wires one of the two period ticks, which exclude each other. Ticking "confused" while
    // "unknown" is on quietly drops the latter, writes "99" and locks the list. The code pointer
    // may be kept by the handler because both callers pass string literals.
    auto periodBox = [this](QCheckBox* box, QCheckBox* other, const char* code) {
        connect(box, &QCheckBox::toggled, this, [this, other, code](bool on) {
            if (on) setQuietly(other, false);
            m_period->setEditText(on ? code : "");
            m_period->setEnabled(!on);
        });
    };
    periodBox(m_periodUnknown, m_confused, "//");
    periodBox(m_confused, m_periodUnknown, "99");
    // A confused sea has no height to give: the officer who says so sees the
    // height go unknown, as the form will report it.
    connect(m_confused, &QCheckBox::clicked, this, [this](bool on) {
        // Works one way only: unticking "confused" frees the period but leaves the height unknown
        // until its own box is unticked. The normal setChecked is needed here, so that the height
        // handler writes "//" and locks the list.
        if (on) m_heightUnknown->setChecked(true);
    });
    connect(m_heightUnknown, &QCheckBox::toggled, this, [this](bool on) {
        m_height->setEditText(on ? "//" : "");
        m_height->setEnabled(!on);
        // The picture is cleared on unticking too, since the list is then empty and has no height
        // to show.
        showClass({-1, -1, ""});
    });
    // A height chosen from the list shows its sea at once.
    connect(m_height, &QComboBox::activated, this,
            [this] { showClass(SeaStateOfHeight(m_height->currentText().toStdString())); });

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-10");
    m_cancelButton = buttons.cancel;
    m_helpButton = buttons.help;
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });
    // Raised at the press, ahead of the click. The focus loss that the press itself causes is
    // dealt with separately in eventFilter.
    connect(buttons.cancel, &QPushButton::pressed, this, [this] { m_cancelled = true; });
}

void CWindDlg::SetTexts() {
    SetCaptionText(
        this, m_app.settings.Language == 1 ? msg::WindWaveTitleJapanese : msg::WindWaveTitleEnglish, m_app);
    // Captions first: the accessible names below are copied from the labels this fills.
    ApplyCaptionBlock(this, kObservationFrame, kHelp, 14, m_app);
    m_period->setAccessibleName(findChild<QLabel*>(QString::number(kPeriodCaption))->text());
    m_height->setAccessibleName(findChild<QLabel*>(QString::number(kHeightCaption))->text());
    m_reference->setAccessibleName(findChild<QLabel*>(QString::number(kReferenceCaption))->text());
}

// The one place where m_class, the picture and the reference text are set, which keeps the three
// in step.
void CWindDlg::showClass(const SeaStateClass& c) {
    m_class = c.id;
    m_picture->SetBeaufort(c.beaufort);
    m_reference->setText(c.id < 0 ? QString() : QString::fromUtf8(c.reference).trimmed());
}

bool CWindDlg::refuse(QComboBox* box, int id) {
    return RefuseInBox(m_app, box, id, m_inRefusal);
}

// Used when the officer has already answered a range question by going back, so there is no
// further message, only the focus and the selection. It returns false so that a check can pass it
// on as its own result.
bool CWindDlg::backTo(QComboBox* box) {
    const bool was = std::exchange(m_inRefusal, true);
    box->setFocus(Qt::OtherFocusReason);
    box->lineEdit()->selectAll();
    m_inRefusal = was;
    return false;
}

bool CWindDlg::CheckHeight() {
    const std::string t = text(m_height);
    // The code for an unknown height is accepted before the text rule and the range question are
    // reached.
    if (t == "//") {
        showClass({-1, -1, ""});
        return true;
    }
    if (const int error = CheckWindWaveHeightText(t)) return refuse(m_height, error);
    // The same questions as the form's field asks: 17.5 m and more, 25 m.
    if (WindWaveNeedsRangeCheck(t) && m_app.CheckWaveHeightRange(t, 1) == 0) return backTo(m_height);
    // An empty height that passed leaves the picture as it was.
    if (!t.empty()) showClass(SeaStateOfHeight(t));
    return true;
}

// There is no shortcut for codes here: "//" and "99" go through the text rule like any typed
// period. The picture depends on the height alone and is not touched.
bool CWindDlg::CheckPeriod() {
    const std::string t = text(m_period);
    if (const int error = CheckWindWavePeriodText(t)) return refuse(m_period, error);
    if (WindWaveNeedsRangeCheck(t) && m_app.CheckWavePeriodRange(20, 30, t) == 0) return backTo(m_period);
    return true;
}

bool CWindDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(watched);
    if (event->type() == QEvent::FocusOut && box && (box == m_period || box == m_height)) {
        auto* focus = static_cast<QFocusEvent*>(event);
        // Read before the event is delivered and before a check can move the focus. It also serves
        // to spot OK: checking on the way there as well would put the same range question to the
        // officer twice.
        QWidget* pressed = ButtonTakingFocus(focus);
        // Not on the way to Cancel or Help, nor to OK, which checks both itself.
        const bool check = !m_inRefusal && !m_cancelled && LeavesField(focus) &&
                           !FocusTakenByPress(focus, {m_cancelButton, m_helpButton}) &&
                           pressed != control(kOk);
        // The list finishes its own focus handling before a message can open. As the event has now
        // been delivered, the filter returns true to prevent a second delivery.
        watched->event(event);
        if (check && !(box == m_height ? CheckHeight() : CheckPeriod())) m_spentPress.Arm(pressed);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CWindDlg::OnOK() {
    // Height comes first, and a failure stops there, so one faulty list at a time is reported. The
    // pair rule below sees only texts that passed on their own.
    if (!CheckHeight() || !CheckPeriod()) return;
    if (const int error = CheckWindWavePairAtOk(text(m_period), text(m_height))) {
        refuse(m_height, error);
        return;
    }
    // The ticks need no separate handling, because their codes are already in the lists: calm
    // stores "00" and "00", "not observed" two empty strings.
    m_accepted.period = text(m_period);
    m_accepted.height = text(m_height);
    accept();
}

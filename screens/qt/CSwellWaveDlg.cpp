/*
 * Collects the direction, period and height of up to two swells and keeps lists, tick boxes,
 * direction rose and wave length in step. m_mode says how many swells there are, and refresh works
 * out from it, the tick boxes and the second direction which controls are open. List texts and
 * ticks are written through put and tick, which block signals, so the handlers answer the officer
 * and not each other. m_directionFocus and m_periodFocus remember which swell the rose and a typed
 * wave length act on. CheckBox tests a field when it is left and again on OK, and OnOK cuts the
 * result down to what the mode allows.
 */
#include "screens/qt/CSwellWaveDlg.h"

#include <QApplication>
#include <QButtonGroup>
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
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <utility>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "resources/MessageIds.h"
#include "screens/qt/CWaveDirStatic.h"
#include "screens/qt/PickerWidgets.h"
#include "screens/qt/SwellPictures.h"

namespace {
enum Id {
    kDialog = 131,
    kModeFrame = 11300,
    kFirstMode = 11301,  // to 11304, in the order of SwellMode
    kSwell1Frame = 11305,
    kDirection1Label = 11306,
    kPeriod1Label = 11307,
    kHeight1Label = 11308,
    kDirectionUnknown = 11309,
    kPeriod1Unknown = 11310,
    kHeight1Unknown = 11311,
    kSwell2Frame = 11312,
    kDirection2Label = 11313,
    kPeriod2Label = 11314,
    kHeight2Label = 11315,
    kRoseFrame = 11316,
    kPeriod2Unknown = 11317,
    kHeight2Unknown = 11318,
    kWaveLengthFrame = 11319,
    kWaveLengthLabel = 11320,
    kOk = 11321,
    kCancel = 11322,
    kHelp = 11323,
    // Equal to the number of ids from kModeFrame to kHelp, 11300 to 11323; a control added to that
    // block changes the span.
    kEnglishOffset = 24,
    kTitleJapanese = msg::SwellTitleJapanese,
    kTitleEnglish = msg::SwellTitleEnglish,
    kDirection1 = 1167,
    kPeriod1 = 1168,
    kHeight1 = 1169,
    kDirection2 = 1174,
    kPeriod2 = 1123,
    kHeight2 = 1124,
    kWaveLength = 1745,
};

QStringList directions(bool first) {
    QStringList list;
    // Directions are two-figure texts, "01" to "36", because CheckBox, showRose and the special
    // codes compare them in that form.
    for (int d = 1; d <= 36; ++d) list << QString("%1").arg(d, 2, 10, QChar('0'));
    // Only the first swell can be confused, so the second list does not offer "99".
    if (first) list << "99";
    list << "//"
         << "00";
    return list;
}

QStringList periods() {
    QStringList list;
    // Longer periods are not listed but can be typed; CheckBox then asks about them or refuses
    // them.
    for (int p = 1; p <= 25; ++p) list << QString("%1").arg(p, 2, 10, QChar('0'));
    list << "//";
    return list;
}

QStringList heights() {
    QStringList list{QString::fromLatin1(kLowestHeightEntry)};
    // Counts in half metres to keep the steps exact: 1 gives "0.5", 2 gives "1.0" and 29 gives
    // "14.5".
    for (int halves = 1; halves <= 29; ++halves) list << QString::number(halves / 2.0, 'f', 1);
    list << "//";
    return list;
}

QString qs(const std::string& s) {
    return QString::fromStdString(s).trimmed();
}

// A list's text, set without telling the screen the officer chose it.
void put(QComboBox* box, const QString& text) {
    // Since editTextChanged stays silent, a caller that changes a direction or a mode has to call
    // refresh itself, and showRose where the rose is affected.
    const QSignalBlocker hold(box);
    const int entry = box->findText(text);
    // A listed text is selected as an entry. Any other, such as a period of "26", is kept as free
    // text with no entry selected, and an empty text blanks the list.
    if (entry >= 0 && !text.isEmpty())
        box->setCurrentIndex(entry);
    else {
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
}

void tick(QCheckBox* box, bool on) {
    const QSignalBlocker hold(box);
    box->setChecked(on);
}
}  // namespace

CSwellWaveDlg::CSwellWaveDlg(CDeruridaApp& app, const SwellValues& values, QWidget* parent)
    : QDialog(parent), m_app(app), m_accepted(values) {
    setObjectName(QString::number(kDialog));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();

    const SwellTexts in{qs(values.direction1).toStdString(), qs(values.period1).toStdString(),
                        qs(values.height1).toStdString(),    qs(values.direction2).toStdString(),
                        qs(values.period2).toStdString(),    qs(values.height2).toStdString()};
    put(m_direction[0], QString::fromStdString(in.direction1));
    put(m_period[0], QString::fromStdString(in.period1));
    // Heights change form at the edges of the screen: HeightShown on the way in, HeightReturned in
    // OnOK on the way out.
    put(m_height[0], QString::fromStdString(HeightShown(in.height1)));
    put(m_direction[1], QString::fromStdString(in.direction2));
    put(m_period[1], QString::fromStdString(in.period2));
    put(m_height[1], QString::fromStdString(HeightShown(in.height2)));
    m_mode = ModeForValues(in);
    // setChecked does not raise idClicked, so setMode, which would wipe the texts just put in,
    // does not run.
    m_modes[static_cast<int>(m_mode)]->setChecked(true);
    for (int s = 0; s < 2; ++s) {
        // The ticks are derived from the lists, so the texts must already be in. "//" in a list
        // and a tick beside it say the same thing.
        tick(m_periodUnknown[s], text(m_period[s]) == "//");
        tick(m_heightUnknown[s], text(m_height[s]) == "//");
    }
    // Runs after the mode is set because it overrides it: a confused first swell turns the mode to
    // One and the second direction to "//".
    if (in.direction1 == "99") directionUnknown(true);
    refresh();
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

QWidget* CSwellWaveDlg::control(int id) const {
    // findChild searches below the dialog only, so the dialog's own number needs this case.
    if (id == kDialog) return const_cast<CSwellWaveDlg*>(this);
    return findChild<QWidget*>(QString::number(id));
}

QString CSwellWaveDlg::text(const QComboBox* box) {
    return box->currentText().trimmed();
}

void CSwellWaveDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);

    auto* modeFrame = MakeControl<QGroupBox>(this, kModeFrame);
    auto* modeGrid = new QGridLayout(modeFrame);
    auto* modeGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        m_modes[i] = MakeControl<QRadioButton>(modeFrame, kFirstMode + i);
        modeGroup->addButton(m_modes[i], i);
        // Two columns filled row by row: button 2 goes to row 1, column 0.
        modeGrid->addWidget(m_modes[i], i / 2, i % 2);
    }
    outer->addWidget(modeFrame);
    // idClicked comes from the officer's click alone. setMode checks the button itself, which
    // therefore does not call it a second time.
    connect(modeGroup, &QButtonGroup::idClicked, this,
            [this](int id) { setMode(static_cast<SwellMode>(id)); });

    auto* middle = new QHBoxLayout;
    auto* swells = new QVBoxLayout;
    // The three columns are direction, period and height. An unknown id of 0 marks the second
    // swell's direction, which has no tick box.
    struct Frame {
        int frame, labels[3], boxes[3], unknown[3];
    };
    const Frame frames[2] = {
        {kSwell1Frame,
         {kDirection1Label, kPeriod1Label, kHeight1Label},
         {kDirection1, kPeriod1, kHeight1},
         {kDirectionUnknown, kPeriod1Unknown, kHeight1Unknown}},
        {kSwell2Frame,
         {kDirection2Label, kPeriod2Label, kHeight2Label},
         {kDirection2, kPeriod2, kHeight2},
         {0, kPeriod2Unknown, kHeight2Unknown}},
    };
    for (int s = 0; s < 2; ++s) {
        const Frame& f = frames[s];
        auto* frame = MakeControl<QGroupBox>(this, f.frame);
        auto* grid = new QGridLayout(frame);
        for (int c = 0; c < 3; ++c) grid->addWidget(MakeControl<QLabel>(frame, f.labels[c]), 0, c);
        m_direction[s] = MakeTypingList(frame, f.boxes[0], 2, directions(s == 0), this);
        m_period[s] = MakeTypingList(frame, f.boxes[1], 2, periods(), this);
        m_height[s] = MakeTypingList(frame, f.boxes[2], 6, heights(), this, 90);
        grid->addWidget(m_direction[s], 1, 0);
        grid->addWidget(m_period[s], 1, 1);
        grid->addWidget(m_height[s], 1, 2);
        if (s == 0) {
            m_directionUnknown = MakeControl<QCheckBox>(frame, f.unknown[0]);
            grid->addWidget(m_directionUnknown, 2, 0);
        }
        m_periodUnknown[s] = MakeControl<QCheckBox>(frame, f.unknown[1]);
        m_heightUnknown[s] = MakeControl<QCheckBox>(frame, f.unknown[2]);
        grid->addWidget(m_periodUnknown[s], 2, 1);
        grid->addWidget(m_heightUnknown[s], 2, 2);
        swells->addWidget(frame);

        // s counts from 0 but the handlers take the swell as 1 or 2, the same numbering as
        // m_directionFocus and m_periodFocus.
        connect(m_direction[s], &QComboBox::activated, this, [this, s] { directionChosen(s + 1); });
        // Typing has to refresh at each change, because "00" in the second list closes its period
        // and height, and any other text opens them again.
        connect(m_direction[s], &QComboBox::editTextChanged, this, [this] {
            refresh();
            showRose();
        });
        connect(m_period[s], &QComboBox::activated, this, [this, s] { periodChosen(s + 1); });
        // An unknown period or height is "//" in its list, which is then
        // closed; clearing the box opens the list again, empty.
        connect(m_periodUnknown[s], &QCheckBox::clicked, this, [this, s](bool on) {
            put(m_period[s], on ? "//" : QString());
            refresh();
        });
        connect(m_heightUnknown[s], &QCheckBox::clicked, this, [this, s](bool on) {
            put(m_height[s], on ? "//" : QString());
            refresh();
        });
    }
    connect(m_directionUnknown, &QCheckBox::clicked, this, [this](bool on) { directionUnknown(on); });
    middle->addLayout(swells);

    auto* roseFrame = MakeControl<QGroupBox>(this, kRoseFrame);
    auto* roseBox = new QVBoxLayout(roseFrame);
    m_rose = new CWaveDirStatic(roseFrame);
    roseBox->addWidget(m_rose, 0, Qt::AlignCenter);
    middle->addWidget(roseFrame);
    connect(m_rose, &CWaveDirStatic::directionClicked, this, [this](int d) { roseClicked(d); });
    outer->addLayout(middle);

    auto* lengthFrame = MakeControl<QGroupBox>(this, kWaveLengthFrame);
    auto* lengthRow = new QHBoxLayout(lengthFrame);
    auto* lengthBox = new QVBoxLayout;
    lengthBox->addWidget(MakeControl<QLabel>(lengthFrame, kWaveLengthLabel));
    m_waveLength = MakeControl<QLineEdit>(lengthFrame, kWaveLength);
    m_waveLength->setMaxLength(5);
    m_waveLength->setMaximumWidth(90);
    // A plain edit line, not one of the typing lists, so the filter that checks it on leaving is
    // installed here.
    m_waveLength->installEventFilter(this);
    lengthBox->addWidget(m_waveLength);
    lengthBox->addStretch(1);
    lengthRow->addLayout(lengthBox);
    lengthRow->addWidget(new WaveLengthPicture(m_app, lengthFrame));
    lengthRow->addStretch(1);
    outer->addWidget(lengthFrame);
    // Only the officer's own typing works a period out: the length written
    // for a chosen period (setText) does not come back as a period, and the
    // period put in its list for a typed length (setCurrentIndex) writes no
    // length over what he is typing.
    connect(m_waveLength, &QLineEdit::textEdited, this, [this](const QString& t) { waveLengthTyped(t); });

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-11");
    m_okButton = buttons.ok;
    m_cancelButton = buttons.cancel;
    m_helpButton = buttons.help;
    // While Cancel is held down the leave check is off, so a wrong text does not stop the officer
    // from closing the screen. Letting go turns it on again.
    connect(m_cancelButton, &QPushButton::pressed, this, [this] { m_leaving = true; });
    connect(m_cancelButton, &QPushButton::released, this, [this] { m_leaving = false; });
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

void CSwellWaveDlg::SetTexts() {
    SetCaptionText(this, m_app.settings.Language == 1 ? kTitleJapanese : kTitleEnglish, m_app);
    ApplyCaptionBlock(this, kModeFrame, kHelp, kEnglishOffset, m_app);
    // Joins frame title and column label, as both swells have the same three columns and the label
    // alone would not tell them apart.
    auto name = [this](QWidget* box, int frame, int label) {
        box->setAccessibleName(findChild<QGroupBox*>(QString::number(frame))->title() + " " +
                               findChild<QLabel*>(QString::number(label))->text());
    };
    name(m_direction[0], kSwell1Frame, kDirection1Label);
    name(m_period[0], kSwell1Frame, kPeriod1Label);
    name(m_height[0], kSwell1Frame, kHeight1Label);
    name(m_direction[1], kSwell2Frame, kDirection2Label);
    name(m_period[1], kSwell2Frame, kPeriod2Label);
    name(m_height[1], kSwell2Frame, kHeight2Label);
    name(m_waveLength, kWaveLengthFrame, kWaveLengthLabel);
    m_rose->setAccessibleName(findChild<QGroupBox*>(QString::number(kRoseFrame))->title());
    update();
}

void CSwellWaveDlg::refresh() {
    // The wave length and the first swell's controls are open only in these two modes; with no
    // swell or none observed there is nothing to enter.
    const bool first = m_mode == SwellMode::TwoOrMore || m_mode == SwellMode::One;
    const bool confused = m_directionUnknown->isChecked();
    const bool second = m_mode == SwellMode::TwoOrMore && !confused;
    // A second swell of "00" is none: it has no period or height.
    const bool secondWaves = second && text(m_direction[1]) != "00";
    // "99" is kept in a closed list; its tick box stays open, since clearing it is the way back.
    m_direction[0]->setEnabled(first && !confused);
    m_directionUnknown->setEnabled(first);
    m_direction[1]->setEnabled(second);
    const bool waves[2] = {first, secondWaves};
    for (int s = 0; s < 2; ++s) {
        m_periodUnknown[s]->setEnabled(waves[s]);
        m_heightUnknown[s]->setEnabled(waves[s]);
        // A tick closes the list beside it but not itself. With two swells and "00" as second
        // direction, the second period and height are closed together with their ticks, while the
        // first swell is not affected.
        m_period[s]->setEnabled(waves[s] && !m_periodUnknown[s]->isChecked());
        m_height[s]->setEnabled(waves[s] && !m_heightUnknown[s]->isChecked());
    }
    m_waveLength->setEnabled(first);
}

void CSwellWaveDlg::showRose() {
    const QString d = text(m_direction[m_directionFocus - 1]);
    // Two characters are needed so that a half-typed direction does not move the rose: "0" gives
    // 0, "07" gives 7. "//" also gives 0, because toInt fails on it.
    m_rose->setDirection(d.size() == 2 ? d.toInt() : 0);
}

void CSwellWaveDlg::setMode(SwellMode mode) {
    m_mode = mode;
    m_modes[static_cast<int>(mode)]->setChecked(true);
    // No swell is written as "00" in both direction lists; the other modes start empty.
    const QString direction = mode == SwellMode::NoSwell ? "00" : QString();
    // Choosing a mode discards all earlier entries, including when the same mode is clicked again.
    for (int s = 0; s < 2; ++s) {
        put(m_direction[s], direction);
        put(m_period[s], QString());
        put(m_height[s], QString());
        tick(m_periodUnknown[s], false);
        tick(m_heightUnknown[s], false);
    }
    tick(m_directionUnknown, false);
    // clear() does not raise textEdited, so no period is worked out from the emptied length.
    m_waveLength->clear();
    // The refused text has just been wiped, so no field is waiting for a correction any more.
    m_errorBox = nullptr;
    refresh();
    showRose();
}

void CSwellWaveDlg::directionUnknown(bool on) {
    // Needed because this is also reached from the direction list, from CheckBox and from the
    // constructor, where the tick is not yet set.
    tick(m_directionUnknown, on);
    if (on) {
        // A confused first swell: no second swell can be told apart from it.
        m_mode = SwellMode::One;
        m_modes[static_cast<int>(m_mode)]->setChecked(true);
        put(m_direction[0], "99");
        // OnOK insists on these slashes beside "99". They do not reach the result, because mode
        // One drops the second swell's texts afterwards.
        put(m_direction[1], "//");
        for (QComboBox* box : {m_period[1], m_height[1]}) put(box, QString());
        tick(m_periodUnknown[1], false);
        tick(m_heightUnknown[1], false);
    } else {
        put(m_direction[0], QString());
        if (m_mode != SwellMode::One)
            for (QComboBox* box : {m_direction[1], m_period[1], m_height[1]}) put(box, QString());
    }
    refresh();
    showRose();
}

// Acts on a direction that has been settled, by a pick or by CheckBox. For the first swell an
// ordinary direction such as "12" changes nothing but the rose.
void CSwellWaveDlg::directionChosen(int swell) {
    const QString d = text(m_direction[swell - 1]);
    if (swell == 1 && d == "99") {
        directionUnknown(true);
    } else if (swell == 1 && d == "00") {
        // Closes every swell field, so the focus goes on to OK, which is still open.
        setMode(SwellMode::NoSwell);
        m_okButton->setFocus(Qt::OtherFocusReason);
    } else if (swell == 2 && d == "00") {
        put(m_period[1], QString());
        put(m_height[1], QString());
        tick(m_periodUnknown[1], false);
        tick(m_heightUnknown[1], false);
        refresh();
        m_okButton->setFocus(Qt::OtherFocusReason);
    } else if (swell == 2) {
        // Must come before setFocus: after a change from "00" to "12" the period list is still
        // closed, and a disabled widget cannot take the focus.
        refresh();
        m_period[1]->setFocus(Qt::OtherFocusReason);
    }
    showRose();
}

void CSwellWaveDlg::periodChosen(int swell) {
    const std::string length = WaveLengthForPeriod(text(m_period[swell - 1]).toStdString());
    // No length for the period, as can happen with "//", leaves the length already shown in place.
    if (!length.empty()) m_waveLength->setText(QString::fromStdString(length));
}

void CSwellWaveDlg::waveLengthTyped(const QString& typed) {
    const std::string period = PeriodForWaveLength(typed.trimmed().toStdString());
    // The period goes to the swell whose period list last had the focus. If that was the second, a
    // typed length leaves the first swell alone.
    QComboBox* box = m_period[m_periodFocus - 1];
    // A length that gives no period, or a list closed by its tick or by the mode, changes nothing.
    if (period.empty() || !box->isEnabled()) return;
    put(box, QString::fromStdString(period));
}

void CSwellWaveDlg::roseClicked(int direction) {
    QComboBox* box = m_direction[m_directionFocus - 1];
    if (!box->isEnabled()) {
        // The click is not taken while the list is closed; the rose is set back to what the list
        // says.
        showRose();
        return;
    }
    // A click on 5 is written as "05", the form in which the list holds it.
    put(box, QString("%1").arg(direction, 2, 10, QChar('0')));
    refresh();
    showRose();
}

bool CSwellWaveDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool ours = widget && (widget == m_waveLength || widget == m_direction[0] ||
                                 widget == m_direction[1] || widget == m_period[0] || widget == m_period[1] ||
                                 widget == m_height[0] || widget == m_height[1]);
    if (!ours) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // Only direction and period lists change these numbers. They keep their value while the
        // focus is elsewhere, so a click on the rose still reaches the swell worked on last.
        for (int s = 0; s < 2; ++s) {
            if (widget == m_direction[s]) m_directionFocus = s + 1;
            if (widget == m_period[s]) m_periodFocus = s + 1;
        }
        showRose();
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() != QEvent::FocusOut) return QDialog::eventFilter(watched, event);
    auto* focus = static_cast<QFocusEvent*>(event);
    // Cancel and Help still work while a box holds a wrong text.
    const bool check = !m_inRefusal && !m_leaving && LeavesField(focus) &&
                       !FocusTakenByPress(focus, {m_cancelButton, m_helpButton});
    // Noted before the field handles the event, because a refusal moves the focus and the pressed
    // button could no longer be told.
    QWidget* pressed = ButtonTakingFocus(focus);
    // The field finishes losing the focus before it is checked and perhaps gets the focus back. It
    // has then had the event, so true is returned.
    watched->event(event);
    // With a refusal open on one field, leaving another is not checked, or two wrong fields would
    // keep taking the focus from each other.
    if (check && (m_errorBox == nullptr || m_errorBox == widget) && !CheckBox(widget))
        m_spentPress.Arm(pressed);
    return true;
}

bool CSwellWaveDlg::refuse(QWidget* box, int id) {
    m_app.ShowErrorBox("", id);
    return backTo(box);
}

bool CSwellWaveDlg::backTo(QWidget* box) {
    m_errorBox = box;
    // Taking the focus back makes another field lose it, and that must not start a new check. The
    // former value is restored rather than false, so a call made inside another refusal does not
    // end it early.
    const bool was = std::exchange(m_inRefusal, true);
    box->setFocus(Qt::OtherFocusReason);
    if (auto* list = qobject_cast<QComboBox*>(box))
        list->lineEdit()->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
    m_inRefusal = was;
    // Lets a failed check return through this call, as CheckBox reports acceptance by true.
    return false;
}

bool CSwellWaveDlg::CheckBox(QWidget* widget) {
    // A closed field cannot be corrected, so its text is not held against the officer.
    if (!widget->isEnabled()) return true;
    if (widget == m_waveLength) {
        const std::string length = m_waveLength->text().trimmed().toStdString();
        // An empty length passes: it serves only to work out a period and is not part of the
        // result.
        if (!length.empty() && CheckWaveLengthText(length) != 0) return refuse(widget, msg::NoDigits);
        if (m_errorBox == widget) m_errorBox = nullptr;
        return true;
    }
    // The wave length is dealt with above, and the callers pass otherwise only combo boxes, which
    // makes the cast valid.
    auto* box = static_cast<QComboBox*>(widget);
    std::string t = text(box).toStdString();
    if (!t.empty()) {
        for (int s = 0; s < 2; ++s) {
            if (box == m_direction[s]) {
                if (const int message = CheckSwellDirection(t, s + 1)) return refuse(box, message);
                // Writes t back after the check, so the list holds the text in the form it was
                // accepted in.
                put(box, QString::fromStdString(t));
                // "99" and "00" left in the box do what choosing them does.
                if (t == "99" || t == "00") directionChosen(s + 1);
            } else if (box == m_period[s]) {
                if (const int message = CheckSwellPeriodText(t)) return refuse(box, message);
                put(box, QString::fromStdString(t));
                // 25 to 29 s is asked about, 30 s and more refused (99 passes).
                if (t != "//" && m_app.CheckWavePeriodRange(25, 30, t) == 0) return backTo(box);
            } else if (box == m_height[s]) {
                if (const int message = CheckSwellHeightText(t)) return refuse(box, message);
                // 17.5 to 25 m is asked about, 25 m and more refused.
                if (t != "//" && t != kLowestHeightEntry && m_app.CheckWaveHeightRange(t, 2) == 0)
                    return backTo(box);
            }
        }
    }
    // Reached only when the text passed. The mark of another refused field is left alone.
    if (m_errorBox == widget) m_errorBox = nullptr;
    return true;
}

void CSwellWaveDlg::OnOK() {
    // Enter on OK leaves no box: the box with the focus is checked first.
    if (QWidget* focus = QApplication::focusWidget()) {
        // The focus can sit on the edit line inside a list, so the parents are climbed until a
        // list or the wave length is found. With the focus on OK the climb ends at the dialog and
        // no field is checked.
        QWidget* box = focus;
        while (box && box != this && !qobject_cast<QComboBox*>(box) && box != m_waveLength)
            box = box->parentWidget();
        if (box && box != this && !CheckBox(box)) return;
    }
    // Tested before the mode trims the texts below, which would remove the second direction and
    // with it the contradiction.
    if (text(m_direction[0]) == "99" && text(m_direction[1]) != "//") {
        refuse(m_direction[1], msg::SecondSwellDirMustBeSlashes);
        return;
    }
    SwellValues v;
    v.direction1 = text(m_direction[0]).toStdString();
    v.period1 = text(m_period[0]).toStdString();
    v.height1 = HeightReturned(text(m_height[0]).toStdString());
    v.direction2 = text(m_direction[1]).toStdString();
    v.period2 = text(m_period[1]).toStdString();
    v.height2 = HeightReturned(text(m_height[1]).toStdString());
    // The mode has the last word over what the lists still hold: with one swell, the "//" set for
    // a confused sea is dropped here.
    if (m_mode == SwellMode::One) v.direction2.clear(), v.period2.clear(), v.height2.clear();
    if (m_mode == SwellMode::NotObserved) v = SwellValues{};
    // Only the two "00" directions go back; periods and heights are empty.
    if (m_mode == SwellMode::NoSwell) v = SwellValues{"00", "", "", "00", "", ""};
    // Set only once no check can refuse any more, so a refused OK followed by Cancel leaves the
    // opening values.
    m_accepted = v;
    m_errorBox = nullptr;
    accept();
}

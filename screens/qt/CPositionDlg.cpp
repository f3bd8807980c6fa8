/*
 * Lets the user enter a position in four fields and two hemisphere pairs and hands it back once OK
 * accepts it. CheckField judges a field when the focus leaves it; Refresh derives Qc, the map dot
 * and the land state from a complete position; OnOK has the whole position judged before it goes
 * into m_accepted. The hemisphere flags must change together with the radio buttons, because
 * Refresh computes from the flags while current() reads the buttons. m_inRefusal and m_cancelled
 * hold back the field checks while the focus is being put back or the dialog is closing.
 */
#include "screens/qt/CPositionDlg.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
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
#include "screens/PositionRules.h"
#include "screens/qt/CPictureStatic.h"
#include "screens/qt/PickerWidgets.h"

namespace {
// The ids double as Qt object names, which is how control() and SetTexts find the widgets. The
// second hemisphere button must keep the id after the first (11403 and 11404, 11408 and 11409),
// because buildLayout adds 1 to get it.
enum Id {
    kLatFrame = 11400,
    kLatDegreesLabel = 11401,
    kLatMinutesLabel = 11402,
    kNorth = 11403,
    kSouth = 11404,
    kLonFrame = 11405,
    kLonDegreesLabel = 11406,
    kLonMinutesLabel = 11407,
    kEast = 11408,
    kWest = 11409,
    kQcFrame = 11410,
    kRefresh = 11411,
    kOk = 11412,
    kCancel = 11413,
    kHelp = 11414,
    kMap = 11415,
    kMapFrame = 11416,
    kLatDegrees = 1181,
    kLatMinutes = 1182,
    kLonDegrees = 1188,
    kLonMinutes = 1189,
    kQc = 1190,
};

std::string textOf(const QLineEdit* edit) {
    return edit->text().toStdString();
}
}  // namespace

CPositionDlg::CPositionDlg(CDeruridaApp& app, const PositionValues& values, QWidget* parent)
    : QDialog(parent), m_app(app), m_accepted(values) {
    setObjectName("132");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    // setChecked does not emit clicked, so the button handlers stay silent while the dialog opens
    // and the flags have to be set by hand before Refresh reads them.
    m_northFlag = values.north ? 1 : 0;
    m_eastFlag = values.east ? 1 : 0;
    const PositionValues opened = TrimmedPosition(values);
    m_latDegrees->setText(QString::fromStdString(opened.latDegrees));
    m_latMinutes->setText(QString::fromStdString(opened.latMinutes));
    m_lonDegrees->setText(QString::fromStdString(opened.lonDegrees));
    m_lonMinutes->setText(QString::fromStdString(opened.lonMinutes));
    // This Qc stays only while the position is incomplete; otherwise the Refresh below replaces it
    // with the computed one.
    m_qc->setText(QString::fromStdString(values.qc));
    (values.north ? m_north : m_south)->setChecked(true);
    (values.east ? m_east : m_west)->setChecked(true);
    SetTexts();
    Refresh();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

// Gives the opening values until OnOK replaces them, so a cancelled dialog returns what it was
// given.
PositionValues CPositionDlg::values() const {
    return m_accepted;
}

QWidget* CPositionDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CPositionDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto edit = [this](QWidget* frame, int id, int length) {
        auto* e = MakeControl<QLineEdit>(frame, id);
        e->setMaxLength(length);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(length + 1, '0')) + 16);
        e->installEventFilter(this);
        return e;
    };
    // One frame per part: degrees and minutes on a line, the hemispheres
    // under them.
    auto part = [&](int frameId, int degreesId, int degreesLabel, int degreesLength, int minutesId,
                    int minutesLabel, int firstButton, QLineEdit*& degrees, QLineEdit*& minutes,
                    QRadioButton*& first, QRadioButton*& second) {
        auto* frame = MakeControl<QGroupBox>(this, frameId);
        auto* grid = new QGridLayout(frame);
        degrees = edit(frame, degreesId, degreesLength);
        minutes = edit(frame, minutesId, 2);
        grid->addWidget(degrees, 0, 0);
        grid->addWidget(MakeControl<QLabel>(frame, degreesLabel), 0, 1);
        grid->addWidget(minutes, 0, 2);
        grid->addWidget(MakeControl<QLabel>(frame, minutesLabel), 0, 3);
        grid->setColumnStretch(4, 1);
        first = MakeControl<QRadioButton>(frame, firstButton);
        second = MakeControl<QRadioButton>(frame, firstButton + 1);
        auto* group = new QButtonGroup(frame);
        group->addButton(first);
        group->addButton(second);
        grid->addWidget(first, 1, 0, 1, 5);
        grid->addWidget(second, 2, 0, 1, 5);
        top->addWidget(frame);
    };
    part(kLatFrame, kLatDegrees, kLatDegreesLabel, 2, kLatMinutes, kLatMinutesLabel, kNorth, m_latDegrees,
         m_latMinutes, m_north, m_south);
    part(kLonFrame, kLonDegrees, kLonDegreesLabel, 3, kLonMinutes, kLonMinutesLabel, kEast, m_lonDegrees,
         m_lonMinutes, m_east, m_west);

    auto* qcFrame = MakeControl<QGroupBox>(this, kQcFrame);
    auto* qcLayout = new QVBoxLayout(qcFrame);
    m_qc = MakeControl<QLineEdit>(qcFrame, kQc);
    m_qc->setEnabled(false);
    m_qc->setMaxLength(1);
    m_qc->setFixedWidth(m_qc->fontMetrics().horizontalAdvance("00") + 16);
    qcLayout->addWidget(m_qc);
    qcLayout->addStretch();
    top->addWidget(qcFrame);
    outer->addLayout(top);

    auto* mapFrame = MakeControl<QGroupBox>(this, kMapFrame);
    auto* mapLayout = new QVBoxLayout(mapFrame);
    m_map = new CPictureStatic(m_app.platform().paths.programFolder(), mapFrame);
    m_map->setObjectName(QString::number(kMap));
    mapLayout->addWidget(m_map);
    outer->addWidget(mapFrame);

    // The hidden refresh button: what the officer's Enter does in a field.
    auto* refresh = MakeControl<QPushButton>(this, kRefresh);
    refresh->setAutoDefault(false);
    refresh->hide();
    connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-2");
    m_cancelButton = buttons.cancel;
    m_helpButton = buttons.help;
    // Enter in a field brings Qc and the map up to date but does not close
    // the screen; only the OK button does.
    for (QPushButton* b : {buttons.ok, buttons.cancel, buttons.help}) {
        b->setDefault(false);
        b->setAutoDefault(false);
    }
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });

    // Each handler sets its flag before Refresh, which would otherwise compute Qc, the dot and the
    // land state for the old hemisphere.
    connect(m_north, &QRadioButton::clicked, this, [this] {
        m_northFlag = 1;
        Refresh();
    });
    connect(m_south, &QRadioButton::clicked, this, [this] {
        m_northFlag = 0;
        Refresh();
    });
    connect(m_east, &QRadioButton::clicked, this, [this] {
        m_eastFlag = 1;
        Refresh();
    });
    connect(m_west, &QRadioButton::clicked, this, [this] {
        m_eastFlag = 0;
        Refresh();
    });
}

void CPositionDlg::SetTexts() {
    SetCaptionText(
        this, m_app.settings.Language == 1 ? msg::PositionTitleJapanese : msg::PositionTitleEnglish, m_app);
    // The block covers the 17 ids 11400 to 11416. It has to run before the accessible names are
    // built, since those are read back from the frame titles and labels.
    ApplyCaptionBlock(this, kLatFrame, kMapFrame, 17, m_app);
    auto name = [this](QLineEdit* e, int frame, int label) {
        e->setAccessibleName(findChild<QGroupBox*>(QString::number(frame))->title() + " " +
                             findChild<QLabel*>(QString::number(label))->text());
    };
    name(m_latDegrees, kLatFrame, kLatDegreesLabel);
    name(m_latMinutes, kLatFrame, kLatMinutesLabel);
    name(m_lonDegrees, kLonFrame, kLonDegreesLabel);
    name(m_lonMinutes, kLonFrame, kLonMinutesLabel);
    m_qc->setAccessibleName(findChild<QGroupBox*>(QString::number(kQcFrame))->title());
    const bool japanese = m_app.settings.Language == 1;
    // The map's name is loaded directly instead of being read from a widget: text 11415 for
    // Japanese, 11432 otherwise.
    m_map->setAccessibleName(QString::fromStdString(m_app.LoadText(japanese ? kMap : kMap + 17)));
}

PositionValues CPositionDlg::current() const {
    PositionValues v{textOf(m_latDegrees), textOf(m_latMinutes), textOf(m_lonDegrees), textOf(m_lonMinutes),
                     textOf(m_qc),         m_north->isChecked(), m_east->isChecked()};
    return v;
}

void CPositionDlg::Refresh() {
    const PositionValues v = current();
    // A half-entered position leaves the map at the last complete one.
    if (!PositionComplete(v)) return;
    m_qc->setText(QString::fromStdString(QuadrantOf(v.lonDegrees, m_northFlag == 1, m_eastFlag == 1)));
    m_map->SetOwner(this);
    // Position and hemispheres must both reach the map before LandCheck, which judges the stored
    // values. The setters do not repaint, hence the update() at the end.
    m_map->SetPosition(v.latDegrees, v.latMinutes, v.lonDegrees, v.lonMinutes);
    m_map->SetHemispheres(m_eastFlag, m_northFlag);
    m_landState = m_map->LandCheck();
    m_map->update();
}

// Delivers a FocusOut to the field itself, then runs CheckField, and returns true so that Qt does
// not deliver it a second time. The field has thus finished losing the focus before a refusal
// shows its message and pulls the focus back.
bool CPositionDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::FocusOut && field &&
        (field == m_latDegrees || field == m_latMinutes || field == m_lonDegrees || field == m_lonMinutes)) {
        auto* focus = static_cast<QFocusEvent*>(event);
        // Cancel and Help still work while a field holds a wrong text.
        const bool check = !m_inRefusal && !m_cancelled && LeavesField(focus) &&
                           !FocusTakenByPress(focus, {m_cancelButton, m_helpButton});
        QWidget* pressed = ButtonTakingFocus(focus);
        watched->event(event);
        if (check && !CheckField(field)) m_spentPress.Arm(pressed);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CPositionDlg::keyPressEvent(QKeyEvent* event) {
    // QDialog would press the default button on Enter. Here Enter clicks the focused button, or
    // else refreshes without running CheckField, so a wrong text draws no message yet.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
        } else {
            Refresh();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CPositionDlg::refuse(QLineEdit* field, int message) {
    if (!m_cancelled) m_app.ShowErrorBox("", message);
    // Moving the focus can make another field send a FocusOut; the flag keeps eventFilter from
    // checking that one too and raising a second message. The former value is put back rather than
    // false, so a nested refusal does not end the outer one early.
    const bool was = std::exchange(m_inRefusal, true);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    m_inRefusal = was;
    return false;
}

// Expects one of the four position fields: whatever is not a latitude field is handled as
// longitude, and whatever is not the degrees field as minutes. Minutes are judged together with
// their degrees, so both fields of the pair are looked up first.
bool CPositionDlg::CheckField(QLineEdit* field) {
    const bool latitude = field == m_latDegrees || field == m_latMinutes;
    const PositionPart part = latitude ? PositionPart::Latitude : PositionPart::Longitude;
    QLineEdit* degrees = latitude ? m_latDegrees : m_lonDegrees;
    QLineEdit* minutes = latitude ? m_latMinutes : m_lonMinutes;
    const std::string text = textOf(field);
    const PositionLeave leave =
        field == degrees ? LeaveDegrees(part, text) : LeaveMinutes(part, text, textOf(degrees));
    // Corrections go into the fields before Refresh reads them. An unchanged text is left alone,
    // because setText clears the selection and the undo history.
    if (leave.text != text) field->setText(QString::fromStdString(leave.text));
    if (leave.minutesToZero) minutes->setText(QStringLiteral("00"));
    if (leave.message) {
        // The refresh runs with the refused text too: Qc follows the
        // hemispheres whatever the degrees hold.
        Refresh();
        return refuse(field, leave.message);
    }
    if (leave.refresh) Refresh();
    return true;
}

// Turns the focus value of a CheckPositionOk verdict into its field. None, or a value outside the
// enum, gives null, and OnOK then shows the message without moving the focus.
QLineEdit* CPositionDlg::fieldAt(int focus) const {
    switch (static_cast<PositionField>(focus)) {
        case PositionField::LatDegrees:
            return m_latDegrees;
        case PositionField::LatMinutes:
            return m_latMinutes;
        case PositionField::LonDegrees:
            return m_lonDegrees;
        case PositionField::LonMinutes:
            return m_lonMinutes;
        case PositionField::None:
            break;
    }
    return nullptr;
}

void CPositionDlg::OnOK() {
    const PositionValues v = current();
    const PositionOk verdict = CheckPositionOk(v);
    if (verdict.message) {
        QLineEdit* field = fieldAt(static_cast<int>(verdict.focus));
        if (field)
            refuse(field, verdict.message);
        else
            m_app.ShowErrorBox("", verdict.message);
        return;
    }
    // A verdict with closeAtOnce skips both the refresh and the land question. Otherwise Refresh
    // comes first, so that the question rests on the fields as they are now and not on an earlier
    // land check.
    if (!verdict.closeAtOnce) {
        Refresh();
        if (m_landState == kLandStateLand) {
            // Answer 6 accepts the position and changes the state from 1 to 2, so landState() no
            // longer reports land. Another answer keeps the dialog open with the focus in the
            // latitude degrees.
            if (m_app.AskYesNo(msg::PositionOnLand) == 6) {
                m_landState = kLandStateNotChecked;
            } else {
                m_latDegrees->setFocus(Qt::OtherFocusReason);
                m_map->update();
                return;
            }
        }
        m_map->update();
    }
    // Read again instead of reusing v, because Refresh may have written a new Qc since v was
    // taken.
    m_accepted = current();
    accept();
}

void CPositionDlg::reject() {
    // Set before the screen goes, so that no focus change on the way out
    // shows a message about a half-typed field.
    m_cancelled = true;
    QDialog::reject();
}

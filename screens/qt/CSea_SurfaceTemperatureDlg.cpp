/*
 * Takes a sea temperature as two texts, whole degrees and tenths, or as not observed, together
 * with the way it was measured. A list is checked when the focus leaves it, and OnOK checks the
 * whole entry again before copying it to m_accepted, which values() returns. Two members steer the
 * refusals: m_errorField names the list still to be corrected, and m_inRefusal mutes the leave
 * check while a message is handled.
 */
#include "screens/qt/CSea_SurfaceTemperatureDlg.h"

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
#include "screens/SeaTemperatureRules.h"
#include "screens/qt/PickerWidgets.h"

namespace {
enum Id {
    kFrame = 10800,
    kDegreesUnit = 10801,
    kTenthsUnit = 10802,
    kNotObserved = 10803,
    kMethodFrame = 10804,
    kCondenser = 10805,  // to 10808, other methods
    kOk = 10809,
    kCancel = 10810,
    kHelp = 10811,
    kDegrees = 1254,
    kTenths = 1255,
};
}  // namespace

CSea_SurfaceTemperatureDlg::CSea_SurfaceTemperatureDlg(CDeruridaApp& app, const SeaTemperatureValues& values,
                                                       QWidget* parent)
    : QDialog(parent), m_app(app), m_accepted(values) {
    setObjectName("142");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    m_degrees->setCurrentText(QString::fromStdString(values.degrees));
    m_tenths->setCurrentText(QString::fromStdString(values.tenths));
    // Comes after the texts on purpose: ticking the box runs the toggled handler, which empties
    // and closes both lists. Set earlier, the texts would be written back into closed lists.
    m_notObserved->setChecked(values.notObserved);
    // A method outside 0 to 3 leaves all four buttons unchecked, and current() then reports method
    // 0.
    if (values.method >= 0 && values.method < 4) m_methods[values.method]->setChecked(true);
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

SeaTemperatureValues CSea_SurfaceTemperatureDlg::values() const {
    return m_accepted;
}

QWidget* CSea_SurfaceTemperatureDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CSea_SurfaceTemperatureDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* frame = MakeControl<QGroupBox>(this, kFrame);
    auto* grid = new QGridLayout(frame);
    auto combo = [this, frame](int id, int length, const QStringList& entries) {
        return MakeTypingList(frame, id, length, entries, this);
    };
    // The entries are texts because "-0" has to differ from "0": with tenths 5 they mean -0.5 and
    // 0.5, and an integer cannot hold that sign. The list runs from "-2" to "37".
    QStringList degrees{"-2", "-1", "-0"};
    for (int d = 0; d <= 37; ++d) degrees << QString::number(d);
    m_degrees = combo(kDegrees, 2, degrees);
    m_tenths = combo(kTenths, 1, TenthsEntries());
    grid->addWidget(m_degrees, 0, 0);
    grid->addWidget(MakeControl<QLabel>(frame, kDegreesUnit), 0, 1);
    grid->addWidget(m_tenths, 0, 2);
    grid->addWidget(MakeControl<QLabel>(frame, kTenthsUnit), 0, 3);
    m_notObserved = MakeControl<QCheckBox>(frame, kNotObserved);
    grid->addWidget(m_notObserved, 1, 0, 1, 4);
    outer->addWidget(frame);
    // toggled is used rather than clicked so that setChecked in the constructor has the same
    // effect as the officer's click. Clearing the tick opens the lists again but does not bring
    // their old texts back.
    connect(m_notObserved, &QCheckBox::toggled, this, [this](bool on) {
        for (QComboBox* box : {m_degrees, m_tenths}) {
            if (on) box->setEditText(QString());
            box->setEnabled(!on);
        }
    });

    auto* methodFrame = MakeControl<QGroupBox>(this, kMethodFrame);
    auto* methods = new QVBoxLayout(methodFrame);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        // Needs the four method ids to be consecutive from 10805; the index i is the number stored
        // as method.
        m_methods[i] = MakeControl<QRadioButton>(methodFrame, kCondenser + i);
        group->addButton(m_methods[i], i);
        methods->addWidget(m_methods[i]);
    }
    outer->addWidget(methodFrame);

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-8");
    m_cancelButton = buttons.cancel;
    m_helpButton = buttons.help;
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

void CSea_SurfaceTemperatureDlg::SetTexts() {
    SetCaptionText(this, m_app.settings.Language == 1 ? msg::SeaTempTitleJapanese : msg::SeaTempTitleEnglish,
                   m_app);
    ApplyCaptionBlock(this, kFrame, kHelp, 12, m_app);
    // Read after the captions are applied, since the frame title becomes the first part of both
    // accessible names.
    const QString frame = findChild<QGroupBox*>(QString::number(kFrame))->title();
    m_degrees->setAccessibleName(frame + " " + findChild<QLabel*>(QString::number(kDegreesUnit))->text());
    m_tenths->setAccessibleName(frame + " " + findChild<QLabel*>(QString::number(kTenthsUnit))->text());
}

SeaTemperatureValues CSea_SurfaceTemperatureDlg::current() const {
    SeaTemperatureValues v;
    v.degrees = m_degrees->currentText().toStdString();
    v.tenths = m_tenths->currentText().toStdString();
    v.notObserved = m_notObserved->isChecked();
    v.method = 0;
    for (int i = 0; i < 4; ++i)
        if (m_methods[i]->isChecked()) v.method = i;
    return v;
}

bool CSea_SurfaceTemperatureDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == m_degrees || watched == m_tenths)) {
        auto* focus = static_cast<QFocusEvent*>(event);
        const bool check =
            !m_inRefusal && LeavesField(focus) && !FocusTakenByPress(focus, {m_cancelButton, m_helpButton});
        // Has to be found out before the list handles the event, as a refusal afterwards moves the
        // focus once more.
        QWidget* pressed = ButtonTakingFocus(focus);
        // Delivered by hand so that the check runs after the list has lost the focus; true is
        // returned below to prevent a second delivery.
        watched->event(event);
        bool accepted = true;
        if (check) {
            // While one list is waiting for a correction, leaving the other is not checked, so the
            // two cannot pass the focus back and forth. With m_errorField at 1254, for example,
            // leaving the tenths skips CheckTenths.
            if (watched == m_degrees && (m_errorField == 0 || m_errorField == kDegrees))
                accepted = CheckDegrees();
            else if (watched == m_tenths && (m_errorField == 0 || m_errorField == kTenths))
                accepted = CheckTenths();
        }
        if (!accepted) m_spentPress.Arm(pressed);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool CSea_SurfaceTemperatureDlg::refuse(QComboBox* box) {
    // Recorded before the message appears, so focus changes during the refusal already find the
    // right list marked.
    m_errorField = box == m_degrees ? kDegrees : kTenths;
    return RefuseInBox(m_app, box, msg::SeaTempOutOfRange, m_inRefusal);
}

bool CSea_SurfaceTemperatureDlg::CheckDegrees() {
    if (!SeaTemperatureDegreesValid(m_degrees->currentText().toStdString())) return refuse(m_degrees);
    // Clears only its own mark; a refusal still open on the tenths list survives a valid degrees
    // text.
    if (m_errorField == kDegrees) m_errorField = 0;
    return true;
}

bool CSea_SurfaceTemperatureDlg::CheckTenths() {
    if (!SeaTemperatureTenthsValid(m_tenths->currentText().toStdString())) return refuse(m_tenths);
    if (m_errorField == kTenths) m_errorField = 0;
    return true;
}

void CSea_SurfaceTemperatureDlg::OnOK() {
    SeaTemperatureValues v = current();
    // Looks at degrees and tenths together and takes no notice of m_errorField, so a list whose
    // leave check was skipped is still tested here. On a refusal m_accepted keeps its earlier
    // values and the dialog stays open.
    switch (CheckSeaTemperatureOk(v)) {
        case SeaTemperatureVerdict::RefuseDegrees:
            refuse(m_degrees);
            return;
        case SeaTemperatureVerdict::RefuseTenths:
            refuse(m_tenths);
            return;
        case SeaTemperatureVerdict::Accept:
            break;
    }
    m_errorField = 0;
    m_accepted = v;
    accept();
}

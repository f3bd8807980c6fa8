/*
 * Lets the officer pick the cause, thickness and rate of an ice accretion and hands the choice
 * back as one value. The constructor builds the controls, fills them from the values given and
 * sets the captions last, because SetTexts works on controls that buildLayout has made. Nothing is
 * stored on OK: values() reads the controls as they stand, so the caller has to look at the
 * dialog's result first.
 */
#include "screens/qt/CSeaIceDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "resources/MessageIds.h"
#include "screens/IceAccretionRules.h"
#include "screens/qt/PickerWidgets.h"

namespace {
enum Id {
    kFrame = 10200,
    kCauseFrame = 10201,
    kCause1 = 10202,  // to 10206, Is 1..5
    kThicknessFrame = 10207,
    kThicknessUnit = 10208,
    kRateFrame = 10209,
    kRate0 = 10210,  // to 10214, Rs 0..4
    kOk = 10215,
    kCancel = 10216,
    kHelp = 10217,
    kThickness = 1251,
};
}  // namespace

CSeaIceDialog::CSeaIceDialog(CDeruridaApp& app, const IceAccretionValues& values, QWidget* parent)
    : QDialog(parent), m_app(app) {
    setObjectName("153");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    const IceAccretionValues opened = IceAccretionOpened(values);
    // An index below 0 leaves its group with no button checked; any other must be 0 to 4, the size
    // of the arrays.
    if (opened.isIndex >= 0) m_causes[opened.isIndex]->setChecked(true);
    if (opened.rsIndex >= 0) m_rates[opened.rsIndex]->setChecked(true);
    m_thickness->setEditText(QString::fromStdString(opened.esEs));
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

IceAccretionValues CSeaIceDialog::values() const {
    IceAccretionValues v;
    for (int i = 0; i < 5; ++i) {
        // Button i carries the id kCause1 + i or kRate0 + i, so with 10204 checked isIndex becomes
        // 2. A group with nothing checked leaves its field at the default of IceAccretionValues.
        if (m_causes[i]->isChecked()) v.isIndex = i;
        if (m_rates[i]->isChecked()) v.rsIndex = i;
    }
    v.esEs = m_thickness->currentText().toStdString();
    return v;
}

QWidget* CSeaIceDialog::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CSeaIceDialog::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* frame = MakeControl<QGroupBox>(this, kFrame);
    auto* inner = new QVBoxLayout(frame);
    // Serves both groups because each has five buttons with consecutive ids; the array passed in
    // must hold five pointers.
    auto radioFrame = [this, frame, inner](int frameId, int firstId, QRadioButton** buttons) {
        auto* box = MakeControl<QGroupBox>(frame, frameId);
        auto* column = new QVBoxLayout(box);
        auto* group = new QButtonGroup(this);
        for (int i = 0; i < 5; ++i) {
            buttons[i] = MakeControl<QRadioButton>(box, firstId + i);
            group->addButton(buttons[i], i);
            column->addWidget(buttons[i]);
        }
        inner->addWidget(box);
    };
    radioFrame(kCauseFrame, kCause1, m_causes);

    auto* thicknessFrame = MakeControl<QGroupBox>(frame, kThicknessFrame);
    auto* row = new QHBoxLayout(thicknessFrame);
    QStringList thicknesses;
    for (const std::string& e : IceThicknessEntries()) thicknesses << QString::fromStdString(e);
    // This dialog has no event filter of its own, so nullptr goes where the other pickers pass
    // themselves.
    m_thickness = MakeTypingList(thicknessFrame, kThickness, 4, thicknesses, nullptr, 80);
    row->addWidget(m_thickness);
    row->addWidget(MakeControl<QLabel>(thicknessFrame, kThicknessUnit));
    row->addStretch();
    inner->addWidget(thicknessFrame);

    radioFrame(kRateFrame, kRate0, m_rates);
    outer->addWidget(frame);
    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-21");
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CSeaIceDialog::SetTexts() {
    SetCaptionText(
        this, m_app.settings.Language == 1 ? msg::IceAccretionTitleJapanese : msg::IceAccretionTitleEnglish,
        m_app);
    ApplyCaptionBlock(this, kFrame, kHelp, 18, m_app);
    // The list borrows the title of its frame as accessible name, so the captions must be in place
    // before this.
    m_thickness->setAccessibleName(findChild<QGroupBox*>(QString::number(kThicknessFrame))->title());
}

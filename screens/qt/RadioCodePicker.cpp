/*
 * Builds a dialog of radio buttons from a screen description, one row for each code, and hands
 * back the index chosen. The constructor lays out the rows, checks the button for the starting
 * index and sets the texts, which are set again whenever the language changes. The derived dialogs
 * pick a description and wrap the index in their own value type; the cloud amount ones also record
 * that OK was pressed. Widgets are named by their resource ids, and later lookups rely on those
 * names.
 */
#include "screens/qt/RadioCodePicker.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "screens/PickerValues.h"

RadioCodePicker::RadioCodePicker(CDeruridaApp& app, const RadioCodeScreen& screen, int index, QWidget* parent)
    : QDialog(parent), m_app(app), m_screen(screen) {
    setObjectName(QString::number(screen.dialogId));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    // The first id belongs to the frame and the next one to the heading; the radio ids come from
    // RadioControlId.
    frame->setObjectName(QString::number(screen.firstControl));
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(2, 1);
    grid->setHorizontalSpacing(10);
    auto* heading = new QLabel(frame);
    heading->setObjectName(QString::number(screen.firstControl + 1));
    grid->addWidget(heading, 0, 0, 1, 3);
    // One button group: the officer chooses one figure of the table.
    m_group = new QButtonGroup(this);
    for (int i = 0; i < kRadioCodeCount; ++i) {
        auto* radio = new QRadioButton(frame);
        radio->setObjectName(QString::number(RadioControlId(screen, i)));
        auto* code = new QLabel(QString::fromLatin1(screen.codes[std::size_t(i)]), frame);
        code->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        code->setMinimumWidth(code->fontMetrics().horizontalAdvance("00") + 4);
        code->setBuddy(radio);
        // The id in the group is the row index, which checkedIndex later reads back through
        // checkedId.
        m_group->addButton(radio, i);
        m_radios[std::size_t(i)] = radio;
        // Row 0 holds the heading, so code i goes into row i + 1.
        grid->addWidget(code, i + 1, 0);
        grid->addWidget(radio, i + 1, 1, 1, 2);
    }
    outer->addWidget(frame);
    // A negative result leaves every button unchecked, and the dialog then opens with no choice
    // made.
    const int checked = CheckedRadio(index);
    if (checked >= 0) m_radios[std::size_t(checked)]->setChecked(true);

    const ScreenButtons buttons = AddScreenButtons(this, outer, OkControlId(screen), CancelControlId(screen),
                                                   HelpControlId(screen), &m_app, screen.helpTopic);
    // accept is virtual, so in the cloud amount dialogs this reaches the override that sets
    // m_confirmed.
    connect(buttons.ok, &QPushButton::clicked, this, [this] { accept(); });
    // The derived part does not exist yet at this point, so a dialog with texts of its own has to
    // set them again in its own constructor.
    RadioCodePicker::SetTexts();
    // With this as the context object, the connection ends when the dialog is destroyed.
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

QWidget* RadioCodePicker::control(int id) const {
    // findChild searches below the dialog and would not find the dialog itself. For an id that no
    // child carries the result is null.
    if (id == m_screen.dialogId) return const_cast<RadioCodePicker*>(this);
    return findChild<QWidget*>(QString::number(id));
}

void RadioCodePicker::SetTexts() {
    SetCaptionText(this, m_app.settings.Language == 1 ? m_screen.titleJapanese : m_screen.titleEnglish,
                   m_app);
    ApplyCaptionBlock(this, m_screen.firstControl, HelpControlId(m_screen), m_screen.englishOffset, m_app);
    // The figure beside a button is part of what it says.
    for (int i = 0; i < kRadioCodeCount; ++i) {
        QRadioButton* radio = m_radios[std::size_t(i)];
        // Has to follow the caption block, since it reads the text the button has just been given.
        radio->setAccessibleName(QString::fromLatin1(m_screen.codes[std::size_t(i)]) + " " + radio->text());
    }
}

int RadioCodePicker::checkedIndex() const {
    // checkedId gives -1 while no button is checked, and ValueOfRadio has to cope with that.
    return ValueOfRadio(m_group->checkedId());
}

CEyeShotDlg::CEyeShotDlg(CDeruridaApp& app, const VisibilityValues& values, QWidget* parent)
    : RadioCodePicker(app, kVisibilityScreen, values.index, parent) {}

VisibilityValues CEyeShotDlg::values() const {
    return {checkedIndex()};
}

CCloudHeightDlg::CCloudHeightDlg(CDeruridaApp& app, const CloudHeightValues& values, QWidget* parent)
    : RadioCodePicker(app, kCloudHeightScreen, values.index, parent) {}

CloudHeightValues CCloudHeightDlg::values() const {
    return {checkedIndex()};
}

CloudAmountPicker::CloudAmountPicker(CDeruridaApp& app, const RadioCodeScreen& screen,
                                     const CloudAmountValues& values, QWidget* parent)
    : RadioCodePicker(app, screen, values.index, parent), m_noLowClouds(values.noLowClouds) {}

CloudAmountValues CloudAmountPicker::values() const {
    CloudAmountValues out;
    out.index = checkedIndex();
    // Handed back as it came in; nothing in this dialog changes it.
    out.noLowClouds = m_noLowClouds;
    out.confirmed = m_confirmed;
    return out;
}

void CloudAmountPicker::accept() {
    // Set before the base call, which closes the dialog and emits its signals, so a slot that
    // reads values() already sees the confirmation.
    m_confirmed = true;
    QDialog::accept();
}

CCloudAgeDlg::CCloudAgeDlg(CDeruridaApp& app, const CloudAmountValues& values, QWidget* parent)
    : CloudAmountPicker(app, kCloudCoverScreen, values, parent) {}

CBottomLayerCloudDlg::CBottomLayerCloudDlg(CDeruridaApp& app, const CloudAmountValues& values,
                                           QWidget* parent)
    : CloudAmountPicker(app, kLowestCloudScreen, values, parent) {
    // The base constructor has run its own version of the texts; this call puts the layer's name
    // on the frame.
    CBottomLayerCloudDlg::SetTexts();
}

void CBottomLayerCloudDlg::SetTexts() {
    // The base goes first because its caption block starts at the frame's id; in the reverse order
    // it would overwrite the title set below.
    RadioCodePicker::SetTexts();
    // The frame names the layer whose amount is reported: the CM clouds when
    // the sky holds no CL clouds.
    auto* frame = findChild<QGroupBox*>(QString::number(m_screen.firstControl));
    const QString caption = QString::fromStdString(m_app.LoadText(LowestCloudFrameCaption(m_noLowClouds)));
    frame->setTitle(caption);
    frame->setAccessibleName(caption);
}

// Shares its value type with CNewZiDlg; the two differ in the screen description they pass.
CICEDiDlg::CICEDiDlg(CDeruridaApp& app, const IceCodeValues& values, QWidget* parent)
    : RadioCodePicker(app, kIceEdgeScreen, values.index, parent) {}

IceCodeValues CICEDiDlg::values() const {
    return {checkedIndex()};
}

CNewZiDlg::CNewZiDlg(CDeruridaApp& app, const IceCodeValues& values, QWidget* parent)
    : RadioCodePicker(app, kIceSituationScreen, values.index, parent) {}

IceCodeValues CNewZiDlg::values() const {
    return {checkedIndex()};
}

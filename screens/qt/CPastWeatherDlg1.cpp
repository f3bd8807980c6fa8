/*
 * Shows eleven check boxes, one for each figure from 9 down to 0 and a last one for weather not
 * observed, and keeps their state in m_checks. A click goes to SetPastWeatherCheck(), which is
 * given the whole set, and showChecks() then brings the boxes into line with the outcome. The
 * result is worked out from m_checks, not from the boxes.
 */
#include "screens/qt/CPastWeatherDlg1.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "resources/MessageIds.h"
#include "screens/qt/PickerWidgets.h"

namespace {
// buildLayout() walks from kCode9 to kNotObserved and works out figures and grid rows from the
// distance, so these eleven numbers must stay consecutive.
enum Id {
    kFrame = 1000,
    kPrompt = 1001,
    kHint = 1002,
    kCode9 = 1003,  // down to 1012 for figure 0
    kNotObserved = 1013,
    kOk = 1014,
    kCancel = 1015,
    kHelp = 1016,
};
}  // namespace

CPastWeatherDlg1::CPastWeatherDlg1(CDeruridaApp& app, const PastWeatherValues& values, QWidget* parent)
    : QDialog(parent), m_app(app), m_checks(PastWeatherChecksFromValues(values)) {
    setObjectName("138");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    // Needs all eleven entries of m_boxes, which buildLayout() fills.
    showChecks();
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

PastWeatherValues CPastWeatherDlg1::values() const {
    return PastWeatherValuesFromChecks(m_checks);
}

QWidget* CPastWeatherDlg1::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CPastWeatherDlg1::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* frame = MakeControl<QGroupBox>(this, kFrame);
    auto* inner = new QVBoxLayout(frame);
    for (int id : {kPrompt, kHint}) {
        auto* label = MakeControl<QLabel>(frame, id);
        label->setWordWrap(true);
        inner->addWidget(label);
    }
    // Each box with its figure of code table 4561 in front, as the officer
    // writes it in the logbook.
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    inner->addLayout(grid);
    for (int id = kCode9; id <= kNotObserved; ++id) {
        // Counts down while the ids count up: 1003 gives 9 - 0 = 9 and 1012 gives 9 - 9 = 0. Id
        // 1013 gets index 10, shown as a slash.
        const int code = id == kNotObserved ? 10 : 9 - (id - kCode9);
        auto* figure = new QLabel(code == 10 ? QStringLiteral("/") : QString::number(code), frame);
        figure->setObjectName(QStringLiteral("figure-%1").arg(id));
        figure->setAccessibleName(figure->text());
        m_boxes[code] = MakeControl<QCheckBox>(frame, id);
        grid->addWidget(figure, id - kCode9, 0);
        grid->addWidget(m_boxes[code], id - kCode9, 1);
        connect(m_boxes[code], &QCheckBox::toggled, this, [this, code](bool on) {
            SetPastWeatherCheck(m_checks, code, on);
            showChecks();
        });
    }
    outer->addWidget(frame);
    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-14");
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CPastWeatherDlg1::showChecks() {
    for (int code = 0; code <= 10; ++code) {
        // Index 10 has its own flag, unknown; the code array is read only for 0 to 9.
        const bool on = code == 10 ? m_checks.unknown : m_checks.code[code];
        if (m_boxes[code]->isChecked() == on) continue;
        // A box set here must not come back as a click, which would enter the rule again and
        // restart this loop halfway through.
        const bool was = m_boxes[code]->blockSignals(true);
        m_boxes[code]->setChecked(on);
        m_boxes[code]->blockSignals(was);
    }
}

void CPastWeatherDlg1::SetTexts() {
    SetCaptionText(
        this, m_app.settings.Language == 1 ? msg::PastWeatherTitleJapanese : msg::PastWeatherTitleEnglish,
        m_app);
    // The figures in front of the boxes are digits and a slash, so they stay as they are in both
    // languages.
    ApplyCaptionBlock(this, kFrame, kHelp, -100, m_app);
}

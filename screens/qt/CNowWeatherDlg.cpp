/*
 * Narrows the present weather down in three steps: a kind from the radio buttons, a group from the
 * first list and a line from the second. Each step renews what lies below it: takeKind() starts a
 * new choice and refills both lists, a group click refills only the lines, and a line click just
 * stores its row. m_choice holds the state throughout, and values() turns it into the result on
 * demand.
 */
#include "screens/qt/CNowWeatherDlg.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "resources/MessageIds.h"
#include "screens/qt/PickerWidgets.h"

namespace {
// kPrecipitation and the two numbers after it must follow the order of WeatherKind, because
// buildLayout() casts its loop index to the kind.
enum Id {
    kFrame = 4000,
    kPrecipitation = 4001,  // 4002 no precipitation, 4003 cannot be observed
    kGroupFrame = 4004,
    kLineFrame = 4005,
    kPrompt = 4006,
    kLineHeading = 4007,
    kOk = 4008,
    kCancel = 4009,
    kHelp = 4010,
    kGroupList = 1247,
    kLineList = 1248,
};
}  // namespace

CNowWeatherDlg::CNowWeatherDlg(CDeruridaApp& app, const PresentWeatherValues& values, QWidget* parent)
    : QDialog(parent), m_app(app), m_choice(PresentWeatherFromValue(values.ww)) {
    setObjectName("192");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    if (m_choice.kind != WeatherKind::None) {
        // The preset is the value's own group and line, not a radio change.
        QRadioButton* preset = m_kinds[static_cast<int>(m_choice.kind)];
        // With signals on, toggled would run takeKind() and replace the group and line that came
        // from the value.
        const bool was = preset->blockSignals(true);
        preset->setChecked(true);
        preset->blockSignals(was);
    }
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

PresentWeatherValues CNowWeatherDlg::values() const {
    return {PresentWeatherValue(m_choice)};
}

QWidget* CNowWeatherDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CNowWeatherDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* frame = MakeControl<QGroupBox>(this, kFrame);
    auto* inner = new QVBoxLayout(frame);
    auto* prompt = MakeControl<QLabel>(frame, kPrompt);
    prompt->setWordWrap(true);
    inner->addWidget(prompt);
    auto* kinds = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        m_kinds[i] = MakeControl<QRadioButton>(frame, kPrecipitation + i);
        kinds->addButton(m_kinds[i], i);
        inner->addWidget(m_kinds[i]);
        connect(m_kinds[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // The button going off is toggled in the same switch and must not select its own kind.
            if (on) takeKind(static_cast<WeatherKind>(i));
        });
    }
    auto* groupFrame = MakeControl<QGroupBox>(frame, kGroupFrame);
    auto* groupBox = new QVBoxLayout(groupFrame);
    m_groups = MakeControl<QListWidget>(groupFrame, kGroupList);
    m_groups->setMinimumSize(520, 190);
    groupBox->addWidget(m_groups);
    inner->addWidget(groupFrame);
    auto* lineFrame = MakeControl<QGroupBox>(frame, kLineFrame);
    auto* lineBox = new QVBoxLayout(lineFrame);
    lineBox->addWidget(MakeControl<QLabel>(lineFrame, kLineHeading));
    m_lines = MakeControl<QListWidget>(lineFrame, kLineList);
    m_lines->setMinimumSize(520, 200);
    lineBox->addWidget(m_lines);
    inner->addWidget(lineFrame);
    outer->addWidget(frame);

    // Only the kind and the new row go into the new choice, so the line chosen in the previous
    // group is not carried over. Row -1, for no current group, is passed on as well.
    connect(m_groups, &QListWidget::currentRowChanged, this, [this](int row) {
        // Only the figures are refilled: the group list is the one being clicked.
        m_choice = PresentWeatherForGroup(m_choice.kind, row);
        fillLines();
    });
    connect(m_lines, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that no line is current; the stored line survives it.
        if (row >= 0) m_choice.line = row;
    });

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-13");
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

// The new choice has to be stored first, since fillLists() and followKind() both read the kind
// from m_choice.
void CNowWeatherDlg::takeKind(WeatherKind kind) {
    m_choice = PresentWeatherForKind(kind);
    fillLists();
    followKind();
}

// Serves a language change as well as a new kind, so it passes on the stored group instead of
// starting without a mark.
void CNowWeatherDlg::fillLists() {
    QStringList groups;
    for (const WeatherGroup& g : WeatherGroups(m_choice.kind))
        groups << QString::fromStdString(m_app.LoadText(g.textId));
    RefillList(m_groups, groups, m_choice.group);
    fillLines();
}

void CNowWeatherDlg::fillLines() {
    QStringList lines;
    if (m_choice.group >= 0) {
        const WeatherGroup& g = WeatherGroups(m_choice.kind)[m_choice.group];
        // Both ends are included: a group from 60 to 69 would give ten lines, with row 3 showing
        // the text of 63.
        for (int ww = g.first; ww <= g.last; ++ww)
            lines << QString::fromStdString(m_app.LoadText(WeatherLineText(ww)));
    }
    // Without a group the list is empty, and the stored line is replaced by -1 so that no row is
    // asked for.
    RefillList(m_lines, lines, m_choice.group >= 0 ? m_choice.line : -1);
}

// The frame of the figures repeats the caption of the radio button in force.
void CNowWeatherDlg::followKind() {
    auto* frame = findChild<QGroupBox*>(QString::number(kLineFrame));
    // No kind means no radio to copy from, and the value must not be used as an index into
    // m_kinds. The frame keeps its title.
    if (m_choice.kind == WeatherKind::None) return;
    frame->setTitle(m_kinds[static_cast<int>(m_choice.kind)]->text());
    frame->setAccessibleName(frame->title());
}

void CNowWeatherDlg::SetTexts() {
    SetCaptionText(
        this,
        m_app.settings.Language == 1 ? msg::PresentWeatherTitleJapanese : msg::PresentWeatherTitleEnglish,
        m_app);
    ApplyCaptionBlock(this, kFrame, kHelp, 11, m_app);
    // Copies a radio caption, so it has to follow the caption block. The accessible name of the
    // line list is read from the same frame further down, after this title has settled.
    followKind();
    fillLists();
    m_groups->setAccessibleName(findChild<QGroupBox*>(QString::number(kGroupFrame))->title());
    m_lines->setAccessibleName(findChild<QGroupBox*>(QString::number(kLineFrame))->title());
}

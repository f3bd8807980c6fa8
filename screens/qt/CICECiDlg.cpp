/*
 * Lets the officer pick a sea-ice concentration with two pairs of radio buttons and a list whose
 * lines depend on them. The whole selection lives in m_choice: the constructor derives it from the
 * incoming values, the widgets' signals write into it, and values() converts it back. A radio
 * change goes through the choice rules and then redraws the widgets from m_choice, so the record
 * leads and the widgets follow. A language change ends in the same redraw, because the list lines
 * and the frame caption are texts too.
 */
#include "screens/qt/CICECiDlg.h"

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
// The numbers serve as object names, by which control() and showChoice() find the widgets. kBeyond
// and kUniform must each be followed directly by their partner, since buildLayout() adds 0 or 1 to
// them.
enum Id {
    kFrame = 11800,
    kBeyond = 11801,
    kWithin = 11802,
    kUniform = 11803,
    kNotUniform = 11804,
    kListFrame = 11805,
    kPrompt = 11806,
    kOk = 11807,
    kCancel = 11808,
    kHelp = 11809,
    kList = 1246,
};

// Sets a button without its toggled signal, so that drawing m_choice does not run the handlers
// that write m_choice and draw again. The earlier blocking state is put back rather than simply
// cleared.
void SetQuietly(QRadioButton* button, bool on) {
    const bool was = button->blockSignals(true);
    button->setChecked(on);
    button->blockSignals(was);
}
}  // namespace

CICECiDlg::CICECiDlg(CDeruridaApp& app, const IceConcentrationValues& values, QWidget* parent)
    : QDialog(parent), m_app(app), m_choice(IceConcentrationFromValue(values)) {
    setObjectName("141");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

IceConcentrationValues CICECiDlg::values() const {
    return IceConcentrationToValue(m_choice);
}

QWidget* CICECiDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CICECiDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* frame = MakeControl<QGroupBox>(this, kFrame);
    auto* inner = new QVBoxLayout(frame);
    auto* prompt = MakeControl<QLabel>(frame, kPrompt);
    prompt->setWordWrap(true);
    inner->addWidget(prompt);
    // All four radios share one parent, and Qt would make them exclude each other; the two groups
    // keep the pairs independent.
    auto* edges = new QButtonGroup(this);
    auto* uniformity = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        m_edge[i] = MakeControl<QRadioButton>(frame, kBeyond + i);
        edges->addButton(m_edge[i], i);
        m_uniformity[i] = MakeControl<QRadioButton>(frame, kUniform + i);
        uniformity->addButton(m_uniformity[i], i);
    }
    inner->addWidget(m_edge[0]);
    inner->addWidget(m_edge[1]);
    // The uniformity pair belongs to "within": indented under it.
    for (QRadioButton* b : m_uniformity) {
        auto* row = new QHBoxLayout;
        row->addSpacing(24);
        row->addWidget(b);
        inner->addLayout(row);
    }
    for (int i = 0; i < 2; ++i) {
        connect(m_edge[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A switch toggles two buttons; the one going off is ignored, so the switch is handled
            // once, with the index of the button going on.
            if (!on) return;
            m_choice.edge = i;
            radioChanged();
        });
        connect(m_uniformity[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            m_choice.uniformity = i;
            radioChanged();
        });
    }
    auto* listFrame = MakeControl<QGroupBox>(frame, kListFrame);
    auto* column = new QVBoxLayout(listFrame);
    m_list = MakeControl<QListWidget>(listFrame, kList);
    m_list->setMinimumWidth(600);
    column->addWidget(m_list);
    inner->addWidget(listFrame);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Qt reports row -1 when no line is current; the remembered line is kept then.
        if (row >= 0) m_choice.line = row;
    });
    outer->addWidget(frame);
    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-22");
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CICECiDlg::radioChanged() {
    m_choice = IceConcentrationAfterRadio(m_choice);
    showChoice();
}

// The radios, the list and the list's frame as the choice has them: the
// uniformity pair only counts within half a mile of the edge, and the frame
// takes the caption of the last radio that decides the list.
void CICECiDlg::showChoice() {
    for (int i = 0; i < 2; ++i) {
        SetQuietly(m_edge[i], m_choice.edge == i);
        m_uniformity[i]->setEnabled(m_choice.edge == 1);
    }
    // With any other edge the uniformity buttons are disabled but keep their marks.
    if (m_choice.edge == 1)
        for (int i = 0; i < 2; ++i) SetQuietly(m_uniformity[i], m_choice.uniformity == i);
    const bool japanese = m_app.settings.Language == 1;
    QStringList lines;
    for (int ci : IceConcentrationCodes(m_choice))
        lines << QString::fromStdString(m_app.LoadText(IceConcentrationLineText(ci, japanese)));
    // An empty list gets row -1, whatever line is remembered.
    RefillList(m_list, lines, lines.isEmpty() ? -1 : m_choice.line);
    FitListHeight(m_list, 4);
    auto* frame = findChild<QGroupBox*>(QString::number(kListFrame));
    // Edge 1 with uniformity 1 takes the caption of kNotUniform. While the deciding radio is still
    // unset, the frame keeps the title it has.
    if (m_choice.edge == 0)
        frame->setTitle(m_edge[0]->text());
    else if (m_choice.edge == 1 && m_choice.uniformity >= 0)
        frame->setTitle(m_uniformity[m_choice.uniformity]->text());
    frame->setAccessibleName(frame->title());
    m_list->setAccessibleName(frame->title());
}

void CICECiDlg::SetTexts() {
    SetCaptionText(this,
                   m_app.settings.Language == 1 ? msg::SeaIceConcentrationTitleJapanese
                                                : msg::SeaIceConcentrationTitleEnglish,
                   m_app);
    // Must come before showChoice(), which copies a radio's caption into the title of the list
    // frame.
    ApplyCaptionBlock(this, kFrame, kHelp, 10, m_app);
    showChoice();
}

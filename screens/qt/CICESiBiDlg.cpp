/*
 * Shows two lists of eleven lines each and keeps the chosen rows as the answer. The rows go
 * straight into m_values, so values() converts nothing; only the constructor passes the incoming
 * values through IceStageOpened(). A language change rebuilds both lists around the rows already
 * chosen.
 */
#include "screens/qt/CICESiBiDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "resources/MessageIds.h"
#include "screens/IceStageRules.h"
#include "screens/qt/PickerWidgets.h"

namespace {
enum Id {
    kFrame = 11600,
    kSiFrame = 11601,
    kBiFrame = 11602,
    kPrompt = 11603,
    kOk = 11604,
    kCancel = 11605,
    kHelp = 11606,
    kSiList = 1249,
    kBiList = 1250,
};
}  // namespace

CICESiBiDlg::CICESiBiDlg(CDeruridaApp& app, const IceStageValues& values, QWidget* parent)
    : QDialog(parent), m_app(app), m_values(IceStageOpened(values)) {
    setObjectName("139");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // SetTexts() uses both list pointers, so the widgets have to be built first.
    buildLayout();
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

IceStageValues CICESiBiDlg::values() const {
    return m_values;
}

QWidget* CICESiBiDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CICESiBiDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* frame = MakeControl<QGroupBox>(this, kFrame);
    auto* inner = new QVBoxLayout(frame);
    auto* prompt = MakeControl<QLabel>(frame, kPrompt);
    prompt->setWordWrap(true);
    inner->addWidget(prompt);
    auto list = [frame, inner](int frameId, int listId) {
        auto* box = MakeControl<QGroupBox>(frame, frameId);
        auto* column = new QVBoxLayout(box);
        auto* l = MakeControl<QListWidget>(box, listId);
        l->setMinimumSize(640, 200);
        column->addWidget(l);
        inner->addWidget(box);
        return l;
    };
    m_si = list(kSiFrame, kSiList);
    m_bi = list(kBiFrame, kBiList);
    // The row itself is the value: clicking the fourth line stores 3. Qt's -1 for no current line
    // is stored as well, unlike a picker that keeps its last line.
    connect(m_si, &QListWidget::currentRowChanged, this, [this](int row) { m_values.si = row; });
    connect(m_bi, &QListWidget::currentRowChanged, this, [this](int row) { m_values.bi = row; });
    outer->addWidget(frame);
    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-23");
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CICESiBiDlg::SetTexts() {
    const bool japanese = m_app.settings.Language == 1;
    SetCaptionText(this, japanese ? msg::IceDevelopmentTitleJapanese : msg::IceDevelopmentTitleEnglish,
                   m_app);
    ApplyCaptionBlock(this, kFrame, kHelp, 7, m_app);
    QStringList si, bi;
    // The loop index is both the row and the number given to the text functions, so lines must not
    // be sorted or skipped: row 10 has to stay the text of 10.
    for (int i = 0; i <= 10; ++i) {
        si << QString::fromStdString(m_app.LoadText(IceStageSiText(i, japanese)));
        bi << QString::fromStdString(m_app.LoadText(IceStageBiText(i, japanese)));
    }
    RefillList(m_si, si, m_values.si);
    RefillList(m_bi, bi, m_values.bi);
    FitListHeight(m_si, 11);
    FitListHeight(m_bi, 11);
    // The accessible names copy the frame titles, so they are set after the caption block has been
    // applied in the current language.
    m_si->setAccessibleName(findChild<QGroupBox*>(QString::number(kSiFrame))->title());
    m_bi->setAccessibleName(findChild<QGroupBox*>(QString::number(kBiFrame))->title());
}

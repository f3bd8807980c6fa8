#include "files/qt/CQFModifyDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "files/qt/CDirectoryDrawList.h"
#include "files/qt/CDrvListBox.h"
#include "files/qt/CFileChooser.h"
#include "resources/MessageIds.h"

namespace {

constexpr int kFrame = 2500, kInstruction = 2501, kOk = 2502, kCancel = 2503;
constexpr int kFileList = 1602;
// Entries 2500-2503 hold the Japanese captions, 2504-2507 the English ones.
constexpr int kEnglishCaptionOffset = 4;

template <class W>
W* withId(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

}  // namespace

CQFModifyDlg::CQFModifyDlg(CDeruridaApp& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_app(app) {
    setObjectName(QStringLiteral("238"));
    setModal(true);

    auto* frame = withId(new QGroupBox(this), kFrame);
    auto* instruction = withId(new QLabel(frame), kInstruction);
    instruction->setWordWrap(true);
    m_chooser = new CFileChooser(app, frame, kFileList, ".tlx");
    m_driveList = m_chooser->driveList();
    m_tree = m_chooser->tree();
    m_fileList = m_chooser->fileList();
    m_tree->setMinimumSize(fontMetrics().averageCharWidth() * 30, fontMetrics().height() * 14);
    m_fileList->setMinimumWidth(fontMetrics().averageCharWidth() * 20);
    auto* frameLayout = new QGridLayout(frame);
    frameLayout->addWidget(instruction, 0, 0, 1, 2);
    frameLayout->addWidget(m_driveList, 1, 0, 1, 2);
    frameLayout->addWidget(m_tree, 2, 0);
    frameLayout->addWidget(m_fileList, 2, 1);
    frameLayout->setColumnStretch(0, 3);
    frameLayout->setColumnStretch(1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    const ScreenButtons buttons = AddScreenButtons(this, layout, kOk, kCancel);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);

    // A folder listed: the folder alone until a report of it is chosen, the first one at once.
    connect(m_chooser, &CFileChooser::listed, this, [this] {
        m_reportPath = m_chooser->Folder();
        if (m_fileList->count() > 0) m_fileList->setCurrentRow(0);
    });
    connect(m_fileList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item, QListWidgetItem*) {
                if (item) OnFileSelected(item->text().toStdString());
            });

    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this](int) { SetTexts(); });

    // The screen opens on the report folder: its drive chosen, the tree
    // opened down to it, which selects it and lists its reports.
    m_chooser->OpenOn(app.settings.ReportFolder);
    m_fileList->setFocus();
}

void CQFModifyDlg::SetTexts() {
    const bool japanese = m_app.settings.Language == 1;
    SetCaptionText(this, japanese ? msg::ReportCorrectionTitleJapanese : msg::ReportCorrectionTitleEnglish,
                   m_app);
    ApplyCaptionBlock(this, kFrame, kCancel, kEnglishCaptionOffset, m_app);
    m_driveList->setAccessibleName(japanese ? QStringLiteral("ドライブ") : QStringLiteral("Drive"));
    m_tree->setAccessibleName(japanese ? QStringLiteral("フォルダ") : QStringLiteral("Folder"));
    m_fileList->setAccessibleName(control(kInstruction)->accessibleName());
}

std::string CQFModifyDlg::Folder() const {
    return m_chooser->Folder();
}

void CQFModifyDlg::OnDriveChosen(int index) {
    m_chooser->ShowDrive(index);
}

void CQFModifyDlg::OnFolderSelected(const std::string& folder) {
    m_chooser->ShowFolder(folder);
}

void CQFModifyDlg::OnFileSelected(const std::string& name) {
    m_reportPath = m_chooser->PathOf(name);
}

QWidget* CQFModifyDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

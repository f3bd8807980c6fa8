#include "files/qt/CQFModifyDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "files/FindFile.h"
#include "files/FolderPaths.h"
#include "files/qt/CDirectoryDrawList.h"
#include "files/qt/CDrvListBox.h"
#include "resources/MessageIds.h"

namespace {

constexpr int kFrame = 2500, kInstruction = 2501, kOk = 2502, kCancel = 2503;
constexpr int kDriveList = 1761, kFolderTree = 1762, kFileList = 1602;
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
    m_driveList = withId(new CDrvListBox(frame), kDriveList);
    m_tree = withId(new CDirectoryDrawList(frame), kFolderTree);
    m_tree->setMinimumSize(fontMetrics().averageCharWidth() * 30, fontMetrics().height() * 14);
    m_fileList = withId(new QListWidget(frame), kFileList);
    m_fileList->setSelectionMode(QAbstractItemView::SingleSelection);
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

    connect(m_driveList, &QComboBox::activated, this, &CQFModifyDlg::OnDriveChosen);
    connect(m_tree, &CDirectoryDrawList::selectedPathChanged, this,
            [this](const QString& path) { OnFolderSelected(path.toStdString()); });
    connect(m_fileList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item, QListWidgetItem*) {
                if (item) OnFileSelected(item->text().toStdString());
            });

    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this](int) { SetTexts(); });

    // The screen opens on the report folder: its drive chosen, the tree
    // opened down to it, which selects it and lists its reports.
    const std::string& folder = app.settings.ReportFolder;
    m_driveList->Fill(app.platform().drives.drives());
    m_driveList->SelectDriveOf(folder);
    m_tree->ShowFolder(m_driveList->Drives(), folder);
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

void CQFModifyDlg::OnDriveChosen(int index) {
    const std::vector<Drive>& drives = m_driveList->Drives();
    if (index < 0 || index >= static_cast<int>(drives.size())) return;
    m_tree->ShowDriveRoot(drives[static_cast<std::size_t>(index)]);
}

void CQFModifyDlg::OnFolderSelected(const std::string& folder) {
    m_folder = FolderWithSlash(folder);
    m_reportPath = m_folder;
    // In name order: the names are the observation times, and a Linux folder
    // lists its entries in no particular order.
    std::vector<std::string> names = CFindFile::List(m_folder, ".tlx", &m_app);
    std::sort(names.begin(), names.end());
    {
        const QSignalBlocker quiet(m_fileList);
        m_fileList->clear();
        for (const std::string& name : names) {
            auto* item = new QListWidgetItem(QString::fromStdString(name), m_fileList);
            item->setData(Qt::AccessibleTextRole, item->text());
        }
    }
    if (m_fileList->count() > 0) m_fileList->setCurrentRow(0);
}

void CQFModifyDlg::OnFileSelected(const std::string& name) {
    m_reportPath = FolderWithSlash(m_folder) + name;
}

QWidget* CQFModifyDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

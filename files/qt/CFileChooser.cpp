#include "files/qt/CFileChooser.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "app/CDeruridaApp.h"
#include "app/ReportFiles.h"
#include "files/FindFile.h"
#include "files/FolderPaths.h"
#include "files/qt/CDirectoryDrawList.h"
#include "files/qt/CDrvListBox.h"

namespace {
constexpr int kDriveList = 1761, kFolderTree = 1762;
}  // namespace

CFileChooser::CFileChooser(CDeruridaApp& app, QWidget* frame, int fileListId, std::string nameContains)
    : QObject(frame), m_app(app), m_nameContains(std::move(nameContains)) {
    m_driveList = new CDrvListBox(frame);
    m_driveList->setObjectName(QString::number(kDriveList));
    m_tree = new CDirectoryDrawList(frame);
    m_tree->setObjectName(QString::number(kFolderTree));
    m_fileList = new QListWidget(frame);
    m_fileList->setObjectName(QString::number(fileListId));
    m_fileList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_driveList, &QComboBox::activated, this, &CFileChooser::ShowDrive);
    connect(m_tree, &CDirectoryDrawList::selectedPathChanged, this,
            [this](const QString& path) { ShowFolder(path.toStdString()); });
}

bool CFileChooser::OpenOn(const std::string& folder) {
    m_driveList->Fill(m_app.platform().drives.drives());
    m_driveList->SelectDriveOf(folder);
    return m_tree->ShowFolder(m_driveList->Drives(), folder) != nullptr;
}

void CFileChooser::ShowDrive(int index) {
    const std::vector<Drive>& drives = m_driveList->Drives();
    if (index < 0 || index >= static_cast<int>(drives.size())) return;
    m_tree->ShowDriveRoot(drives[static_cast<std::size_t>(index)]);
}

void CFileChooser::ShowFolder(const std::string& folder) {
    m_folder = FolderWithSlash(folder);
    m_names = CFindFile::List(m_folder, m_nameContains, &m_app);
    std::sort(m_names.begin(), m_names.end());
    {
        const QSignalBlocker quiet(m_fileList);
        m_fileList->clear();
        for (const std::string& name : m_names) {
            auto* item = new QListWidgetItem(QString::fromStdString(name), m_fileList);
            item->setData(Qt::AccessibleTextRole, item->text());
        }
    }
    emit listed();
}

std::string CFileChooser::PathOf(const std::string& name) const {
    return PathInFolder(m_folder, name);
}

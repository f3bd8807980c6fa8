#include "files/qt/CDirectoryDrawList.h"

#include <QHeaderView>

#include "files/FolderPaths.h"
#include "files/qt/FolderPictures.h"

namespace {
// Set on an item once its sub-folders have been read.
constexpr int kReadRole = Qt::UserRole + 1;
}  // namespace

CDirectoryDrawList::CDirectoryDrawList(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    header()->hide();
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemExpanded, this, &CDirectoryDrawList::onItemExpanded);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
        if (current) emit selectedPathChanged(QString::fromStdString(ItemPath(current)));
    });
}

QTreeWidgetItem* CDirectoryDrawList::addRoot(const Drive& drive) {
    auto* root = new QTreeWidgetItem(this, QStringList(QString::fromStdString(drive.root)));
    root->setIcon(0, DriveIcon(drive.kind));
    root->setData(0, Qt::AccessibleTextRole, root->text(0));
    root->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return root;
}

QTreeWidgetItem* CDirectoryDrawList::ShowDriveRoot(const Drive& drive) {
    clear();
    QTreeWidgetItem* root = addRoot(drive);
    OpenItem(root);
    return root;
}

QTreeWidgetItem* CDirectoryDrawList::ShowFolder(const std::vector<Drive>& drives, const std::string& folder) {
    clear();
    const int index = DriveIndexOfPath(drives, folder);
    if (index < 0) return nullptr;
    const Drive& drive = drives[static_cast<std::size_t>(index)];
    QTreeWidgetItem* item = addRoot(drive);
    OpenItem(item);
    for (const std::string& name : ComponentsBelow(drive.root, FolderWithSlash(folder))) {
        QTreeWidgetItem* child = ChildNamed(item, name);
        if (!child) break;
        OpenItem(child);
        item = child;
    }
    return item;
}

QTreeWidgetItem* CDirectoryDrawList::ChildNamed(const QTreeWidgetItem* parent, const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == wanted) return parent->child(i);
    return nullptr;
}

void CDirectoryDrawList::readSubFolders(QTreeWidgetItem* item) {
    if (item->data(0, kReadRole).toBool() || item->childCount() > 0) return;
    item->setData(0, kReadRole, true);
    const QIcon folderIcon = FolderItemIcon();
    for (const std::string& name : SubFolders(ItemPath(item))) {
        auto* child = new QTreeWidgetItem(item, QStringList(QString::fromStdString(name)));
        child->setIcon(0, folderIcon);
        child->setData(0, Qt::AccessibleTextRole, child->text(0));
        child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    if (item->childCount() == 0) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

void CDirectoryDrawList::OpenItem(QTreeWidgetItem* item) {
    if (!item) return;
    readSubFolders(item);
    if (!item->isExpanded()) item->setExpanded(true);  // itemExpanded selects it
    if (currentItem() != item) setCurrentItem(item);
}

void CDirectoryDrawList::onItemExpanded(QTreeWidgetItem* item) {
    readSubFolders(item);
    if (currentItem() != item) setCurrentItem(item);
}

std::string CDirectoryDrawList::ItemPath(const QTreeWidgetItem* item) const {
    std::vector<std::string> texts;
    for (; item; item = item->parent()) texts.insert(texts.begin(), item->text(0).toStdString());
    return TreeItemPath(texts);
}

std::string CDirectoryDrawList::SelectedPath() const {
    return currentItem() ? ItemPath(currentItem()) : std::string();
}

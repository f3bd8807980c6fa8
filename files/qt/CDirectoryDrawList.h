#pragma once
// The folder tree of the folder screens: a drive's root item and, below it,
// folder items that are read from the disk as each folder is opened. Opening
// a folder also selects it; the tree tells its path whenever the selection
// changes.
#include <QTreeWidget>
#include <string>
#include <vector>

#include "platform/Drives.h"

class CDirectoryDrawList : public QTreeWidget {
    Q_OBJECT
  public:
    explicit CDirectoryDrawList(QWidget* parent = nullptr);

    // Empties the tree and opens it from the drive that holds folder down to
    // folder, or down to its last folder that exists. A folder on none of
    // drives leaves the tree empty. The selected item afterwards, or null.
    QTreeWidgetItem* ShowFolder(const std::vector<Drive>& drives, const std::string& folder);
    // Empties the tree and shows only the root item of drive, opened.
    QTreeWidgetItem* ShowDriveRoot(const Drive& drive);
    // Reads the sub-folders of item when it has none yet (a folder without
    // any loses its expand mark), opens it and selects it.
    void OpenItem(QTreeWidgetItem* item);

    // The folder of item: the texts from the root down, each ending in "/".
    std::string ItemPath(const QTreeWidgetItem* item) const;
    std::string SelectedPath() const;
    // The child of parent whose text is name exactly, or null.
    static QTreeWidgetItem* ChildNamed(const QTreeWidgetItem* parent, const std::string& name);

  signals:
    void selectedPathChanged(const QString& path);

  private:
    QTreeWidgetItem* addRoot(const Drive& drive);
    void readSubFolders(QTreeWidgetItem* item);
    void onItemExpanded(QTreeWidgetItem* item);
};

#pragma once
// The drive list, folder tree and file list with which the officer chooses a
// report or logbook file on any drive: a drive chosen shows its root in the
// tree, a folder selected there lists the files whose names contain a text,
// in name order (a Linux folder lists its entries in no particular order;
// the report names are observation times, so name order is time order).
// The printing, correction and logbook check screens place the three
// controls in their own frames and decide what a listing selects.
#include <QObject>
#include <string>
#include <vector>

class CDeruridaApp;
class CDirectoryDrawList;
class CDrvListBox;
class QListWidget;
class QWidget;

class CFileChooser : public QObject {
    Q_OBJECT
  public:
    // The controls are made inside frame: drive list 1761, folder tree 1762
    // and the file list under fileListId.
    CFileChooser(CDeruridaApp& app, QWidget* frame, int fileListId, std::string nameContains);

    CDrvListBox* driveList() const { return m_driveList; }
    CDirectoryDrawList* tree() const { return m_tree; }
    QListWidget* fileList() const { return m_fileList; }

    // Fills the drive list, chooses the drive of folder and opens the tree
    // down to it, which selects it and lists it. False when the tree could
    // not show the folder (nothing is listed then).
    bool OpenOn(const std::string& folder);
    // A drive chosen in the drive list: its root in the tree.
    void ShowDrive(int index);
    // Lists folder's files; the file list's own signals stay quiet while it
    // is refilled, and listed() follows.
    void ShowFolder(const std::string& folder);

    // The folder listed (ending in "/"; empty before one is) and its names,
    // in the order of the file list.
    const std::string& Folder() const { return m_folder; }
    const std::vector<std::string>& Names() const { return m_names; }
    std::string PathOf(const std::string& name) const;

  signals:
    void listed();

  private:
    CDeruridaApp& m_app;
    std::string m_nameContains;
    CDrvListBox* m_driveList = nullptr;
    CDirectoryDrawList* m_tree = nullptr;
    QListWidget* m_fileList = nullptr;
    std::string m_folder;
    std::vector<std::string> m_names;
};

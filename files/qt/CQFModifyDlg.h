#pragma once
// The screen that chooses the weather report to correct (dialog 238): a
// drive, a folder of its tree, and one of the folder's report files. It opens
// on the report folder; OK hands out the folder and the chosen name.
#include <QDialog>
#include <string>

class CDeruridaApp;
class CDrvListBox;
class CDirectoryDrawList;
class CFileChooser;
class QListWidget;

class CQFModifyDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CQFModifyDlg(CDeruridaApp& app, QWidget* parent = nullptr);

    // The folder (ending in "/") and the chosen file's name; the folder alone
    // when it holds no report file, empty when no folder is selected.
    std::string ReportPath() const { return m_reportPath; }
    std::string Folder() const;
    QWidget* control(int id) const;
    void SetTexts();

    // The officer's actions, as the drive list, the tree and the file list run them.
    void OnDriveChosen(int index);
    void OnFolderSelected(const std::string& folder);
    void OnFileSelected(const std::string& name);

  private:
    CDeruridaApp& m_app;
    CDrvListBox* m_driveList = nullptr;
    CDirectoryDrawList* m_tree = nullptr;
    QListWidget* m_fileList = nullptr;
    CFileChooser* m_chooser = nullptr;
    std::string m_reportPath;
};

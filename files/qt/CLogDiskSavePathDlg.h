#pragma once
// The folder screen (dialog 206): where the weather reports and the logbook
// are saved (modes 0 and 1) and where copies of them go (modes 2 and 3). The
// officer picks a drive and opens the tree down to a folder, or makes a new
// one; OK stores the folder in the settings and the settings file.
#include <QDialog>
#include <string>

class CDeruridaApp;
class CDrvListBox;
class CDirectoryDrawList;
class QLineEdit;

class CLogDiskSavePathDlg : public QDialog {
    Q_OBJECT
  public:
    enum Mode { ReportFolderMode = 0, LogbookFolderMode = 1, CopyReportsMode = 2, CopyLogbookMode = 3 };

    CLogDiskSavePathDlg(CDeruridaApp& app, int mode, const std::string& currentFolder,
                        const std::string& startTarget, QWidget* parent = nullptr);

    // The folder chosen (ends in "/").
    std::string Target() const;
    // Mode 2: the report file name chosen on the report chooser.
    std::string ChosenReport() const;
    QWidget* control(int id) const;
    void SetTexts();

    // The officer's actions, as the buttons and the drive list run them.
    void OnDriveChosen(int index);
    void OnCreateFolder();
    void OnOk();

  private:
    void buildLayout();
    void positionOn(const std::string& folder);
    void setTarget(const std::string& folder);
    bool storeTarget();

    CDeruridaApp& m_app;
    int m_mode;
    QLineEdit* m_modeField = nullptr;
    QLineEdit* m_currentEdit = nullptr;
    QLineEdit* m_targetEdit = nullptr;
    QLineEdit* m_reportField = nullptr;
    CDrvListBox* m_driveList = nullptr;
    CDirectoryDrawList* m_tree = nullptr;
};

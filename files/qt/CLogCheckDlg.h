#pragma once
// The logbook check screen: the logbook chosen by drive, folder and file as
// on the logbook printing screen, its records run through the archive's
// minimum quality control, and the findings listed with the flag each would
// get ashore. The list can be saved beside the logbook and printed; the
// logbook itself is only read.
#include <QDialog>
#include <string>
#include <vector>

#include "core/LogbookCheck.h"
#include "resources/MessageIds.h"

class CDeruridaApp;
class CDirectoryDrawList;
class CDrvListBox;
class CFileChooser;
class QLabel;
class QListWidget;
class QProgressBar;
class QTreeWidget;

class CLogCheckDlg : public QDialog {
    Q_OBJECT
  public:
    // Control ids; the screen's own texts are entries 34470-34491 of the string table.
    static constexpr int kDialog = msg::LogbookCheckTitle, kFrame = msg::LogbookCheckFrame,
                         kCheck = msg::LogbookCheckRun, kSave = msg::LogbookCheckSave,
                         kPrint = msg::LogbookCheckPrint, kClose = msg::LogbookCheckClose,
                         kFindings = msg::LogbookCheckColumns, kSummary = msg::LogbookCheckSummary,
                         kProgress = msg::LogbookCheckProgress, kDriveList = 1761, kFolderTree = 1762,
                         kFileList = 1667;
    // A logbook longer than this shows its progress while it is checked.
    static constexpr std::size_t kLongLogbookBytes = 1u << 20;

    explicit CLogCheckDlg(CDeruridaApp& app, QWidget* parent = nullptr);

    QWidget* control(int id) const;
    void SetTexts();

    // The folder shown and the names of the logbook files listed in it.
    const std::string& Folder() const;
    void ShowFolder(const std::string& folder);
    // Check: reads the selected logbook and checks every record. False, with
    // the error box shown, when no file is selected or it cannot be read.
    bool OnCheck();
    // Save list: the list beside the logbook, written whole through a
    // temporary file. False (with the error box) when it could not be written.
    bool OnSave();
    // Print: the list's lines to the print engine.
    void OnPrint();

    const LogbookCheckResult& Result() const { return m_result; }
    // The list as it is saved and printed.
    std::vector<std::string> ListLines() const;
    // Where the list was last saved, empty before.
    const std::string& SavedPath() const { return m_savedPath; }

  private:
    void buildLayout();
    void fillFindings();
    std::string selectedName() const;

    CDeruridaApp& m_app;
    CDrvListBox* m_driveList = nullptr;
    CDirectoryDrawList* m_tree = nullptr;
    QListWidget* m_files = nullptr;
    QTreeWidget* m_findings = nullptr;
    QLabel* m_summary = nullptr;
    QProgressBar* m_progress = nullptr;
    CFileChooser* m_chooser = nullptr;
    std::string m_checkedPath;  // the logbook the findings are of
    std::string m_savedPath;
    LogbookCheckResult m_result;
    bool m_checked = false;
};

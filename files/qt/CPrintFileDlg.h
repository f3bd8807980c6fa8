#pragma once
// What the three print screens share: a frame with the drive list, the folder
// tree and the files of the selected folder that the screen prints from, a
// Print and a close button. The screens differ in the files they list and in
// what Print makes of them (CQFPrintDlg, CPrintAllTLXDlg, CLogPrintDlg).
#include <QDialog>
#include <string>
#include <vector>

class CDeruridaApp;
class CDirectoryDrawList;
class CDrvListBox;
class CFileChooser;
class QListWidget;
class QVBoxLayout;

class CPrintFileDlg : public QDialog {
    Q_OBJECT
  public:
    // The folder shown (ends in "/"; empty before one is selected) and the
    // names listed from it, in the order of the file list.
    const std::string& Folder() const;
    const std::vector<std::string>& FileNames() const;
    // The name selected in the file list, empty when none is.
    std::string SelectedName() const;
    QWidget* control(int id) const;
    // Every caption and accessible name in the language in force.
    virtual void SetTexts();

    // The officer's actions, as the controls run them.
    void OnDriveChosen(int index);
    void OnFolderSelected(const std::string& folder);
    virtual void OnPrint() = 0;

  protected:
    struct Layout {
        int dialog;  // the dialog id, its object name
        int frame;   // the frame of drive list, tree and file list
        int fileList;
        int print, close;
        int captionFirst, captionLast;  // the caption block, English at + 4
        int titleJapanese, titleEnglish;
        const char* nameContains;  // the files listed: names that contain it
    };
    CPrintFileDlg(CDeruridaApp& app, const Layout& layout, QWidget* parent);

    // A label of the caption block above the frame.
    void addInstruction(int id);
    // Where a screen puts its own controls: between the frame and the buttons.
    QVBoxLayout* body() const { return m_body; }
    // Opens the drive list and the tree on folder, which lists its files.
    void openOn(const std::string& folder);
    virtual void onFileSelected() {}

    QListWidget* fileList() const { return m_fileList; }
    // The report or logbook file name in the folder shown.
    std::string pathOf(const std::string& name) const;

    CDeruridaApp& m_app;

  private:
    Layout m_layout;
    QVBoxLayout* m_body = nullptr;
    CDrvListBox* m_driveList = nullptr;
    CDirectoryDrawList* m_tree = nullptr;
    QListWidget* m_fileList = nullptr;
    CFileChooser* m_chooser = nullptr;
};

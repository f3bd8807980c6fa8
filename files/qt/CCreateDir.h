#pragma once
// The new folder screen (dialog 255), opened from the folder screen: makes a
// folder of the typed name under the folder being chosen.
#include <QDialog>
#include <string>

class CDeruridaApp;
class QLineEdit;

class CCreateDir : public QDialog {
    Q_OBJECT
  public:
    CCreateDir(CDeruridaApp& app, const std::string& parentFolder, QWidget* parent = nullptr);
    // After OK: the new folder's path (ending in "/"), or the unchanged parent
    // when no folder was made.
    std::string Folder() const;
    QWidget* control(int id) const;
    void SetTexts();
    // The OK button: an empty name does nothing, a name that would leave the
    // parent folder is refused (msg::FolderNameRefused) and the screen stays open; otherwise an
    // existing folder is taken, a new one made, and the screen closes with OK.
    void OnOk();

  private:
    CDeruridaApp& m_app;
    QLineEdit* m_nameEdit;
    QLineEdit* m_parentField;
};

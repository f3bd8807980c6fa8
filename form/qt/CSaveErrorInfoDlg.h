#pragma once
// The findings screen (dialog 207): what the consistency checks found in the
// observation, and the officer's decision. "Save as" saves regardless,
// "No Save" (offered only at exit) leaves without writing, "Correct input
// data" goes back to the form.
#include <QDialog>
#include <string>

#include "form/SaveCommand.h"

class CDeruridaApp;

class CSaveErrorInfoDlg : public QDialog {
    Q_OBJECT
  public:
    // Results, as the save sequence reads them.
    enum { NoSave = 0, SaveAs = 1, CorrectInput = 2 };

    CSaveErrorInfoDlg(CDeruridaApp& app, const std::string& findings, int mode, QWidget* parent = nullptr);
    // Title and captions in the language in force.
    void SetTexts();
    QWidget* control(int id) const;

  public slots:
    // Escape chooses nothing: the officer goes back to the form, as with "Correct input data".
    void reject() override { done(CorrectInput); }

  private:
    CDeruridaApp& m_app;
};

// The findings screen of the main window, for the Save and Exit commands.
class QtFindingsScreen final : public IFindingsScreen {
  public:
    QtFindingsScreen(CDeruridaApp& app, QWidget* parent) : m_app(app), m_parent(parent) {}
    int ShowFindings(const std::string& findings, int mode) override;

  private:
    CDeruridaApp& m_app;
    QWidget* m_parent;
};

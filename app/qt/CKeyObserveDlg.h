#pragma once
// The observation item screen (dialog 143): observed / not observed for each
// of the twelve visually observed elements, kept in MOKSDATA.DAT.
#include <QDialog>
#include <array>
#include <string>

#include "core/ObservationItems.h"

class CDeruridaApp;
class QRadioButton;

class CKeyObserveDlg : public QDialog {
  public:
    // startUpFileExisted: start-up mode with MOKSDATA.DAT present at start.
    CKeyObserveDlg(CDeruridaApp& app, const std::string& path, bool startUpFileExisted,
                   QWidget* parent = nullptr);
    // Opening steps (read the file; in start-up mode with an existing file
    // accept at once without showing), then exec() unless accepted:
    // QDialog::Accepted or Rejected.
    int Run();
    bool AcceptedUnseen() const;
    // The switches read from the file (or the defaults), and after OK the
    // officer's choice; Cancel leaves what was read.
    ObservationItems Items() const;
    QWidget* control(int id) const;
    void SetTexts();

    // The opening steps alone; true when the screen accepted itself unseen.
    bool openingSteps();
    // OK (11937): writes MOKSDATA.DAT, then closes with OK.
    void OnOK();

  private:
    void buildLayout();
    void writeForm(const ObservationItems& items);
    ObservationItems readForm() const;

    CDeruridaApp& m_app;
    std::string m_path;
    bool m_startUpFileExisted;
    bool m_acceptedUnseen = false;
    ObservationItems m_items;
    std::array<QRadioButton*, ObservationItems::Count> m_observedRadios{};
    std::array<QRadioButton*, ObservationItems::Count> m_notObservedRadios{};
};

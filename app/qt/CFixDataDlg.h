#pragma once
// The fixed data screen (dialog 136): call sign, IMO number and automatic
// weather station, the last barometer check, the methods of observation,
// VOSClim registration, the units and the two save folders.
//
// At start-up it reads FIXDATA.DAT and, when the file was complete, accepts
// itself without being seen; otherwise, and always from the menu, it waits
// for the officer. It works on its own copy of the ship's data, which the
// caller takes with Values() after Run().
#include <QDialog>
#include <functional>
#include <string>

#include "app/FixedDataFile.h"
#include "app/StartupScreens.h"
#include "app/qt/PressedButton.h"
#include "core/FixedShipData.h"

class CDeruridaApp;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class ClickableFrame;

class CFixDataDlg : public QDialog {
    Q_OBJECT
  public:
    CFixDataDlg(CDeruridaApp& app, QWidget* parent = nullptr);

    void SetFilePath(const std::string& path);
    // True only in start-up mode when the file existed.
    void SetStartUp(bool fileExisted);
    // The VOSClim values of the application record (the file, when read, gives its own).
    void SetVosClimValues(const std::string& deckCargoHeight, const std::string& loadLineDeparture);
    // Opens the folder screen for the report or logbook folder starting at
    // startFolder; true on OK, and then the application's settings hold the
    // new folder. Without a selector the folder areas do nothing.
    void SetFolderSelector(
        std::function<bool(FolderKind kind, const std::string& startFolder, QWidget* parent)> selector);

    // The opening steps, then exec() unless the screen accepted itself:
    // QDialog::Accepted or QDialog::Rejected.
    int Run();
    bool AcceptedUnseen() const { return m_acceptedUnseen; }
    FixedDataReadResult ReadResult() const { return m_readResult; }
    // The record SetFixedData takes: the working copy with the units of the
    // radio choices and the VOSClim values.
    FixedShipData Values() const;
    QWidget* control(int id) const;
    // Title, captions, fixed labels and accessible names in the language in force.
    void SetTexts();

    // Leaving the call sign (1191), IMO number (39011) or maker (39012): the
    // text is cleaned and shown again; false when it was refused and the
    // focus taken back.
    bool CheckOnLeave(int id);
    // OK (11530): the checks in order; closes when all pass.
    void OnOK();
    // A click (or Enter/Space) on the barometer group: the card type when none
    // is chosen yet, then the card screen.
    void OnBarometerArea();
    // A click (or Enter/Space) on a folder area.
    void OnFolderArea(FolderKind kind);
    // "VOSClim inputting" (11533).
    void OnVosClimInput();

  public slots:
    // Cancel, Escape and the close box: the values go back to what was read.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    QWidget* buildIdentityGroup();
    QWidget* buildBarometerGroup();
    QWidget* buildFolderGroup();
    void openingSteps();
    void writeForm();
    void readForm();
    void writeBarometer();
    void showFolders();
    void layoutByType();
    void applyDependentControls();
    void onWindChoice();
    void onVosClimChoice(bool registered);
    void onHumidityMethod(bool computed);
    void onAwsChoice(bool fitted);
    bool leavingChecksSkipped() const;
    void showRefusal(int messageId, bool checkDateBox, int controlId, bool select);
    QLineEdit* edit(int id) const;

    CDeruridaApp& m_app;
    FixedShipData m_values;
    FixedShipData m_opened;  // as read at opening, for Cancel
    int m_openedTemperatureUnitIndex = 0;
    int m_openedHumidityUnitIndex = 1;
    int m_temperatureUnitIndex = 0;
    int m_humidityUnitIndex = 1;
    std::string m_path;
    bool m_startUp = false;
    bool m_acceptedUnseen = false;
    FixedDataReadResult m_readResult = FixedDataReadResult::FileAbsent;
    std::function<bool(FolderKind, const std::string&, QWidget*)> m_folderSelector;
    bool m_inRefusal = false;  // the focus is being taken back: leaving checks wait
    bool m_inCheck = false;
    SpentPress m_spentPress;

    QButtonGroup* m_awsGroup = nullptr;
    QButtonGroup* m_loadStateGroup = nullptr;
    QButtonGroup* m_windInputGroup = nullptr;
    QButtonGroup* m_windMethodGroup = nullptr;
    QButtonGroup* m_sstGroup = nullptr;
    QButtonGroup* m_dewPointGroup = nullptr;
    QButtonGroup* m_waveRecorderGroup = nullptr;
    QButtonGroup* m_vosClimGroup = nullptr;
    QButtonGroup* m_temperatureUnitGroup = nullptr;
    QButtonGroup* m_humidityMethodGroup = nullptr;
    QButtonGroup* m_humidityUnitGroup = nullptr;
    ClickableFrame* m_barometerFrame = nullptr;  // 11502
    ClickableFrame* m_reportFrame = nullptr;     // 1836
    ClickableFrame* m_logbookFrame = nullptr;    // 1837
    QPushButton* m_cancelButton = nullptr;       // 11531
    QPushButton* m_helpButton = nullptr;         // 11532
};

#pragma once
// The application object: program-wide state from start to exit (settings,
// fixed ship data, observation items and the run-time flags) and the start-up
// and exit sequences around the main form.
#include <string>

#include "app/HelpViewer.h"
#include "app/MessageBoxes.h"
#include "app/ProgramSettings.h"
#include "app/StartupScreens.h"
#include "core/FixedShipData.h"
#include "core/ObservationItems.h"
#include "platform/InstanceLock.h"
#include "platform/ObservationFiles.h"
#include "platform/PlatformServices.h"

class CDeruridaApp {
  public:
    CDeruridaApp(PlatformServices platform, IStartupScreens& screens);

    // Runs the program: start-up, the main form, the exit step. Always false,
    // as the program ends when the main form closes; see StartupFailure().
    bool InitInstance();
    bool ReadSettings();
    bool DetectFloppyDrive();
    bool IsFloppyDrive(const Drive& drive) const;
    void PrepareFoldersAndData();
    void SaveSettingsAtExit();

    // FIXDATA.DAT from the record in memory. A file that cannot be written is
    // reported (msg::FixedDataNotWritten): the record stays in use until the program ends.
    bool WriteFixedData();
    // The fixed data screen hands over all its values at once.
    void SetFixedData(const FixedShipData& values);
    // Writes one key of the settings file at once (folders chosen, copy folders).
    bool StoreSetting(const std::string& key, const std::string& value);

    // Texts and boxes. LoadText gives entry id of the string table in the
    // language in force.
    std::string LoadText(int id) const;
    // The error box with one OK button: entry id when id > 0, else text (or
    // "Check Error"). Dropped while another box is open; sets the error flag.
    void ShowErrorBox(const std::string& text, int id);
    // The question text with the buttons asked for; the result codes are
    // those of AskButtons.
    int AskUser(const std::string& text, AskButtons buttons);
    // The out-of-standard-range question of entry id: 6 Yes, 7 No.
    int AskYesNo(int id);
    // kind 1 wind waves, 2 swell: 1 accept, 0 refuse.
    int CheckWaveHeightRange(const std::string& value, int kind);
    // (20, 30) for wind waves, (25, 30) for swell: 1 accept, 0 refuse.
    int CheckWavePeriodRange(int low, int high, const std::string& value);
    // Every box of the program passes here on its way to the presenter.
    int PresentBox(const BoxRequest& box);
    void SetBoxPresenter(IBoxPresenter* presenter) { m_boxes = presenter; }

    // Opens help file base + "_J.CHM" / "_E.CHM" of the folder help/ beside
    // the program, at topicJ / topicE when given. True when a window opened.
    bool ShowHelpTopic(const std::string& base, const std::string& topicJ, const std::string& topicE);
    void SetHelpViewer(IHelpViewer* viewer) { m_help = viewer; }

    // Start-up after a kill or a power cut: removes the temporary files a
    // killed program left in its folders, then completes the save it was
    // in (or tells the officer which report has no logbook line).
    void RecoverInterruptedSave();

    // The report and logbook files start-up completes an interrupted save
    // in; the real files unless a test lends others.
    void SetObservationFiles(IObservationFiles* files) { m_files = files; }
    IObservationFiles& observationFiles();

    // Why start-up ended the program, empty when it did not.
    const std::string& StartupFailure() const { return m_startupFailure; }

    ProgramSettings settings;
    FixedShipData fixedData;
    ObservationItems items;
    bool exitInProgress = false;
    int errorFlag = 0;
    bool messageBoxGuard = false;

    const PlatformServices& platform() const { return m_platform; }

  private:
    // One program per data root: false (with msg::AlreadyRunning shown) when another
    // program runs on it.
    bool takeInstanceLock();
    void checkFolder(std::string& folder, FolderKind kind, const char* key);
    bool onFloppy(const std::string& path) const;

    PlatformServices m_platform;
    IStartupScreens& m_screens;
    std::string m_startupFailure;
    IBoxPresenter* m_boxes = nullptr;
    IHelpViewer* m_help = nullptr;
    IObservationFiles* m_files = nullptr;
    InstanceLock m_instanceLock;
};

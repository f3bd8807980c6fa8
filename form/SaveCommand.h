#pragma once
// The Save command (menu 32794), the Exit command (menu 32793 and the close
// box) and the final checks that must pass before an observation is written.
// The writing itself is the save sequence of ReportSaver; this class lends it
// the form (ISaveForm) and reacts to what it gives.
#include <string>

#include "app/ReportSaver.h"

class CDeruridaDlg;
class IObservationFiles;

// Where the form reads and writes its report files: those a test gave it, or
// the real ones.
IObservationFiles& ObservationFilesOf(CDeruridaDlg& form);

// The findings screen, which the window provides and tests script: given the
// findings of the consistency checks and the mode (1 at exit, where "No Save"
// is offered), 1 "Save as", 0 "No Save", 2 "Correct input data".
class IFindingsScreen {
  public:
    virtual ~IFindingsScreen() = default;
    virtual int ShowFindings(const std::string& findings, int mode) = 0;
};

// Results of ExitCheck.
inline constexpr int kExitSaved = 1;     // also: leave without saving
inline constexpr int kExitNotSaved = 0;  // the form closes all the same
inline constexpr int kExitStay = 3;
inline constexpr int kExitStayToCorrect = 4;  // the report could not be saved and is to be corrected

class SaveCommand final : public ISaveForm {
  public:
    SaveCommand(CDeruridaDlg& form, IFindingsScreen& findingsScreen);

    // Final checks, then every element into the record, then the report and
    // the logbook record. Whatever became of the save, the modified marks go
    // and the focus stands in the year field afterwards.
    void Save();
    // True when the form is to close.
    bool Exit();
    // 0 or 1: the form closes; 3: it stays; 4: it stays to be corrected.
    int ExitCheck();
    // The report file alone, as the record stands: no final checks, no
    // logbook record (the save offered before a report is loaded for
    // correction). The results of ReportSaver::SaveWeatherReport.
    int SaveReportOnly(int mode);
    // Whether any edit box of the form carries its modified mark.
    bool formModified() const;
    // Every edit box's modified mark cleared.
    void clearModifiedMarks();

    // The final checks: each reports through the error flag and, on a
    // refusal, leaves the focus in the field it refused.
    void FinalCheckBarometer();
    void FinalCheckAirTemperature();
    void FinalCheckWetBulb();
    void FinalCheckDryBulb();
    void FinalCheckDewPoint();
    void FinalCheckTotalCloud();
    void FinalCheckLowestCloud();

    // ISaveForm
    const Struct_Weather& Record() const override;
    bool Silent() const override;
    ObservationDateTexts ObservationDate() const override;
    std::string Findings() override;
    int ShowFindings(const std::string& findings, int mode) override;

  private:
    bool errorSet() const;
    // Barometer, then the thermometers of the method in use; false at the first refusal.
    bool pressureAndTemperaturesPass();
    // Total cloud, then the lowest cloud, against the cloud types.
    bool cloudsPass();
    // A field's own check run directly: whatever the fail flags hold, without
    // marking the form as modified. keepOwnFailFlag: a refusal leaves the
    // field's fail flag as it was.
    void finalFieldCheck(int fieldId, int failFlag, bool keepOwnFailFlag);
    int saveReportAndLogbook(int mode);

    CDeruridaDlg& m_form;
    IFindingsScreen& m_findingsScreen;
};

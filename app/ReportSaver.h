#pragma once
// Saving an observation: the findings of the consistency checks, the
// replace question, the report file, the logbook record; and loading the
// report of three hours earlier. These are operations of the main form; the
// form lends them what they need through ISaveForm, and the application
// object gives the settings, the ship's data, the texts and the boxes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/ProgramSettings.h"
#include "core/PreviousReport.h"
#include "core/Struct_Weather.h"
#include "platform/ObservationFiles.h"

class CDeruridaApp;

// The observation date as it stands in the form's four date fields.
struct ObservationDateTexts {
    std::string Year, Month, Day, Hour;
};

class ISaveForm {
  public:
    virtual ~ISaveForm() = default;
    virtual const Struct_Weather& Record() const = 0;
    // No box of the form may appear (the Save command runs its batch of checks silently).
    virtual bool Silent() const = 0;
    virtual ObservationDateTexts ObservationDate() const = 0;
    // The findings of the consistency checks, each line followed by "\r\n";
    // empty when the observation is consistent.
    virtual std::string Findings() = 0;
    // The findings screen: 1 "Save as", 0 "No Save" (offered when mode is 1),
    // 2 "Correct input data".
    virtual int ShowFindings(const std::string& findings, int mode) = 0;
};

// Results of SaveWeatherReport and SaveReportAndLogbook.
inline constexpr int kSaved = 1;
inline constexpr int kNotSaved = 0;        // no observation time, replace declined, or "No Save"
inline constexpr int kDateInvalid = 2;     // also "Correct input data" on the findings screen
inline constexpr int kSaveCancelled = -1;  // Cancel at a diskette prompt, or the report could not be written

// A save of report and logbook line in progress, noted in the program's own
// folder before either file is touched and removed when both are written.
struct PendingSave {
    std::string reportPath, reportText, logbookPath;
    std::uint64_t logbookSizeBefore = 0;
    std::string record;  // the logbook record, without its CR LF
};
std::string EncodePendingSave(const PendingSave& save);
bool DecodePendingSave(std::string_view bytes, PendingSave& save);
// The save note: data root + "zerudi/save.pending"; empty without a data root.
std::string PendingSavePath(const ProgramSettings& settings);

// At start-up: completes the save that a kill or a power cut interrupted
// (report and logbook line both written, a torn line moved aside), from the
// note left in the program's folder. A save that cannot be completed is
// reported with the report's name (msg::SaveInterruptedNoLogbookLine) and its note kept for the next
// start. Returns 1 when a save was completed.
int CompletePendingSave(CDeruridaApp& app, IObservationFiles& files);

class ReportSaver {
  public:
    ReportSaver(CDeruridaApp& app, ISaveForm& form, IObservationFiles& files);

    // Writes the report file of the observation (replacing one of the same
    // time after the officer's Yes); no logbook record. mode goes to the
    // findings screen (1 at exit, where "No Save" is offered).
    int SaveWeatherReport(int mode);
    // SaveWeatherReport, then the logbook record. -1 (with msg::SaveCancelled shown) when
    // either was cancelled; the report and the logbook then stay in step.
    int SaveReportAndLogbook(int mode);

  private:
    // The findings, the replace question and the date check: kWriteIt with
    // the report's path and text when the report is to be written, else the
    // result of the save.
    int prepareReport(int mode, std::string& path, std::string& text);
    // The report file with its prompts and the "Save success" box; noted:
    // the save note covers the report's rename.
    int writeReport(const std::string& path, const std::string& text, bool noted);
    // Puts back the report as it stood before this save.
    void undoReport();

    CDeruridaApp& m_app;
    ISaveForm& m_form;
    IObservationFiles& m_files;
    // Whether this save replaced a report file, and its bytes, to be put back
    // if the logbook record is cancelled: its own record is in the logbook.
    bool m_replacedExisting = false;
    std::optional<std::string> m_replacedReport;
};

#pragma once
// The weather report file and the marine meteorological logbook: their names,
// the writes with the diskette prompts, and reading a report back. Either file
// may lie on a diskette, so every write first asks the drive for room and
// offers to insert or exchange the diskette.
#include <string>

#include "core/PreviousReport.h"
#include "core/Struct_Weather.h"
#include "platform/ObservationFiles.h"

class CDeruridaApp;

// The report of an observation time: the last two figures of Year, then Month,
// YY and GG as stored, then ".tlx" ("13112812.tlx"). Just ".tlx" when none of
// the four is entered.
std::string ReportFileName(const Struct_Weather& record);

// name in folder: a "/" is put between when the folder text lacks one; an
// empty folder is the folder the program was started in.
std::string PathInFolder(const std::string& folder, const std::string& name);

// folder + "immt5.log".
std::string LogbookPath(const std::string& folder);

// Days of a month of the Gregorian calendar; 30 for a month number outside 1-12.
int DaysInMonth(int year, int month);

// The report saved three hours before year-month-day hour (UTC), in folder.
std::string PreviousReportPath(const std::string& folder, int year, int month, int day, int hour);

// Year, month, day and hour as the officer typed them are all given, form a
// date of the calendar, and the hour is at most 23.
bool ObservationDateValid(std::string year, std::string month, std::string day, std::string hour);

// Results of WriteReportFile.
inline constexpr int kReportWritten = 1;
inline constexpr int kReportRetry = 0;         // empty path, or OK at a diskette prompt: write again
inline constexpr int kReportCancelled = -1;    // Cancel at a diskette prompt
inline constexpr int kReportWriteFailed = -2;  // the file opened but the report did not reach the disk

// Whether path lies on a removable drive (where the diskette prompts belong).
bool OnRemovableDrive(const CDeruridaApp& app, const std::string& path);

// Saving failed (msg::SetFdMount) and why, for a write to path that failed with the
// errno value error: no room, write protection, the folder gone; and what OK and
// Cancel of the question do.
std::string FailedWriteText(const CDeruridaApp& app, const std::string& path, int error);

// Writes text as the whole report file at path. Prompts msg::InsertDiskette (no diskette),
// msg::DisketteFull (diskette full) and msg::DisketteFileNotOpened (file cannot be opened) with OK and Cancel
// on a removable drive; on any other drive a file that cannot be written
// gives kReportWriteFailed, and files.LastError() tells why.
// The report already saved under that name is replaced only by a complete new
// one: after a Cancel or a failure it is still there.
// syncFolder false: the save note covers the rename (see ReplaceWhole).
int WriteReportFile(CDeruridaApp& app, IObservationFiles& files, const std::string& path,
                    const std::string& text, bool syncFolder = true);

// Appends record and CR LF to the logbook at path, durably. The same prompts
// on a removable drive, elsewhere the failed write and its reason;
// OK tries again, Cancel shows msg::SaveCancelled and gives -1 with the logbook unchanged.
// 0 when appended (or for an empty path).
int AppendLogbookRecord(CDeruridaApp& app, IObservationFiles& files, const std::string& path,
                        const std::string& record);

// The first line of a report file, at most 1023 characters, with its line
// end if it has one; empty for an empty path or a file that cannot be read.
std::string ReadReportFile(const IObservationFiles& files, const std::string& path);

// What the report saved three hours before the observation time gives (the
// pressure, 99LaLaLa and QcLoLoLoLo); empty when there is none in folder.
PreviousReport ReadPreviousReport(const IObservationFiles& files, const std::string& folder, int year,
                                  int month, int day, int hour);

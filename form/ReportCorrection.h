#pragma once
// "Correct weather reports" (menu 32790): a saved report file is chosen on
// its screen and taken back into the form, group by group, so that the
// officer can correct it and save it again with the Save command.
#include <string>

class CDeruridaDlg;
class SaveCommand;

// The screen that chooses the report (dialog 238); the window gives the Qt
// screen, tests a fake. True on OK, path then holding the folder and the
// chosen file's name (the folder alone when it holds no report file).
class IReportCorrectionScreen {
  public:
    virtual ~IReportCorrectionScreen() = default;
    virtual bool ChooseReport(std::string& path) = 0;
};

// The command: a modified form is offered for saving first (the report file
// alone); then the report chosen is loaded, or a new observation started
// when none was. A save that went back to the form ("Correct input data",
// an invalid date) or was cancelled at a diskette prompt stops the command
// with the form as it was.
void CorrectReportsCommand(CDeruridaDlg& form, SaveCommand& save, IReportCorrectionScreen& screen);

// The screen, then the report read, split into its groups and decoded into
// the form in one silent batch. True when a report was loaded; false on
// Cancel, and with the error flag set when the file was no readable SHIP report.
bool LoadSavedReport(CDeruridaDlg& form, IReportCorrectionScreen& screen);

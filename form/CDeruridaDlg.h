#pragma once
// The observation form's logic (dialog 102), apart from its widgets: the form
// variables, the flags the checks share, the exchange with the window, the
// setup lock, the settings application, the new-observation reset and the
// group display. The element checks and group decoders are added by concern
// in further files of this folder.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/BusyWindow.h"
#include "core/Struct_Weather.h"
#include "form/FormView.h"
#include "form/MessageListScreen.h"
#include "form/SeaMap.h"

class CDeruridaApp;
class IObservationFiles;

class CDeruridaDlg {
  public:
    CDeruridaDlg(CDeruridaApp& app, IFormView& view);

    // Opening sequence, once the window's controls exist.
    void openNewObservation();

    // Setup check: locks the form (state 1..4 and its message) or unlocks it
    // and starts a new observation. True when the setup is complete.
    bool SetupCheck(bool opening);
    int SetupState() const { return m_setupState; }
    // The last setup check found every setting in place (the form is unlocked).
    bool SetupComplete() const { return m_setupComplete; }

    enum class Scope { All, FixedData, ObservationItems };
    void ApplySettings(Scope scope);
    void NewObservation();
    void SetFixedRecordElements();

    // The exchange between the form variables and the window. Both apply the
    // swell rules and the humidity rule afterwards.
    void readForm();
    void writeForm();

    // Group display: builds the group of a group field from the record.
    void DisplayGroup(int groupId);
    void DisplayAllGroups();

    // Error box of the form (nothing while silent); warning answered Yes.
    void ReportError(int messageId);
    bool Warn(int messageId);

    // Focus events from the window: the check of a field that loses focus, and
    // what a field does when it gains it.
    void OnLeave(int id);
    void OnEnter(int id);
    // After an auxiliary screen filled fieldId and its check passed: the focus
    // goes on to the next enabled element field, or stays when the next stop
    // would be the group panel.
    void MoveOnAfterScreen(int fieldId);
    // The officer changed a field: typed into it or clicked it.
    void OnEdited(int id);
    // The status line under the form: what the last Save wrote, in the
    // language in force, until the officer next changes a field. A box would
    // have to be answered, and the Save command shows none on success.
    // logbookLine 0: the number of the logbook's new line is not known.
    void ShowSavedStatus(const std::string& reportName, int logbookLine);
    void ClearStatus();
    // The status line again from the string table (after a language switch).
    void RefreshStatus();
    std::string StatusText() const;
    // The check of one element field (true: accepted or not run).
    bool CheckField(int id);
    // Every element check in its fixed order.
    void CheckAllElements();

    // The steps every element check shares.
    std::string FieldText(int id);  // the form variable, trimmed
    void MarkModified();            // the modified mark the save and exit commands test
    // Refusal: error flag, error box unless silent, form written back, fail
    // flag set (FailCount for none), focus back on the field. Returns false.
    bool Refuse(int fieldId, int messageId, int failFlag = FailCount);
    // Puts the focus back on a refused field. Taking it back leaves the field
    // it had gone to, whose own check runs then; a refusal met while the focus
    // is already being taken back leaves it where the first refusal puts it,
    // so two refused fields cannot pull the focus to and fro without end.
    void TakeFocusBack(int fieldId);
    // Usual-range question: Yes accepts, No puts the focus back (false). Passes while silent.
    bool WarnOrRefocus(int fieldId, int messageId);
    // A successful check clears the error flag unless silent.
    void Accepted();
    // The blanks an empty element field shows.
    static std::string Blanks(int id);

    // Operations of the group panel and the position checks, which the
    // element checks call.
    bool DecodeGroup(int groupId);
    // Every group decoded in the order that lets each find what it depends on.
    void DecodeAllGroups();
    int CheckPositionOnLeave();
    void RecheckAfterTimeChange();

    // The position checks (form/PositionChecks.cpp): the sea map and the
    // change since the report of three hours earlier, and the course and
    // speed made good from the same two positions.
    enum LandResult { LandSea = 1, LandOutOfRange, LandNoMap, LandLand };
    int LandCheck();
    std::string SeaMapTileName();
    void SeaMapCell(const std::string& tileName, int& column, int& row);
    int PositionChangeCheck();  // 0, msg::LatitudeChangeUnusual or msg::LongitudeChangeUnusual
    bool PreviousPosition(int& longitude, int& latitude, int& quadrant);
    bool ComputeShipMovement(std::string& dsText, std::string& vsText);
    void UpdateShipMovement();
    // The Ds and Vs the last derivation wrote into their fields: when a new
    // time or position can derive none, figures still standing as derived
    // are taken away (the officer's own figures stay).
    std::string derivedDs, derivedVs;
    // The window's busy display (null: none, as in the tests).
    void SetBusyDisplay(IBusyDisplay* display);
    // Where the re-check after a new observation time lists its findings
    // (null: in the long-text box, for a form without its window).
    IMessageListScreen* messageListScreen = nullptr;

    // State the checks share.
    Struct_Weather record;
    std::map<int, std::string> text;  // one variable per edit box
    int latHemisphere = 0, lonHemisphere = 0;
    int wetBulbFrozen = -1, loadingState = -1;
    bool silent = false, menuCommand = false, correctionLoaded = false, dateEntered = false;
    bool completedOnce = false;
    // Set while a final check of the Save or Exit command runs a field's
    // check: the air temperature and the dry bulb then leave the sea-level
    // pressure to the barometer's own final check, which has just asked about
    // it, and no check works the relative humidity out again.
    bool finalCheck = false;
    enum FailFlag { FailBarometer, FailAirTemp, FailDryBulb, FailWetBulb, FailDewPoint, FailCount };
    bool fail[FailCount] = {};
    std::string pressure3hEarlier;
    // The position groups of the report of three hours earlier, "/" turned
    // into "*", for the position-change check and the course made good.
    std::string previous99LaLaLa, previousQcLoLoLoLo;
    // Where the report of three hours earlier is read; none: the real files.
    IObservationFiles* reportFiles = nullptr;
    int currentYear = 0;
    // The year of the observation the clock stands at now (its synoptic
    // hour, which may lie in the next year): the year check also accepts it
    // and the year before, so that a form left open over New Year takes the
    // new year.
    int ObservationYearNow() const;
    // Set when the officer confirms a choice on the total-cloud or the
    // lowest-cloud screen: the N and Nh checks then fill the other cloud
    // fields even in a batch, and clear the flag.
    bool totalCloudChosen = false, lowestCloudChosen = false;
    // Key that left the last sea-ice field (zi): 1 Tab, -1 Shift+Tab, 0 neither.
    int seaIceTabKey = 0;
    SeaMap seaMap;
    std::unique_ptr<BusyWindow> busyWindow;
    // Past weather W1W2 as a pair (0, 1 and 2 exclude one another; W1 is the
    // higher code). Passes while the focus is in W1 or W2, fails without a
    // message when no window has the focus. Shared with the 7wwW1W2 decoder.
    bool CheckPastWeatherPair(const std::string& w1, const std::string& w2);

    CDeruridaApp& app() { return m_app; }
    const CDeruridaApp& app() const { return m_app; }
    IFormView& view() { return m_view; }

  private:
    void applySwellRules();
    void applyHumidityRule();
    void enableField(int id, bool enabled, bool empty);

    CDeruridaApp& m_app;
    IFormView& m_view;
    int m_setupState = 0;
    bool m_setupComplete = false;
    bool m_takingFocusBack = false;
    bool m_statusShown = false;
    std::string m_statusReport;
    int m_statusLogbookLine = 0;
    const std::set<int> m_groupIds;
};

// Temperature text as the officer may type it: a digit, "+" or "-" first (a
// sign alone is refused), then digits with at most one point followed by
// exactly one digit, the value strictly between -100 and 100.
bool IsTemperatureText(const std::string& text);

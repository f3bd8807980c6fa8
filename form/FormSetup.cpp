// The form's lock until the ship is set up, what the fixed data and the
// observation items enable, and the start of a new observation.
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/CDeruridaApp.h"
#include "app/ReportFiles.h"
#include "core/NumberText.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "resources/MessageIds.h"

namespace {

// The observation is for the nearest synoptic hour: past the half hour it
// belongs to the next one, which may be tomorrow, next month or next year.
DateTime synopticHourOf(DateTime now) {
    if (now.minute > 30) {
        if (++now.hour == 24) {
            now.hour = 0;
            if (++now.day > DaysInMonth(now.year, now.month)) {
                now.day = 1;
                if (++now.month > 12) now.month = 1, ++now.year;
            }
        }
    }
    return now;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// A call sign still at its placeholder, or no barometer card, would send every
// report as "BBXX ///////" without a usable pressure: not a complete set-up.
bool fixedDataUsable(const FixedShipData& f) {
    return !f.CallSign.empty() && f.CallSign != "*******" && (f.CardType == 0 || f.CardType == 1);
}

struct ItemFields {
    ObservationItems::Item item;
    std::vector<int> fields;
};

const ItemFields kItemFields[] = {
    {ObservationItems::CloudHeight, {fid::CloudHeight}},
    {ObservationItems::Visibility, {fid::Visibility}},
    {ObservationItems::TotalCloud, {fid::TotalCloud}},
    {ObservationItems::LowestCloudAmount, {fid::LowestCloud}},
    {ObservationItems::CloudTypes, {fid::CH, fid::CM, fid::CL}},
    {ObservationItems::PresentWeather, {fid::PresentWeather}},
    {ObservationItems::PastWeather, {fid::W1, fid::W2}},
    {ObservationItems::WindWave, {fid::WavePeriod, fid::WaveHeight}},
    {ObservationItems::Swell1, {fid::Swell1Dir, fid::Swell1Period, fid::Swell1Height}},
    {ObservationItems::Swell2, {fid::Swell2Dir, fid::Swell2Period, fid::Swell2Height}},
    {ObservationItems::IceAccretion, {fid::Is, fid::EsEs, fid::Rs}},
    {ObservationItems::SeaIce, {fid::Ci, fid::Si, fid::Bi, fid::Di, fid::Zi}},
};

void clearItemElements(Struct_Weather& r, ObservationItems::Item item, bool observed) {
    switch (item) {
        case ObservationItems::CloudHeight:
            r.h.clear();
            break;
        case ObservationItems::Visibility:
            r.VV.clear();
            break;
        // Total cloud not observed is reported as "/", not left out.
        case ObservationItems::TotalCloud:
            r.N = observed ? "" : "/";
            break;
        case ObservationItems::LowestCloudAmount:
            r.Nh.clear();
            break;
        case ObservationItems::CloudTypes:
            r.CL.clear(), r.CM.clear(), r.CH.clear();
            break;
        case ObservationItems::PresentWeather:
            r.ww.clear();
            break;
        case ObservationItems::PastWeather:
            r.W1.clear(), r.W2.clear();
            break;
        case ObservationItems::WindWave:
            r.PwPw.clear(), r.HwHw.clear();
            break;
        case ObservationItems::Swell1:
            r.dw1dw1.clear(), r.Pw1Pw1.clear(), r.Hw1Hw1.clear();
            break;
        case ObservationItems::Swell2:
            r.dw2dw2.clear(), r.Pw2Pw2.clear(), r.Hw2Hw2.clear();
            break;
        case ObservationItems::IceAccretion:
            r.Is.clear(), r.EsEs.clear(), r.Rs.clear();
            break;
        case ObservationItems::SeaIce:
            r.ci.clear(), r.Si.clear(), r.bi.clear(), r.Di.clear(), r.zi.clear();
            break;
        default:
            break;
    }
}

}  // namespace

bool CDeruridaDlg::SetupCheck(bool opening) {
    m_setupState = 0;
    const ProgramSettings& s = m_app.settings;
    const bool fixedFile = fileExists(s.FixedDataPath);
    const bool itemsFile = fileExists(s.ItemsPath);
    const bool fixedOk = fixedFile && fixedDataUsable(m_app.fixedData);
    const bool foldersOk = !s.ReportFolder.empty() && !s.LogbookFolder.empty();
    m_setupComplete = fixedOk && itemsFile && foldersOk;
    if (m_setupComplete) {
        m_view.SetMenuEnabled(cmd::CorrectReports, true);
        m_view.SetMenuEnabled(cmd::SaveReport, true);
        m_view.SetMenuEnabled(cmd::VosClim, m_app.fixedData.VosClimStatus == 0);
        m_view.SetAllControlsEnabled(true);
        fail[0] = fail[1] = fail[2] = fail[3] = fail[4] = false;
        ApplySettings(Scope::All);
        NewObservation();
        completedOnce = true;
        const bool card0 = m_app.fixedData.CardType == 0;
        for (int id : {fid::LoadingFrame, fid::FullLoad, fid::InBallast}) m_view.enableField(id, card0);
        return true;
    }
    m_view.SetMenuEnabled(cmd::CorrectReports, false);
    m_view.SetMenuEnabled(cmd::SaveReport, false);
    m_view.SetMenuEnabled(cmd::VosClim, false);
    m_view.SetAllControlsEnabled(false);
    if (opening && !fixedFile && !itemsFile)
        m_setupState = 3;
    else if (!fixedOk)
        m_setupState = 1;
    else if (!foldersOk)
        m_setupState = 4;
    else
        m_setupState = 2;
    static const int kMessages[] = {0, msg::FixedDataPlease, msg::ObservationItemsPlease,
                                    msg::FixedDataAndItemsPlease, msg::SelectFolder};
    m_app.ShowErrorBox("", kMessages[m_setupState]);
    return false;
}

void CDeruridaDlg::ApplySettings(Scope scope) {
    const FixedShipData& f = m_app.fixedData;
    // A fail flag whose field was disabled meanwhile would silence its
    // neighbours for good: every setting change starts them afresh.
    for (bool& flag : fail) flag = false;
    if (scope != Scope::ObservationItems) {
        m_view.enableField(fid::SeaLevel, false);
        const bool recorder = f.WaveRecorder == 0;
        enableField(fid::RecorderPeriod, recorder, !recorder);
        enableField(fid::RecorderHeight, recorder, !recorder);
        m_view.enableField(fid::G1PaPaHaHa, recorder);
        text[fid::G1PaPaHaHa] = recorder ? "1****" : "";

        const bool psychrometer = f.DewPointMethod == 1;
        for (int id : {fid::AirTemp, fid::WetBulb, fid::Freeze, fid::G8SwTbTbTb})
            m_view.enableField(id, psychrometer);
        for (int id : {fid::DryBulb, fid::DewPoint, fid::G2SnTdTdTd}) m_view.enableField(id, !psychrometer);
        m_view.enableField(fid::Humidity, f.HumidityMethod == 0);

        if (f.WindInput == 0 && f.VosClimStatus == 0) {
            for (int id : {fid::TrueDir, fid::TrueSpeed, fid::ApparentDir, fid::ApparentSpeed, fid::Heading,
                           fid::ShipSpeed, fid::Course})
                m_view.enableField(id, true);
        } else if (f.WindInput == 0) {
            for (int id : {fid::TrueDir, fid::TrueSpeed}) m_view.enableField(id, true);
            for (int id : {fid::ApparentDir, fid::ApparentSpeed}) enableField(id, false, true);
            for (int id : {fid::Heading, fid::ShipSpeed, fid::Course}) m_view.enableField(id, false);
            // Closed fields are no part of the observation: the logbook must
            // not go on carrying the apparent wind and movement last entered.
            for (std::string* element : {&record.ApparentWindDir, &record.ApparentWindSpeed,
                                         &record.ShipHeading, &record.ShipSpeed, &record.ShipCourse})
                element->clear();
        } else {
            for (int id : {fid::TrueDir, fid::TrueSpeed}) enableField(id, false, true);
            for (int id : {fid::ApparentDir, fid::ApparentSpeed, fid::Heading, fid::ShipSpeed, fid::Course})
                m_view.enableField(id, true);
        }
    }
    if (scope != Scope::FixedData) {
        for (const ItemFields& entry : kItemFields) {
            const bool observed = m_app.items.observed(entry.item);
            for (int id : entry.fields) enableField(id, observed, !observed);
            clearItemElements(record, entry.item, observed);
        }
    }
    readForm();
    for (int id :
         {fid::G2PwPwHwHw, fid::G3dw1dw2, fid::G4Pw1Hw1, fid::G5Pw2Hw2, fid::G6IsEsEsRs, fid::G7wwW1W2,
          fid::G8NhCLCMCH, fid::GIceGroup, fid::GiRiXhVV, fid::G1PaPaHaHa, fid::GNddff})
        DisplayGroup(id);
    writeForm();
}

void CDeruridaDlg::SetFixedRecordElements() {
    record.RefreshFromSettings(m_app.fixedData, m_app.items);
    text[fid::GCallSign] = m_app.fixedData.CallSign;
}

void CDeruridaDlg::NewObservation() {
    const FixedShipData& f = m_app.fixedData;
    text[fid::GIce] = "ICE";
    text[fid::GCallSign] = f.CallSign;
    loadingState = f.LoadState;
    text[fid::GTransmit] = "BBXX";
    record.iw = f.WindMethod == 1 ? "4" : "3";
    record.iR = "4";
    derivedDs.clear();  // nothing derived yet for this observation
    derivedVs.clear();
    DecodeAllGroups();

    const DateTime now = synopticHourOf(m_app.platform().clock.utcNow());
    text[fid::Year] = numtext::FormatInt(now.year);
    text[fid::Month] = numtext::FormatInt(now.month, 2, true);
    text[fid::Day] = numtext::FormatInt(now.day, 2, true);
    text[fid::Hour] = numtext::FormatInt(now.hour, 2, true);
    record.SetDateTime(text[fid::Year], text[fid::Month], text[fid::Day], text[fid::Hour]);
    currentYear = now.year;
    DisplayGroup(fid::GYYGGiw);
    writeForm();
    writeForm();
}

int CDeruridaDlg::ObservationYearNow() const {
    return synopticHourOf(m_app.platform().clock.utcNow()).year;
}

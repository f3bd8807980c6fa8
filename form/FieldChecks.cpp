#include "form/FieldChecks.h"

#include "app/CDeruridaApp.h"
#include "app/TextUtil.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"

const CheckTable& FieldChecks() {
    static const CheckTable table = [] {
        CheckTable t;
        RegisterTimePositionChecks(t);
        RegisterPressureChecks(t);
        RegisterTemperatureChecks(t);
        RegisterWindChecks(t);
        RegisterWaveChecks(t);
        RegisterWeatherCloudIceChecks(t);
        return t;
    }();
    return table;
}

bool CDeruridaDlg::CheckField(int id) {
    const auto& checks = FieldChecks().onLeave;
    auto it = checks.find(id);
    return it == checks.end() ? true : it->second(*this);
}

void CDeruridaDlg::OnLeave(int id) {
    if (m_groupIds.count(id)) {
        DecodeGroup(id);
        return;
    }
    CheckField(id);
}

void CDeruridaDlg::OnEnter(int id) {
    const auto& enters = FieldChecks().onEnter;
    if (auto it = enters.find(id); it != enters.end()) it->second(*this);
}

void CDeruridaDlg::MoveOnAfterScreen(int fieldId) {
    bool after = false;
    for (const ElementField& f : kElementFields) {
        if (after && m_view.Enabled(f.id)) {
            m_view.focusField(f.id);
            return;
        }
        if (f.id == fieldId) after = true;
    }
    // The next stop is the group panel's first field: the officer stays on the element.
    m_view.focusField(fieldId);
}

std::string CDeruridaDlg::FieldText(int id) {
    std::string t = text[id];
    TrimText(t);
    return t;
}

void CDeruridaDlg::MarkModified() {
    m_view.SetModified(fid::Year, true);
}

bool CDeruridaDlg::Refuse(int fieldId, int messageId, int failFlag) {
    ReportError(messageId);
    writeForm();
    if (failFlag >= 0 && failFlag < FailCount) fail[failFlag] = true;
    TakeFocusBack(fieldId);
    return false;
}

void CDeruridaDlg::TakeFocusBack(int fieldId) {
    if (m_takingFocusBack) return;
    m_takingFocusBack = true;
    m_view.focusField(fieldId);
    m_takingFocusBack = false;
}

bool CDeruridaDlg::WarnOrRefocus(int fieldId, int messageId) {
    if (Warn(messageId)) return true;
    TakeFocusBack(fieldId);
    return false;
}

void CDeruridaDlg::Accepted() {
    if (!silent) m_app.errorFlag = 0;
}

std::string CDeruridaDlg::Blanks(int id) {
    for (const ElementField& f : kElementFields)
        if (f.id == id) return std::string(static_cast<std::size_t>(f.blanks), ' ');
    return std::string();
}

// The order "Check all elements" keeps: the time first (it decides the
// previous report), the position before the movement, the pressure before the
// temperatures that depend on it, the decoders of the groups that the element
// fields cannot express alone in between.
void CDeruridaDlg::CheckAllElements() {
    for (bool& flag : fail) flag = false;
    const bool psychrometer = m_app.fixedData.DewPointMethod == 1;
    const int order1[] = {fid::Year,           fid::Month,   fid::Hour,   fid::Day,    fid::Tendency,
                          fid::TendencyAmount, fid::SeaTemp, fid::LatDeg, fid::LonDeg, fid::LatMin,
                          fid::LonMin,         fid::Ds,      fid::Vs};
    for (int id : order1) CheckField(id);
    DecodeGroup(fid::G222DsVs);
    CheckField(fid::Barometer);
    if (psychrometer) {
        CheckField(fid::AirTemp);
        CheckField(fid::WetBulb);
    } else {
        CheckField(fid::DryBulb);
        CheckField(fid::DewPoint);
    }
    DecodeGroup(fid::G4PPPP);
    for (int id : {fid::Ci, fid::Si, fid::Di, fid::Zi, fid::Bi}) CheckField(id);
    DecodeGroup(fid::GIceGroup);
    for (int id : {fid::Is, fid::EsEs, fid::Rs}) CheckField(id);
    DecodeGroup(fid::G6IsEsEsRs);
    for (int id : {fid::CM, fid::CH, fid::CL, fid::LowestCloud, fid::ApparentDir, fid::ApparentSpeed})
        CheckField(id);
    if (m_app.fixedData.WindInput == 0) {
        CheckField(fid::TrueSpeed);
        CheckField(fid::TrueDir);
    }
    const int order2[] = {
        fid::TotalCloud,   fid::CloudHeight,    fid::Visibility,     fid::PresentWeather, fid::W1,
        fid::W2,           fid::WavePeriod,     fid::WaveHeight,     fid::Swell1Dir,      fid::Swell2Dir,
        fid::Swell2Height, fid::Swell1Height,   fid::Swell1Period,   fid::Swell2Period,   fid::Heading,
        fid::ShipSpeed,    fid::RecorderPeriod, fid::RecorderHeight, fid::Course};
    for (int id : order2) CheckField(id);
    text[fid::GIce] = "ICE";
    text[fid::GCallSign] = m_app.fixedData.CallSign;
    writeForm();
}

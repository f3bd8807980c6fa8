#include "form/CDeruridaDlg.h"

#include "app/CDeruridaApp.h"
#include "core/FormulaText.h"
#include "core/Formulas.h"
#include "core/NumberText.h"
#include "form/FormFields.h"
#include "resources/MessageIds.h"

CDeruridaDlg::CDeruridaDlg(CDeruridaApp& app, IFormView& view)
    : record(app.fixedData, app.items), m_app(app), m_view(view), m_groupIds([] {
          std::set<int> ids;
          for (const GroupField& g : kGroupFields) ids.insert(g.id);
          return ids;
      }()) {
    text[fid::G9GGgg] = "9////";
}

void CDeruridaDlg::openNewObservation() {
    silent = false;
    SetupCheck(true);
    silent = false;
    dateEntered = false;
    menuCommand = false;
    correctionLoaded = false;
}

void CDeruridaDlg::readForm() {
    for (const ElementField& f : kElementFields) text[f.id] = m_view.Text(f.id).substr(0, f.maxChars);
    for (const GroupField& g : kGroupFields) text[g.id] = m_view.Text(g.id).substr(0, g.maxChars);
    text[fid::SeaLevel] = m_view.Text(fid::SeaLevel);
    latHemisphere = m_view.Checked(fid::LatS) ? 1 : 0;
    lonHemisphere = m_view.Checked(fid::LonW) ? 1 : 0;
    loadingState = m_view.Checked(fid::FullLoad) ? 0 : m_view.Checked(fid::InBallast) ? 1 : -1;
    wetBulbFrozen = m_view.Checked(fid::Freeze) ? 0 : -1;
    applySwellRules();
    applyHumidityRule();
}

void CDeruridaDlg::writeForm() {
    auto put = [this](int id) {
        // Only a changed text is written: writing clears the control's modified mark.
        if (m_view.Text(id) != text[id]) m_view.SetText(id, text[id]);
    };
    for (const ElementField& f : kElementFields) put(f.id);
    for (const GroupField& g : kGroupFields) put(g.id);
    put(fid::SeaLevel);
    m_view.SetChecked(fid::LatN, latHemisphere == 0);
    m_view.SetChecked(fid::LatS, latHemisphere == 1);
    m_view.SetChecked(fid::LonE, lonHemisphere == 0);
    m_view.SetChecked(fid::LonW, lonHemisphere == 1);
    m_view.SetChecked(fid::FullLoad, loadingState == 0);
    m_view.SetChecked(fid::InBallast, loadingState == 1);
    m_view.SetChecked(fid::Freeze, wetBulbFrozen == 0);
    applySwellRules();
    applyHumidityRule();
}

void CDeruridaDlg::enableField(int id, bool enabled, bool empty) {
    m_view.enableField(id, enabled);
    if (empty) {
        text[id].clear();
        if (!m_view.Text(id).empty()) m_view.SetText(id, "");
    }
}

// Which swell fields can be typed into follows from the direction codes: "00"
// is no swell at all, "99" a first swell of indeterminate direction with no
// second swell.
void CDeruridaDlg::applySwellRules() {
    const ObservationItems& items = m_app.items;
    const bool swell1 = items.observed(ObservationItems::Swell1);
    const bool swell2 = items.observed(ObservationItems::Swell2);
    const std::string d1 = text[fid::Swell1Dir];
    const std::string d2 = text[fid::Swell2Dir];
    bool s1Open, g4Editable, d2Editable, s2Open, g5Editable;
    if (d1 == "99") {
        s1Open = true, g4Editable = true, d2Editable = false, s2Open = false, g5Editable = false;
    } else if (d1 == "00") {
        s1Open = false, g4Editable = false, d2Editable = false, s2Open = false, g5Editable = false;
    } else if (d2 == "00") {
        s1Open = swell1, g4Editable = swell1, d2Editable = true, s2Open = false, g5Editable = false;
    } else {
        s1Open = swell1, g4Editable = swell1, d2Editable = swell2, s2Open = swell2, g5Editable = swell2;
    }
    if (d1 != "99" && d1 != "00") m_view.SetReadOnly(fid::Swell1Dir, !swell1);
    for (int id : {fid::Swell1Period, fid::Swell1Height}) m_view.enableField(id, s1Open);
    m_view.SetReadOnly(fid::G4Pw1Hw1, !g4Editable);
    m_view.SetReadOnly(fid::Swell2Dir, !d2Editable);
    if (d1 != "99" && d1 != "00" && d2 != "00") m_view.enableField(fid::Swell2Dir, swell2);
    for (int id : {fid::Swell2Period, fid::Swell2Height}) m_view.enableField(id, s2Open);
    m_view.SetReadOnly(fid::G5Pw2Hw2, !g5Editable);
}

// A computed relative humidity follows the temperatures it comes from; when
// they are not both valid it is emptied rather than left stale.
void CDeruridaDlg::applyHumidityRule() {
    if (m_view.Enabled(fid::Humidity)) return;
    const bool psychrometer = m_app.fixedData.DewPointMethod == 1;
    if (psychrometer) {
        if (IsTemperatureText(text[fid::AirTemp]) && IsTemperatureText(text[fid::WetBulb])) return;
    } else if (IsTemperatureText(text[fid::DryBulb]) && IsTemperatureText(text[fid::DewPoint])) {
        const double t = numtext::LeadingDouble(text[fid::DryBulb]);
        const double td = numtext::LeadingDouble(text[fid::DewPoint]);
        if (td <= t) {
            const HumidityFigures rh = HygrometerHumidityFigures(t, td);
            if (!rh.record.empty()) {
                text[fid::Humidity] = rh.display;
                record.RelativeHumidity = rh.record;
                return;
            }
        }
    }
    text[fid::Humidity].clear();
    record.RelativeHumidity.clear();
}

void CDeruridaDlg::OnEdited(int /*id*/) {
    ClearStatus();
}

void CDeruridaDlg::ShowSavedStatus(const std::string& reportName, int logbookLine) {
    m_statusShown = true;
    m_statusReport = reportName;
    m_statusLogbookLine = logbookLine;
    RefreshStatus();
}

void CDeruridaDlg::ClearStatus() {
    if (!m_statusShown) return;
    m_statusShown = false;
    RefreshStatus();
}

void CDeruridaDlg::RefreshStatus() {
    m_view.SetStatusLine(StatusText());
}

std::string CDeruridaDlg::StatusText() const {
    if (!m_statusShown) return std::string();
    // msg::SavedWithLogbookLine: "%s saved, logbook line %d added"; msg::SavedWithLogbookLineUncounted
    // without the line's number.
    std::string t = m_app.LoadText(m_statusLogbookLine > 0 ? msg::SavedWithLogbookLine
                                                           : msg::SavedWithLogbookLineUncounted);
    if (const std::size_t at = t.find("%s"); at != std::string::npos) t.replace(at, 2, m_statusReport);
    if (const std::size_t at = t.find("%d"); at != std::string::npos)
        t.replace(at, 2, numtext::FormatInt(m_statusLogbookLine));
    return t;
}

void CDeruridaDlg::ReportError(int messageId) {
    m_app.errorFlag = 1;
    if (!silent) m_app.ShowErrorBox("", messageId);
}

bool CDeruridaDlg::Warn(int messageId) {
    if (silent) return true;
    return m_app.AskYesNo(messageId) == kResultYes;
}

bool IsTemperatureText(const std::string& t) {
    if (t.empty()) return false;
    std::size_t i = 0;
    if (t[0] == '+' || t[0] == '-')
        i = 1;
    else if (t[0] < '0' || t[0] > '9')
        return false;
    if (i == t.size()) return false;  // a sign alone
    bool point = false;
    std::size_t afterPoint = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.') {
            if (point) return false;
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (point) ++afterPoint;
        } else {
            return false;
        }
    }
    if (point && afterPoint != 1) return false;
    if (t.back() == '.' || (t.size() >= 2 && (t[0] == '+' || t[0] == '-') && t[1] == '.')) return false;
    const double v = numtext::LeadingDouble(t);
    return v > -100.0 && v < 100.0;
}

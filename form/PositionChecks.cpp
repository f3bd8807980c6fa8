#include "form/PositionChecks.h"

#include <cmath>
#include <cstdlib>

#include "app/CDeruridaApp.h"
#include "app/MessageBoxes.h"
#include "core/Navigation.h"
#include "core/NumberText.h"
#include "form/CDeruridaDlg.h"
#include "form/FieldTextRules.h"
#include "form/FormFields.h"
#include "form/PressureChecks.h"
#include "resources/MessageIds.h"

namespace {

// (degrees + minutes / 60) x 10, both read as decimal numbers.
double tenthsOf(const std::string& degrees, const std::string& minutes) {
    return (numtext::LeadingDouble(degrees) + numtext::LeadingDouble(minutes) / 60.0) * 10.0;
}

// Figures of a group, "" past its end (the previous groups are five
// characters, but a damaged report may hold fewer).
std::string figures(const std::string& group, std::size_t first, std::size_t count) {
    return first < group.size() ? group.substr(first, count) : std::string();
}

// Whether the previous report gave its position: the quadrant and the
// figures of latitude and longitude, none of them left out ("*").
bool givesPosition(const std::string& group99LaLaLa, const std::string& groupQcLoLoLoLo) {
    const std::string qc = figures(groupQcLoLoLoLo, 0, 1);
    return figures(group99LaLaLa, 2, 3).size() == 3 && AllDigits(figures(group99LaLaLa, 2, 3)) &&
           figures(groupQcLoLoLoLo, 1, 4).size() == 4 && AllDigits(figures(groupQcLoLoLoLo, 1, 4)) &&
           (qc == "1" || qc == "3" || qc == "5" || qc == "7");
}

std::string withoutLineBreaks(std::string text) {
    std::string out;
    for (char c : text)
        if (c != '\n') out.push_back(c);
    return out;
}

bool isPositionControl(int id) {
    return id == fid::LatDeg || id == fid::LatMin || id == fid::LonDeg || id == fid::LonMin ||
           id == fid::LatN || id == fid::LatS || id == fid::LonE || id == fid::LonW || id == fid::G99LaLaLa ||
           id == fid::GQcLoLoLoLo;
}

// Ds, code table 0700, from the course made good in whole degrees.
std::string dsOfCourse(int courseDeg) {
    if (courseDeg == 0) return "0";
    if (courseDeg >= 1 && courseDeg <= 21) return "8";
    if (courseDeg >= 337 && courseDeg <= 360) return "8";
    if (courseDeg >= 22 && courseDeg <= 336) return numtext::FormatInt(1 + (courseDeg - 22) / 45);
    return "/";
}

// Vs, code table 4451, from the speed made good in whole knots (above 0).
std::string vsOfSpeed(int speedKt) {
    if (speedKt >= 40) return "9";
    if (speedKt >= 36) return "8";
    return numtext::FormatInt((speedKt + 4) / 5);
}

}  // namespace

std::string SeaMapTileOf(int latTenths, bool south, int lonTenths, bool west) {
    // The tile is chosen on the same truncated tenths as its cell, so that the
    // row and the column always fall inside it: on the exact position a ship
    // at 40 deg 03' N would be sent to the northern tile but count its row
    // from 40 deg 00'.
    if (south && latTenths >= 600) {
        if (!west || lonTenths == 0) {
            // Within the first tenth west of Greenwich the western polar tile
            // would count 600 columns; the eastern one holds that cell.
            if (lonTenths < 600) return "W000S60.src";
            if (lonTenths < 1200) return "E060S60.src";
            if (lonTenths < 1800) return "E120S60.src";
            return "W180S60.src";  // 180 deg E is the first column of 180 deg W
        }
        if (lonTenths <= 600) return "W060S60.src";
        if (lonTenths <= 1200) return "W120S60.src";
        if (lonTenths <= 1800) return "W180S60.src";
        return "";
    }
    std::string lon;
    if (!west) {
        lon = lonTenths < 200    ? "W020"
              : lonTenths < 600  ? "E020"
              : lonTenths < 1000 ? "E060"
              : lonTenths < 1400 ? "E100"
              : lonTenths < 1800 ? "E140"
                                 : "W180";
    } else {
        if (lonTenths > 1800) return "";
        lon = lonTenths <= 200    ? "W020"
              : lonTenths <= 600  ? "W060"
              : lonTenths <= 1000 ? "W100"
              : lonTenths <= 1400 ? "W140"
                                  : "W180";
    }
    const std::string lat = !south ? (latTenths > 400 ? "N90" : "N40") : latTenths < 100 ? "N40" : "S10";
    return lon + lat + ".src";
}

namespace {

SeaMapPosition seaMapPosition(CDeruridaDlg& form) {
    return {form.FieldText(fid::LatDeg), form.FieldText(fid::LatMin), form.FieldText(fid::LonDeg),
            form.FieldText(fid::LonMin), form.latHemisphere == 1,     form.lonHemisphere == 1};
}

std::string tileOf(const SeaMapPosition& p) {
    const double lat = tenthsOf(p.latDegrees, p.latMinutes);
    const double lon = tenthsOf(p.lonDegrees, p.lonMinutes);
    return SeaMapTileOf(static_cast<int>(std::trunc(lat)), p.south, static_cast<int>(std::trunc(lon)),
                        p.west);
}

}  // namespace

std::string SeaMapFolder(const std::string& programFolder) {
    return programFolder + "SeaMap/";
}

void SeaMapCellOf(const std::string& tileName, const SeaMapPosition& p, int& column, int& row) {
    const int tileLon = numtext::LeadingInt(figures(tileName, 1, 3));
    const int tileLat = numtext::LeadingInt(figures(tileName, 5, 2));
    // The signs make both counts run from the tile's western and northern
    // edges: an east longitude under 20 deg lies in the tile whose western
    // edge is 20 deg W, a south latitude under 10 deg in the tile whose
    // northern edge is 40 deg N.
    double lon = tenthsOf(p.lonDegrees, p.lonMinutes);
    if (!p.west && numtext::LeadingInt(p.lonDegrees) < 20) lon = -lon;
    double lat = tenthsOf(p.latDegrees, p.latMinutes);
    if (p.south && numtext::LeadingInt(p.latDegrees) < 10) lat = -lat;
    column = std::abs(static_cast<int>(std::trunc(lon)) - 10 * tileLon);
    row = std::abs(static_cast<int>(std::trunc(lat)) - 10 * tileLat);
}

SeaMapLand SeaMapLandOf(SeaMap& seaMap, const std::string& folder, const SeaMapPosition& p) {
    if (tenthsOf(p.latDegrees, p.latMinutes) > 900.0 || tenthsOf(p.lonDegrees, p.lonMinutes) > 1800.0)
        return SeaMapLand::OutOfRange;
    const std::string name = tileOf(p);
    if (name.empty()) return SeaMapLand::Sea;
    int column = 0, row = 0;
    SeaMapCellOf(name, p, column, row);
    const std::vector<std::string>* tile = seaMap.Tile(folder, name);
    if (!tile) return SeaMapLand::NoMap;
    // A cell outside the tile (a short or damaged file) says nothing about
    // the position: no map rather than a land warning the officer cannot
    // make sense of.
    if (static_cast<std::size_t>(row) >= tile->size()) return SeaMapLand::NoMap;
    const std::string& line = (*tile)[row];
    if (static_cast<std::size_t>(column) >= line.size()) return SeaMapLand::NoMap;
    return line[column] == '0' ? SeaMapLand::Sea : SeaMapLand::Land;
}

std::string CDeruridaDlg::SeaMapTileName() {
    return tileOf(seaMapPosition(*this));
}

void CDeruridaDlg::SeaMapCell(const std::string& tileName, int& column, int& row) {
    SeaMapCellOf(tileName, seaMapPosition(*this), column, row);
}

int CDeruridaDlg::LandCheck() {
    if (FieldText(fid::LatDeg).empty() || FieldText(fid::LatMin).empty() || FieldText(fid::LonDeg).empty() ||
        FieldText(fid::LonMin).empty())
        return LandSea;
    switch (
        SeaMapLandOf(seaMap, SeaMapFolder(m_app.platform().paths.programFolder()), seaMapPosition(*this))) {
        case SeaMapLand::OutOfRange:
            return LandOutOfRange;
        case SeaMapLand::NoMap:
            // The course and speed made good need the two positions, not the
            // map: without them the Ds and Vs of the last position would stand.
            UpdateShipMovement();
            return LandNoMap;
        case SeaMapLand::Land:
            return LandLand;
        case SeaMapLand::Sea:
            break;
    }
    UpdateShipMovement();
    return LandSea;
}

bool CDeruridaDlg::PreviousPosition(int& longitude, int& latitude, int& quadrant) {
    // A report saved without its position is no position at 0 deg 0 deg:
    // measured from there, every run would be too fast.
    if (!givesPosition(previous99LaLaLa, previousQcLoLoLoLo)) return false;
    quadrant = numtext::LeadingInt(figures(previousQcLoLoLoLo, 0, 1));
    longitude = numtext::LeadingInt(figures(previousQcLoLoLoLo, 1, 3)) * 10 +
                numtext::LeadingInt(figures(previousQcLoLoLoLo, 4, 1));
    latitude = numtext::LeadingInt(figures(previous99LaLaLa, 2, 2)) * 10 +
               numtext::LeadingInt(figures(previous99LaLaLa, 4, 1));
    return true;
}

int CDeruridaDlg::PositionChangeCheck() {
    int lon1 = 0, lat1 = 0, qc1 = 0;
    if (!record.HasLatitude() || !record.HasLongitude() || !PreviousPosition(lon1, lat1, qc1)) return 0;
    int lon2 = 0, lat2 = 0, qc2 = 0;
    record.PositionInTenths(lon2, lat2, qc2);
    auto latitudeDeg = [](int tenths, int qc) { return (qc == 3 || qc == 5 ? -tenths : tenths) / 10.0; };
    auto longitudeDeg = [](int tenths, int qc) { return (qc == 5 || qc == 7 ? -tenths : tenths) / 10.0; };
    const double dLat = std::fabs(latitudeDeg(lat2, qc2) - latitudeDeg(lat1, qc1)) / 3.0;
    double lonChange = std::fabs(longitudeDeg(lon2, qc2) - longitudeDeg(lon1, qc1));
    // A ship crossing the date line has gone the short way round.
    if (lonChange > 180.0) lonChange = 360.0 - lonChange;
    const double dLon = lonChange / 3.0;
    int result = 0;
    if (dLat > 0.7) result = msg::LatitudeChangeUnusual;
    // Meridians close in towards the poles, so the same run makes a larger
    // change of longitude; north of 80 deg it says nothing.
    double limit = 0.0;
    if (lat2 < 400)
        limit = 0.7;
    else if (lat2 < 500)
        limit = 1.0;
    else if (lat2 < 600)
        limit = 1.4;
    else if (lat2 < 700)
        limit = 2.0;
    else if (lat2 < 800)
        limit = 2.7;
    if (lat2 < 800 && dLon > limit) result = msg::LongitudeChangeUnusual;
    return result;
}

bool CDeruridaDlg::ComputeShipMovement(std::string& dsText, std::string& vsText) {
    int lon1 = 0, lat1 = 0, qc1 = 0;
    if (!record.HasLatitude() || !record.HasLongitude() || !record.HasDateTime() || !record.Ds.empty() ||
        FieldText(fid::Year).empty() || !PreviousPosition(lon1, lat1, qc1))
        return false;
    int lon2 = 0, lat2 = 0, qc2 = 0;
    record.PositionInTenths(lon2, lat2, qc2);
    double nm = 0.0;
    if (!DistanceMadeGood(qc1, lat1, lon1, qc2, lat2, lon2, nm)) return false;
    // Mercator sailing has no answer for a run to or from a pole (its
    // meridional parts are infinite): nothing is derived then.
    if (!std::isfinite(nm)) return false;
    const int speedKt = static_cast<int>(nm / 3.0);
    if (speedKt == 0) {
        dsText = "0";
        vsText = "0";
    } else {
        // For the same reason the rhumb-line course is only asked off the poles.
        const bool courseDefined = lat1 < 900 && lat2 < 900;
        dsText = dsOfCourse(courseDefined ? CourseMadeGood(lat1, lon1, qc1, lat2, lon2, qc2) : -1);
        vsText = vsOfSpeed(speedKt);
    }
    writeForm();
    return true;
}

void CDeruridaDlg::UpdateShipMovement() {
    if (menuCommand) return;
    if (!ComputeShipMovement(text[fid::Ds], text[fid::Vs])) {
        // A change of time or position emptied the record's Ds and nothing
        // could be derived for the new one: figures derived for the last
        // one would be read back from their fields and go out with it.
        if (!record.Ds.empty() || derivedDs.empty() || FieldText(fid::Ds) != derivedDs ||
            FieldText(fid::Vs) != derivedVs)
            return;
        text[fid::Ds] = Blanks(fid::Ds);
        text[fid::Vs] = Blanks(fid::Vs);
        record.Vs.clear();
        derivedDs.clear();
        derivedVs.clear();
        text[fid::G222DsVs] = record.Encode222DsVs();
        writeForm();
        return;
    }
    record.Ds = text[fid::Ds];
    record.Vs = text[fid::Vs];
    derivedDs = text[fid::Ds];
    derivedVs = text[fid::Vs];
    text[fid::G222DsVs] = record.Encode222DsVs();
    writeForm();
}

void CDeruridaDlg::SetBusyDisplay(IBusyDisplay* display) {
    busyWindow = display ? std::make_unique<BusyWindow>(m_app, *display) : nullptr;
}

int CDeruridaDlg::CheckPositionOnLeave() {
    if (menuCommand) return 1;
    // The check runs once the officer has left the position for another
    // control of the form: not while moving between its own parts, and not
    // when another window took the focus.
    const int focus = view().Focus();
    bool ownControl = false;
    for (const ElementField& f : kElementFields) ownControl = ownControl || f.id == focus;
    for (const GroupField& f : kGroupFields) ownControl = ownControl || f.id == focus;
    ownControl = ownControl || focus == fid::FullLoad || focus == fid::InBallast || focus == fid::Freeze;
    if (!ownControl || isPositionControl(focus)) return 1;
    if (FieldText(fid::LatDeg).empty() || FieldText(fid::LatMin).empty() || FieldText(fid::LonDeg).empty() ||
        FieldText(fid::LonMin).empty())
        return 1;
    if (busyWindow && busyWindow->ShowBusyWindow(false) == 1) return 1;

    std::string msgs;
    const int land = LandCheck();
    if (land == LandLand) msgs += withoutLineBreaks(m_app.LoadText(msg::PositionOnLand)) + "\r\n";
    if (const int change = PositionChangeCheck()) msgs += withoutLineBreaks(m_app.LoadText(change)) + "\r\n";
    if (busyWindow) busyWindow->ShowBusyWindow(true);
    if (msgs.empty()) return land;

    const bool japanese = m_app.settings.Language == 1;
    CMessageBox3 box(msgs, japanese ? "はい" : "YES", japanese ? "いいえ" : "NO");
    if (box.DoModal(m_app) != kResultYes) return 0;
    UpdateShipMovement();
    return 1;
}

void CDeruridaDlg::RecheckAfterTimeChange() {
    if (busyWindow && busyWindow->ShowBusyWindow(false) == 1) return;
    const bool wasSilent = silent;
    silent = true;
    std::string msgs;
    // The report of three hours before the new time first: the land check
    // at sea derives the course and speed made good, which must not be
    // measured from the report of the old time.
    LoadPreviousReport(*this);
    if (LandCheck() == LandLand) msgs += withoutLineBreaks(m_app.LoadText(msg::PositionOnLand)) + "\r\n";
    if (const int change = PositionChangeCheck()) msgs += withoutLineBreaks(m_app.LoadText(change)) + "\r\n";
    if (!FieldText(fid::Barometer).empty()) FillTendency(*this);
    if (busyWindow) busyWindow->ShowBusyWindow(true);
    if (!msgs.empty() && !m_app.messageBoxGuard) {
        // The list of findings of the new observation time, with OK only.
        m_app.messageBoxGuard = true;
        if (messageListScreen)
            messageListScreen->ShowMessageList(msgs);
        else
            m_app.PresentBox(BoxRequest{BoxScreen::MessageBox3, "ZERUDI for Win", msgs, {"OK"}});
        m_app.messageBoxGuard = false;
    }
    UpdateShipMovement();
    silent = wasSilent;
}

#include "form/AuxScreenDispatch.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "app/CDeruridaApp.h"
#include "app/TextUtil.h"
#include "core/NumberText.h"
#include "form/AuxScreens.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "form/GroupDecoders.h"
#include "form/PressureChecks.h"
#include "resources/MessageIds.h"

namespace {

using Item = ObservationItems::Item;

// The click areas in the order a click is tested against them.
struct Area {
    std::initializer_list<int> ids;
    int screen;
};
const Area kClickOrder[] = {
    {{11000}, 0},
    {{11017}, 6},
    {{39020}, auxscreen::Humidity},
    {{auxscreen::PressureLower}, 4},
    {{auxscreen::PressureUpper}, 3},
    {{11028}, 7},
    {{11005, 11006}, 1},
    {{11033, 11037}, 10},
    {{11041}, 11},
    {{11054}, 19},
    {{11053}, 15},
    {{11044}, 14},
    {{11049}, 20},
    {{11043}, 13},
    {{11042}, 12},
    {{11007, 11008}, 2},
    {{11013}, 5},
    {{11029}, 9},
    {{11023}, 8},
    {{11020}, 25},
};

// The clickable captions: the cloud types and the sea ice.
struct Caption {
    int id, screen;
};
constexpr Caption kCaptions[] = {{11046, 16}, {11047, 17}, {11048, 18}, {11059, 21},
                                 {11060, 22}, {11061, 22}, {11062, 23}, {11063, 24}};

// A code list: the position is the code figure, 10 is "/", empty or a blank
// is no choice (-1).
int codeIndex(const std::string& t) {
    if (t == "/") return 10;
    if (t.size() == 1 && t[0] >= '0' && t[0] <= '9') return t[0] - '0';
    return -1;
}
std::string codeText(int index) {
    if (index == 10) return "/";
    if (index >= 0 && index <= 9) return std::string(1, static_cast<char>('0' + index));
    return std::string();
}

// A temperature text in the two boxes of a screen: "-00.5" is "-0" and "5",
// "02.0" is "2" and "0" (the boxes list whole degrees without leading zeros).
void split(const std::string& t, std::string& whole, std::string& tenths) {
    const auto dot = t.find('.');
    whole = t.substr(0, dot);
    tenths = dot == std::string::npos ? std::string() : t.substr(dot + 1);
    const std::size_t digits = !whole.empty() && (whole[0] == '-' || whole[0] == '+') ? 1 : 0;
    while (whole.size() > digits + 1 && whole[digits] == '0') whole.erase(digits, 1);
}
std::string join(const std::string& whole, const std::string& tenths) {
    if (whole.empty()) return std::string();
    return whole + "." + (tenths.empty() ? "0" : tenths);
}

// A number as the fields hold it (sign, digits, one point), read in the "C" way
// whatever the locale of the program.
bool isNumber(const std::string& t, double& value) {
    bool digit = false;
    for (char c : t) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '+' && c != '-' && c != '.')
            return false;
    }
    if (!digit) return false;
    value = numtext::LeadingDouble(t);
    return true;
}

std::string withoutText(std::string t, const std::string& part) {
    for (auto at = t.find(part); at != std::string::npos; at = t.find(part)) t.erase(at, part.size());
    return t;
}

}  // namespace

AuxScreenDispatch::AuxScreenDispatch(CDeruridaDlg& form, IAuxScreens& screens)
    : m_form(form), m_screens(screens) {}

void AuxScreenDispatch::Request(int sourceId) {
    for (const ElementField& f : kElementFields)
        if (f.id == sourceId) return HelpKey(sourceId);
    ClickArea(sourceId);
}

void AuxScreenDispatch::HelpKey(int fieldId) {
    for (const ElementField& f : kElementFields)
        if (f.id == fieldId) {
            if (f.auxScreen >= 0) OpenByNumber(f.auxScreen);
            return;
        }
    // Group fields and the rest have no screen.
}

int AuxScreenDispatch::AreaScreen(int area) const {
    for (const Area& a : kClickOrder)
        for (int id : a.ids)
            if (id == area) {
                // Each swell frame is tried only while its own swell is observed.
                if (area == 11033 && !m_form.app().items.observed(ObservationItems::Swell1)) return -1;
                if (area == 11037 && !m_form.app().items.observed(ObservationItems::Swell2)) return -1;
                return Available(a.screen) ? a.screen : -1;
            }
    for (const Caption& c : kCaptions)
        if (c.id == area) return Available(c.screen) ? c.screen : -1;
    return -1;
}

bool AuxScreenDispatch::Available(int screen) const {
    const CDeruridaApp& app = m_form.app();
    const auto observed = [&](Item item) { return app.items.observed(item); };
    const bool psychrometer = app.fixedData.DewPointMethod == 1;
    switch (screen) {
        case 5:
            return psychrometer;
        case 6:
            return !psychrometer;
        case auxscreen::Humidity:
            return app.fixedData.HumidityMethod == 0;
        case 9:
            return observed(ObservationItems::WindWave);
        case 10:
            return observed(ObservationItems::Swell1) || observed(ObservationItems::Swell2);
        case 11:
            return observed(ObservationItems::Visibility);
        case 12:
            return observed(ObservationItems::PresentWeather);
        case 13:
            return observed(ObservationItems::PastWeather);
        case 14:
            return observed(ObservationItems::TotalCloud);
        case 15:
            return observed(ObservationItems::LowestCloudAmount);
        case 16:
        case 17:
        case 18:
            return observed(ObservationItems::CloudTypes);
        case 19:
            return observed(ObservationItems::IceAccretion);
        case 20:
            return observed(ObservationItems::CloudHeight);
        case 21:
        case 22:
        case 23:
        case 24:
            return observed(ObservationItems::SeaIce);
        case 25:
            return app.fixedData.WindInput == 0;
        default:
            return (screen >= 0 && screen <= 8) || screen == auxscreen::NoScreen;
    }
}

bool AuxScreenDispatch::gate() {
    if (m_form.SetupComplete()) return true;
    static const int kMessages[] = {msg::FixedDataAndItemsPlease, msg::FixedDataPlease,
                                    msg::ObservationItemsPlease, msg::FixedDataAndItemsPlease,
                                    msg::SelectFolder};
    const int state = m_form.SetupState();
    m_form.app().ShowErrorBox("", kMessages[state >= 1 && state <= 4 ? state : 0]);
    return false;
}

void AuxScreenDispatch::Click(const std::function<bool(int area)>& hit) {
    if (m_running) return;
    // The areas lie apart; a click opens at most one screen.
    int area = -1;
    for (const Area& a : kClickOrder) {
        for (int id : a.ids)
            if (hit(id)) area = id;
        if (area >= 0) break;
    }
    if (area < 0)
        for (const Caption& c : kCaptions)
            if (hit(c.id)) {
                area = c.id;
                break;
            }
    if (area < 0) return;
    if (!gate()) return;
    const int screen = AreaScreen(area);
    if (screen >= 0) OpenByNumber(screen);
}

bool AuxScreenDispatch::OpenByNumber(int screen) {
    if (m_running) return false;
    if (screen == auxscreen::NoScreen) {
        m_form.app().ShowErrorBox("", msg::NoAuxiliaryScreen);
        return false;
    }
    if (!Available(screen)) return false;
    m_running = true;
    // The checks the dispatch runs show no box, unless the officer is already
    // answering a refusal: then messages stay visible.
    m_form.silent = m_form.app().errorFlag == 0;
    const bool opened = open(screen);
    m_form.silent = false;
    m_running = false;
    return opened;
}

bool AuxScreenDispatch::open(int screen) {
    switch (screen) {
        case 0:
            return time();
        case 1:
            return position();
        case 2:
            return shipMovement();
        case 3:
            return seaLevelPressure();
        case 4:
            return tendency();
        case 5:
            return psychrometer();
        case 6:
            return hygrometer();
        case 7:
            return seaTemperature();
        case 8:
            return apparentWind();
        case 9:
            return windWaves();
        case 10:
            return swell();
        case 11:
            return visibility();
        case 12:
            return presentWeather();
        case 13:
            return pastWeather();
        case 14:
            return cloudAmount(fid::TotalCloud);
        case 15:
            return cloudAmount(fid::LowestCloud);
        case 16:
            return cloudType(fid::CH);
        case 17:
            return cloudType(fid::CM);
        case 18:
            return cloudType(fid::CL);
        case 19:
            return iceAccretion();
        case 20:
            return cloudHeight();
        case 21:
            return iceConcentration();
        case 22:
            return iceStage();
        case 23:
            return iceCode(fid::Di);
        case 24:
            return iceCode(fid::Zi);
        case 25:
            return trueWind();
        case auxscreen::Humidity:
            return humidity();
        default:
            return false;
    }
}

// ---- The steps every opener shares ------------------------------------------

namespace {

// The checks of the fields a screen filled, in order, until one refuses.
bool runChecks(CDeruridaDlg& form, std::initializer_list<int> ids) {
    for (int id : ids)
        if (!form.CheckField(id)) return false;
    return true;
}

// Before a screen opens: the checks of its fields, so that it starts from
// checked values; then the form read.
void prepare(CDeruridaDlg& form, std::initializer_list<int> ids) {
    for (int id : ids) form.CheckField(id);
    form.readForm();
}

// On OK, before the checks: the error flag cleared and the form written.
void written(CDeruridaDlg& form) {
    form.app().errorFlag = 0;
    form.writeForm();
}

}  // namespace

void AuxScreenDispatch::finish(int anchor) {
    if (m_form.app().errorFlag != 0) return;  // a refused field keeps the focus
    m_form.MoveOnAfterScreen(anchor);
}

// ---- The openers ---------------------------------------------------------------

bool AuxScreenDispatch::time() {
    m_form.readForm();
    TimeValues v{m_form.FieldText(fid::Year), m_form.FieldText(fid::Month), m_form.FieldText(fid::Day),
                 m_form.FieldText(fid::Hour)};
    const TimeValues before = v;
    if (!m_screens.Time(v)) return true;
    m_form.text[fid::Year] = v.year;
    m_form.text[fid::Month] = v.month;
    m_form.text[fid::Day] = v.day;
    m_form.text[fid::Hour] = v.hour;
    written(m_form);
    if (!runChecks(m_form, {fid::Year, fid::Month, fid::Day, fid::Hour})) return true;
    // The figures as the checks wrote them: an hour typed "5" on the screen
    // is "05" in YYGGiw and in the file name, never "5".
    const TimeValues taken{m_form.FieldText(fid::Year), m_form.FieldText(fid::Month),
                           m_form.FieldText(fid::Day), m_form.FieldText(fid::Hour)};
    const bool changed = taken.year != before.year || taken.month != before.month ||
                         taken.day != before.day || taken.hour != before.hour;
    m_form.record.SetDateTime(taken.year, taken.month, taken.day, taken.hour);
    m_form.DisplayGroup(fid::GYYGGiw);
    m_form.writeForm();
    if (changed) m_form.RecheckAfterTimeChange();
    finish(fid::Hour);
    return true;
}

bool AuxScreenDispatch::position() {
    prepare(m_form, {fid::LatDeg});
    IFormView& view = m_form.view();
    PositionValues v{m_form.FieldText(fid::LatDeg),
                     m_form.FieldText(fid::LatMin),
                     m_form.FieldText(fid::LonDeg),
                     m_form.FieldText(fid::LonMin),
                     m_form.record.Qc,
                     !view.Checked(fid::LatS),
                     !view.Checked(fid::LonW)};
    const PositionValues before = v;
    if (!m_screens.Position(v)) return true;
    if (v.latDegrees.empty() && v.latMinutes.empty() && v.lonDegrees.empty() && v.lonMinutes.empty()) {
        // Nothing to write: the officer goes on after the position.
        m_form.MoveOnAfterScreen(fid::LonMin);
        return true;
    }
    m_form.text[fid::LatDeg] = v.latDegrees;
    m_form.text[fid::LatMin] = v.latMinutes;
    m_form.text[fid::LonDeg] = v.lonDegrees;
    m_form.text[fid::LonMin] = v.lonMinutes;
    view.SetChecked(fid::LatN, v.north);
    view.SetChecked(fid::LatS, !v.north);
    view.SetChecked(fid::LonE, v.east);
    view.SetChecked(fid::LonW, !v.east);
    m_form.latHemisphere = v.north ? 0 : 1;
    m_form.lonHemisphere = v.east ? 0 : 1;
    // A new position makes the course made good from the old one meaningless.
    if (v.latDegrees != before.latDegrees || v.latMinutes != before.latMinutes ||
        v.lonDegrees != before.lonDegrees || v.lonMinutes != before.lonMinutes)
        m_form.record.Ds.clear();
    written(m_form);
    if (!runChecks(m_form, {fid::LatDeg, fid::LatMin, fid::LonDeg, fid::LonMin})) return true;
    m_form.DisplayGroup(fid::G99LaLaLa);
    m_form.DisplayGroup(fid::GQcLoLoLoLo);
    m_form.UpdateShipMovement();
    m_form.writeForm();
    // After the W button comes the course: the next stop after the longitude.
    finish(fid::LonMin);
    return true;
}

bool AuxScreenDispatch::shipMovement() {
    m_form.readForm();
    ShipMovementValues v{codeIndex(m_form.FieldText(fid::Ds)), codeIndex(m_form.FieldText(fid::Vs))};
    if (!m_screens.ShipMovement(v)) return true;
    m_form.text[fid::Ds] = codeText(v.dsIndex);
    m_form.text[fid::Vs] = codeText(v.vsIndex);
    written(m_form);
    if (runChecks(m_form, {fid::Ds, fid::Vs})) finish(fid::Vs);
    return true;
}

bool AuxScreenDispatch::seaLevelPressure() {
    m_form.readForm();
    const Struct_Weather& r = m_form.record;
    SeaLevelPressureValues v{m_form.FieldText(fid::Barometer), r.HasActualTime() ? 1 : 0, r.ExactGG,
                             r.Exactgg, ReductionAirTemperature(m_form)};
    if (!m_screens.SeaLevelPressure(v)) return true;
    // The screen may have renewed the card: the loading state shown is the
    // card's, and only a card with two loading states has one.
    const FixedShipData& card = m_form.app().fixedData;
    const bool pairs = card.CardType == 0;
    m_form.loadingState = pairs ? card.LoadState : -1;
    m_form.view().SetChecked(fid::FullLoad, m_form.loadingState == 0);
    m_form.view().SetChecked(fid::InBallast, m_form.loadingState == 1);
    for (int id : {fid::LoadingFrame, fid::FullLoad, fid::InBallast}) m_form.view().enableField(id, pairs);
    if (v.barometer.empty() && v.actualHour.empty() && v.actualMinute.empty()) {
        m_form.MoveOnAfterScreen(fid::Barometer);
        return true;
    }
    // Read within ten minutes of the observation time: no 9GGgg group.
    const bool actual = v.timeChoice != 0;
    const std::string hour = actual ? v.actualHour : "", minute = actual ? v.actualMinute : "";
    double reading = 0;
    m_form.text[fid::Barometer] = isNumber(v.barometer, reading) ? numtext::FormatFixed(reading, 1, 4) : "";
    m_form.text[fid::G9GGgg] = hour.empty() && minute.empty() ? "9////" : "9" + hour + minute;
    written(m_form);
    m_form.MarkModified();
    m_form.DecodeGroup(fid::G9GGgg);
    m_form.SetFixedRecordElements();
    if (runChecks(m_form, {fid::Barometer})) finish(fid::Barometer);
    return true;
}

bool AuxScreenDispatch::tendency() {
    m_form.readForm();
    TendencyValues v{m_form.FieldText(fid::Tendency), m_form.FieldText(fid::TendencyAmount)};
    if (!m_screens.Tendency(v)) return true;
    m_form.text[fid::Tendency] = v.a;
    m_form.text[fid::TendencyAmount] = v.ppp;
    written(m_form);
    if (runChecks(m_form, {fid::Tendency, fid::TendencyAmount})) finish(fid::TendencyAmount);
    return true;
}

bool AuxScreenDispatch::psychrometer() {
    prepare(m_form, {fid::AirTemp, fid::WetBulb});
    PsychrometerValues v;
    split(m_form.FieldText(fid::AirTemp), v.airWhole, v.airTenths);
    split(m_form.FieldText(fid::WetBulb), v.wetWhole, v.wetTenths);
    v.barometer = m_form.FieldText(fid::Barometer);
    v.freeze = m_form.view().Checked(fid::Freeze);
    if (!m_screens.Psychrometer(v)) return true;
    const std::string air = join(v.airWhole, v.airTenths), wet = join(v.wetWhole, v.wetTenths);
    m_form.text[fid::AirTemp] = air;
    m_form.text[fid::WetBulb] = wet;
    double airValue = 0, wetValue = 0;
    const bool haveAir = isNumber(air, airValue), haveWet = isNumber(wet, wetValue);
    // A wet bulb at 1.0 degree or more is not iced.
    const bool freeze = v.freeze && !(haveWet && wetValue >= 1.0);
    m_form.view().SetChecked(fid::Freeze, freeze);
    m_form.wetBulbFrozen = freeze ? 0 : -1;
    written(m_form);
    if (!runChecks(m_form, {fid::WetBulb, fid::AirTemp})) return true;
    if (haveAir && haveWet && wetValue > airValue) {
        std::string message = m_form.app().LoadText(msg::WetBulbAboveAirTemp);
        if (auto at = message.find("sDry"); at != std::string::npos) message.replace(at, 4, air);
        if (auto at = message.find("sWet"); at != std::string::npos) message.replace(at, 4, wet);
        m_form.app().ShowErrorBox(message, 0);
        m_form.view().focusField(fid::WetBulb);
        return true;
    }
    // The "Freeze" button follows the wet bulb in the tab order.
    finish(fid::WetBulb);
    return true;
}

bool AuxScreenDispatch::hygrometer() {
    prepare(m_form, {fid::DryBulb, fid::DewPoint});
    HygrometerValues v;
    split(m_form.FieldText(fid::DryBulb), v.dryWhole, v.dryTenths);
    split(m_form.FieldText(fid::DewPoint), v.dewWhole, v.dewTenths);
    v.barometer = m_form.FieldText(fid::Barometer);
    v.Sw = m_form.record.Sw;
    v.TbTbTb = m_form.record.TbTbTb;
    if (!m_screens.Hygrometer(v)) return true;
    m_form.text[fid::DryBulb] = join(v.dryWhole, v.dryTenths);
    m_form.text[fid::DewPoint] = join(v.dewWhole, v.dewTenths);
    written(m_form);
    if (runChecks(m_form, {fid::DryBulb, fid::DewPoint})) finish(fid::DewPoint);
    return true;
}

bool AuxScreenDispatch::humidity() {
    prepare(m_form, {fid::Humidity});
    HumidityValues v;
    split(m_form.FieldText(fid::Humidity), v.whole, v.tenths);
    if (!m_screens.Humidity(v)) return true;
    m_form.text[fid::Humidity] = join(v.whole, v.tenths);
    written(m_form);
    if (runChecks(m_form, {fid::Humidity})) finish(fid::Humidity);
    return true;
}

bool AuxScreenDispatch::seaTemperature() {
    m_form.readForm();
    SeaTemperatureValues v;
    split(m_form.FieldText(fid::SeaTemp), v.degrees, v.tenths);
    v.method = m_form.app().fixedData.SstMethodInUse;
    if (!m_screens.SeaTemperature(v)) return true;
    // The field's check forms TwTwTw and ss from the text and the method.
    m_form.app().fixedData.SstMethodInUse = v.method;
    m_form.text[fid::SeaTemp] = v.notObserved ? std::string() : join(v.degrees, v.tenths);
    written(m_form);
    if (runChecks(m_form, {fid::SeaTemp})) finish(fid::SeaTemp);
    return true;
}

bool AuxScreenDispatch::apparentWind() {
    m_form.readForm();
    ApparentWindValues v{m_form.FieldText(fid::Course), m_form.FieldText(fid::ShipSpeed),
                         m_form.FieldText(fid::Heading), m_form.FieldText(fid::ApparentDir),
                         m_form.FieldText(fid::ApparentSpeed)};
    if (!m_screens.ApparentWind(v)) return true;
    m_form.text[fid::Course] = v.course;
    m_form.text[fid::ShipSpeed] = v.shipSpeed;
    m_form.text[fid::Heading] = v.heading;
    m_form.text[fid::ApparentDir] = v.apparentDirection;
    m_form.text[fid::ApparentSpeed] = v.apparentSpeed;
    written(m_form);
    // The apparent wind's checks store the VOSClim values and work out the true wind.
    if (runChecks(m_form, {fid::Course, fid::ShipSpeed, fid::Heading, fid::ApparentDir, fid::ApparentSpeed}))
        finish(fid::Course);
    return true;
}

bool AuxScreenDispatch::windWaves() {
    m_form.readForm();
    WindWaveValues v{m_form.FieldText(fid::TrueSpeed), m_form.FieldText(fid::WavePeriod),
                     m_form.FieldText(fid::WaveHeight)};
    if (!m_screens.WindWaves(v)) return true;
    // A calm sea comes back as "< 0.25"; the field holds one decimal.
    std::string height = withoutText(v.height, "< ");
    if (height == "0.25") height = "0.2";
    m_form.text[fid::WavePeriod] = v.period;
    m_form.text[fid::WaveHeight] = height;
    written(m_form);
    if (runChecks(m_form, {fid::WavePeriod, fid::WaveHeight})) finish(fid::WaveHeight);
    return true;
}

bool AuxScreenDispatch::swell() {
    m_form.readForm();
    const std::initializer_list<int> ids = {fid::Swell1Dir, fid::Swell1Period, fid::Swell1Height,
                                            fid::Swell2Dir, fid::Swell2Period, fid::Swell2Height};
    SwellValues v{m_form.FieldText(fid::Swell1Dir),    m_form.FieldText(fid::Swell1Period),
                  m_form.FieldText(fid::Swell1Height), m_form.FieldText(fid::Swell2Dir),
                  m_form.FieldText(fid::Swell2Period), m_form.FieldText(fid::Swell2Height)};
    if (!m_screens.Swell(v)) return true;
    m_form.text[fid::Swell1Dir] = v.direction1;
    m_form.text[fid::Swell1Period] = v.period1;
    m_form.text[fid::Swell1Height] = v.height1;
    m_form.text[fid::Swell2Dir] = v.direction2;
    m_form.text[fid::Swell2Period] = v.period2;
    m_form.text[fid::Swell2Height] = v.height2;
    written(m_form);
    if (runChecks(m_form, ids)) finish(fid::Swell2Height);
    return true;
}

bool AuxScreenDispatch::visibility() {
    m_form.readForm();
    // The field holds metres; the screen shows the class they fall in.
    const std::string& vv = m_form.record.VV;
    VisibilityValues v;
    if (vv == "//")
        v.index = 0;
    else if (vv.size() == 2 && vv[0] == '9' && vv[1] >= '0' && vv[1] <= '9')
        v.index = 100 - (90 + (vv[1] - '0'));
    if (!m_screens.Visibility(v)) return true;
    if (v.index == 0)
        m_form.text[fid::Visibility] = "//";
    else if (v.index >= 1 && v.index <= 10)
        m_form.text[fid::Visibility] = groupdecoders::VisibilityMetres(std::to_string(100 - v.index));
    else
        m_form.text[fid::Visibility].clear();
    written(m_form);
    if (runChecks(m_form, {fid::Visibility})) finish(fid::Visibility);
    return true;
}

bool AuxScreenDispatch::presentWeather() {
    m_form.readForm();
    PresentWeatherValues v{m_form.FieldText(fid::PresentWeather)};
    if (!m_screens.PresentWeather(v)) return true;
    m_form.text[fid::PresentWeather] = v.ww;
    written(m_form);
    if (runChecks(m_form, {fid::PresentWeather})) finish(fid::PresentWeather);
    return true;
}

bool AuxScreenDispatch::pastWeather() {
    m_form.readForm();
    PastWeatherValues v{codeIndex(m_form.FieldText(fid::W1)), codeIndex(m_form.FieldText(fid::W2))};
    if (!m_screens.PastWeather(v)) return true;
    if (v.W1 < 0 && v.W2 < 0) {
        m_form.text[fid::W1] = " ";
        m_form.text[fid::W2] = " ";
    } else {
        m_form.text[fid::W1] = v.W1 < 0 ? " " : codeText(v.W1);
        m_form.text[fid::W2] = v.W2 < 0 ? " " : codeText(v.W2);
    }
    written(m_form);
    if (runChecks(m_form, {fid::W1, fid::W2})) finish(fid::W2);
    return true;
}

bool AuxScreenDispatch::cloudAmount(int fieldId) {
    m_form.readForm();
    CloudAmountValues v;
    v.index = codeIndex(m_form.FieldText(fieldId));
    // Nh then counts the middle clouds: the sky has no low clouds (CL "0").
    v.noLowClouds = fieldId == fid::LowestCloud && m_form.FieldText(fid::CL) == "0";
    const bool total = fieldId == fid::TotalCloud;
    if (!(total ? m_screens.TotalCloud(v) : m_screens.LowestCloud(v))) return true;
    m_form.text[fieldId] = codeText(v.index);
    if (v.confirmed) (total ? m_form.totalCloudChosen : m_form.lowestCloudChosen) = true;
    written(m_form);
    if (runChecks(m_form, {fieldId})) finish(fieldId);
    return true;
}

bool AuxScreenDispatch::cloudType(int fieldId) {
    m_form.readForm();
    CloudTypeValues v{m_form.FieldText(fieldId)};
    const bool ok = fieldId == fid::CH   ? m_screens.HighCloud(v)
                    : fieldId == fid::CM ? m_screens.MiddleCloud(v)
                                         : m_screens.LowCloud(v);
    if (!ok) return true;
    m_form.text[fieldId] = v.code;
    written(m_form);
    if (runChecks(m_form, {fieldId})) finish(fieldId);
    return true;
}

bool AuxScreenDispatch::iceAccretion() {
    m_form.readForm();
    IceAccretionValues v;
    const int is = codeIndex(m_form.FieldText(fid::Is));
    v.isIndex = is >= 1 && is <= 5 ? is - 1 : -1;
    v.esEs = m_form.FieldText(fid::EsEs);
    const int rs = codeIndex(m_form.FieldText(fid::Rs));
    v.rsIndex = rs >= 0 && rs <= 4 ? rs : -1;
    if (!m_screens.IceAccretion(v)) return true;
    m_form.text[fid::Is] = v.isIndex >= 0 && v.isIndex <= 4 ? codeText(v.isIndex + 1) : "";
    std::string esEs = withoutText(v.esEs, "cm");
    TrimText(esEs);
    m_form.text[fid::EsEs] = esEs;
    m_form.text[fid::Rs] = v.rsIndex >= 0 && v.rsIndex <= 4 ? codeText(v.rsIndex) : "";
    written(m_form);
    if (runChecks(m_form, {fid::Is, fid::EsEs, fid::Rs})) finish(fid::Rs);
    return true;
}

bool AuxScreenDispatch::cloudHeight() {
    prepare(m_form, {fid::CloudHeight});
    // The field holds metres; the screen shows the class h.
    const std::string& h = m_form.record.h;
    CloudHeightValues v;
    if (h == "/")
        v.index = 0;
    else if (h.size() == 1 && h[0] >= '0' && h[0] <= '9')
        v.index = 10 - (h[0] - '0');
    if (!m_screens.CloudHeight(v)) return true;
    if (v.index == 0)
        m_form.text[fid::CloudHeight] = "/";
    else if (v.index >= 1 && v.index <= 10)
        m_form.text[fid::CloudHeight] = groupdecoders::CloudBaseMetres(codeText(10 - v.index));
    else
        m_form.text[fid::CloudHeight].clear();
    written(m_form);
    if (runChecks(m_form, {fid::CloudHeight})) finish(fid::CloudHeight);
    return true;
}

bool AuxScreenDispatch::iceConcentration() {
    prepare(m_form, {fid::Ci});
    const std::string t = m_form.FieldText(fid::Ci);
    IceConcentrationValues v;
    v.ci = t == "/" ? -1 : t.size() == 1 && t[0] >= '0' && t[0] <= '9' ? t[0] - '0' : -2;
    if (!m_screens.IceConcentration(v)) return true;
    m_form.text[fid::Ci] = v.ci == -1 ? "/" : v.ci >= 0 && v.ci <= 9 ? codeText(v.ci) : "";
    written(m_form);
    if (runChecks(m_form, {fid::Ci})) finish(fid::Ci);
    return true;
}

bool AuxScreenDispatch::iceStage() {
    prepare(m_form, {fid::Si, fid::Bi});
    IceStageValues v{codeIndex(m_form.FieldText(fid::Si)), codeIndex(m_form.FieldText(fid::Bi))};
    if (!m_screens.IceStage(v)) return true;
    m_form.text[fid::Si] = codeText(v.si);
    m_form.text[fid::Bi] = codeText(v.bi);
    written(m_form);
    if (runChecks(m_form, {fid::Si, fid::Bi})) finish(fid::Bi);
    return true;
}

bool AuxScreenDispatch::iceCode(int fieldId) {
    prepare(m_form, {fieldId});
    IceCodeValues v{codeIndex(m_form.FieldText(fieldId))};
    const bool ok = fieldId == fid::Di ? m_screens.IceEdgeBearing(v) : m_screens.IceTrend(v);
    if (!ok) return true;
    m_form.text[fieldId] = codeText(v.index);
    written(m_form);
    if (!runChecks(m_form, {fieldId})) return true;
    if (fieldId == fid::Zi) {
        // The last element of the form: the officer starts again at the year.
        if (m_form.app().errorFlag == 0) m_form.view().focusField(fid::Year);
        return true;
    }
    finish(fieldId);
    return true;
}

bool AuxScreenDispatch::trueWind() {
    prepare(m_form, {fid::TrueDir, fid::TrueSpeed});
    TrueWindValues v{m_form.FieldText(fid::TrueDir), m_form.FieldText(fid::TrueSpeed)};
    // The screen takes whole knots as they are reported: two figures below
    // 99, three from 100 kt ("105.5" goes over as "106", never cut to "5.5").
    double ff = 0;
    if (isNumber(v.ff, ff) && ff >= 0) {
        const long knots = static_cast<long>(std::floor(ff + 0.5));
        v.ff = numtext::FormatInt(static_cast<int>(knots), knots < 99 ? 2 : 0, true);
    }
    const std::string handedSpeed = v.ff;
    if (!m_screens.TrueWind(v)) return true;
    m_form.text[fid::TrueDir] = v.dd;
    // A speed the officer left as it was keeps its tenths on the form.
    if (v.ff != handedSpeed) m_form.text[fid::TrueSpeed] = v.ff;
    written(m_form);
    if (runChecks(m_form, {fid::TrueDir, fid::TrueSpeed})) finish(fid::TrueSpeed);
    return true;
}

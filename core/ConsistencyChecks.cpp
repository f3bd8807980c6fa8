// The consistency checks of a finished observation. They run once, when the
// officer saves the report, after the report text is built: every element an
// FM 13 SHIP report must carry is there, and clouds, weather, visibility,
// temperatures, wind, waves, ice accretion and swell agree with one another and
// with the latitude. Each finding is one line of advice; the officer decides on
// the findings screen whether to save anyway, so nothing here refuses or
// changes anything.
//
// The checks run in a fixed order and every one is looked at whatever the
// earlier ones found, so the officer sees the whole list at once. A check whose
// elements are not all entered is skipped: the completeness checks at the top
// already say what is missing.
#include "core/ConsistencyChecks.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/NumberText.h"
#include "core/Struct_Weather.h"
#include "resources/MessageIds.h"

namespace {

// An element counts as entered when its text is not empty. "/" and "//" are
// code figures the officer chose (not observed, not determined), so they are
// entered too.
template <class... Members>
bool AllPresent(const Members&... members) {
    return (!members.empty() && ...);
}

template <class... Members>
bool AnyEmpty(const Members&... members) {
    return (members.empty() || ...);
}

// The element read as a number, as the code figures are: the leading digits,
// so "/" and "//" read as 0.
int Value(std::string_view member) {
    return numtext::LeadingInt(member);
}

bool Between(int value, int lowest, int highest) {
    return lowest <= value && value <= highest;
}

bool IsOneOf(std::string_view member, std::initializer_list<std::string_view> figures) {
    for (std::string_view f : figures)
        if (member == f) return true;
    return false;
}

bool IsOneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (value == v) return true;
    return false;
}

// Present weather (ww, code table 4677) that needs air at or near freezing:
// snow, sleet, freezing drizzle and rain, blowing and drifting snow, fog
// depositing rime, ice pellets, snow and hail showers, snow with thunder.
bool IsSnowIceOrFreezingWeather(int w) {
    return IsOneOf(w, {22, 23, 24, 26, 48, 49, 56, 57, 93, 94}) || Between(w, 36, 39) || Between(w, 66, 79) ||
           Between(w, 83, 88);
}

// A temperature in tenths of a degree with its sign applied.
int Signed(int tenths, bool negative) {
    return negative ? -tenths : tenths;
}

// The wet-bulb sign lives in Sw (code table 3855): "1" negative and "6"
// negative computed; "2", an iced bulb, is below freezing too. The computed
// figures "5" and "7" are taken as positive.
bool WetBulbIsNegative(std::string_view Sw) {
    return IsOneOf(Sw, {"1", "2", "6"});
}

// Latitude in tenths of a degree, either hemisphere: the last three figures of
// 99LaLaLa, six minutes to the tenth (19 deg 59' is 199, 20 deg 00' is 200).
int LatitudeTenths(const Struct_Weather& w) {
    return Value(w.LaLa) * 10 + Value(w.LaMinutes) / 6;
}

// Within 20 degrees of the equator snow and frost do not occur and the air is
// seldom below 14 degC; within 35 degrees the sea is seldom 5 degC or colder.
constexpr int kLowLatitudeTenths = 200;
constexpr int kWarmSeaTenths = 350;

// The least wave height (HwHw, half metres) a wind (ff, knots) of at least
// this speed raises: Beaufort force 7 (28 kt) upwards, from 1 m at force 7 to
// 7 m at force 12. Lighter winds set no lower limit.
struct WindSeaLimit {
    int knots;
    int halfMetres;
};
constexpr WindSeaLimit kWindSeaLimits[] = {
    {64, 14}, {56, 11}, {48, 8}, {41, 6}, {34, 4}, {28, 2},
};

// The visibility (VV, code figures 90 less than 50 m, 91 50 m, 92 200 m,
// 93 500 m, 94 1 km, 95 2 km, 96 4 km, 97 10 km, 98 20 km, 99 50 km or more)
// that goes with kinds of present weather. A VV outside the line's figures,
// including any figure below 90, is a finding.
struct VisibilityLine {
    bool (*weather)(int w);
    int lowestVV;
    int highestVV;
    int entry;
};
constexpr VisibilityLine kVisibilityLines[] = {
    // No hydrometeors and no obscuration (ww 00-03): 10 km or more.
    {[](int w) { return w <= 3; }, 97, 99, msg::WeatherVisibilityBelow10Km},
    // Mist: 1 km to below 10 km.
    {[](int w) { return w == 10; }, 94, 96, msg::WeatherVisibilityOutside1To10Km},
    // Lightning, precipitation in sight but distant, thunder, squalls, funnel
    // clouds: 4 km or more.
    {[](int w) { return Between(w, 13, 15) || Between(w, 17, 19); }, 96, 99, msg::WeatherVisibilityBelow4Km},
    // Precipitation in sight, reaching the sea near the ship: 200 m to 4 km.
    {[](int w) { return w == 16; }, 92, 96, msg::WeatherVisibilityOutside200mTo10Km},
    // Dust, shallow fog, freezing and mixed precipitation, snow, showers and
    // thunderstorms: below 20 km.
    {[](int w) {
         return IsOneOf(w, {6, 9, 11, 12}) || Between(w, 56, 63) || Between(w, 66, 73) ||
                Between(w, 76, 81) || Between(w, 83, 99);
     },
     90, 97, msg::WeatherVisibilityOver20Km},
    // Smoke, haze, slight or moderate drizzle, heavy rain: below 10 km.
    {[](int w) {
         return IsOneOf(w, {4, 5, 64, 65}) || Between(w, 50, 53);
     },
     90, 96, msg::WeatherVisibilityOver10Km},
    // Fog at the time of observation: below 1 km.
    {[](int w) { return Between(w, 42, 49); }, 90, 93, msg::WeatherVisibilityOver1Km},
    // Slight or moderate duststorm, drifting and blowing snow: 500 m or more.
    {[](int w) { return Between(w, 30, 32) || w == 36 || w == 38; }, 93, 99, msg::WeatherVisibilityBelow500m},
    // Heavy drifting or blowing snow, heavy drizzle, heavy snow: below 500 m.
    {[](int w) {
         return IsOneOf(w, {37, 39, 54, 55, 74, 75});
     },
     90, 92, msg::WeatherVisibilityOver500m},
    // Violent rain showers: below 4 km.
    {[](int w) { return w == 82; }, 90, 95, msg::WeatherVisibilityOver4Km},
};

class Findings {
  public:
    explicit Findings(const TextLookup& text) : m_text(text) {}
    void Add(int entry) {
        m_out += m_text(entry);
        m_out += "\r\n";
    }
    std::string Take() { return std::move(m_out); }

  private:
    const TextLookup& m_text;
    std::string m_out;
};

}  // namespace

bool Struct_Weather::VosClimDataMissing(const FixedShipData& fixed) const {
    if (fixed.VosClimStatus != 0) return false;
    return AnyEmpty(fixed.DeckCargoHeight, fixed.LoadLineDeparture, ShipHeading, ShipCourse, ShipSpeed,
                    ApparentWindDir, ApparentWindSpeed);
}

std::string Struct_Weather::CheckObservation(const FixedShipData& fixed, const TextLookup& text) const {
    Findings findings(text);

    // What every report must carry: date and hour, position, cloud base,
    // visibility, total cloud, wind, the cloud group and the ship's movement.
    if (AnyEmpty(Year, Month, GG, YY)) findings.Add(msg::SaveNeedsDate);
    if (AnyEmpty(iw, GG, YY)) findings.Add(msg::TimeGroupMissing);
    if (AnyEmpty(LaLa, LaMinutes, LoLoLo, LoMinutes, Qc)) findings.Add(msg::PositionMissing);
    if (h.empty()) findings.Add(msg::CloudHeightMissing);
    if (VV.empty()) findings.Add(msg::VisibilityMissing);
    if (N.empty()) findings.Add(msg::TotalCloudCoverMissing);
    if (AnyEmpty(dd, ff)) findings.Add(msg::WindMissing);
    if (Nh.empty()) findings.Add(msg::LowestCloudAmountMissing);
    if (CL.empty()) findings.Add(msg::LowCloudTypeMissing);
    if (CM.empty()) findings.Add(msg::MiddleCloudTypeMissing);
    if (CH.empty()) findings.Add(msg::HighCloudTypeMissing);
    if (Ds.empty()) findings.Add(msg::ShipDirectionMissing);
    if (Vs.empty()) findings.Add(msg::ShipSpeedMissing);

    // The lowest cloud layer is part of the whole sky. N "/" reads as 0, so any
    // Nh beside a sky not observed is a finding too.
    if (AllPresent(N, Nh) && Value(Nh) > Value(N)) findings.Add(msg::LowestCloudAboveTotalCover);

    // The dew point and the wet bulb cannot be warmer than the dry bulb, nor the
    // dew point warmer than the wet bulb.
    const int t = Value(TTT);
    const int signedT = Signed(t, SnT == "1");
    const int signedD = Signed(Value(TdTdTd), SnTd == "1");
    const int signedB = Signed(Value(TbTbTb), WetBulbIsNegative(Sw));
    if (AllPresent(SnT, TTT, SnTd, TdTdTd) && signedD > signedT) findings.Add(msg::DewPointAboveAirTemp);
    if (AllPresent(SnT, TTT, Sw, TbTbTb) && signedB > signedT) findings.Add(msg::WetBulbAboveAirTemp);
    if (AllPresent(SnTd, TdTdTd, Sw, TbTbTb) && signedD > signedB) findings.Add(msg::DewPointAboveWetBulb);

    const bool hasLatitude = AllPresent(LaLa, LaMinutes);
    const int lat = LatitudeTenths(*this);
    const int w = Value(ww);

    // Within 20 degrees of the equator there is no snow, ice or freezing
    // precipitation, now or in the past weather.
    if (hasLatitude && !ww.empty() && lat < kLowLatitudeTenths) {
        if (IsSnowIceOrFreezingWeather(w)) findings.Add(msg::WeatherImpossibleAtLatitude);
        if (Value(W1) == 7 && Value(W2) == 7) findings.Add(msg::PastWeatherImpossibleAtLatitude);
    }

    // Showers, thunder and precipitation need the low cloud that gives them:
    // thunderstorms and hail cumulonimbus (CL 3 or 9), showers cumulus or
    // cumulonimbus (CL 2, 3, 8, 9), continuous rain and snow do not fall from
    // cumulus or cumulonimbus calvus (CL 1-3), drizzle and fog want stratus
    // (CL 6 or 7). Each is looked at on its own.
    if (AllPresent(ww, CL)) {
        if ((w == 89 || w == 90 || Between(w, 95, 99)) && !IsOneOf(CL, {"9", "3", "/"}))
            findings.Add(msg::ThunderWithoutCumulonimbus);
        if ((Between(w, 80, 88) || Between(w, 91, 94)) && !IsOneOf(CL, {"9", "8", "/", "3", "2"}))
            findings.Add(msg::ShowersWithoutCumuliform);
        if (Between(w, 60, 79) && Between(Value(CL), 1, 3)) findings.Add(msg::SteadyPrecipitationFromCumulus);
        if (Between(w, 40, 59) && !IsOneOf(CL, {"6", "7", "/"}))
            findings.Add(msg::FogOrDrizzleWithoutStratus);
        if ((w == 13 || w == 17 || w == 19) && !IsOneOf(CL, {"3", "9", "/"}))
            findings.Add(msg::LightningWithoutCumulonimbus);
    }
    // Continuous rain and snow fall from nimbostratus or altostratus (CM 2 or 7).
    if (AllPresent(ww, CM) && Between(w, 60, 79) && !IsOneOf(CM, {"7", "2", "/"}))
        findings.Add(msg::SteadyPrecipitationWithoutNimbostratus);

    // Freezing rain (ww 66, 67) puts the ice accretion down to rain (Is 4; "7"
    // is let pass as well); under freezing drizzle (ww 56, 57) icing from fog
    // or rain (Is 2-5) is a finding.
    if (AllPresent(Is, ww)) {
        if ((w == 66 || w == 67) && !IsOneOf(Is, {"4", "7"})) findings.Add(msg::FreezingRainIcingCause);
        if ((w == 56 || w == 57) && Between(Value(Is), 2, 5)) findings.Add(msg::FreezingDrizzleIcingCause);
    }

    // Temperatures that are rare at low latitudes. Only the sign figures "0"
    // and "1" are looked at: for the sea that is a reading at the engine intake,
    // and the other methods' figures give no finding.
    if (hasLatitude && AllPresent(SnT, TTT) && lat < kLowLatitudeTenths &&
        (SnT == "1" || (SnT == "0" && t < 140)))
        findings.Add(msg::AirTempTooLowForLatitude);
    if (hasLatitude && AllPresent(Ss, TwTwTw) && lat < kWarmSeaTenths &&
        (Ss == "1" || (Ss == "0" && Value(TwTwTw) <= 50)))
        findings.Add(msg::SeaTempTooLowForLatitude);

    // A strong wind raises a sea: wind waves lower than it would raise mean the
    // speed (knots) or the height (half metres) is misread. A height not
    // determined ("//", as in a confused sea) is no height to compare.
    if (AllPresent(ff, HwHw) && HwHw != "//") {
        const int f = Value(ff);
        const int hw = Value(HwHw);
        for (const WindSeaLimit& limit : kWindSeaLimits) {
            if (f >= limit.knots) {
                if (hw < limit.halfMetres) findings.Add(msg::WindTooStrongForWaves);
                break;
            }
        }
    }

    // Visibility against present weather; "//" in either (not observed) says
    // nothing: present weather not observed is no weather 00.
    if (AllPresent(ww, VV) && VV != "//" && ww != "//") {
        const int v = Value(VV);
        for (const VisibilityLine& line : kVisibilityLines)
            if (line.weather(w) && !Between(v, line.lowestVV, line.highestVV)) findings.Add(line.entry);
    }

    // Snow and freezing weather need cold air. Only a positive air temperature
    // (SnT "0") is looked at.
    if (AllPresent(SnT, TTT, ww) && SnT == "0" && t > 40) {
        if (IsOneOf(w, {56, 57}) || Between(w, 66, 79) || (t > 130 && IsSnowIceOrFreezingWeather(w)))
            findings.Add(msg::WeatherAirTempOver10C);
        if (Between(w, 83, 86)) findings.Add(msg::WeatherAirTempOver4C);
    }
    // Snow in the past weather, in either figure, each reported.
    if (AllPresent(W1, SnT, TTT) && SnT == "0" && t > 130 && W1 == "7")
        findings.Add(msg::PastWeatherAirTempOver13C);
    if (AllPresent(W2, SnT, TTT) && SnT == "0" && t > 130 && W2 == "7")
        findings.Add(msg::PastWeatherAirTempOver13C);

    // A steady barometer (a "4") has no change to report.
    if (AllPresent(a, ppp) && a == "4" && ppp != "000") findings.Add(msg::SteadyTendencyWithChange);

    if (AllPresent(ww, N)) {
        // Fog with the sky invisible: N is "9" (or not observed).
        if (IsOneOf(ww, {"43", "45", "47", "49"}) && !IsOneOf(N, {"9", "/"}))
            findings.Add(msg::FogSkyNotObscured);
        // Weather that falls from cloud, or cloud developing, under a clear sky.
        if (N == "0" && (w == 3 || Between(w, 13, 17) || Between(w, 50, 99)))
            findings.Add(msg::WeatherUnderClearSky);
    }
    // Cirrostratus covering the whole sky (CH 7) means an overcast sky.
    if (AllPresent(N, CH) && CH == "7" && N != "8") findings.Add(msg::CirrostratusSkyNotOvercast);

    // Without low cloud the lowest base is middle cloud, 1 km and up (h 6 and
    // above); without low or middle cloud it is high cloud, 2.5 km and up
    // (h 9). A missing h reads as the lowest base.
    if (AllPresent(CL, CM, CH) && CL == "0" && Between(Value(CM), 1, 9) && Value(h) < 6)
        findings.Add(msg::CloudBaseBelow1KmWithoutLowCloud);
    if (AllPresent(Nh, CL, CM, CH) && CL == "0" && CM == "0" && h != "9" && Between(Value(CH), 1, 9))
        findings.Add(msg::CloudBaseBelow2500mWithoutLowOrMiddleCloud);

    // The cloud group as a whole against N: the sky invisible (N 9) wants
    // 89///, not observed (N /) 8////, clear (N 0) 80000; a low layer covering
    // the sky hides what is above it. One finding at most: where several
    // tests hold, the last one names what to correct.
    if (AllPresent(Nh, CL, CM, CH, N)) {
        const std::string g = Encode8NhCLCMCH();
        int entry = 0;
        if (N == "9" && g != "89///") entry = msg::ObscuredSkyCloudGroup;
        if (N == "/" && g != "8////") entry = msg::UnknownSkyCloudGroup;
        if (N == "0" && g != "80000") entry = msg::ClearSkyCloudGroup;
        if (Nh == "8" && CL != "0" && !(CM == "/" && CH == "/")) entry = msg::LowOvercastHidesUpperClouds;
        if (Nh == "8" && CL == "0" && (CM == "0" || CH != "/")) entry = msg::MiddleOvercastHidesHighCloud;
        if (entry != 0) findings.Add(entry);
    }

    // A first swell of unknown direction (99) leaves no second swell to report.
    if (AllPresent(dw1dw1, dw2dw2) && dw1dw1 == "99" && dw2dw2 != "//")
        findings.Add(msg::SecondSwellAfterUnknownDirection);
    // A clear sky has no cloud base: h is "9" (2,500 m or more, or no cloud).
    if (AllPresent(N, h) && N == "0" && h != "9") findings.Add(msg::ClearSkyCloudHeightNot9);

    // Ice cannot build up on the ship (Rs 1 slowly, 2 rapidly, code table
    // 3551) when the air is at 4 degC or warmer. Rs says whether ice is
    // building up; Is only says what it came from.
    if (AllPresent(SnT, TTT, Rs) && SnT == "0" && t >= 40 && IsOneOf(Rs, {"1", "2"}))
        findings.Add(msg::IcingInAirAbove4C);

    if (VosClimDataMissing(fixed)) findings.Add(msg::VosClimNoValue);

    return findings.Take();
}

// The group panel's decoders for section 1 of the FM 13 SHIP report: the
// officer types a five-figure group, and its elements go into the record and
// into the element fields above, in the units those fields show. The same
// decoders turn a loaded report back into an observation, silently.
#include "form/GroupDecoders.h"

#include <algorithm>

#include "app/CDeruridaApp.h"
#include "app/ReportFiles.h"
#include "core/NumberText.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "form/PressureChecks.h"
#include "form/TemperatureChecks.h"
#include "resources/MessageIds.h"

using namespace groupdecoders;

namespace {

// YYGGiw: day, hour and the wind speed indicator.
bool decodeYYGGiw(CDeruridaDlg& form) {
    const int id = fid::GYYGGiw;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    if (IsClearForm(g, {})) {
        r.YY.clear();
        r.GG.clear();
        ClearField(form, fid::Day);
        ClearField(form, fid::Hour);
        return ClearGroup(form, id);
    }
    const std::string before = r.EncodeYYGGiw();
    form.MarkModified();
    if (g.size() != 5 || !Figures(g, "*/")) return RefuseGroup(form, id);
    const std::string yy = Element(g, 0, 2), gg = Element(g, 2, 2), iw = g.substr(4, 1);
    if (iw != "*" && iw != "3" && iw != "4") return RefuseGroup(form, id);
    if (!gg.empty() && (!AllDigits(gg) || numtext::LeadingInt(gg) > 23)) return RefuseGroup(form, id);
    if (!yy.empty()) {
        const std::string year = form.FieldText(fid::Year), month = form.FieldText(fid::Month);
        const int m = numtext::LeadingInt(month);
        int days = 31;
        if (!year.empty() && !month.empty() && m >= 1 && m <= 12) {
            const int y = numtext::LeadingInt(year);
            // A four-figure year makes it a real calendar date; otherwise
            // February is given its leap day whenever the year allows it.
            days = year.size() == 4 ? DaysInMonth(y, m)
                                    : (m == 2 ? (y % 4 == 0 ? 29 : 28) : DaysInMonth(2001, m));
        }
        const int d = numtext::LeadingInt(yy);
        if (!AllDigits(yy) || d < 1 || d > days) return RefuseGroup(form, id);
    }
    // A new observation time makes the course and speed made good stale, as
    // it does typed in the day and hour fields: the re-check derives them anew.
    if (!form.silent && (yy != r.YY || gg != r.GG)) r.Ds.clear();
    r.YY = yy;
    r.GG = gg;
    r.iw = iw;
    PutField(form, fid::Day, yy);
    PutField(form, fid::Hour, gg);
    Finish(form, id);
    if (!form.silent && g != before) form.RecheckAfterTimeChange();
    return true;
}

// Degrees and a tenth of a degree (figure 5) into degrees and minutes. The
// limit itself is a whole number of degrees: 90.x or 180.x lies beyond the pole
// or the date line and is refused like any larger number of degrees.
bool degreesAndMinutes(const std::string& deg, char tenth, int limit, std::string& minutes) {
    if (deg.empty() || !AllDigits(deg)) return false;
    const int d = numtext::LeadingInt(deg);
    if (d > limit) return false;
    if (tenth == '*') {
        minutes.clear();
        return true;
    }
    if (!IsDigit(tenth)) return false;
    if (d == limit && tenth != '0') return false;
    minutes = numtext::FormatInt((tenth - '0') * 6, 2, true);
    return true;
}

// 99LaLaLa and QcLoLoLoLo are displayed together, but each decoder redraws
// only its own group: in the batch of a loaded report QcLoLoLoLo is decoded
// first, and redrawing 99LaLaLa from the still empty latitude would throw the
// loaded latitude away before its decoder reads it.
bool finishPositionGroup(CDeruridaDlg& form, int id, int partnerId, bool decoded = true) {
    const std::string partner = form.text[partnerId];
    form.DisplayGroup(id);
    form.text[partnerId] = partner;
    form.writeForm();
    if (decoded) form.Accepted();
    return true;
}

void positionFollowUp(CDeruridaDlg& form, int id) {
    if (!form.silent && form.CheckPositionOnLeave() == 0) form.TakeFocusBack(id);
}

bool decode99LaLaLa(CDeruridaDlg& form) {
    const int id = fid::G99LaLaLa;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    if (IsClearForm(g, {"99", "99***"})) {
        r.LaLa.clear();
        r.LaMinutes.clear();
        ClearField(form, fid::LatDeg);
        ClearField(form, fid::LatMin);
        return finishPositionGroup(form, id, fid::GQcLoLoLoLo, false);
    }
    form.MarkModified();
    std::string minutes;
    if (g.size() != 5 || !Figures(g, "*/") || g.compare(0, 2, "99") != 0 ||
        !degreesAndMinutes(g.substr(2, 2), g[4], 90, minutes))
        return RefuseGroup(form, id);
    // A new position makes the course and speed made good stale, as it does
    // typed in the position fields: the position check derives them anew.
    if (!form.silent && (r.LaLa != g.substr(2, 2) || r.LaMinutes != minutes)) r.Ds.clear();
    r.LaLa = g.substr(2, 2);
    r.LaMinutes = minutes;
    PutField(form, fid::LatDeg, r.LaLa);
    PutField(form, fid::LatMin, minutes);
    finishPositionGroup(form, id, fid::GQcLoLoLoLo);
    positionFollowUp(form, id);
    return true;
}

bool decodeQcLoLoLoLo(CDeruridaDlg& form) {
    const int id = fid::GQcLoLoLoLo;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    if (IsClearForm(g, {})) {
        r.Qc.clear();
        r.LoLoLo.clear();
        r.LoMinutes.clear();
        ClearField(form, fid::LonDeg);
        ClearField(form, fid::LonMin);
        return finishPositionGroup(form, id, fid::G99LaLaLa, false);
    }
    form.MarkModified();
    std::string minutes;
    const char qc = g.empty() ? ' ' : g[0];
    if (g.size() != 5 || !Figures(g, "*/") || std::string_view("1357*").find(qc) == std::string_view::npos ||
        !degreesAndMinutes(g.substr(1, 3), g[4], 180, minutes))
        return RefuseGroup(form, id);
    const std::string quadrant = qc == '*' ? std::string() : std::string(1, qc);
    if (!form.silent && (r.Qc != quadrant || r.LoLoLo != g.substr(1, 3) || r.LoMinutes != minutes))
        r.Ds.clear();
    r.Qc = quadrant;
    r.LoLoLo = g.substr(1, 3);
    r.LoMinutes = minutes;
    PutField(form, fid::LonDeg, r.LoLoLo);
    PutField(form, fid::LonMin, minutes);
    // Quadrant 1 NE, 3 SE, 5 SW, 7 NW.
    if (qc != '*') {
        form.latHemisphere = (qc == '3' || qc == '5') ? 1 : 0;
        form.lonHemisphere = (qc == '5' || qc == '7') ? 1 : 0;
    }
    finishPositionGroup(form, id, fid::G99LaLaLa);
    positionFollowUp(form, id);
    return true;
}

bool decodeiRiXhVV(CDeruridaDlg& form) {
    const int id = fid::GiRiXhVV;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    const bool hObserved = Observed(form, ObservationItems::CloudHeight);
    const bool vvObserved = Observed(form, ObservationItems::Visibility);
    // "41***" and "43***" are the placeholder the display shows for an empty record.
    if (IsClearForm(g, {"4", "4****", "43", "41", "41***", "43***"})) {
        r.h.clear();
        r.VV.clear();
        if (hObserved) ClearField(form, fid::CloudHeight);
        if (vvObserved) ClearField(form, fid::Visibility);
        return ClearGroup(form, id);
    }
    form.MarkModified();
    if (g.size() != 5 || g[0] != '4' || !Figures(g.substr(2), "*/")) return RefuseGroup(form, id);
    const std::string h = Element(g, 2, 1), vv = Element(g, 3, 2);
    // "8*" is half a visibility: refused, loaded or typed, as it is no code figure.
    if (vv.find('*') != std::string::npos) return RefuseGroup(form, id, msg::VisibilityOutOfRange);
    if (!form.silent && !vv.empty() && vv != "//" && (!AllDigits(vv) || vv[0] != '9'))
        return RefuseGroup(form, id, msg::VisibilityOutOfRange);
    // An element the ship does not observe stays out of the report, as the group shows it.
    r.h = hObserved ? h : std::string();
    r.VV = vvObserved ? vv : std::string();
    if (hObserved) PutField(form, fid::CloudHeight, CloudBaseMetres(h));
    if (vvObserved) PutField(form, fid::Visibility, VisibilityMetres(vv));
    return Finish(form, id);
}

// The true wind speed field shows knots with one decimal; 1000 knots and more
// cannot be shown in its five characters.
std::string speedText(double knots) {
    return numtext::FormatFixed(std::min(knots, 999.9), 1, 5, true);
}

bool realFff(const std::string& g00fff) {
    return g00fff.size() == 5 && g00fff.compare(0, 2, "00") == 0 && AllDigits(g00fff.substr(2));
}

// From Nddff or 1SnTTT the officer may have stepped into 00fff: it is only
// worth a stop when ff is 99 and the speed follows there.
void fffFocusRule(CDeruridaDlg& form, int nextId) {
    if (form.view().Focus() != fid::G00fff) return;
    const std::string nddff = form.text[fid::GNddff];
    if (nddff.size() == 5 && nddff.compare(3, 2, "99") == 0) return;
    form.view().focusField(nextId);
}

bool decodeNddff(CDeruridaDlg& form) {
    const int id = fid::GNddff;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    const bool nObserved = Observed(form, ObservationItems::TotalCloud);
    if (IsClearForm(g, {})) {
        r.N.clear();
        r.dd.clear();
        r.ff.clear();
        r.fff.clear();
        if (nObserved) ClearField(form, fid::TotalCloud);
        ClearField(form, fid::TrueDir);
        ClearField(form, fid::TrueSpeed);
        form.DisplayGroup(id);
        form.text[fid::G00fff] = "00***";
        form.writeForm();
        return true;
    }
    form.MarkModified();
    bool ok = g.size() == 5;
    std::string n, dd, ff;
    if (ok) {
        n = Element(g, 0, 1);
        dd = Element(g, 1, 2);
        ff = Element(g, 3, 2);
        ok = Figures(g.substr(0, 1), "*/") &&
             (dd.empty() || dd == "//" || dd == "99" || (AllDigits(dd) && numtext::LeadingInt(dd) <= 36));
        ok = ok && (ff.empty() || ff == "//" || AllDigits(ff));
        // Calm is dd 00 with ff 00; one without the other is a slip.
        if (ok && AllDigits(dd) && AllDigits(ff) && !dd.empty() && !ff.empty())
            ok = (dd == "00") == (ff == "00");
    }
    if (!ok) {
        // The speed typed is kept for the officer to see while the direction is corrected.
        if (!form.silent && g.size() == 5 && AllDigits(g.substr(3, 2))) {
            r.ff = g.substr(3, 2);
            form.text[fid::TrueSpeed] = speedText(numtext::LeadingInt(r.ff));
        }
        return RefuseGroup(form, id);
    }
    if (!form.silent && AllDigits(ff) && !ff.empty() && numtext::LeadingInt(ff) > 80 &&
        !form.Warn(msg::WindSpeedUnusual))
        return Refocus(form, id);
    if (ff == "00") dd = "00";
    if (dd == "00") ff = "00";
    // Total cloud not observed is reported as "/", whatever was typed.
    r.N = nObserved ? n : "/";
    r.dd = dd;
    r.ff = ff;
    if (nObserved) PutField(form, fid::TotalCloud, n);
    PutField(form, fid::TrueDir, dd);
    std::string speed = ff;
    if (ff == "99") {
        const std::string g00fff = form.text[fid::G00fff];
        if (realFff(g00fff)) {
            r.fff = g00fff.substr(2);
        } else {
            form.text[fid::G00fff] = "00099";
            r.fff = "099";
        }
        speed = r.fff;
    } else {
        form.text[fid::G00fff] = "00***";
        r.fff.clear();
    }
    if (AllDigits(speed) && !speed.empty()) speed = speedText(numtext::LeadingInt(speed));
    speed.erase(std::remove(speed.begin(), speed.end(), ' '), speed.end());
    PutField(form, fid::TrueSpeed, speed);
    Finish(form, id);
    fffFocusRule(form, fid::G1SnTTT);
    return true;
}

bool decode00fff(CDeruridaDlg& form) {
    const int id = fid::G00fff;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    if (g == "00***") return true;
    if (IsClearForm(g, {"00"})) {
        if (numtext::LeadingDouble(form.FieldText(fid::TrueSpeed)) >= 99.0) {
            r.ff = "99";
            form.text[fid::TrueSpeed] = "99.0";
        }
        r.fff.clear();
        form.DisplayGroup(id);
        form.text[id] = "00***";
        form.writeForm();
        return true;
    }
    form.MarkModified();
    if (g.size() != 5 || g.compare(0, 2, "00") != 0 || !AllDigits(g.substr(2))) return RefuseGroup(form, id);
    r.fff = g.substr(2);
    r.ff = "99";
    form.text[fid::TrueSpeed] = numtext::FormatFixed(std::min(numtext::LeadingInt(r.fff) * 1.0, 999.9), 1, 5);
    form.DisplayGroup(fid::GNddff);
    return Finish(form, id);
}

bool decode1SnTTT(CDeruridaDlg& form) {
    const int id = fid::G1SnTTT;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    const bool psychrometer = form.app().fixedData.DewPointMethod == 1;
    if (IsClearForm(g, {"1", "1****"})) {
        r.SnT.clear();
        r.TTT.clear();
        ClearField(form, fid::AirTemp);
        ClearField(form, fid::DryBulb);
        // The humidity element worked out from this temperature goes with it.
        if (psychrometer) {
            r.SnTd.clear();
            r.TdTdTd.clear();
            form.DisplayGroup(fid::G2SnTdTdTd);
        } else {
            r.Sw.clear();
            r.TbTbTb.clear();
            form.text[fid::G8SwTbTbTb] = "8****";
        }
        return ClearGroup(form, id);
    }
    form.MarkModified();
    if (g.size() != 5 || g[0] != '1' || !AllDigits(g) || (g[1] != '0' && g[1] != '1'))
        return RefuseGroup(form, id);
    const std::string sn = g.substr(1, 1), ttt = g.substr(2);
    if (!form.silent && !TemperatureWarningCheck(form, numtext::LeadingInt(ttt), sn, TemperatureKind::Air))
        return Refocus(form, id);
    r.SnT = sn;
    r.TTT = ttt;
    const std::string t = TemperatureText(sn == "1", ttt);
    PutField(form, fid::AirTemp, t);
    PutField(form, fid::DryBulb, t);
    Finish(form, id);
    fffFocusRule(form, fid::GNddff);
    if (psychrometer) {
        if (NotAboveCheck(form, form.text[fid::WetBulb], form.text[fid::AirTemp], msg::WetBulbExceedsAirTemp,
                          id, fid::G8SwTbTbTb))
            RecomputeDewPointFromPsychrometer(form);
    } else if (NotAboveCheck(form, form.text[fid::DewPoint], form.text[fid::DryBulb],
                             msg::DewPointExceedsAirTemp, id, fid::G2SnTdTdTd)) {
        RecomputeWetBulbFromDewPoint(form);
    }
    return true;
}

bool decode2SnTdTdTd(CDeruridaDlg& form) {
    const int id = fid::G2SnTdTdTd;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    const bool hygrometer = form.app().fixedData.DewPointMethod != 1;
    if (IsClearForm(g, {"2", "2****"})) {
        r.SnTd.clear();
        r.TdTdTd.clear();
        ClearField(form, fid::DewPoint);
        if (hygrometer) {
            r.Sw.clear();
            r.TbTbTb.clear();
            form.text[fid::G8SwTbTbTb] = "8****";
        }
        return ClearGroup(form, id);
    }
    form.MarkModified();
    if (g.size() != 5 || g[0] != '2' || !AllDigits(g)) return RefuseGroup(form, id);
    if (g[1] != '0' && g[1] != '1') return RefuseGroup(form, id, msg::DewPointSignNotZeroOrOne);
    r.SnTd = g.substr(1, 1);
    r.TdTdTd = g.substr(2);
    PutField(form, fid::DewPoint, TemperatureText(r.SnTd == "1", r.TdTdTd));
    Finish(form, id);
    if (hygrometer && NotAboveCheck(form, form.text[fid::DewPoint], form.text[fid::DryBulb],
                                    msg::DewPointExceedsAirTemp, id, fid::G1SnTTT))
        RecomputeWetBulbFromDewPoint(form);
    return true;
}

bool decode4PPPP(CDeruridaDlg& form) {
    const int id = fid::G4PPPP;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    if (IsClearForm(g, {"4", "4****"})) {
        r.PPPP.clear();
        ClearField(form, fid::Barometer);
        return ClearGroup(form, id);
    }
    form.MarkModified();
    if (g.size() != 5 || g[0] != '4' || !AllDigits(g.substr(1))) return RefuseGroup(form, id);
    const std::string pppp = g.substr(1);
    if (!CheckSeaLevelPressurePPPP(form, pppp)) return Refocus(form, id);
    r.PPPP = pppp;
    // PPPP drops the thousands: 0123 is 1012.3 hPa, 9987 is 998.7 hPa.
    const int hundreds = numtext::LeadingInt(pppp.substr(0, 3));
    const double seaLevel = (hundreds <= 100 ? 1000.0 : 0.0) + numtext::LeadingInt(pppp) / 10.0;
    form.text[fid::SeaLevel] = numtext::FormatFixed(seaLevel, 1, 6, true);
    form.text[fid::Barometer] = numtext::FormatFixed(ReadingForSeaLevel(form, seaLevel), 1, 6, true);
    Finish(form, id);
    if (!form.silent) FillTendency(form);
    return true;
}

bool decode5appp(CDeruridaDlg& form) {
    const int id = fid::G5appp;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    if (IsClearForm(g, {"5", "5****"})) {
        r.a.clear();
        r.ppp.clear();
        ClearField(form, fid::Tendency);
        ClearField(form, fid::TendencyAmount);
        return ClearGroup(form, id);
    }
    form.MarkModified();
    if (g.size() != 5 || g[0] != '5') return RefuseGroup(form, id);
    const std::string a = Element(g, 1, 1), ppp = Element(g, 2, 3);
    if (!(a.empty() || a == "/" || (IsDigit(a[0]) && a[0] <= '8')))
        return RefuseGroup(form, id, msg::TendencyTypeOutOfRange);
    if (!ppp.empty() && (!AllDigits(ppp) || numtext::LeadingInt(ppp) > 990)) return RefuseGroup(form, id);
    if (!form.silent && !ppp.empty() && !CheckTendencyAmount(form, numtext::LeadingInt(ppp)))
        return Refocus(form, id);
    r.a = a;
    r.ppp = ppp;
    PutField(form, fid::Tendency, a);
    PutField(form, fid::TendencyAmount, ppp.empty() ? ppp : TemperatureText(false, ppp));
    return Finish(form, id);
}

bool decode7wwW1W2(CDeruridaDlg& form) {
    const int id = fid::G7wwW1W2;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    const bool wwObserved = Observed(form, ObservationItems::PresentWeather);
    const bool pastObserved = Observed(form, ObservationItems::PastWeather);
    if (IsClearForm(g, {"7", "7****"})) {
        r.ww.clear();
        r.W1.clear();
        r.W2.clear();
        if (wwObserved) ClearField(form, fid::PresentWeather);
        if (pastObserved) {
            ClearField(form, fid::W1);
            ClearField(form, fid::W2);
        }
        return ClearGroup(form, id);
    }
    form.MarkModified();
    if (g.size() != 5 || g[0] != '7') return RefuseGroup(form, id);
    const std::string ww = Element(g, 1, 2), w1 = Element(g, 3, 1), w2 = Element(g, 4, 1);
    if (!(ww.empty() || ww == "//" || AllDigits(ww)) || !Figures(g.substr(3), "*/ "))
        return RefuseGroup(form, id);
    if (!form.silent && !form.CheckPastWeatherPair(w1, w2)) {
        form.app().errorFlag = 1;  // also when the pair failed without a box
        return Refocus(form, id);
    }
    r.ww = wwObserved ? ww : std::string();
    r.W1 = pastObserved ? w1 : std::string();
    r.W2 = pastObserved ? w2 : std::string();
    if (wwObserved) PutField(form, fid::PresentWeather, ww);
    if (pastObserved) {
        PutField(form, fid::W1, w1);
        PutField(form, fid::W2, w2);
    }
    return Finish(form, id);
}

bool decode8NhCLCMCH(CDeruridaDlg& form) {
    const int id = fid::G8NhCLCMCH;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    const bool nhObserved = Observed(form, ObservationItems::LowestCloudAmount);
    const bool cloudsObserved = Observed(form, ObservationItems::CloudTypes);
    if (IsClearForm(g, {"8", "8****"})) {
        r.Nh.clear();
        r.CL.clear();
        r.CM.clear();
        r.CH.clear();
        if (nhObserved) ClearField(form, fid::LowestCloud);
        if (cloudsObserved)
            for (int f : {fid::CL, fid::CM, fid::CH}) ClearField(form, f);
        return ClearGroup(form, id);
    }
    form.MarkModified();
    if (g.size() != 5 || g[0] != '8' || !Figures(g.substr(1), "*/")) return RefuseGroup(form, id);
    r.Nh = nhObserved ? Element(g, 1, 1) : std::string();
    r.CL = cloudsObserved ? Element(g, 2, 1) : std::string();
    r.CM = cloudsObserved ? Element(g, 3, 1) : std::string();
    r.CH = cloudsObserved ? Element(g, 4, 1) : std::string();
    if (nhObserved) PutField(form, fid::LowestCloud, r.Nh);
    if (cloudsObserved) {
        PutField(form, fid::CL, r.CL);
        PutField(form, fid::CM, r.CM);
        PutField(form, fid::CH, r.CH);
    }
    return Finish(form, id);
}

bool decode9GGgg(CDeruridaDlg& form) {
    const int id = fid::G9GGgg;
    const std::string g = GroupText(form, id);
    Struct_Weather& r = form.record;
    if (IsClearForm(g, {"9", "9////"})) {
        r.ExactGG.clear();
        r.Exactgg.clear();
        form.text[id] = "9////";
        form.writeForm();
        return true;
    }
    form.MarkModified();
    if (g.size() != 5 || g[0] != '9' || !AllDigits(g)) return RefuseGroup(form, id);
    const std::string gg = g.substr(1, 2), mm = g.substr(3, 2);
    // Both parts are checked before either is stored: a refused minute must
    // not leave a new hour behind with the old minutes. The hour is asked
    // about first, then the minutes are judged.
    if (numtext::LeadingInt(gg) > 23) return RefuseGroup(form, id);
    if (!form.silent && AllDigits(r.GG) && !r.GG.empty()) {
        const int diff = numtext::LeadingInt(gg) - numtext::LeadingInt(r.GG);
        // The barometer is read up to an hour before the standard hour, also across midnight.
        if (diff != -1 && diff != 0 && diff != 23 && !form.Warn(msg::OffStandardHour))
            return Refocus(form, id);
    }
    if (numtext::LeadingInt(mm) > 59) return RefuseGroup(form, id, msg::MinuteOutOfRange);
    r.ExactGG = gg;
    r.Exactgg = mm;
    return Finish(form, id);
}

}  // namespace

bool CDeruridaDlg::DecodeGroup(int groupId) {
    switch (groupId) {
        case fid::GYYGGiw:
            return decodeYYGGiw(*this);
        case fid::G99LaLaLa:
            return decode99LaLaLa(*this);
        case fid::GQcLoLoLoLo:
            return decodeQcLoLoLoLo(*this);
        case fid::GiRiXhVV:
            return decodeiRiXhVV(*this);
        case fid::GNddff:
            return decodeNddff(*this);
        case fid::G00fff:
            return decode00fff(*this);
        case fid::G1SnTTT:
            return decode1SnTTT(*this);
        case fid::G2SnTdTdTd:
            return decode2SnTdTdTd(*this);
        case fid::G4PPPP:
            return decode4PPPP(*this);
        case fid::G5appp:
            return decode5appp(*this);
        case fid::G7wwW1W2:
            return decode7wwW1W2(*this);
        case fid::G8NhCLCMCH:
            return decode8NhCLCMCH(*this);
        case fid::G9GGgg:
            return decode9GGgg(*this);
        case fid::G222DsVs:
            return Decode222DsVs(*this);
        case fid::G0SsTwTwTw:
            return Decode0SsTwTwTw(*this);
        case fid::G1PaPaHaHa:
            return Decode1PaPaHaHa(*this);
        case fid::G2PwPwHwHw:
            return Decode2PwPwHwHw(*this);
        case fid::G3dw1dw2:
            return Decode3dw1dw2(*this);
        case fid::G4Pw1Hw1:
        case fid::G5Pw2Hw2:
            return DecodeSwellGroup(*this, groupId);
        case fid::G6IsEsEsRs:
            return Decode6IsEsEsRs(*this);
        case fid::G8SwTbTbTb:
            return Decode8SwTbTbTb(*this);
        case fid::GIceGroup:
            return DecodeIceGroup(*this);
        case fid::GTransmit:
        case fid::GCallSign:
            text[fid::GCallSign] = m_app.fixedData.CallSign;
            writeForm();
            return true;
        case fid::GIce:
            text[fid::GIce] = "ICE";
            writeForm();
            return true;
        default:
            return true;
    }
}

// The order lets each group find what it depends on: the wet bulb and the dew
// point before the pressure that reduces them, the pressure again once the air
// temperature of the barometer correction is known, the actual time after the
// hour. 00fff is read by Nddff.
void CDeruridaDlg::DecodeAllGroups() {
    text[fid::GCallSign] = m_app.fixedData.CallSign;
    writeForm();
    static const int kOrder[] = {
        fid::GYYGGiw,    fid::G8SwTbTbTb, fid::G2SnTdTdTd, fid::G5appp,    fid::G0SsTwTwTw, fid::GQcLoLoLoLo,
        fid::G99LaLaLa,  fid::G222DsVs,   fid::G4PPPP,     fid::GIceGroup, fid::G8NhCLCMCH, fid::GNddff,
        fid::GiRiXhVV,   fid::G7wwW1W2,   fid::G2PwPwHwHw, fid::G3dw1dw2,  fid::G5Pw2Hw2,   fid::G4Pw1Hw1,
        fid::G1PaPaHaHa, fid::G1SnTTT,    fid::G4PPPP,     fid::G9GGgg,    fid::G6IsEsEsRs};
    for (int id : kOrder) DecodeGroup(id);
}

// The cloud base field shows the upper limit of class h, the visibility field
// the upper limit of class VV, both in metres.
std::string groupdecoders::CloudBaseMetres(const std::string& h) {
    static const char* const kUpper[] = {"49",  "99",   "199",  "299",  "599",
                                         "999", "1499", "1999", "2499", "2500"};
    if (h.size() == 1 && IsDigit(h[0])) return kUpper[h[0] - '0'];
    return h;  // "/" or empty
}

std::string groupdecoders::VisibilityMetres(const std::string& vv) {
    static const char* const kUpper[] = {"49",   "199",  "499",   "999",   "1999",
                                         "3999", "9999", "19999", "49999", "59999"};
    if (AllDigits(vv) && vv.size() == 2 && vv[0] == '9') return kUpper[vv[1] - '0'];
    return std::string();  // "//" and codes below 90 have no field value
}

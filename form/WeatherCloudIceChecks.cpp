// Checks of visibility (iRiXhVV), present and past weather (7wwW1W2), cloud
// amounts, types and base (Nddff, 8NhCLCMCH, iRiXhVV), ice accretion
// (6IsEsEsRs) and sea ice (ciSibiDizi, sent after the word ICE).
#include <initializer_list>
#include <string>
#include <utility>

#include "app/CDeruridaApp.h"
#include "core/NumberText.h"
#include "form/CDeruridaDlg.h"
#include "form/FieldChecks.h"
#include "form/FieldTextRules.h"
#include "form/FormFields.h"
#include "resources/MessageIds.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// One code figure: a digit or "/" (and "*", not entered, where allowed).
bool isFigure(const std::string& t, bool starAllowed = false) {
    return t.size() == 1 && (isDigit(t[0]) || t[0] == '/' || (starAllowed && t[0] == '*'));
}

bool stored(CDeruridaDlg& form, std::initializer_list<int> groups) {
    for (int g : groups) form.DisplayGroup(g);
    form.writeForm();
    form.Accepted();
    return true;
}

// An empty field: its element emptied, its blanks shown.
bool storedEmpty(CDeruridaDlg& form, int id, std::string& element, int group) {
    element.clear();
    form.text[id] = CDeruridaDlg::Blanks(id);
    return stored(form, {group});
}

// A rule between fields failed (its box is shown): the focus goes back to the
// field left, and its value is not stored.
bool refocus(CDeruridaDlg& form, int id) {
    form.writeForm();
    form.TakeFocusBack(id);
    return false;
}

// Upper limits in metres of the classes of a code table, "below" each limit.
struct Class {
    int belowM;
    const char* code;
};

// VV, code table 4377, in metres as the officer estimates them at sea.
constexpr Class kVisibility[] = {{50, "90"},   {200, "91"},   {500, "92"},   {1000, "93"}, {2000, "94"},
                                 {4000, "95"}, {10000, "96"}, {20000, "97"}, {50000, "98"}};
// h, code table 1600: height of the base of the lowest cloud.
constexpr Class kCloudBase[] = {{50, "0"},   {100, "1"},  {200, "2"},  {300, "3"}, {600, "4"},
                                {1000, "5"}, {1500, "6"}, {2000, "7"}, {2500, "8"}};

template <std::size_t N>
std::string classOf(const Class (&table)[N], int metres, const char* otherwise) {
    for (const Class& c : table)
        if (metres < c.belowM) return c.code;
    return otherwise;
}

bool checkVisibility(CDeruridaDlg& form) {
    if (!form.view().Enabled(fid::Visibility)) return true;
    form.readForm();
    const std::string t = form.FieldText(fid::Visibility);
    if (t.empty()) return storedEmpty(form, fid::Visibility, form.record.VV, fid::GiRiXhVV);
    form.MarkModified();
    if (t != "//" && !AllDigits(t)) return form.Refuse(fid::Visibility, msg::NoDigits);
    form.text[fid::Visibility] = t;
    form.record.VV = t == "//" ? "//" : classOf(kVisibility, numtext::LeadingInt(t), "99");
    return stored(form, {fid::GiRiXhVV});
}

bool checkPresentWeather(CDeruridaDlg& form) {
    if (!form.view().Enabled(fid::PresentWeather)) return true;
    form.readForm();
    const std::string t = form.FieldText(fid::PresentWeather);
    if (t.empty()) return storedEmpty(form, fid::PresentWeather, form.record.ww, fid::G7wwW1W2);
    form.MarkModified();
    if (t != "//" && !AllDigits(t)) return form.Refuse(fid::PresentWeather, msg::PresentWeatherOutOfRange);
    form.text[fid::PresentWeather] = form.record.ww = t.size() == 1 ? "0" + t : t;
    return stored(form, {fid::G7wwW1W2});
}

// Past weather. W1 is the higher code of the two; 0, 1 and 2 (cloud cover
// during the period) exclude one another, so only one of them is reported.

bool isCloudCoverCode(const std::string& w) {
    return w == "0" || w == "1" || w == "2";
}

bool checkPastWeather(CDeruridaDlg& form, bool first) {
    const int own = first ? fid::W1 : fid::W2;
    if (!form.view().Enabled(own)) return true;
    form.readForm();
    std::string w1 = form.FieldText(fid::W1), w2 = form.FieldText(fid::W2);
    std::string& mine = first ? w1 : w2;
    std::string& element = first ? form.record.W1 : form.record.W2;
    bool refused = false;
    if (!mine.empty() && !isFigure(mine)) {
        mine.clear();
        form.text[own].clear();
        element.clear();
        form.ReportError(msg::PastWeatherOutOfRange);
        form.writeForm();
        form.view().focusField(own);
        // W2 ends here; W1 goes on, as an empty W1 may take W2's figure.
        if (!first) return false;
        refused = true;
    }
    // W1 is the only check that leaves the modified mark alone.
    if (!first && !mine.empty()) form.MarkModified();

    bool rearranged = false;
    if (w1.empty() && isFigure(w2)) {
        w1 = std::exchange(w2, std::string());
        rearranged = true;
    } else if (mine.empty()) {
        form.text[own] = CDeruridaDlg::Blanks(own);
        element.clear();
        form.DisplayGroup(fid::G7wwW1W2);
        form.writeForm();
        if (!refused) form.Accepted();
        return !refused;
    }
    bool focusToW2 = false;
    if (!w1.empty() && !w2.empty()) {
        if (w1 < w2) {
            std::swap(w1, w2);
            rearranged = true;
        }
        if (first && w1 != w2 && isCloudCoverCode(w1) && isCloudCoverCode(w2)) {
            w2.clear();
            rearranged = true;
            form.CheckPastWeatherPair(w1, w2);
            focusToW2 = true;
        }
    }
    form.text[fid::W1] = w1.empty() ? CDeruridaDlg::Blanks(fid::W1) : w1;
    form.text[fid::W2] = w2.empty() ? CDeruridaDlg::Blanks(fid::W2) : w2;
    if (focusToW2) form.view().focusField(fid::W2);
    if (!form.silent && !form.CheckPastWeatherPair(w1, w2)) {
        form.app().errorFlag = 1;  // also when the pair failed without a box
        return refocus(form, own);
    }
    // The pair is stored as arranged, so the group never shows the old order.
    if (first || rearranged) form.record.W1 = w1;
    if (!first || rearranged) form.record.W2 = w2;
    form.DisplayGroup(fid::G7wwW1W2);
    form.writeForm();
    if (!refused) form.Accepted();
    return !refused;
}

// Cloud consistency. Each rule waits while the focus is still in one of the
// fields it compares (the officer is still entering them), and says nothing
// while one of them is empty, blank, "/" or "*" (an amount not entered).

bool focusIn(CDeruridaDlg& form, std::initializer_list<int> ids) {
    const int focus = form.view().Focus();
    for (int id : ids)
        if (focus == id) return true;
    return false;
}

bool comparable(CDeruridaDlg& form, std::initializer_list<int> ids) {
    for (int id : ids) {
        const std::string t = form.FieldText(id);
        if (t.empty() || t == "/" || t == "*") return false;
    }
    return true;
}

// No cloud of any layer means no cloud cover.
bool totalCloudAgainstTypes(CDeruridaDlg& form) {
    const auto ids = {fid::CH, fid::CM, fid::CL, fid::TotalCloud};
    if (focusIn(form, ids) || !comparable(form, ids)) return true;
    if (form.FieldText(fid::CH) == "0" && form.FieldText(fid::CM) == "0" && form.FieldText(fid::CL) == "0" &&
        form.FieldText(fid::TotalCloud) != "0") {
        form.ReportError(msg::CloudTypesZeroUnderCloud);
        return false;
    }
    return true;
}

bool lowestCloudNotAboveTotal(CDeruridaDlg& form) {
    const auto ids = {fid::TotalCloud, fid::LowestCloud};
    if (focusIn(form, ids) || !comparable(form, ids)) return true;
    if (form.FieldText(fid::LowestCloud) > form.FieldText(fid::TotalCloud)) {
        form.ReportError(msg::LowestCloudExceedsTotalCover);
        return false;
    }
    return true;
}

// Nh is the amount of the CL clouds, or of the CM clouds when there are none.
bool lowestCloudAgainstLowAndMiddle(CDeruridaDlg& form) {
    const auto ids = {fid::CM, fid::CL, fid::LowestCloud};
    if (focusIn(form, ids) || !comparable(form, ids)) return true;
    const std::string nh = form.FieldText(fid::LowestCloud);
    const std::string cl = form.FieldText(fid::CL), cm = form.FieldText(fid::CM);
    if (nh == "0" && (cl != "0" || cm != "0")) {
        form.ReportError(msg::NoLowestCloudNeedsZeroTypes);
        return false;
    }
    if (cl == "0" && cm == "0" && nh != "0") {
        form.ReportError(msg::ZeroTypesNeedNoLowestCloud);
        return false;
    }
    return true;
}

// Whether the ship observes the element of a cloud field: a fill from another
// field leaves the others "/", as the panel shows them.
bool cloudObserved(CDeruridaDlg& form, int id) {
    const ObservationItems& items = form.app().items;
    switch (id) {
        case fid::LowestCloud:
            return items.observed(ObservationItems::LowestCloudAmount);
        case fid::CL:
        case fid::CM:
        case fid::CH:
            return items.observed(ObservationItems::CloudTypes);
        case fid::CloudHeight:
            return items.observed(ObservationItems::CloudHeight);
        default:
            return true;
    }
}

void setCloud(CDeruridaDlg& form, int id, std::string& element, const char* value) {
    if (cloudObserved(form, id)) form.text[id] = element = value;
}

// No cloud below 2500 m: h is 9, the field shows the class's limit.
void setNoCloudBase(CDeruridaDlg& form) {
    if (!cloudObserved(form, fid::CloudHeight)) return;
    form.text[fid::CloudHeight] = "2500";
    form.record.h = "9";
}

// N 0 (no cloud), 9 (sky obscured) and / (not observed) settle the other
// cloud elements as well.
void fillFromTotalCloud(CDeruridaDlg& form, const std::string& n) {
    Struct_Weather& r = form.record;
    if (n == "0") {
        for (auto [id, element] : {std::pair{fid::LowestCloud, &r.Nh}, std::pair{fid::CL, &r.CL},
                                   std::pair{fid::CM, &r.CM}, std::pair{fid::CH, &r.CH}})
            setCloud(form, id, *element, "0");
        setNoCloudBase(form);
    } else if (n == "9" || n == "/") {
        for (auto [id, element] : {std::pair{fid::CL, &r.CL}, std::pair{fid::CM, &r.CM},
                                   std::pair{fid::CH, &r.CH}, std::pair{fid::CloudHeight, &r.h}})
            setCloud(form, id, *element, "/");
        setCloud(form, fid::LowestCloud, r.Nh, n == "9" ? "9" : "/");
    }
}

bool checkTotalCloud(CDeruridaDlg& form) {
    const bool chosen = std::exchange(form.totalCloudChosen, false);
    form.readForm();
    if (!form.view().Enabled(fid::TotalCloud)) {
        // Not observed: reported as "/", never left out of Nddff.
        form.record.N = "/";
        return stored(form, {fid::GNddff});
    }
    const std::string t = form.FieldText(fid::TotalCloud);
    if (t.empty()) return storedEmpty(form, fid::TotalCloud, form.record.N, fid::GNddff);
    form.MarkModified();
    if (!isFigure(t, true)) return form.Refuse(fid::TotalCloud, msg::TotalCloudCoverOutOfRange);
    form.text[fid::TotalCloud] = t;
    if (!form.silent || chosen) {
        fillFromTotalCloud(form, t);
        form.DisplayGroup(fid::G8NhCLCMCH);
        form.DisplayGroup(fid::GiRiXhVV);
        if (!lowestCloudNotAboveTotal(form) || !totalCloudAgainstTypes(form))
            return refocus(form, fid::TotalCloud);
    }
    form.record.N = t;
    return stored(form, {fid::GNddff});
}

bool checkLowestCloud(CDeruridaDlg& form) {
    const bool chosen = std::exchange(form.lowestCloudChosen, false);
    if (!form.view().Enabled(fid::LowestCloud)) return true;
    form.readForm();
    const std::string t = form.FieldText(fid::LowestCloud);
    if (t.empty()) return storedEmpty(form, fid::LowestCloud, form.record.Nh, fid::G8NhCLCMCH);
    form.MarkModified();
    if (!isFigure(t, true)) return form.Refuse(fid::LowestCloud, msg::LowestCloudAmountOutOfRange);
    form.text[fid::LowestCloud] = t;
    if (!form.silent || chosen) {
        if (t == "0") {
            // No low or middle cloud: their types are 0 and the base is above 2500 m.
            setCloud(form, fid::CL, form.record.CL, "0");
            setCloud(form, fid::CM, form.record.CM, "0");
            form.record.Nh = "0";
            setNoCloudBase(form);
            form.DisplayGroup(fid::GiRiXhVV);
        }
        if (!lowestCloudAgainstLowAndMiddle(form)) return refocus(form, fid::LowestCloud);
    }
    if (t != "/" && !form.silent && !lowestCloudNotAboveTotal(form)) return refocus(form, fid::LowestCloud);
    form.record.Nh = t;
    return stored(form, {fid::G8NhCLCMCH});
}

bool checkCloudType(CDeruridaDlg& form, int id, std::string Struct_Weather::*member, int error) {
    if (!form.view().Enabled(id)) return true;
    form.readForm();
    const std::string t = form.FieldText(id);
    if (t.empty()) return storedEmpty(form, id, form.record.*member, fid::G8NhCLCMCH);
    form.MarkModified();
    if (!isFigure(t)) return form.Refuse(id, error);
    form.text[id] = t;
    if (!form.silent) {
        const bool ok = id == fid::CH ? t == "/" || totalCloudAgainstTypes(form)
                                      : totalCloudAgainstTypes(form) && lowestCloudAgainstLowAndMiddle(form);
        if (!ok) return refocus(form, id);
    }
    form.record.*member = t;
    return stored(form, {fid::G8NhCLCMCH});
}

// The cloud-base field takes metres; h is the class they fall in.
bool checkCloudHeight(CDeruridaDlg& form) {
    form.readForm();
    const std::string t = form.FieldText(fid::CloudHeight);
    if (t.empty()) return storedEmpty(form, fid::CloudHeight, form.record.h, fid::GiRiXhVV);
    form.MarkModified();
    if (t != "/" && !AllDigits(t)) return form.Refuse(fid::CloudHeight, msg::CloudHeightOutOfRange);
    form.text[fid::CloudHeight] = t;
    form.record.h = t == "/" ? "/" : classOf(kCloudBase, numtext::LeadingInt(t), "9");
    return stored(form, {fid::GiRiXhVV});
}

// Ice accretion: Is (code table 1751) 1..5, EsEs thickness in centimetres,
// Rs (code table 3551) 0..4.
bool checkIceFigure(CDeruridaDlg& form, int id, std::string Struct_Weather::*member, char low, char high,
                    int error) {
    if (!form.view().Enabled(id)) return true;
    form.readForm();
    const std::string t = form.FieldText(id);
    if (t.empty()) return storedEmpty(form, id, form.record.*member, fid::G6IsEsEsRs);
    form.MarkModified();
    if (t.size() != 1 || t[0] < low || t[0] > high) return form.Refuse(id, error);
    form.text[id] = form.record.*member = t;
    return stored(form, {fid::G6IsEsEsRs});
}

bool checkIceThickness(CDeruridaDlg& form) {
    if (!form.view().Enabled(fid::EsEs)) return true;
    form.readForm();
    const std::string t = form.FieldText(fid::EsEs);
    if (t.empty()) return storedEmpty(form, fid::EsEs, form.record.EsEs, fid::G6IsEsEsRs);
    form.MarkModified();
    if (t != "//" && !AllDigits(t)) return form.Refuse(fid::EsEs, msg::IceThicknessOutOfRange);
    form.text[fid::EsEs] = form.record.EsEs = t.size() == 1 ? "0" + t : t;
    return stored(form, {fid::G6IsEsEsRs});
}

// Sea ice: one figure each of ci, Si, bi, Di and zi.
bool checkSeaIce(CDeruridaDlg& form, int id, std::string Struct_Weather::*member, int error) {
    if (!form.view().Enabled(id)) return true;
    form.readForm();
    const std::string t = form.FieldText(id);
    if (t.empty()) return storedEmpty(form, id, form.record.*member, fid::GIceGroup);
    form.MarkModified();
    if (!isFigure(t)) return form.Refuse(id, error);
    form.text[id] = form.record.*member = t;
    return stored(form, {fid::GIceGroup});
}

// zi is the last element field: Tab out of it starts the form again at the
// year instead of entering the group panel.
bool checkIceTrend(CDeruridaDlg& form) {
    const int key = std::exchange(form.seaIceTabKey, 0);
    if (!checkSeaIce(form, fid::Zi, &Struct_Weather::zi, msg::IceSituationOutOfRange)) return false;
    if (key == 1) form.view().focusField(fid::Year);
    if (key == -1) form.view().focusField(fid::Di);
    return true;
}

}  // namespace

bool CDeruridaDlg::CheckPastWeatherPair(const std::string& w1, const std::string& w2) {
    const int focus = view().Focus();
    if (focus == fid::W1 || focus == fid::W2) return true;
    if (focus == 0) return false;
    const std::string pair = w1 + w2;
    for (const char* exclusive : {"21", "10", "20", "12", "01", "02"})
        if (pair == exclusive) {
            ReportError(msg::PastWeatherCodes0To2Together);
            return false;
        }
    if (w1.size() == 1 && w2.size() == 1 && isDigit(w1[0]) && isDigit(w2[0]) && w2 > w1) {
        ReportError(msg::PastWeatherNotDescending);
        return false;
    }
    return true;
}

void RegisterWeatherCloudIceChecks(CheckTable& table) {
    auto& t = table.onLeave;
    t[fid::Visibility] = checkVisibility;
    t[fid::PresentWeather] = checkPresentWeather;
    t[fid::W1] = [](CDeruridaDlg& f) { return checkPastWeather(f, true); };
    t[fid::W2] = [](CDeruridaDlg& f) { return checkPastWeather(f, false); };
    t[fid::TotalCloud] = checkTotalCloud;
    t[fid::LowestCloud] = checkLowestCloud;
    t[fid::CL] = [](CDeruridaDlg& f) {
        return checkCloudType(f, fid::CL, &Struct_Weather::CL, msg::LowCloudOutOfRange);
    };
    t[fid::CM] = [](CDeruridaDlg& f) {
        return checkCloudType(f, fid::CM, &Struct_Weather::CM, msg::MiddleCloudOutOfRange);
    };
    t[fid::CH] = [](CDeruridaDlg& f) {
        return checkCloudType(f, fid::CH, &Struct_Weather::CH, msg::HighCloudOutOfRange);
    };
    t[fid::CloudHeight] = checkCloudHeight;
    t[fid::Is] = [](CDeruridaDlg& f) {
        return checkIceFigure(f, fid::Is, &Struct_Weather::Is, '1', '5', msg::IcingCauseOutOfRange);
    };
    t[fid::EsEs] = checkIceThickness;
    t[fid::Rs] = [](CDeruridaDlg& f) {
        return checkIceFigure(f, fid::Rs, &Struct_Weather::Rs, '0', '4', msg::IcingRateOutOfRange);
    };
    t[fid::Ci] = [](CDeruridaDlg& f) {
        return checkSeaIce(f, fid::Ci, &Struct_Weather::ci, msg::IceConcentrationOutOfRange);
    };
    t[fid::Si] = [](CDeruridaDlg& f) {
        return checkSeaIce(f, fid::Si, &Struct_Weather::Si, msg::IceDevelopmentOutOfRange);
    };
    t[fid::Bi] = [](CDeruridaDlg& f) {
        return checkSeaIce(f, fid::Bi, &Struct_Weather::bi, msg::IceOfLandOriginOutOfRange);
    };
    t[fid::Di] = [](CDeruridaDlg& f) {
        return checkSeaIce(f, fid::Di, &Struct_Weather::Di, msg::IceEdgeBearingOutOfRange);
    };
    t[fid::Zi] = checkIceTrend;
}

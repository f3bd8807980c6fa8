// Checks of the sea-state fields: wind waves (2PwPwHwHw), the two swells
// (3dw1dw1dw2dw2, 4Pw1Pw1Hw1Hw1, 5Pw2Pw2Hw2Hw2) and the waves measured by a
// wave recorder (1PaPaHaHa). The officer types periods in seconds and heights
// in metres with one decimal; FM 13 codes the heights in half metres.
#include <string>

#include "core/NumberText.h"
#include "form/CDeruridaDlg.h"
#include "form/FieldChecks.h"
#include "form/FieldTextRules.h"
#include "form/FormFields.h"
#include "resources/MessageIds.h"

namespace {

std::string twoFigures(const std::string& t) {
    return t.size() == 1 ? "0" + t : t;
}

enum class Wave { WindWave, Swell, Instrument };

// Periods of 30 s or more are not sea waves (99 is the code of a confused sea).
constexpr int kPeriodLimitS = 30;
constexpr int kPeriodConfused = 99;
// Heights from 17.5 m are questioned. From 25 m the half-metre code would have
// three figures and shift every later figure of the report.
constexpr int kHeightQuestionTenthsM = 175;
constexpr int kHeightLimitTenthsM = 250;

struct WaveMessages {
    int periodQuestionFromS;  // lowest period that is questioned
    int periodQuestion;
    int periodError;  // malformed, or 30 s or more
    int heightQuestion;
    int heightError;  // malformed, or 25 m or more
};

const WaveMessages& messages(Wave kind) {
    static const WaveMessages kWindWave{20, msg::WindWavePeriodUnusual, msg::WindWavePeriodOutOfRange,
                                        msg::WindWaveHeightUnusual, msg::WindWaveHeightOutOfRange};
    static const WaveMessages kSwell{25, msg::SwellPeriodUnusual, msg::SwellPeriodOutOfRange,
                                     msg::SwellHeightUnusual, msg::SwellHeightOutOfRange};
    static const WaveMessages kInstrument{25, msg::WavePeriodUnusual, msg::WavePeriodOutOfRange,
                                          msg::WindWaveHeightUnusual, msg::WaveHeightOutOfRange};
    return kind == Wave::WindWave ? kWindWave : kind == Wave::Swell ? kSwell : kInstrument;
}

// The end of every accepted check: the groups redrawn from the record, the
// form written, the error flag cleared unless in a batch.
bool stored(CDeruridaDlg& form, std::initializer_list<int> groups) {
    for (int g : groups) form.DisplayGroup(g);
    form.writeForm();
    form.Accepted();
    return true;
}

// Range of a period that is digits (not "//"): false when refused or answered No.
bool periodInRange(CDeruridaDlg& form, int id, Wave kind, const std::string& period) {
    const WaveMessages& m = messages(kind);
    if (form.silent || period == "//") return true;
    const int s = numtext::LeadingInt(period);
    if (s >= kPeriodLimitS && s != kPeriodConfused) return form.Refuse(id, m.periodError);
    if (s >= m.periodQuestionFromS && s < kPeriodLimitS) return form.WarnOrRefocus(id, m.periodQuestion);
    return true;
}

// The period check of swells and the wave recorder. On success the field
// holds the period in two figures (or its blanks) and code the record's
// figures (empty for a blank field).
bool checkPeriod(CDeruridaDlg& form, int id, Wave kind, std::string& code) {
    const std::string t = form.FieldText(id);
    if (t.empty()) {
        form.text[id] = CDeruridaDlg::Blanks(id);
        code.clear();
        return true;
    }
    form.MarkModified();
    if (t != "//" && !AllDigits(t)) return form.Refuse(id, messages(kind).periodError);
    if (!periodInRange(form, id, kind, t)) return false;
    code = twoFigures(t);
    form.text[id] = code;
    return true;
}

// Metres with at most one decimal, in tenths; false when malformed.
bool heightTenths(const std::string& t, int& tenths) {
    const std::size_t point = t.find('.');
    const std::string whole = t.substr(0, point);
    int decimal = 0;
    if (point != std::string::npos) {
        const std::string after = t.substr(point + 1);
        if (whole.empty() || after.size() != 1 || !AllDigits(after)) return false;
        decimal = after[0] - '0';
    }
    if (!AllDigits(whole) || whole.size() > 5) return false;
    tenths = numtext::LeadingInt(whole) * 10 + decimal;
    return true;
}

// The height check of all three kinds. On success the field shows the height
// in metres with one decimal (or its blanks) and code holds the half-metre
// figures (empty for a blank field).
bool checkHeight(CDeruridaDlg& form, int id, Wave kind, std::string& code) {
    const WaveMessages& m = messages(kind);
    const std::string t = form.FieldText(id);
    if (t.empty()) {
        form.text[id] = CDeruridaDlg::Blanks(id);
        code.clear();
        return true;
    }
    form.MarkModified();
    if (t == "//") {
        form.text[id] = code = "//";
        return true;
    }
    int tenths = 0;
    if (!heightTenths(t, tenths)) return form.Refuse(id, m.heightError);
    // Refused in a batch as well (silently): a height of 25 m or more stored
    // as three half-metre figures would break its group and every group after it.
    if (tenths >= kHeightLimitTenthsM) return form.Refuse(id, m.heightError);
    if (tenths >= kHeightQuestionTenthsM && !form.WarnOrRefocus(id, m.heightQuestion)) return false;
    if (t == "00") {
        form.text[id] = code = "00";
        return true;
    }
    form.text[id] = numtext::FormatInt(tenths / 10) + "." + numtext::FormatInt(tenths % 10);
    // Twice the height in whole half metres; a remainder above one half rounds up.
    const int twiceTenths = 2 * tenths;
    code = numtext::FormatInt(twiceTenths / 10 + (twiceTenths % 10 > 5 ? 1 : 0), 2, true);
    return true;
}

// Wind waves.

bool checkWindWavePeriod(CDeruridaDlg& form) {
    if (!form.view().Enabled(fid::WavePeriod)) return true;
    form.readForm();
    const std::string t = form.FieldText(fid::WavePeriod);
    if (t.empty()) {
        form.record.PwPw.clear();
        form.text[fid::WavePeriod] = CDeruridaDlg::Blanks(fid::WavePeriod);
        return stored(form, {fid::G2PwPwHwHw});
    }
    form.MarkModified();
    if (t != "//" && !AllDigits(t)) return form.Refuse(fid::WavePeriod, msg::WindWavePeriodOutOfRange);
    const std::string period = twoFigures(t);
    // A confused sea has no height that can be given, a calm sea has none:
    // the height follows the period, and stays so even if the period is refused.
    if (period == "99" || period == "00") {
        form.text[fid::WaveHeight] = form.record.HwHw = period == "99" ? "//" : "00";
        form.DisplayGroup(fid::G2PwPwHwHw);
    }
    if (!periodInRange(form, fid::WavePeriod, Wave::WindWave, period)) return false;
    form.text[fid::WavePeriod] = form.record.PwPw = period;
    return stored(form, {fid::G2PwPwHwHw});
}

bool checkWindWaveHeight(CDeruridaDlg& form) {
    if (!form.view().Enabled(fid::WaveHeight)) return true;
    form.readForm();
    const std::string period = twoFigures(form.FieldText(fid::WavePeriod));
    if (period == "00" || period == "99") {
        if (!form.FieldText(fid::WaveHeight).empty()) form.MarkModified();
        form.text[fid::WaveHeight] = form.record.HwHw = period == "99" ? "//" : "00";
        return stored(form, {fid::G2PwPwHwHw});
    }
    std::string code;
    if (!checkHeight(form, fid::WaveHeight, Wave::WindWave, code)) return false;
    form.record.HwHw = code;
    return stored(form, {fid::G2PwPwHwHw});
}

// Swells.

struct Swell {
    int dir, period, height;
    std::string Struct_Weather::*dw;
    std::string Struct_Weather::*pw;
    std::string Struct_Weather::*hw;
    int group;  // the period and height group
};

const Swell kSwell1{
    fid::Swell1Dir,          fid::Swell1Period,       fid::Swell1Height, &Struct_Weather::dw1dw1,
    &Struct_Weather::Pw1Pw1, &Struct_Weather::Hw1Hw1, fid::G4Pw1Hw1};
const Swell kSwell2{
    fid::Swell2Dir,          fid::Swell2Period,       fid::Swell2Height, &Struct_Weather::dw2dw2,
    &Struct_Weather::Pw2Pw2, &Struct_Weather::Hw2Hw2, fid::G5Pw2Hw2};

// Tens of degrees 01..36, "//" not determined, "00" no swell; "99" (confused,
// direction indeterminate) only for the first swell.
bool isSwellDirection(const std::string& t, bool first) {
    if (t == "//" || t == "00" || (first && t == "99")) return true;
    if (t.size() != 2 || !AllDigits(t)) return false;
    const int d = numtext::LeadingInt(t);
    return d >= 1 && d <= 36;
}

// Period and height shown blank, and the record's elements the same blanks.
void blankPeriodAndHeight(CDeruridaDlg& form, const Swell& s) {
    for (int id : {s.period, s.height}) form.text[id] = CDeruridaDlg::Blanks(id);
    form.record.*s.pw = form.text[s.period];
    form.record.*s.hw = form.text[s.height];
}

void setSecondSwell(CDeruridaDlg& form, const std::string& direction) {
    form.text[kSwell2.dir] = form.record.*kSwell2.dw = direction;
    blankPeriodAndHeight(form, kSwell2);
}

// A second swell typed while the first is blank is the only swell: it moves
// up to the first. True when it moved (the check of the field left ends there).
bool moveSecondSwellUp(CDeruridaDlg& form) {
    auto blank = [&form](int id) { return form.FieldText(id).empty(); };
    if (!blank(kSwell1.dir) || !blank(kSwell1.period) || !blank(kSwell1.height)) return false;
    if (blank(kSwell2.dir) || blank(kSwell2.period) || blank(kSwell2.height)) return false;
    const int fields1[] = {kSwell1.dir, kSwell1.period, kSwell1.height};
    const int fields2[] = {kSwell2.dir, kSwell2.period, kSwell2.height};
    for (int i = 0; i < 3; ++i) {
        form.text[fields1[i]] = form.FieldText(fields2[i]);
        form.text[fields2[i]] = CDeruridaDlg::Blanks(fields2[i]);
    }
    Struct_Weather& r = form.record;
    r.*kSwell1.dw = r.*kSwell2.dw;
    r.*kSwell1.pw = r.*kSwell2.pw;
    r.*kSwell1.hw = r.*kSwell2.hw;
    r.*kSwell2.dw = form.text[kSwell2.dir];
    blankPeriodAndHeight(form, kSwell2);
    for (int g : {fid::G3dw1dw2, fid::G4Pw1Hw1, fid::G5Pw2Hw2}) form.DisplayGroup(g);
    form.writeForm();
    // The height left was never checked: its check as the first swell's height
    // decides, and a refusal keeps the focus on it.
    if (form.CheckField(kSwell1.height)) form.view().focusField(kSwell2.dir);
    return true;
}

bool checkSwell1Direction(CDeruridaDlg& form) {
    if (!form.view().Enabled(kSwell1.dir)) return true;
    form.readForm();
    const std::string t = form.FieldText(kSwell1.dir);
    if (t.empty()) {
        form.record.dw1dw1.clear();
        form.text[kSwell1.dir] = CDeruridaDlg::Blanks(kSwell1.dir);
        return stored(form, {fid::G3dw1dw2});
    }
    form.MarkModified();
    const std::string dir = twoFigures(t);
    if (!isSwellDirection(dir, true)) return form.Refuse(kSwell1.dir, msg::SwellDirOutOfRange);
    form.text[kSwell1.dir] = form.record.dw1dw1 = dir;
    // Confused swell: no second swell can be told apart. No swell: neither
    // swell has a period or height.
    if (dir == "99") setSecondSwell(form, "//");
    if (dir == "00") {
        blankPeriodAndHeight(form, kSwell1);
        setSecondSwell(form, "00");
    }
    stored(form, {fid::G3dw1dw2, fid::G4Pw1Hw1, fid::G5Pw2Hw2});
    if (dir == "00" && form.view().Focus() == 0) form.view().focusField(kSwell2.dir);
    return true;
}

bool checkSwell2Direction(CDeruridaDlg& form) {
    if (!form.view().Enabled(kSwell2.dir)) return true;
    form.readForm();
    if (moveSecondSwellUp(form)) return true;
    // Read-only: the first swell's direction (00 or 99) has decided it.
    if (form.view().ReadOnly(kSwell2.dir)) return true;
    const std::string t = form.FieldText(kSwell2.dir);
    if (t.empty()) {
        form.record.dw2dw2.clear();
        form.text[kSwell2.dir] = CDeruridaDlg::Blanks(kSwell2.dir);
        return stored(form, {fid::G3dw1dw2});
    }
    form.MarkModified();
    const std::string dir = twoFigures(t);
    if (!isSwellDirection(dir, false)) return form.Refuse(kSwell2.dir, msg::SecondSwellDirOutOfRange);
    form.text[kSwell2.dir] = form.record.dw2dw2 = dir;
    stored(form, {fid::G3dw1dw2});
    if (dir == "00" && form.view().Focus() == 0) form.view().focusField(fid::Visibility);
    return true;
}

bool checkSwellPeriod(CDeruridaDlg& form, const Swell& s) {
    if (!form.view().Enabled(s.period)) return true;
    form.readForm();
    if (&s == &kSwell2 && moveSecondSwellUp(form)) return true;
    std::string code;
    if (!checkPeriod(form, s.period, Wave::Swell, code)) return false;
    form.record.*s.pw = code;
    return stored(form, {s.group});
}

bool checkSwellHeight(CDeruridaDlg& form, const Swell& s) {
    if (!form.view().Enabled(s.height)) return true;
    form.readForm();
    if (&s == &kSwell2 && moveSecondSwellUp(form)) return true;
    std::string code;
    if (!checkHeight(form, s.height, Wave::Swell, code)) return false;
    form.record.*s.hw = code;
    return stored(form, {s.group});
}

// Waves measured by a wave recorder. Its fields are enabled only on a ship
// that has one; a disabled field holds nothing, nor does its element.

bool emptiedWhenDisabled(CDeruridaDlg& form, int id, std::string& element) {
    if (form.view().Enabled(id)) return false;
    form.readForm();
    form.text[id].clear();
    element.clear();
    form.writeForm();
    return true;
}

bool checkRecorderPeriod(CDeruridaDlg& form) {
    if (emptiedWhenDisabled(form, fid::RecorderPeriod, form.record.PaPa)) return true;
    form.readForm();
    std::string code;
    if (!checkPeriod(form, fid::RecorderPeriod, Wave::Instrument, code)) return false;
    form.record.PaPa = code;
    if (code == "00") form.text[fid::RecorderHeight] = form.record.HaHa = "00";
    return stored(form, {fid::G1PaPaHaHa});
}

bool checkRecorderHeight(CDeruridaDlg& form) {
    if (emptiedWhenDisabled(form, fid::RecorderHeight, form.record.HaHa)) return true;
    form.readForm();
    if (twoFigures(form.FieldText(fid::RecorderPeriod)) == "00") {
        form.text[fid::RecorderHeight] = form.record.HaHa = "00";
        return stored(form, {fid::G1PaPaHaHa});
    }
    std::string code;
    if (!checkHeight(form, fid::RecorderHeight, Wave::Instrument, code)) return false;
    form.record.HaHa = code;
    return stored(form, {fid::G1PaPaHaHa});
}

}  // namespace

void RegisterWaveChecks(CheckTable& table) {
    auto& t = table.onLeave;
    t[fid::WavePeriod] = checkWindWavePeriod;
    t[fid::WaveHeight] = checkWindWaveHeight;
    t[fid::Swell1Dir] = checkSwell1Direction;
    t[fid::Swell2Dir] = checkSwell2Direction;
    t[fid::Swell1Period] = [](CDeruridaDlg& f) { return checkSwellPeriod(f, kSwell1); };
    t[fid::Swell2Period] = [](CDeruridaDlg& f) { return checkSwellPeriod(f, kSwell2); };
    t[fid::Swell1Height] = [](CDeruridaDlg& f) { return checkSwellHeight(f, kSwell1); };
    t[fid::Swell2Height] = [](CDeruridaDlg& f) { return checkSwellHeight(f, kSwell2); };
    t[fid::RecorderPeriod] = checkRecorderPeriod;
    t[fid::RecorderHeight] = checkRecorderHeight;
}

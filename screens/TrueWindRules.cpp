/*
 * Fills the true wind lists, turns the texts handed in into the screen's state and, at OK, turns
 * that state back into texts while holding direction and speed to the calm rules. "//" travels as
 * a checked box with an empty text and is rebuilt from the box. The tests in CheckTrueWindOk run
 * in a fixed order, and the first that matches decides.
 */
#include "screens/TrueWindRules.h"

#include "core/NumberText.h"
#include "resources/MessageIds.h"

namespace {

std::vector<std::string> twoFigureEntries(int last) {
    std::vector<std::string> entries;
    for (int i = 0; i <= last; ++i) entries.push_back(numtext::FormatInt(i, 2, true));
    return entries;
}

std::string trimmed(const std::string& t) {
    const auto first = t.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<std::string> TrueWindDirectionEntries() {
    return twoFigureEntries(36);
}

std::vector<std::string> TrueWindSpeedEntries() {
    return twoFigureEntries(99);
}

TrueWindScreen OpenTrueWind(const std::string& dd, const std::string& ff) {
    TrueWindScreen s;
    s.directionUnknown = trimmed(dd) == "//";
    s.speedUnknown = trimmed(ff) == "//";
    if (!s.directionUnknown) s.direction = trimmed(dd);
    if (!s.speedUnknown) s.speed = trimmed(ff);
    return s;
}

TrueWindOk CheckTrueWindOk(const TrueWindScreen& screen) {
    TrueWindOk ok;
    ok.dd = screen.directionUnknown ? "//" : screen.direction;
    ok.ff = screen.speedUnknown ? "//" : screen.speed;
    if (ok.dd == "0") ok.dd = "00";
    if (ok.ff == "0") ok.ff = "00";
    // The trimmed copies serve the tests only; ok.dd and ok.ff go back with any blanks they had.
    const std::string dd = trimmed(ok.dd), ff = trimmed(ok.ff);
    const bool speedRead = !ff.empty() && ff != "//";
    const double knots = speedRead ? numtext::LeadingDouble(ff) : -1.0;
    const bool noDirection = dd.empty() || dd == "//";
    auto refuse = [&ok](int message) {
        ok.error = message;
        ok.focusOnSpeed = true;
        return ok;
    };
    if (dd == "00" && speedRead && knots == 0.0) return ok;  // calm
    if (dd == "00" && speedRead && knots >= 0.5) return refuse(msg::CalmDirNeedsZeroSpeed);
    if (dd != "00" && !noDirection && speedRead && knots == 0.0) return refuse(msg::CalmSpeedNeedsZeroDir);
    // "00" gets here with an unread speed or one between 0 and 0.5: "00" with "0.3" passes, while
    // "18" with "0.3" goes on to the refusal below.
    if (dd == "00" || noDirection) return ok;
    if (speedRead && knots >= 0.0 && knots < 0.5) return refuse(msg::LightWindNeedsCalmDir);
    return ok;
}

/*
 * Translates both ways between a two-figure ww text and a place in static group tables.
 * PresentWeatherFromValue searches the tables when the picker opens, PresentWeatherForKind and
 * PresentWeatherForGroup give the choice after a click, and PresentWeatherValue adds the line to
 * the group's first figure to get the text back. Nothing is kept between calls; the caller holds
 * the choice.
 */
#include "screens/PresentWeatherRules.h"

#include <algorithm>
#include <cctype>

namespace {
// A choice stores a position in this list, so reordering it changes what a group number means.
// Together with kNoPrecipitation it covers 0 to 99 without gaps or overlaps.
const std::vector<WeatherGroup> kPrecipitation = {
    {95, 99, 33219}, {91, 94, 33220}, {85, 90, 33221}, {80, 84, 33222},
    {70, 79, 33223}, {60, 69, 33224}, {50, 59, 33225},
};
const std::vector<WeatherGroup> kNoPrecipitation = {
    {40, 49, 33227}, {30, 39, 33228}, {20, 29, 33229}, {18, 19, 33238}, {17, 17, 33226},
    {13, 16, 33239}, {10, 12, 33240}, {4, 9, 33241},   {0, 3, 33242},
};
const std::vector<WeatherGroup> kNone;

std::string TwoDigits(int n) {
    return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}
}  // namespace

const std::vector<WeatherGroup>& WeatherGroups(WeatherKind kind) {
    switch (kind) {
        case WeatherKind::Precipitation:
            return kPrecipitation;
        case WeatherKind::NoPrecipitation:
            return kNoPrecipitation;
        default:
            return kNone;
    }
}

PresentWeatherChoice PresentWeatherFromValue(const std::string& ww) {
    if (ww == "//") return {WeatherKind::NotObservable, -1, -1};
    if (ww.empty() || ww.size() > 2 ||
        !std::all_of(ww.begin(), ww.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return {};
    // One or two digits are certain here, so stoi cannot throw; "7" is accepted and comes back as
    // "07".
    const int n = std::stoi(ww);
    const WeatherKind kind = n >= 50 ? WeatherKind::Precipitation : WeatherKind::NoPrecipitation;
    const std::vector<WeatherGroup>& groups = WeatherGroups(kind);
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (n >= groups[g].first && n <= groups[g].last)
            return {kind, static_cast<int>(g), n - groups[g].first};
    return {};
}

PresentWeatherChoice PresentWeatherForKind(WeatherKind kind) {
    if (WeatherGroups(kind).empty()) return {kind, -1, -1};
    return {kind, 0, 0};
}

PresentWeatherChoice PresentWeatherForGroup(WeatherKind kind, int group) {
    const int count = static_cast<int>(WeatherGroups(kind).size());
    if (group < 0 || group >= count) return PresentWeatherForKind(kind);
    return {kind, group, 0};
}

std::string PresentWeatherValue(const PresentWeatherChoice& choice) {
    if (choice.kind == WeatherKind::NotObservable) return "//";
    const std::vector<WeatherGroup>& groups = WeatherGroups(choice.kind);
    // This also catches None, whose list is empty.
    if (choice.group < 0 || choice.group >= static_cast<int>(groups.size())) return std::string();
    const WeatherGroup& g = groups[choice.group];
    // A group of one figure (17, thunderstorm without precipitation) gives
    // that figure whatever line is current.
    if (g.first == g.last) return TwoDigits(g.first);
    const int line = std::clamp(choice.line, 0, g.last - g.first);
    return TwoDigits(g.first + line);
}

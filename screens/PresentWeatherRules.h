#pragma once
// The present weather picker (ww, code table 4677): the officer first says
// whether there is precipitation at the time of observation, then picks a
// group of ww figures and a figure of it. The choice is kept as the kind,
// the group's position in its list and the line within the group.
#include <string>
#include <vector>

#include "screens/PickerValues.h"

enum class WeatherKind { None = -1, Precipitation = 0, NoPrecipitation = 1, NotObservable = 2 };

struct WeatherGroup {
    int first;   // the group's first ww figure
    int last;    // its last one
    int textId;  // the message entry naming the group
};

// The groups of a kind in list order; none for NotObservable and None.
const std::vector<WeatherGroup>& WeatherGroups(WeatherKind kind);

// The message entry of the line for figure ww (00..99).
inline int WeatherLineText(int ww) {
    return 33243 + ww;
}

struct PresentWeatherChoice {
    WeatherKind kind = WeatherKind::None;
    int group = -1;
    int line = -1;
};

// What the screen shows for the value it is opened with: nothing for an
// empty, blank or unreadable value.
PresentWeatherChoice PresentWeatherFromValue(const std::string& ww);
// A radio button changed: both lists are refilled, and the first group and
// its first line are taken, so that OK always has a figure to return.
PresentWeatherChoice PresentWeatherForKind(WeatherKind kind);
// A group picked: its first line.
PresentWeatherChoice PresentWeatherForGroup(WeatherKind kind, int group);
// The figure the choice stands for: "//" when it cannot be observed, two
// digits otherwise; empty when nothing is chosen.
std::string PresentWeatherValue(const PresentWeatherChoice& choice);

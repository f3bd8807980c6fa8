#pragma once
// A whole observation of the test ship as the officer types it, field by
// field in the form's tab order: its time, a position and the elements after
// them. A user that stands elsewhere types its own position (or time) first
// and the elements after it.
#include <initializer_list>
#include <span>
#include <utility>

#include "form/FormFields.h"

namespace testship {

using TypedField = std::pair<int, const char*>;

// 28 November 2013, 12 UTC: the observation the test ship's clock stands just before.
inline constexpr TypedField kObservationTime[] = {
    {fid::Year, "2013"},
    {fid::Month, "11"},
    {fid::Day, "28"},
    {fid::Hour, "12"},
};

// 30 deg 15' N 145 deg 20' E, in the open Pacific: the land check finds sea.
inline constexpr TypedField kOpenPacificPosition[] = {
    {fid::LatDeg, "30"},
    {fid::LatMin, "15"},
    {fid::LonDeg, "145"},
    {fid::LonMin, "20"},
};

// Every element after the position, for the test ship entering the true
// wind: plausible and consistent, so that neither a box nor a finding comes up.
inline constexpr TypedField kTypedElements[] = {
    {fid::Ds, "3"},
    {fid::Vs, "5"},
    {fid::Barometer, "1013.2"},
    {fid::Tendency, "2"},
    {fid::TendencyAmount, "1.3"},
    {fid::AirTemp, "15.2"},
    {fid::WetBulb, "12.1"},
    {fid::TrueDir, "27"},
    {fid::TrueSpeed, "12"},
    {fid::SeaTemp, "14.0"},
    {fid::WavePeriod, "5"},
    {fid::WaveHeight, "1.5"},
    {fid::Swell1Dir, "27"},
    {fid::Swell1Period, "8"},
    {fid::Swell1Height, "2.0"},
    {fid::Swell2Dir, "18"},
    {fid::Swell2Period, "10"},
    {fid::Swell2Height, "1.0"},
    {fid::Visibility, "10000"},
    {fid::PresentWeather, "02"},
    {fid::W1, "8"},
    {fid::W2, "6"},
    {fid::TotalCloud, "6"},
    {fid::LowestCloud, "3"},
    {fid::CH, "2"},
    {fid::CM, "3"},
    {fid::CL, "5"},
    {fid::CloudHeight, "800"},
};

// The elements of the worked example as they can be typed (the past weather
// 86, which the pair rule takes), for its ship entering the apparent wind:
// 250 degrees at 20.5 kn on a heading of 90 degrees at 14 kn, a true wind of
// 29 kn.
inline constexpr TypedField kWorkedExampleElements[] = {
    {fid::Ds, "3"},
    {fid::Vs, "5"},
    {fid::Barometer, "1012.3"},
    {fid::Tendency, "2"},
    {fid::TendencyAmount, "1.5"},
    {fid::AirTemp, "15.2"},
    {fid::WetBulb, "12.0"},
    {fid::SeaTemp, "18.0"},
    {fid::ApparentDir, "250"},
    {fid::ApparentSpeed, "20.5"},
    {fid::Heading, "90"},
    {fid::ShipSpeed, "14"},
    {fid::Course, "092.5"},
    {fid::WavePeriod, "4"},
    {fid::WaveHeight, "1.5"},
    {fid::Swell1Dir, "30"},
    {fid::Swell1Period, "8"},
    {fid::Swell1Height, "2.0"},
    {fid::Visibility, "10000"},
    {fid::PresentWeather, "02"},
    {fid::W1, "8"},
    {fid::W2, "6"},
    {fid::TotalCloud, "7"},
    {fid::LowestCloud, "5"},
    {fid::CH, "2"},
    {fid::CM, "5"},
    {fid::CL, "3"},
    {fid::CloudHeight, "1000"},
};

// Types the parts one after the other: type(id, text) for each field.
template <typename TypeField>
void TypeParts(std::initializer_list<std::span<const TypedField>> parts, TypeField&& type) {
    for (std::span<const TypedField> part : parts)
        for (const auto& [id, text] : part) type(id, text);
}

}  // namespace testship

#pragma once
// Which visually observed elements the ship reports. Each switch is 0 when the
// element is observed and reported, 1 when it is not observed. The order is the
// order of the twelve figures of MOKSDATA.DAT.
#include <array>
#include <cstddef>

struct ObservationItems {
    enum Item : std::size_t {
        CloudHeight = 0,    // h
        Visibility,         // VV
        TotalCloud,         // N
        LowestCloudAmount,  // Nh
        CloudTypes,         // CL CM CH
        PresentWeather,     // ww
        PastWeather,        // W1 W2
        WindWave,           // Pw Hw
        Swell1,             // dw1 Pw1 Hw1
        Swell2,             // dw2 Pw2 Hw2
        IceAccretion,       // Is EsEs Rs
        SeaIce,             // ci Si bi Di zi
        Count
    };

    // Ice accretion and sea ice are seldom observed on most ships: off by default.
    std::array<int, Count> switches{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};

    bool observed(Item item) const { return switches[item] == 0; }
    bool allNotObserved() const {
        for (int s : switches)
            if (s == 0) return false;
        return true;
    }
    bool operator==(const ObservationItems&) const = default;
};

#pragma once
// The figures a generator of observations draws: whole numbers in a range,
// a chance in per cent, code figures with leading zeros, a temperature as its
// sign figure and three figures. Seeded, so that a failure can be replayed.
#include <random>
#include <string>

#include "core/NumberText.h"

class RandomFigures {
  public:
    explicit RandomFigures(unsigned seed) : m_random(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    static std::string Figures(int value, int width) { return numtext::FormatInt(value, width, true); }
    std::string Digit() { return Figures(Between(0, 9), 1); }
    std::string DigitOrSlash() { return Chance(10) ? "/" : Digit(); }

    // A temperature in tenths of degC as its sign figure and three figures.
    static void Temperature(int tenths, std::string& sign, std::string& figures) {
        sign = tenths < 0 ? "1" : "0";
        figures = Figures(tenths < 0 ? -tenths : tenths, 3);
    }

  private:
    std::mt19937 m_random;
};

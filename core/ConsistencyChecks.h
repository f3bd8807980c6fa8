#pragma once
// The cross-check of a finished observation, run once when the officer saves
// the report: the elements every FM 13 SHIP report must carry are there, and
// the elements agree with one another and with the ship's latitude. The
// findings are advice shown before saving; the officer may save regardless.
//
// The checks themselves are operations of Struct_Weather
// (Struct_Weather::CheckObservation and Struct_Weather::VosClimDataMissing);
// this header gives them the one seam they need from outside the core.
#include <functional>
#include <string>

// The text of a string-table entry in the language in force. The core never
// reads the string table or the language setting itself: the program hands it
// this lookup, and a language switch between two saves changes what it returns.
using TextLookup = std::function<std::string(int entryId)>;

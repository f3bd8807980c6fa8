#pragma once
// The fixed data screen's rules below its widgets: the clean-up and checks of
// the call sign, the IMO number and the maker of the automatic weather
// station as the officer leaves their fields, the VOSClim values as the
// VOSClim screen hands them back, and the checks of OK in their order.
//
// Texts are UTF-8. Officers on Japanese systems often type in full width, so
// full-width figures and capitals are made ASCII before a text is judged;
// lower case is never converted (a call sign is written in capitals).
#include <cstddef>
#include <string>
#include <string_view>

#include "core/FixedShipData.h"
#include "platform/Clock.h"

// The controls of dialog 136 that a refusal can send the focus to.
enum FixedDataControl : int {
    kCallSignEdit = 1191,
    kImoNumberEdit = 39011,
    kManufacturerEdit = 39012,
    kCheckDateEdit = 1193,
    kCheckPortEdit = 1194,
    kTotalCorrectionEdit = 1192,
    kInstrumentCorrectionEdit = 1846,
    kHeightFullLoadEdit = 1844,
    kHeightInBallastEdit = 1845,
    kCorrectionFullLoadEdit = 1842,
    kCorrectionInBallastEdit = 1843,
};

// The call sign and the IMO number: blanks and ideographic spaces taken out,
// full-width "＊", figures and capitals made ASCII.
std::string CleanCallSign(std::string_view text);
// At most 7 bytes, every character A-Z or 0-9. The seven asterisks of a ship
// with no call sign entered yet also pass here: OK then asks for the call
// sign with msg::CallSignMissing rather than calling the placeholder malformed.
bool CallSignValid(std::string_view cleaned);
// Empty (not every ship has one at hand) or exactly seven figures.
bool ImoNumberValid(std::string_view cleaned);

// The maker's name: an ideographic space becomes a blank, full-width "．" and
// "，" become "." and ",", every "_" goes (the file pads this field with "_"),
// full-width figures and capitals become ASCII, blanks at both ends go.
std::string CleanManufacturer(std::string_view text);
// At most 60 bytes of A-Z, 0-9, blank, "." and ",".
bool ManufacturerValid(std::string_view cleaned);

// What a refused value asks of the screen.
struct FixedDataRefusal {
    int message = 0;          // string-table entry; 0 when nothing was refused
    int control = 0;          // the field that takes the focus; 0 leaves the focus alone
    bool selectText = false;  // format and range faults select the text, empty fields do not
    bool checkDateBox =
        false;  // msg::CheckDateOutOfRange: the box captioned "Checkdate Input Error", "%s" = today
    explicit operator bool() const { return message != 0; }
};

// The checks of leaving a field; the cleaned text is written back into text
// whether or not it passes, so the officer sees what was judged.
FixedDataRefusal CheckCallSignOnLeave(std::string& text);
FixedDataRefusal CheckImoNumberOnLeave(std::string& text);
FixedDataRefusal CheckManufacturerOnLeave(std::string& text);

// OK: the leaving checks, then the call sign, the card type, the check date
// (against localToday), the port, the values of the card type in force and
// the wind choices, stopping at the first refusal. Values are cleaned and
// the corrections normalised in place as each passes, so the screen shows
// them as they were judged.
FixedDataRefusal CheckFixedDataForOk(FixedShipData& values, const DateTime& localToday);

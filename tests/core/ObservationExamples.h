#pragma once
// Observations shared by the report and logbook tests: one fully observed
// record whose report and logbook record are known byte for byte, and the
// ship it was observed on.
#include "core/FixedShipData.h"
#include "core/ObservationItems.h"
#include "core/Struct_Weather.h"
#include "tests/support/TestShip.h"

namespace examples {

// The test ship: a psychrometer ship with an anemometer, SST from the engine
// intake, relative humidity computed to whole percent, no automatic station.
inline FixedShipData ExampleShip() {
    return testship::FixedData();
}

// 2013-11-28 12 UTC at 30 deg 15' N 145 deg 20' E; one swell from 300 degrees,
// no second swell (dw2dw2 "00"), no actual-time, instrument-wave or ice groups.
inline Struct_Weather ExampleObservation() {
    Struct_Weather w(ExampleShip(), ObservationItems{});
    w.SetDateTime("2013", "11", "28", "12");
    w.iw = "4";
    w.Qc = "1";
    w.LaLa = "30";
    w.LaMinutes = "15";
    w.LoLoLo = "145";
    w.LoMinutes = "20";
    w.h = "6";
    w.VV = "97";
    w.iR = "4";
    w.iX = "1";
    w.N = "7";
    w.dd = "27";
    w.ff = "18";
    w.SnT = "0";
    w.TTT = "152";
    w.SnTd = "0";
    w.TdTdTd = "101";
    w.PPPP = "0123";
    w.a = "2";
    w.ppp = "015";
    w.ww = "02";
    w.W1 = "2";
    w.W2 = "1";
    w.Nh = "5";
    w.CL = "3";
    w.CM = "5";
    w.CH = "2";
    w.Ds = "3";
    w.Vs = "5";
    w.Ss = "0";
    w.TwTwTw = "180";
    w.PwPw = "04";
    w.HwHw = "03";
    w.dw1dw1 = "30";
    w.dw2dw2 = "00";
    w.Pw1Pw1 = "08";
    w.Hw1Hw1 = "04";
    w.Sw = "0";
    w.TbTbTb = "120";
    // Kept for the logbook only.
    w.ShipHeading = "90";
    w.ShipCourse = "092.5";
    w.ShipSpeed = "14";
    w.ApparentWindDir = "250";
    w.ApparentWindSpeed = "20.5";
    w.RelativeHumidity = "0710";
    return w;
}

inline const char* const kExampleReport =
    "BBXX ABCD7 28124 99302 11453 41697 72718 10152 20101 40123 52015 70221 85352 "
    "22235 00180 20403 330// 40804 80120 .....";

// Positions 1-70, 71-132 and 133-172, before the logbook writer turns "/" into blanks.
inline const char* const kExampleLogbookRecord =
    "32013112812130214530697727418015251010123022153520180100403300804////4"
    " ABCD7  QZ3014    0120201535      /////8500000000000000000000 "
    "09009214     2500200000 0000710401234567";

}  // namespace examples

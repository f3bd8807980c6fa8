/*
 * Takes the place of the real screens in tests of the dispatch. Each override of IAuxScreens
 * passes its screen number, its slot and the caller's values to run, which logs the number, copies
 * the values into the slot and answers from it. A test sets out before the dispatch opens a screen
 * and reads opened and in afterwards. Nothing is reset between openings: out keeps giving the same
 * answer until the test changes it, in holds the latest opening, and opened grows until the test
 * clears it.
 */
#pragma once
// The auxiliary screens without windows: each request is recorded with its
// screen number and the values it was opened with; a screen answers OK with
// the values the test gave it, or Cancel when it was given none.
#include <optional>
#include <vector>

#include "form/AuxScreenDispatch.h"
#include "form/AuxScreens.h"

class FakeAuxScreens : public IAuxScreens {
  public:
    template <class V>
    struct Screen {
        // Empty until the first opening, so a test asserts that it is set before reading through
        // it.
        std::optional<V> in;   // what the last opening handed over
        std::optional<V> out;  // set: OK with these values; unset: Cancel
    };

    std::vector<int> opened;  // screen numbers in the order they were opened

    Screen<TimeValues> time;
    Screen<PositionValues> position;
    Screen<ShipMovementValues> shipMovement;
    Screen<SeaLevelPressureValues> seaLevelPressure;
    Screen<TendencyValues> tendency;
    Screen<PsychrometerValues> psychrometer;
    Screen<HygrometerValues> hygrometer;
    Screen<SeaTemperatureValues> seaTemperature;
    Screen<ApparentWindValues> apparentWind;
    Screen<WindWaveValues> windWaves;
    Screen<SwellValues> swell;
    Screen<VisibilityValues> visibility;
    Screen<PresentWeatherValues> presentWeather;
    Screen<PastWeatherValues> pastWeather;
    // Two screens with one value type still need a slot each, or the values of one opening would
    // overwrite those of the other.
    Screen<CloudAmountValues> totalCloud, lowestCloud;
    Screen<CloudTypeValues> highCloud, middleCloud, lowCloud;
    Screen<IceAccretionValues> iceAccretion;
    Screen<CloudHeightValues> cloudHeight;
    Screen<IceConcentrationValues> iceConcentration;
    Screen<IceStageValues> iceStage;
    Screen<IceCodeValues> iceEdgeBearing, iceTrend;
    Screen<TrueWindValues> trueWind;
    Screen<HumidityValues> humidity;

    bool Time(TimeValues& v) override { return run(0, time, v); }
    bool Position(PositionValues& v) override { return run(1, position, v); }
    bool ShipMovement(ShipMovementValues& v) override { return run(2, shipMovement, v); }
    bool SeaLevelPressure(SeaLevelPressureValues& v) override { return run(3, seaLevelPressure, v); }
    bool Tendency(TendencyValues& v) override { return run(4, tendency, v); }
    bool Psychrometer(PsychrometerValues& v) override { return run(5, psychrometer, v); }
    bool Hygrometer(HygrometerValues& v) override { return run(6, hygrometer, v); }
    bool SeaTemperature(SeaTemperatureValues& v) override { return run(7, seaTemperature, v); }
    bool ApparentWind(ApparentWindValues& v) override { return run(8, apparentWind, v); }
    bool WindWaves(WindWaveValues& v) override { return run(9, windWaves, v); }
    bool Swell(SwellValues& v) override { return run(10, swell, v); }
    bool Visibility(VisibilityValues& v) override { return run(11, visibility, v); }
    bool PresentWeather(PresentWeatherValues& v) override { return run(12, presentWeather, v); }
    bool PastWeather(PastWeatherValues& v) override { return run(13, pastWeather, v); }
    bool TotalCloud(CloudAmountValues& v) override { return run(14, totalCloud, v); }
    bool LowestCloud(CloudAmountValues& v) override { return run(15, lowestCloud, v); }
    bool HighCloud(CloudTypeValues& v) override { return run(16, highCloud, v); }
    bool MiddleCloud(CloudTypeValues& v) override { return run(17, middleCloud, v); }
    bool LowCloud(CloudTypeValues& v) override { return run(18, lowCloud, v); }
    bool IceAccretion(IceAccretionValues& v) override { return run(19, iceAccretion, v); }
    bool CloudHeight(CloudHeightValues& v) override { return run(20, cloudHeight, v); }
    bool IceConcentration(IceConcentrationValues& v) override { return run(21, iceConcentration, v); }
    bool IceStage(IceStageValues& v) override { return run(22, iceStage, v); }
    bool IceEdgeBearing(IceCodeValues& v) override { return run(23, iceEdgeBearing, v); }
    bool IceTrend(IceCodeValues& v) override { return run(24, iceTrend, v); }
    bool TrueWind(TrueWindValues& v) override { return run(25, trueWind, v); }
    // The number comes from the dispatch header because this screen stands outside the run 0 to 25
    // used above.
    bool Humidity(HumidityValues& v) override { return run(auxscreen::Humidity, humidity, v); }

  private:
    // V is deduced from the slot and from the values, so pairing a method with a slot of another
    // type does not compile. Slots of one type, such as totalCloud and lowestCloud, can still be
    // mixed up unnoticed.
    template <class V>
    bool run(int number, Screen<V>& screen, V& v) {
        opened.push_back(number);
        // Copied before the answer overwrites v, so in shows what the dispatch handed over even
        // when the screen answers OK.
        screen.in = v;
        // Cancel leaves v as it came, but the opening has already been recorded.
        if (!screen.out) return false;
        v = *screen.out;
        return true;
    }
};

/*
 * Gives the form one blocking call per screen, with v as both input and output. The methods share
 * one path: v is assigned and true returned only after OK, and any other end returns false.
 */
#pragma once
// The form's auxiliary screens in Qt: each method opens its dialog modally
// over the form with the values given and reads them back after OK.
#include "form/AuxScreens.h"

class CDeruridaApp;
class QWidget;

class QtAuxScreens : public IAuxScreens {
  public:
    // Both arguments are kept for later calls, so they must outlive this object.
    QtAuxScreens(CDeruridaApp& app, QWidget* parent);

    bool Time(TimeValues& v) override;
    bool Position(PositionValues& v) override;
    bool ShipMovement(ShipMovementValues& v) override;
    bool SeaLevelPressure(SeaLevelPressureValues& v) override;
    bool Tendency(TendencyValues& v) override;
    bool Psychrometer(PsychrometerValues& v) override;
    bool Hygrometer(HygrometerValues& v) override;
    bool SeaTemperature(SeaTemperatureValues& v) override;
    bool ApparentWind(ApparentWindValues& v) override;
    bool WindWaves(WindWaveValues& v) override;
    bool Swell(SwellValues& v) override;
    bool Visibility(VisibilityValues& v) override;
    bool PresentWeather(PresentWeatherValues& v) override;
    bool PastWeather(PastWeatherValues& v) override;
    // TotalCloud and LowestCloud share a value type but open different dialogs, as do the three
    // cloud type methods below and IceEdgeBearing with IceTrend.
    bool TotalCloud(CloudAmountValues& v) override;
    bool LowestCloud(CloudAmountValues& v) override;
    bool HighCloud(CloudTypeValues& v) override;
    bool MiddleCloud(CloudTypeValues& v) override;
    bool LowCloud(CloudTypeValues& v) override;
    bool IceAccretion(IceAccretionValues& v) override;
    bool CloudHeight(CloudHeightValues& v) override;
    bool IceConcentration(IceConcentrationValues& v) override;
    bool IceStage(IceStageValues& v) override;
    bool IceEdgeBearing(IceCodeValues& v) override;
    bool IceTrend(IceCodeValues& v) override;
    bool TrueWind(TrueWindValues& v) override;
    bool Humidity(HumidityValues& v) override;

  private:
    CDeruridaApp& m_app;
    // Parent of every dialog opened here; not owned.
    QWidget* m_parent;
};

#pragma once
// The auxiliary screens of the observation form, one method each. A method
// opens its screen modally with the values given and returns true on OK, the
// values then holding what the officer chose; false on Cancel, or when the
// program has no such screen yet, leaves the values alone. The dispatcher
// (form/AuxScreenDispatch) turns the form's fields into these values and back;
// the window supplies the Qt screens, tests a fake that records the requests.
#include "form/AuxScreenValues.h"
#include "screens/PickerValues.h"

class IAuxScreens {
  public:
    virtual ~IAuxScreens() = default;
    virtual bool Time(TimeValues& v) = 0;                          // 0 CUTCTimeDlg1, dialog 137
    virtual bool Position(PositionValues& v) = 0;                  // 1 CPositionDlg, 132
    virtual bool ShipMovement(ShipMovementValues& v) = 0;          // 2 CDvDsDlg, 197
    virtual bool SeaLevelPressure(SeaLevelPressureValues& v) = 0;  // 3 CSeaSurfacePressureDlg, 189
    virtual bool Tendency(TendencyValues& v) = 0;                  // 4 CPresureTendencyDlg, 144
    virtual bool Psychrometer(PsychrometerValues& v) = 0;          // 5 CCountDewDlg, 195
    virtual bool Hygrometer(HygrometerValues& v) = 0;              // 6 CTemperatureAndDewDlg, 145
    virtual bool SeaTemperature(SeaTemperatureValues& v) = 0;      // 7 CSea_SurfaceTemperatureDlg, 142
    virtual bool ApparentWind(ApparentWindValues& v) = 0;          // 8 CLookWindDlg, 244
    virtual bool WindWaves(WindWaveValues& v) = 0;                 // 9 CWindDlg, 196
    virtual bool Swell(SwellValues& v) = 0;                        // 10 CSwellWaveDlg, 131
    virtual bool Visibility(VisibilityValues& v) = 0;              // 11 CEyeShotDlg, 148
    virtual bool PresentWeather(PresentWeatherValues& v) = 0;      // 12 CNowWeatherDlg, 192
    virtual bool PastWeather(PastWeatherValues& v) = 0;            // 13 CPastWeatherDlg1, 138
    virtual bool TotalCloud(CloudAmountValues& v) = 0;             // 14 CCloudAgeDlg, 151
    virtual bool LowestCloud(CloudAmountValues& v) = 0;            // 15 CBottomLayerCloudDlg, 154
    virtual bool HighCloud(CloudTypeValues& v) = 0;                // 16 CTopCloudDlg, 146
    virtual bool MiddleCloud(CloudTypeValues& v) = 0;              // 17 CMidCloudDlg, 152
    virtual bool LowCloud(CloudTypeValues& v) = 0;                 // 18 CBottomCloudDlg, 149
    virtual bool IceAccretion(IceAccretionValues& v) = 0;          // 19 CSeaIceDialog, 153
    virtual bool CloudHeight(CloudHeightValues& v) = 0;            // 20 CCloudHeightDlg, 150
    virtual bool IceConcentration(IceConcentrationValues& v) = 0;  // 21 CICECiDlg, 141
    virtual bool IceStage(IceStageValues& v) = 0;                  // 22 CICESiBiDlg, 139
    virtual bool IceEdgeBearing(IceCodeValues& v) = 0;             // 23 CICEDiDlg, 140
    virtual bool IceTrend(IceCodeValues& v) = 0;                   // 24 CNewZiDlg, 191
    virtual bool TrueWind(TrueWindValues& v) = 0;                  // 25 CTrueDirWindDlg, 103
    virtual bool Humidity(HumidityValues& v) = 0;                  // CThumidityDlg, 39027
};

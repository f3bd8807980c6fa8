#include "form/qt/QtAuxScreens.h"

// Each screen: its dialog built over the form with the values, run modally,
// the values read back after OK. A screen not yet in the program opens nothing
// (Cancel), so the form stays as it was.

QtAuxScreens::QtAuxScreens(CDeruridaApp& app, QWidget* parent) : m_app(app), m_parent(parent) {
    (void)m_app;
    (void)m_parent;
}

bool QtAuxScreens::Time(TimeValues& v) {
    // CUTCTimeDlg1, dialog 137.
    (void)v;
    return false;
}

bool QtAuxScreens::Position(PositionValues& v) {
    // CPositionDlg, dialog 132.
    (void)v;
    return false;
}

bool QtAuxScreens::ShipMovement(ShipMovementValues& v) {
    // CDvDsDlg, dialog 197.
    (void)v;
    return false;
}

bool QtAuxScreens::SeaLevelPressure(SeaLevelPressureValues& v) {
    // CSeaSurfacePressureDlg, dialog 189.
    (void)v;
    return false;
}

bool QtAuxScreens::Tendency(TendencyValues& v) {
    // CPresureTendencyDlg, dialog 144.
    (void)v;
    return false;
}

bool QtAuxScreens::Psychrometer(PsychrometerValues& v) {
    // CCountDewDlg, dialog 195.
    (void)v;
    return false;
}

bool QtAuxScreens::Hygrometer(HygrometerValues& v) {
    // CTemperatureAndDewDlg, dialog 145.
    (void)v;
    return false;
}

bool QtAuxScreens::SeaTemperature(SeaTemperatureValues& v) {
    // CSea_SurfaceTemperatureDlg, dialog 142.
    (void)v;
    return false;
}

bool QtAuxScreens::ApparentWind(ApparentWindValues& v) {
    // CLookWindDlg, dialog 244.
    (void)v;
    return false;
}

bool QtAuxScreens::WindWaves(WindWaveValues& v) {
    // CWindDlg, dialog 196.
    (void)v;
    return false;
}

bool QtAuxScreens::Swell(SwellValues& v) {
    // CSwellWaveDlg, dialog 131.
    (void)v;
    return false;
}

bool QtAuxScreens::Visibility(VisibilityValues& v) {
    // CEyeShotDlg, dialog 148.
    (void)v;
    return false;
}

bool QtAuxScreens::PresentWeather(PresentWeatherValues& v) {
    // CNowWeatherDlg, dialog 192.
    (void)v;
    return false;
}

bool QtAuxScreens::PastWeather(PastWeatherValues& v) {
    // CPastWeatherDlg1, dialog 138.
    (void)v;
    return false;
}

bool QtAuxScreens::TotalCloud(CloudAmountValues& v) {
    // CCloudAgeDlg, dialog 151.
    (void)v;
    return false;
}

bool QtAuxScreens::LowestCloud(CloudAmountValues& v) {
    // CBottomLayerCloudDlg, dialog 154.
    (void)v;
    return false;
}

bool QtAuxScreens::HighCloud(CloudTypeValues& v) {
    // CTopCloudDlg, dialog 146.
    (void)v;
    return false;
}

bool QtAuxScreens::MiddleCloud(CloudTypeValues& v) {
    // CMidCloudDlg, dialog 152.
    (void)v;
    return false;
}

bool QtAuxScreens::LowCloud(CloudTypeValues& v) {
    // CBottomCloudDlg, dialog 149.
    (void)v;
    return false;
}

bool QtAuxScreens::IceAccretion(IceAccretionValues& v) {
    // CSeaIceDialog, dialog 153.
    (void)v;
    return false;
}

bool QtAuxScreens::CloudHeight(CloudHeightValues& v) {
    // CCloudHeightDlg, dialog 150.
    (void)v;
    return false;
}

bool QtAuxScreens::IceConcentration(IceConcentrationValues& v) {
    // CICECiDlg, dialog 141.
    (void)v;
    return false;
}

bool QtAuxScreens::IceStage(IceStageValues& v) {
    // CICESiBiDlg, dialog 139.
    (void)v;
    return false;
}

bool QtAuxScreens::IceEdgeBearing(IceCodeValues& v) {
    // CICEDiDlg, dialog 140.
    (void)v;
    return false;
}

bool QtAuxScreens::IceTrend(IceCodeValues& v) {
    // CNewZiDlg, dialog 191.
    (void)v;
    return false;
}

bool QtAuxScreens::TrueWind(TrueWindValues& v) {
    // CTrueDirWindDlg, dialog 103.
    (void)v;
    return false;
}

bool QtAuxScreens::Humidity(HumidityValues& v) {
    // CThumidityDlg, dialog 39027.
    (void)v;
    return false;
}

#include "form/qt/QtAuxScreens.h"

#include <QDialog>

#include "screens/qt/CBottomLayerCloudDlg.h"
#include "screens/qt/CCloudAgeDlg.h"
#include "screens/qt/CCloudHeightDlg.h"
#include "screens/qt/CCloudTypeDlg.h"
#include "screens/qt/CCountDewDlg.h"
#include "screens/qt/CDvDsDlg.h"
#include "screens/qt/CEyeShotDlg.h"
#include "screens/qt/CICECiDlg.h"
#include "screens/qt/CICEDiDlg.h"
#include "screens/qt/CICESiBiDlg.h"
#include "screens/qt/CLookWindDlg.h"
#include "screens/qt/CNewZiDlg.h"
#include "screens/qt/CNowWeatherDlg.h"
#include "screens/qt/CPastWeatherDlg1.h"
#include "screens/qt/CPositionDlg.h"
#include "screens/qt/CPresureTendencyDlg.h"
#include "screens/qt/CSeaIceDialog.h"
#include "screens/qt/CSeaSurfacePressureDlg.h"
#include "screens/qt/CSea_SurfaceTemperatureDlg.h"
#include "screens/qt/CSwellWaveDlg.h"
#include "screens/qt/CTemperatureAndDewDlg.h"
#include "screens/qt/CThumidityDlg.h"
#include "screens/qt/CTrueDirWindDlg.h"
#include "screens/qt/CUTCTimeDlg1.h"
#include "screens/qt/CWindDlg.h"

// Each screen: its dialog built over the form with the values, run modally,
// the values read back after OK. A screen not yet in the program opens nothing
// (Cancel), so the form stays as it was.

namespace {

// A screen: built for one use over the form, run modally, its values taken
// after OK; Cancel leaves the values as they were.
template <class Picker, class Values>
bool runPicker(CDeruridaApp& app, QWidget* parent, Values& values) {
    Picker picker(app, values, parent);
    if (picker.exec() != QDialog::Accepted) return false;
    values = picker.values();
    return true;
}

}  // namespace

QtAuxScreens::QtAuxScreens(CDeruridaApp& app, QWidget* parent) : m_app(app), m_parent(parent) {}

bool QtAuxScreens::Time(TimeValues& v) {
    // CUTCTimeDlg1, dialog 137.
    return runPicker<CUTCTimeDlg1>(m_app, m_parent, v);
}

bool QtAuxScreens::Position(PositionValues& v) {
    // CPositionDlg, dialog 132.
    return runPicker<CPositionDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::ShipMovement(ShipMovementValues& v) {
    // CDvDsDlg, dialog 197.
    return runPicker<CDvDsDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::SeaLevelPressure(SeaLevelPressureValues& v) {
    // CSeaSurfacePressureDlg, dialog 189.
    return runPicker<CSeaSurfacePressureDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::Tendency(TendencyValues& v) {
    // CPresureTendencyDlg, dialog 144.
    return runPicker<CPresureTendencyDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::Psychrometer(PsychrometerValues& v) {
    // CCountDewDlg, dialog 195.
    return runPicker<CCountDewDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::Hygrometer(HygrometerValues& v) {
    // CTemperatureAndDewDlg, dialog 145.
    return runPicker<CTemperatureAndDewDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::SeaTemperature(SeaTemperatureValues& v) {
    // CSea_SurfaceTemperatureDlg, dialog 142.
    return runPicker<CSea_SurfaceTemperatureDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::ApparentWind(ApparentWindValues& v) {
    // CLookWindDlg, dialog 244.
    return runPicker<CLookWindDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::WindWaves(WindWaveValues& v) {
    // CWindDlg, dialog 196.
    return runPicker<CWindDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::Swell(SwellValues& v) {
    // CSwellWaveDlg, dialog 131.
    return runPicker<CSwellWaveDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::Visibility(VisibilityValues& v) {
    // CEyeShotDlg, dialog 148.
    return runPicker<CEyeShotDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::PresentWeather(PresentWeatherValues& v) {
    // CNowWeatherDlg, dialog 192.
    return runPicker<CNowWeatherDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::PastWeather(PastWeatherValues& v) {
    // CPastWeatherDlg1, dialog 138.
    return runPicker<CPastWeatherDlg1>(m_app, m_parent, v);
}

bool QtAuxScreens::TotalCloud(CloudAmountValues& v) {
    // CCloudAgeDlg, dialog 151.
    return runPicker<CCloudAgeDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::LowestCloud(CloudAmountValues& v) {
    // CBottomLayerCloudDlg, dialog 154.
    return runPicker<CBottomLayerCloudDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::HighCloud(CloudTypeValues& v) {
    // CTopCloudDlg, dialog 146.
    return runPicker<CTopCloudDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::MiddleCloud(CloudTypeValues& v) {
    // CMidCloudDlg, dialog 152.
    return runPicker<CMidCloudDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::LowCloud(CloudTypeValues& v) {
    // CBottomCloudDlg, dialog 149.
    return runPicker<CBottomCloudDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::IceAccretion(IceAccretionValues& v) {
    // CSeaIceDialog, dialog 153.
    return runPicker<CSeaIceDialog>(m_app, m_parent, v);
}

bool QtAuxScreens::CloudHeight(CloudHeightValues& v) {
    // CCloudHeightDlg, dialog 150.
    return runPicker<CCloudHeightDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::IceConcentration(IceConcentrationValues& v) {
    // CICECiDlg, dialog 141.
    return runPicker<CICECiDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::IceStage(IceStageValues& v) {
    // CICESiBiDlg, dialog 139.
    return runPicker<CICESiBiDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::IceEdgeBearing(IceCodeValues& v) {
    // CICEDiDlg, dialog 140.
    return runPicker<CICEDiDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::IceTrend(IceCodeValues& v) {
    // CNewZiDlg, dialog 191.
    return runPicker<CNewZiDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::TrueWind(TrueWindValues& v) {
    // CTrueDirWindDlg, dialog 103.
    return runPicker<CTrueDirWindDlg>(m_app, m_parent, v);
}

bool QtAuxScreens::Humidity(HumidityValues& v) {
    // CThumidityDlg, dialog 39027.
    return runPicker<CThumidityDlg>(m_app, m_parent, v);
}

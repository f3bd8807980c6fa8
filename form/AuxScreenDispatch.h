#pragma once
// The switchboard between the observation form and its auxiliary screens:
// which screen serves which element, the click areas of the form in the order
// they are tried, F1 in a field, the lock before set-up, and what each screen
// is handed and gives back. Afterwards the checks of the returned fields run
// as if the officer had typed the values, and the focus moves on.
#include <functional>

class CDeruridaDlg;
class IAuxScreens;

namespace auxscreen {
// Screen numbers a field carries (FormFields.h) and the click areas name;
// 0..25 are the element screens.
inline constexpr int None = -1;
inline constexpr int NoScreen = 99;     // the wave recorder fields: "no sub window"
inline constexpr int Humidity = 39027;  // relative humidity measured directly (a frame only)
// The pressure frame is two click areas: its upper half (barometer reading,
// sea-level pressure) and its lower half (the three-hour tendency).
inline constexpr int PressureUpper = 11009;
inline constexpr int PressureLower = 11012;
}  // namespace auxscreen

class AuxScreenDispatch {
  public:
    AuxScreenDispatch(CDeruridaDlg& form, IAuxScreens& screens);

    // What the window reports: F1 in an element field (source = the field)
    // or a click on a frame, a half of the pressure frame or a clickable
    // caption (source = that area).
    void Request(int sourceId);

    // F1 in a field: its screen number decides; group fields have none.
    void HelpKey(int fieldId);
    // A click on the form: the areas in their fixed order; the first one hit
    // whose condition holds opens its screen, and no other. A locked form
    // says what is missing instead.
    void Click(const std::function<bool(int area)>& hit);
    void ClickArea(int area) {
        Click([area](int a) { return a == area; });
    }
    // Screen by number (0..25, or 99 for "no sub window"; others nothing),
    // with the silent flag of a dispatch. True when a screen was opened.
    bool OpenByNumber(int screen);

    // The screen of a click area and whether its condition holds now (-1: none).
    int AreaScreen(int area) const;
    // Whether the element or method of a screen is in use.
    bool Available(int screen) const;

  private:
    bool open(int screen);
    bool gate();
    void finish(int anchor);

    bool time();
    bool position();
    bool shipMovement();
    bool seaLevelPressure();
    bool tendency();
    bool psychrometer();
    bool hygrometer();
    bool humidity();
    bool seaTemperature();
    bool apparentWind();
    bool windWaves();
    bool swell();
    bool visibility();
    bool presentWeather();
    bool pastWeather();
    bool cloudAmount(int fieldId);
    bool cloudType(int fieldId);
    bool iceAccretion();
    bool cloudHeight();
    bool iceConcentration();
    bool iceStage();
    bool iceCode(int fieldId);
    bool trueWind();

    CDeruridaDlg& m_form;
    IAuxScreens& m_screens;
    bool m_running = false;
};

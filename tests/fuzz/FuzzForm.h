#pragma once
// What the form's fuzz targets share: the input read from both ends, the
// officer answering every box from it, a ship with its form open on a fake
// platform, and the shapes every element of the record, the SHIP report and
// the logbook record must keep after each step of the officer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/FixedDataFile.h"
#include "app/ObservationItemsFile.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "platform/fake/FakePlatform.h"
#include "tests/form/FakeFormView.h"
#include "tests/support/TestShipSettings.h"

namespace fuzzform {

inline void check(bool condition) {
    if (!condition) std::abort();
}

// ZERUDI_FUZZ_TRACE=1 prints the officer's steps and the boxes, to read a crash input.
inline bool trace() {
    static const bool on = std::getenv("ZERUDI_FUZZ_TRACE") != nullptr;
    return on;
}

// The officer's steps are read from the front, the box answers from the back.
struct Input {
    const std::uint8_t* data;
    std::size_t front = 0, back;
    Input(const std::uint8_t* d, std::size_t size) : data(d), back(size) {}
    bool more() const { return front < back; }
    std::uint8_t next() { return front < back ? data[front++] : 0; }
    std::uint8_t last() { return front < back ? data[--back] : 0; }
};

// Answers every box from the input and never fails: OK, Yes or No, or one of
// the three buttons. Once the input is used up the officer answers Yes: a
// neighbour's question asked again while the focus bounces between two fields
// ends when the officer confirms, as it does at sea; only two refusals
// bouncing would go on for ever.
class InputPresenter : public IBoxPresenter {
  public:
    explicit InputPresenter(Input& in) : m_in(in) {}
    int Present(const BoxRequest& box) override {
        if (!m_in.more())
            return box.screen == BoxScreen::MessageBox1 || box.screen == BoxScreen::MessageBox3 ? kResultYes
                                                                                                : kResultOk;
        const std::uint8_t b = m_in.last();
        if (trace()) std::fprintf(stderr, "  box: %s\n", box.message.substr(0, 60).c_str());
        switch (box.screen) {
            case BoxScreen::ErrorBox:
                return kResultOk;
            case BoxScreen::MessageBox2:
                return b % 3 == 0 ? kResultOk : b % 3 == 1 ? kResultNo : kResultCancel;
            default:
                return b & 1 ? kResultYes : kResultNo;
        }
    }

  private:
    Input& m_in;
};

// The set-up check only asks that both files exist: they are written once.
inline const std::string& shipFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zerudi-fuzz-form-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        check(made != nullptr);
        const std::string f = std::string(made) + "/";
        WriteFixedDataFile(f + "FIXDATA.DAT", testship::FixedData(), DateTime{2013, 11, 28, 21, 5, 0});
        WriteObservationItemsFile(f + "MOKSDATA.DAT", ObservationItems{});
        std::filesystem::create_directories(f + "tlx");
        std::filesystem::create_directories(f + "log");
        return f;
    }();
    return folder;
}

inline bool allOf(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

inline constexpr std::string_view kFigures = "0123456789/";
inline constexpr std::string_view kDigits = "0123456789";
// The officer may type "*" for N and Nh, and into the iw of YYGGiw.
inline constexpr std::string_view kFiguresOrStar = "0123456789/*";

// Each element of the record: empty (not entered) or exactly its width of
// code figures.
struct Element {
    const char* name;
    std::string Struct_Weather::*member;
    std::size_t width;
    std::string_view allowed;
};
#define ELEMENT(m, width, allowed)             \
    Element {                                  \
#m, &Struct_Weather::m, width, allowed \
    }
inline const Element kElements[] = {
    ELEMENT(Year, 4, kDigits),       ELEMENT(Month, 2, kFigures),     ELEMENT(YY, 2, kFigures),
    ELEMENT(GG, 2, kFigures),        ELEMENT(iw, 1, kFiguresOrStar),  // a "*" typed into YYGGiw is kept
    ELEMENT(Qc, 1, kFigures),        ELEMENT(LoLoLo, 3, kFigures),    ELEMENT(LaLa, 2, kFigures),
    ELEMENT(LaMinutes, 2, kFigures), ELEMENT(LoMinutes, 2, kFigures), ELEMENT(h, 1, kFigures),
    ELEMENT(VV, 2, kFigures),        ELEMENT(iR, 1, kFigures),        ELEMENT(iX, 1, kFigures),
    ELEMENT(N, 1, kFiguresOrStar),   ELEMENT(dd, 2, kFigures),        ELEMENT(ff, 2, kFigures),
    ELEMENT(fff, 3, kFigures),       ELEMENT(SnT, 1, kFigures),       ELEMENT(TTT, 3, kFigures),
    ELEMENT(SnTd, 1, kFigures),      ELEMENT(TdTdTd, 3, kFigures),    ELEMENT(PPPP, 4, kFigures),
    ELEMENT(a, 1, kFigures),         ELEMENT(ppp, 3, kFigures),       ELEMENT(ww, 2, kFigures),
    ELEMENT(W1, 1, kFigures),        ELEMENT(W2, 1, kFigures),        ELEMENT(Nh, 1, kFiguresOrStar),
    ELEMENT(CL, 1, kFigures),        ELEMENT(CM, 1, kFigures),        ELEMENT(CH, 1, kFigures),
    ELEMENT(Exactgg, 2, kFigures),   ELEMENT(ExactGG, 2, kFigures),   ELEMENT(Ds, 1, kFigures),
    ELEMENT(Vs, 1, kFigures),        ELEMENT(Ss, 1, kFigures),        ELEMENT(TwTwTw, 3, kFigures),
    ELEMENT(PaPa, 2, kFigures),      ELEMENT(HaHa, 2, kFigures),      ELEMENT(PwPw, 2, kFigures),
    ELEMENT(HwHw, 2, kFigures),      ELEMENT(dw1dw1, 2, kFigures),    ELEMENT(dw2dw2, 2, kFigures),
    ELEMENT(Pw1Pw1, 2, kFigures),    ELEMENT(Hw1Hw1, 2, kFigures),    ELEMENT(Pw2Pw2, 2, kFigures),
    ELEMENT(Hw2Hw2, 2, kFigures),    ELEMENT(Is, 1, kFigures),        ELEMENT(EsEs, 2, kFigures),
    ELEMENT(Rs, 1, kFigures),        ELEMENT(Sw, 1, kFigures),        ELEMENT(TbTbTb, 3, kFigures),
    ELEMENT(ci, 1, kFigures),        ELEMENT(Si, 1, kFigures),        ELEMENT(bi, 1, kFigures),
    ELEMENT(Di, 1, kFigures),        ELEMENT(zi, 1, kFigures),        ELEMENT(RelativeHumidity, 4, kDigits),
};
#undef ELEMENT

// Empty or digits with at most one point, as the officer's apparent wind and
// course are kept for the logbook.
inline void checkDecimal(const std::string& member, std::size_t maxChars) {
    if (member.empty()) return;
    check(member.size() <= maxChars && allOf(member, "0123456789."));
    check(member.find('.') == member.rfind('.') && member.front() != '.' && member.back() != '.');
}

inline void checkRecord(const Struct_Weather& r) {
    for (const Element& e : kElements) {
        const std::string& value = r.*e.member;
        // The swell checks store a blanked swell as the field's blanks; the
        // encoders drop blanks, so such an element counts as not entered.
        if (allOf(value, " ") || (value.size() == e.width && allOf(value, e.allowed))) continue;
        std::fprintf(stderr, "%s is \"%s\", not %zu code figures\n", e.name, value.c_str(), e.width);
        std::abort();
    }
    // Kept only for the logbook, as the officer entered them.
    check(r.ApparentWindDir.size() <= 3 && allOf(r.ApparentWindDir, kDigits));
    check(r.ShipHeading.size() <= 3 && allOf(r.ShipHeading, kDigits));
    check(r.ShipSpeed.size() <= 2 && allOf(r.ShipSpeed, kDigits));
    checkDecimal(r.ApparentWindSpeed, 5);
    checkDecimal(r.ShipCourse, 5);
}

// "BBXX", the call sign, five-figure groups (and "ICE" before the sea-ice
// group), then " .....".
inline void checkReport(const std::string& report, const std::string& callSign) {
    const std::string start = "BBXX " + callSign + " ";
    const std::string end = " .....";
    check(report.size() >= start.size() + end.size() && report.compare(0, start.size(), start) == 0);
    check(report.compare(report.size() - end.size(), end.size(), end) == 0);
    std::string_view groups(report);
    groups = groups.substr(start.size(), groups.size() - start.size() - end.size() + 1);
    while (!groups.empty()) {
        const std::size_t blank = groups.find(' ');
        check(blank != std::string_view::npos);
        const std::string_view group = groups.substr(0, blank);
        check(group == "ICE" || (group.size() == 5 && allOf(group, kFigures)));
        groups.remove_prefix(blank + 1);
    }
}

inline void checkOutputs(CDeruridaDlg& form, CDeruridaApp& app) {
    checkRecord(form.record);
    checkReport(form.record.BuildShipMessage(app.fixedData, app.fixedData.DewPointMethod == 1),
                Struct_Weather::CallSignForReport(app.fixedData));
    std::string line;
    check(form.record.BuildLogbookRecord(app.fixedData, app.items, line));
    check(line.size() == Struct_Weather::kLogbookRecordLength);
    for (char c : line) check(static_cast<unsigned char>(c) >= 0x20);
}

// A ship with its form open on the observation of 28 November 2013, 12 UTC,
// and the view attached, set up from the first byte of the input: bit 0
// silent, 1 psychrometer, 2 true wind entered, 3 registered VOSClim ship,
// 4 wave recorder, 5 humidity measured, 6 ice observed.
struct FuzzShip {
    Input& in;
    const std::uint8_t settings;
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    InputPresenter presenter{in};
    FakeFormView view;
    CDeruridaDlg* form = nullptr;
    const bool silent;

    explicit FuzzShip(Input& input) : in(input), settings(input.next()), silent(settings & 1) {
        platform.clock.utc = testship::kObservationUtc;
        app.SetBoxPresenter(&presenter);
        testship::Place(app, shipFolder());
        app.fixedData.DewPointMethod = settings & 2 ? 1 : 0;
        app.fixedData.WindInput = settings & 4 ? 0 : 1;
        app.fixedData.VosClimStatus = settings & 8 ? 0 : 1;
        app.fixedData.WaveRecorder = settings & 16 ? 0 : 1;
        app.fixedData.HumidityMethod = settings & 32 ? 0 : 1;
        if (settings & 64)
            app.items.switches[ObservationItems::Count - 1] =
                app.items.switches[ObservationItems::Count - 2] = 0;
        m_form = std::make_unique<CDeruridaDlg>(app, view);
        form = m_form.get();
        form->openNewObservation();
        checkOutputs(*form, app);
        view.Attach(form);
        form->silent = silent;
    }
    ~FuzzShip() { view.Attach(nullptr); }
    FuzzShip(const FuzzShip&) = delete;
    FuzzShip& operator=(const FuzzShip&) = delete;

    // After every step: the form keeps the officer's silent setting and every
    // output its shape.
    void checkStep() {
        check(form->silent == silent);
        checkOutputs(*form, app);
    }

  private:
    std::unique_ptr<CDeruridaDlg> m_form;
};

}  // namespace fuzzform

// Fuzzes the observation form's element checks as the officer drives them:
// go to an element field, type a short text into the field that has the
// focus, move the focus on, with every box answered from the input. The view
// is attached, so each focus change runs the leave and enter handlers in Qt's
// order and every re-entry of the checks is exercised. After every step each
// element of the record keeps its FM 13 width and code figures, the SHIP
// report holds only five-figure groups, and the logbook record is 172
// characters long: a wrong figure here would be sent to the forecast models.
//
// Input: one byte of ship settings (bit 0 silent, 1 psychrometer, 2 true wind
// entered, 3 registered VOSClim ship, 4 wave recorder, 5 humidity measured,
// 6 ice observed), then steps of (field, length, text, field to go to); box
// answers are read from the other end of the input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// ZERUDI_FUZZ_TRACE=1 prints the officer's steps and the boxes, to read a crash input.
bool trace() {
    static const bool on = std::getenv("ZERUDI_FUZZ_TRACE") != nullptr;
    return on;
}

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

struct NoScreens : FileStartupSteps {
    using FileStartupSteps::FileStartupSteps;
    void RunMainForm(CDeruridaApp&) override {}
};

// The set-up check only asks that both files exist: they are written once.
const std::string& shipFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zerudi-fuzz-form-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        check(made != nullptr);
        const std::string f = std::string(made) + "/";
        FixedShipData fixed;
        fixed.CallSign = "ABCD7";
        fixed.CardType = 1;
        WriteFixedDataFile(f + "FIXDATA.DAT", fixed, DateTime{2013, 11, 28, 21, 5, 0});
        WriteObservationItemsFile(f + "MOKSDATA.DAT", ObservationItems{});
        std::filesystem::create_directories(f + "tlx");
        std::filesystem::create_directories(f + "log");
        return f;
    }();
    return folder;
}

bool allOf(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

constexpr std::string_view kFigures = "0123456789/";
constexpr std::string_view kDigits = "0123456789";
// The officer may type "*" for N and Nh, and into the iw of YYGGiw.
constexpr std::string_view kFiguresOrStar = "0123456789/*";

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
const Element kElements[] = {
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
void checkDecimal(const std::string& member, std::size_t maxChars) {
    if (member.empty()) return;
    check(member.size() <= maxChars && allOf(member, "0123456789."));
    check(member.find('.') == member.rfind('.') && member.front() != '.' && member.back() != '.');
}

void checkRecord(const Struct_Weather& r) {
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
void checkReport(const std::string& report, const std::string& callSign) {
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

void checkOutputs(CDeruridaDlg& form, CDeruridaApp& app) {
    checkRecord(form.record);
    checkReport(form.record.BuildShipMessage(app.fixedData, app.fixedData.DewPointMethod == 1),
                Struct_Weather::CallSignForReport(app.fixedData));
    std::string line;
    check(form.record.BuildLogbookRecord(app.fixedData, app.items, line));
    check(line.size() == Struct_Weather::kLogbookRecordLength);
    for (char c : line) check(static_cast<unsigned char>(c) >= 0x20);
}

// Mostly the characters an officer types into these fields, sometimes any byte.
char typedChar(std::uint8_t b) {
    static constexpr char kTyped[] = "0123456789./-+ *";
    return b < 0xE0 ? kTyped[b % 16] : static_cast<char>(b);
}

const ElementField& elementField(std::uint8_t b) {
    return kElementFields[b % kElementFields.size()];
}

// The window's edit boxes take digits only where the field says so.
std::string typedInto(int id, std::string typed) {
    for (const ElementField& f : kElementFields) {
        if (f.id != id || !f.digitsOnly) continue;
        std::erase_if(typed, [](char c) { return c < '0' || c > '9'; });
    }
    return typed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    const std::uint8_t ship = in.next();

    FakePlatform platform;
    platform.clock.utc = DateTime{2013, 11, 28, 11, 50, 0};
    NoScreens screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    InputPresenter presenter(in);
    app.SetBoxPresenter(&presenter);
    const std::string& folder = shipFolder();
    app.settings.FixedDataPath = folder + "FIXDATA.DAT";
    app.settings.ItemsPath = folder + "MOKSDATA.DAT";
    app.settings.ReportFolder = folder + "tlx/";
    app.settings.LogbookFolder = folder + "log/";
    app.fixedData.CallSign = "ABCD7";
    app.fixedData.CardType = 1;
    app.fixedData.DewPointMethod = ship & 2 ? 1 : 0;
    app.fixedData.WindInput = ship & 4 ? 0 : 1;
    app.fixedData.VosClimStatus = ship & 8 ? 0 : 1;
    app.fixedData.WaveRecorder = ship & 16 ? 0 : 1;
    app.fixedData.HumidityMethod = ship & 32 ? 0 : 1;
    if (ship & 64)
        app.items.switches[ObservationItems::Count - 1] = app.items.switches[ObservationItems::Count - 2] = 0;

    FakeFormView view;
    CDeruridaDlg form(app, view);
    form.Open();
    checkOutputs(form, app);
    view.Attach(&form);
    const bool silent = ship & 1;
    form.silent = silent;

    for (int steps = 0; in.more() && steps < 64; ++steps) {
        const std::uint8_t choice = in.next();
        if (choice == 0xFF) {
            // "Check all elements", as the save command and a new observation run it.
            if (trace()) std::fprintf(stderr, "check all elements\n");
            form.CheckAllElements();
        } else {
            view.Tab(elementField(choice).id);
            std::string typed(in.next() % 8, ' ');
            for (char& c : typed) c = typedChar(in.next());
            // The officer can only type where the focus is: a check may have kept it.
            const int at = view.Focus();
            const int to = elementField(in.next()).id;
            if (trace())
                std::fprintf(stderr, "in %d (went to %d) type \"%s\", go to %d\n", at,
                             elementField(choice).id, typed.c_str(), to);
            if (at != 0 && view.Enabled(at) && !view.ReadOnly(at)) view.Type(at, typedInto(at, typed));
            view.Tab(to);
        }
        check(form.silent == silent);
        checkOutputs(form, app);
    }
    view.Attach(nullptr);
    return 0;
}

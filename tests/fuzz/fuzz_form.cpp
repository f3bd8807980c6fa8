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
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/fuzz/FuzzForm.h"

using namespace fuzzform;

namespace {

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
    FuzzShip ship(in);
    CDeruridaDlg& form = *ship.form;
    FakeFormView& view = ship.view;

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
        ship.checkStep();
    }
    return 0;
}

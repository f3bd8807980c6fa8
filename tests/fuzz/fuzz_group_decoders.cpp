// Fuzzes the group panel's decoders as the officer drives them: go to a group
// field, type a group into the field that has the focus, move the focus on
// (the group is decoded on leaving it), with every box answered from the
// input; now and then an element field instead, so that the decoders meet
// what the element checks left. Silent, the decoders run as they do on a
// loaded report, and "Decode all groups" does too. After every step each
// element of the record keeps its FM 13 width and code figures, the SHIP
// report holds only five-figure groups and the logbook record its length: a
// group decoded wrongly would put figures into the report the officer never
// observed.
//
// Input: one byte of ship settings (as the form's fuzz target), then steps of
// (field, length, text, field to go to); box answers are read from the other
// end of the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/fuzz/FuzzForm.h"

using namespace fuzzform;

namespace {

// Mostly the figures of a group, "/" for not observed and "*" for not
// entered, sometimes a blank, a sign or any byte.
char typedChar(std::uint8_t b) {
    static constexpr char kTyped[] = "0123456789/*0123456789/* .-";
    constexpr std::size_t n = sizeof kTyped - 1;
    return b < 0xF0 ? kTyped[b % n] : static_cast<char>(b);
}

// Mostly five characters, as the panel's fields hold; now and then fewer or more.
std::size_t typedLength(std::uint8_t b) {
    return (b & 7) != 0 ? 5 : (b >> 3) % 8;
}

const GroupField& groupField(std::uint8_t b) {
    return kGroupFields[b % kGroupFields.size()];
}

// Where the officer goes next: any group field or element field.
int fieldToGoTo(std::uint8_t b) {
    const std::size_t i = b % (kGroupFields.size() + kElementFields.size());
    return i < kGroupFields.size() ? kGroupFields[i].id : kElementFields[i - kGroupFields.size()].id;
}

bool editableHere(const FakeFormView& view, int id) {
    if (id == 0 || !view.Enabled(id) || view.ReadOnly(id)) return false;
    for (const GroupField& g : kGroupFields)
        if (g.id == id) return g.editable;
    return true;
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
            if (trace()) std::fprintf(stderr, "check all elements\n");
            form.CheckAllElements();
        } else if (choice == 0xFE) {
            // A loaded report is decoded in one batch, silently.
            if (trace()) std::fprintf(stderr, "decode all groups\n");
            if (ship.silent) form.DecodeAllGroups();
        } else {
            const int went = choice & 0x80 ? fieldToGoTo(choice) : groupField(choice).id;
            view.Tab(went);
            std::string typed(typedLength(in.next()), ' ');
            for (char& c : typed) c = typedChar(in.next());
            // The officer can only type where the focus is: a decoder may have kept it.
            const int at = view.Focus();
            const int to = fieldToGoTo(in.next());
            if (trace())
                std::fprintf(stderr, "in %d (went to %d) type \"%s\", go to %d\n", at, went, typed.c_str(),
                             to);
            if (editableHere(view, at)) view.Type(at, typed);
            view.Tab(to);
        }
        ship.checkStep();
    }
    return 0;
}

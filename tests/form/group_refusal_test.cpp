// Two refusals at once: a group refused takes the focus back, and the field
// that focus change leaves may refuse in turn. A damaged loaded report or a
// batch of checks must end with the focus in a refused field, not pull it to
// and fro until the program runs out of stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/form/CheckedShip.h"

namespace {

struct Row {
    const char* name;
    // What the officer's form holds before the batch, typed field by field and left.
    std::vector<std::pair<int, const char*>> typed;
    std::function<void(CDeruridaDlg&)> batch;
    std::vector<int> refusing;  // where the focus may end
};

TEST(GroupRefusal, TwoRefusalsAtOnceLeaveTheFocusInOneOfThem) {
    const Row rows[] = {
        {"a loaded report with two damaged groups is decoded to the end",
         {{fid::G2PwPwHwHw, "12   "}, {fid::G3dw1dw2, "12345"}},
         [](CDeruridaDlg& form) { form.DecodeAllGroups(); },
         {fid::G2PwPwHwHw, fid::G3dw1dw2}},
        {"a loaded sea temperature beyond the field's range meets a refused group in the batch of checks",
         {{fid::G0SsTwTwTw, "05511"}, {fid::G2PwPwHwHw, "12   "}},
         [](CDeruridaDlg& form) { form.CheckAllElements(); },
         {fid::SeaTemp, fid::G2PwPwHwHw}},
        // Two element fields refusing in one batch share the guard of the groups.
        {"a sea temperature and a wave height both beyond their ranges in the batch of checks",
         {{fid::G0SsTwTwTw, "05511"}, {fid::WaveHeight, "60.0"}},
         [](CDeruridaDlg& form) { form.CheckAllElements(); },
         {fid::SeaTemp, fid::WaveHeight}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckedShip ship;
        ship.openNewObservation();
        ship.view.Attach(&ship.form);
        // Silent, as a loaded report is decoded and checked: no box is shown.
        ship.form.silent = true;
        for (const auto& [id, text] : row.typed) {
            ship.view.focusField(id);
            ship.view.Type(id, text);
        }
        ship.view.focusField(fid::Year);
        row.batch(ship.form);
        EXPECT_NE(std::find(row.refusing.begin(), row.refusing.end(), ship.view.focus), row.refusing.end())
            << "focus in " << ship.view.focus;
        EXPECT_TRUE(ship.form.record.PwPw.empty() && ship.form.record.HwHw.empty())
            << "the refused group stored nothing";
        ship.view.Attach(nullptr);
    }
}

}  // namespace

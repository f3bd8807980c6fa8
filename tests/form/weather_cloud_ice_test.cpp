// The checks of visibility, present and past weather, clouds, ice accretion
// and sea ice.
#include <gtest/gtest.h>

#include "tests/form/WaveWeatherForm.h"

namespace {

// Set-up for forms that use the ice fields, handed to the WaveWeatherForm constructor. A switch of
// 0 means that the item is observed; the total-cloud test below uses 1 for one that is not.
void observeIce(CDeruridaApp& app) {
    app.items.switches[ObservationItems::IceAccretion] = 0;
    app.items.switches[ObservationItems::SeaIce] = 0;
}

// Fields whose figure goes into the record as typed (or by a class table),
// one row per rule: what the officer types, whether it is refused and with
// which message, what the record holds afterwards.
TEST(ElementFigures, EachFieldTakesItsCodeFiguresOnly) {
    struct Row {
        const char* name;
        int field;
        const char* typed;
        // The number of the expected message, which also serves as the mark of a refused row.
        int error;  // 0: accepted
        const char* shown;
        const char* code;
        // A pointer to a member: it names the record string to look at, so that one loop can check
        // elements as different as VV and zi.
        std::string Struct_Weather::*element;
    } rows[] = {
        {"visibility 49 m", fid::Visibility, "49", 0, "49", "90", &Struct_Weather::VV},
        {"visibility 50 m", fid::Visibility, "50", 0, "50", "91", &Struct_Weather::VV},
        {"visibility 199 m", fid::Visibility, "199", 0, "199", "91", &Struct_Weather::VV},
        {"visibility 200 m", fid::Visibility, "200", 0, "200", "92", &Struct_Weather::VV},
        {"visibility 3999 m", fid::Visibility, "3999", 0, "3999", "95", &Struct_Weather::VV},
        {"visibility 10 km", fid::Visibility, "10000", 0, "10000", "97", &Struct_Weather::VV},
        {"visibility 49999 m", fid::Visibility, "49999", 0, "49999", "98", &Struct_Weather::VV},
        {"visibility 50 km", fid::Visibility, "50000", 0, "50000", "99", &Struct_Weather::VV},
        {"visibility not determined", fid::Visibility, "//", 0, "//", "//", &Struct_Weather::VV},
        {"visibility blank", fid::Visibility, "", 0, "     ", "", &Struct_Weather::VV},
        {"visibility in km is not metres", fid::Visibility, "1.5", 35001, "1.5", "", &Struct_Weather::VV},
        {"ww one figure", fid::PresentWeather, "2", 0, "02", "02", &Struct_Weather::ww},
        {"ww not determined", fid::PresentWeather, "//", 0, "//", "//", &Struct_Weather::ww},
        {"ww letters", fid::PresentWeather, "RA", 35164, "RA", "", &Struct_Weather::ww},
        {"cloud base 49 m", fid::CloudHeight, "49", 0, "49", "0", &Struct_Weather::h},
        {"cloud base 50 m", fid::CloudHeight, "50", 0, "50", "1", &Struct_Weather::h},
        {"cloud base 2499 m", fid::CloudHeight, "2499", 0, "2499", "8", &Struct_Weather::h},
        {"cloud base 2500 m", fid::CloudHeight, "2500", 0, "2500", "9", &Struct_Weather::h},
        {"cloud base not determined", fid::CloudHeight, "/", 0, "/", "/", &Struct_Weather::h},
        {"cloud base blank", fid::CloudHeight, "", 0, "    ", "", &Struct_Weather::h},
        {"cloud base with a blank inside", fid::CloudHeight, "2 5", 35172, "2 5", "", &Struct_Weather::h},
        {"Is 0 is no cause", fid::Is, "0", 35209, "0", "", &Struct_Weather::Is},
        {"Is 5", fid::Is, "5", 0, "5", "5", &Struct_Weather::Is},
        {"Is 6", fid::Is, "6", 35209, "6", "", &Struct_Weather::Is},
        {"EsEs one figure", fid::EsEs, "7", 0, "07", "07", &Struct_Weather::EsEs},
        {"EsEs not determined", fid::EsEs, "//", 0, "//", "//", &Struct_Weather::EsEs},
        {"EsEs not centimetres", fid::EsEs, "1/", 35208, "1/", "", &Struct_Weather::EsEs},
        {"Rs 4", fid::Rs, "4", 0, "4", "4", &Struct_Weather::Rs},
        {"Rs 5 is refused", fid::Rs, "5", 35210, "5", "", &Struct_Weather::Rs},
        {"ci slash", fid::Ci, "/", 0, "/", "/", &Struct_Weather::ci},
        {"ci letter", fid::Ci, "a", 35203, "a", "", &Struct_Weather::ci},
        {"Si letter", fid::Si, "a", 35204, "a", "", &Struct_Weather::Si},
        {"bi letter", fid::Bi, "a", 35206, "a", "", &Struct_Weather::bi},
        {"Di letter", fid::Di, "a", 35205, "a", "", &Struct_Weather::Di},
        {"zi letter", fid::Zi, "a", 35207, "a", "", &Struct_Weather::zi},
        {"zi 3", fid::Zi, "3", 0, "3", "3", &Struct_Weather::zi},
        {"bi blank", fid::Bi, "", 0, " ", "", &Struct_Weather::bi},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The ice items are switched on for each row, which the ice rows need.
        WaveWeatherForm f(observeIce);
        if (row.error) f.ExpectBox(row.error);
        EXPECT_EQ(f.Leave(row.field, row.typed, fid::Year), row.error == 0);
        // Accepted input is shown in its final form: "2" becomes "02" and a blank turns into
        // spaces of the field's width. Refused input stays as typed.
        EXPECT_EQ(f.Shown(row.field), row.shown);
        // The element name is applied to this form's record. A refused row expects an empty
        // string, so nothing of the bad input may reach the record.
        EXPECT_EQ(f.form.record.*row.element, row.code);
        // The year is the place every row heads for, as it is not among the fields under test.
        EXPECT_EQ(f.view.focus, row.error ? row.field : fid::Year);
        EXPECT_EQ(f.app.errorFlag, row.error ? 1 : 0);
    }
}

TEST(ElementFigures, TheGroupsShowWhatWasStored) {
    WaveWeatherForm f(observeIce);
    // The fields are left one after the other on the same form, so the groups below are made up of
    // several stored elements.
    for (auto [id, typed] : {std::pair{fid::CloudHeight, "700"}, std::pair{fid::Visibility, "8000"},
                             std::pair{fid::PresentWeather, "61"}, std::pair{fid::Is, "2"},
                             std::pair{fid::EsEs, "3"}, std::pair{fid::Rs, "1"}, std::pair{fid::Ci, "5"}})
        ASSERT_TRUE(f.Leave(id, typed, fid::Year));
    // The 5 is the class of a 700 m cloud base and 96 the class of 8000 m visibility. The first
    // two figures are not typed in this test.
    EXPECT_EQ(f.Shown(fid::GiRiXhVV), "41596");
    // Figure 7 and the present weather 61, then an asterisk for each of the two past weather codes
    // not entered.
    EXPECT_EQ(f.Shown(fid::G7wwW1W2), "761**");
    // Figure 6, cause 2, thickness 03 and rate 1. The thickness was typed as "3", so the group
    // takes the stored code and not the text typed.
    EXPECT_EQ(f.Shown(fid::G6IsEsEsRs), "62031");
    // Here the 5 is the typed ice figure itself, and the four asterisks are the ice elements still
    // missing.
    EXPECT_EQ(f.Shown(fid::GIceGroup), "5****");
}

TEST(SeaIce, TabOutOfTheLastIceFieldGoesBackToTheYear) {
    // The key is 1 for Tab, -1 for Shift+Tab and 0 when no Tab key was used. focusAfter is where
    // the form must end up, whatever field Leave names.
    struct Row {
        const char* name;
        int key;
        int focusAfter;
    } rows[] = {{"Tab", 1, fid::Year}, {"Shift+Tab", -1, fid::Di}, {"the mouse", 0, fid::CL}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WaveWeatherForm f(observeIce);
        // The key has to be set before the field is left, because the form uses it during that
        // step to choose the target.
        f.form.seaIceTabKey = row.key;
        // Each row heads for CL. The mouse row gets there, while the two keys lead to the year or
        // back to Di instead.
        EXPECT_TRUE(f.Leave(fid::Zi, "2", fid::CL));
        EXPECT_EQ(f.view.focus, row.focusAfter);
        // The key counts for one departure. If it stayed set, the next time the field was left by
        // mouse, the focus would be sent to the wrong place.
        EXPECT_EQ(f.form.seaIceTabKey, 0);
    }
}

// W1 is the higher code; 0, 1 and 2 (cloud cover in the period) exclude one
// another. The pair is checked once the focus has left both fields.
TEST(PastWeather, ThePairIsOrderedAndCloudCoverCodesExcludeOneAnother) {
    struct Row {
        const char* name;
        const char *w1, *w2;
        // The field being left and the one the focus is going to. The rules depend on both, so the
        // same pair of codes can end differently.
        int left, next;
        // Three outcomes in one number: 0 for accepted, a positive message number for a refusal
        // with a box, and -1 for a refusal that shows none.
        int error;  // 0: accepted, -1: refused without a box
        const char *shownW1, *shownW2;
        const char *recordW1, *recordW2;
        int focusAfter;
    } rows[] = {
        {"3 then 8 is stored as 8 and 3", "3", "8", fid::W1, fid::W2, 0, "8", "3", "8", "3", fid::W2},
        {"ordered from W2 as well", "3", "8", fid::W2, fid::TotalCloud, 0, "8", "3", "8", "3",
         fid::TotalCloud},
        {"2 with 1: W2 is emptied and waits for another code", "2", "1", fid::W1, fid::TotalCloud, 0, "2",
         " ", "2", "", fid::W2},
        {"an empty W1 takes W2's code", "", "6", fid::W1, fid::W2, 0, "6", " ", "6", "", fid::W2},
        {"a W2 alone moves up", "", "6", fid::W2, fid::TotalCloud, 0, "6", " ", "6", "", fid::TotalCloud},
        {"both empty", "", "", fid::W1, fid::W2, 0, " ", "", "", "", fid::W2},
        {"1 and 0 left from W2", "1", "0", fid::W2, fid::TotalCloud, 35010, "1", "0", "", "", fid::W2},
        {"the same code twice", "6", "6", fid::W2, fid::TotalCloud, 0, "6", "6", "", "6", fid::TotalCloud},
        {"not a code in W2", "6", "x", fid::W2, fid::TotalCloud, 35173, "6", "", "", "", fid::W2},
        {"not a code in W1, W2 moves up", "x", "5", fid::W1, fid::W2, 35173, "5", " ", "5", "", fid::W1},
        {"a pair left with no window focused is refused without a box", "1", "0", fid::W2, 0, -1, "1", "0",
         "", "", fid::W2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WaveWeatherForm f;
        // Both fields are filled before either is left, so that the check finds the complete pair.
        f.view.Type(fid::W1, row.w1);
        f.view.Type(fid::W2, row.w2);
        if (row.error > 0) f.ExpectBox(row.error);  // -1: refused without a box
        // Leave types into the field it leaves, so it is given the same code that field already
        // holds.
        EXPECT_EQ(f.Leave(row.left, row.left == fid::W1 ? row.w1 : row.w2, row.next), row.error == 0);
        // A field the form has blanked holds a space, and one it has not touched holds an empty
        // string. With both codes empty, leaving W1 gives " " in W1 and "" in W2.
        EXPECT_EQ(f.Shown(fid::W1), row.shownW1);
        EXPECT_EQ(f.Shown(fid::W2), row.shownW2);
        // The record need not match the fields. For the same code twice, left from W2, W1 is shown
        // as "6" but its element is empty, since W1 itself was not left and no swap was needed.
        EXPECT_EQ(f.form.record.W1, row.recordW1);
        EXPECT_EQ(f.form.record.W2, row.recordW2);
        // In the row with a bad code in W1, the 5 from W2 has already moved up and been stored,
        // and the focus is still held in W1.
        EXPECT_EQ(f.view.focus, row.focusAfter);
        EXPECT_EQ(f.app.errorFlag, row.error ? 1 : 0);
    }
}

// The pair check is called on its own here. It reports a wrong order and leaves swapping to the
// field check: 3 before 8 is refused with a box, whereas leaving a field with the same two codes
// puts them right.
TEST(PastWeather, ThePairCheckWaitsForTheFocusToLeaveThePair) {
    struct Row {
        const char* name;
        const char *w1, *w2;
        int focus;
        bool ok;
        // In the last row the result is false without a box, so false alone does not mean that a
        // message was shown.
        int box;
    } rows[] = {
        {"descending", "8", "3", fid::TotalCloud, true, 0},
        {"ascending digits", "3", "8", fid::TotalCloud, false, 35011},
        {"two cloud cover codes", "2", "0", fid::TotalCloud, false, 35010},
        {"a slash is not compared", "/", "8", fid::TotalCloud, true, 0},
        {"still in W2", "3", "8", fid::W2, true, 0},
        {"still in W1", "2", "1", fid::W1, true, 0},
        {"no window has the focus", "8", "3", 0, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WaveWeatherForm f;
        // The check looks at the focus to decide whether the officer is still within the pair, so
        // the test sets it directly.
        f.view.focus = row.focus;
        if (row.box) f.ExpectBox(row.box);
        EXPECT_EQ(f.form.CheckPastWeatherPair(row.w1, row.w2), row.ok);
        // The flag follows the box: with no focused window the check returns false and leaves the
        // flag at 0.
        EXPECT_EQ(f.app.errorFlag, row.box ? 1 : 0);
    }
}

TEST(PastWeather, W1LeavesTheModifiedMarkAlone) {
    WaveWeatherForm f;
    // Marks left by the set-up are removed, so that any mark found later comes from the steps
    // below.
    f.view.modified.clear();
    ASSERT_TRUE(f.Leave(fid::W1, "5", fid::W2));
    // The modified mark is read at the year field, although W1 is the one that was left.
    EXPECT_FALSE(f.view.Modified(fid::Year));
    ASSERT_TRUE(f.Leave(fid::W2, "3", fid::TotalCloud));
    // The same step for W2 does set the mark, so the two fields differ on purpose in this test.
    EXPECT_TRUE(f.view.Modified(fid::Year));
}

// N 0, 9 and / settle the other cloud elements; the officer types the rest.
TEST(Clouds, TotalCloudFillsTheOtherCloudFields) {
    // silent and screenChosen together decide whether a batch fills the fields: silent alone fills
    // nothing, but with the screen's mark the batch fills them as typing does.
    struct Row {
        const char* name;
        const char* n;
        bool silent, screenChosen;
        const char *nh, *types, *baseShown, *h;  // fields (types: CL, CM and CH alike) and record h
    } rows[] = {
        {"no cloud", "0", false, false, "0", "0", "2500", "9"},
        {"sky obscured", "9", false, false, "9", "/", "/", "/"},
        {"not determined", "/", false, false, "/", "/", "/", "/"},
        {"a batch fills nothing", "0", true, false, "", "", "", ""},
        {"a batch after the total-cloud screen fills", "0", true, true, "0", "0", "2500", "9"},
        {"cloud cover of 5 octas fills nothing", "5", false, false, "", "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WaveWeatherForm f;
        f.form.silent = row.silent;
        // The mark must be in place before the field is left, as the check reads it there.
        f.form.totalCloudChosen = row.screenChosen;
        EXPECT_TRUE(f.Leave(fid::TotalCloud, row.n, fid::LowestCloud));
        // The check clears the mark, so one choice on the screen has effect once and a later batch
        // does not fill the fields again.
        EXPECT_FALSE(f.form.totalCloudChosen);
        const Struct_Weather& r = f.form.record;
        // N is stored in every row, including the batch that fills nothing else.
        EXPECT_EQ(r.N, row.n);
        EXPECT_EQ(f.Shown(fid::LowestCloud), row.nh);
        EXPECT_EQ(r.Nh, row.nh);
        for (int id : {fid::CL, fid::CM, fid::CH}) EXPECT_EQ(f.Shown(id), row.types);
        for (const std::string* type : {&r.CL, &r.CM, &r.CH}) EXPECT_EQ(*type, row.types);
        // The field shows a height in metres and the record holds its class: 2500 m is class "9",
        // the same as in the table of figures above. For an obscured sky both hold a slash.
        EXPECT_EQ(f.Shown(fid::CloudHeight), row.baseShown);
        EXPECT_EQ(r.h, row.h);
    }
}

TEST(Clouds, TotalCloudNotObservedIsReportedAsSlash) {
    // Here 1 switches the item off, the opposite of the 0 that observeIce sets.
    WaveWeatherForm f([](CDeruridaApp& app) { app.items.switches[ObservationItems::TotalCloud] = 1; });
    // The element is emptied first, so the slash found afterwards must come from the check.
    f.form.record.N.clear();
    EXPECT_TRUE(f.form.CheckField(fid::TotalCloud));
    EXPECT_EQ(f.form.record.N, "/");
    // The total cloud is the first character of this group, so the slash has to appear there too.
    EXPECT_EQ(f.Shown(fid::GNddff)[0], '/');
}

TEST(Clouds, LowestCloudZeroMeansNoLowOrMiddleCloud) {
    // The rule is tried in two ways: typed by the officer, and in a batch where the screen's mark
    // stands for the officer's choice.
    for (bool chosenInABatch : {false, true}) {
        SCOPED_TRACE(chosenInABatch ? "batch after the lowest-cloud screen" : "typed");
        WaveWeatherForm f;
        f.form.silent = chosenInABatch;
        // Without this mark the batch run would not be the case under test, since the total-cloud
        // rows show that a plain batch fills nothing for its field.
        f.form.lowestCloudChosen = chosenInABatch;
        EXPECT_TRUE(f.Leave(fid::LowestCloud, "0", fid::CH));
        // Used once and then cleared, in the same way as the mark of the total-cloud screen.
        EXPECT_FALSE(f.form.lowestCloudChosen);
        const Struct_Weather& r = f.form.record;
        EXPECT_EQ(f.Shown(fid::CL), "0");
        EXPECT_EQ(f.Shown(fid::CM), "0");
        // The high cloud is left for the officer, because a lowest cloud of 0 says nothing about
        // it.
        EXPECT_EQ(f.Shown(fid::CH), "");
        // Three zeros for four elements: one of them is still empty. The group below shows that it
        // is CH, with an asterisk in the last place.
        EXPECT_EQ(r.Nh + r.CL + r.CM + r.CH, "000");
        // With no low or middle cloud the base is set to 2500 m, class "9", as for a clear sky.
        EXPECT_EQ(f.Shown(fid::CloudHeight), "2500");
        EXPECT_EQ(r.h, "9");
        EXPECT_EQ(f.Shown(fid::G8NhCLCMCH), "8000*");
    }
}

// Each rule waits while the focus is in a field it compares, and says nothing
// about "/" or an empty field.
TEST(Clouds, CloudAmountsAndTypesMustAgree) {
    struct Row {
        const char* name;
        const char *n, *nh, *cl, *cm, *ch;  // already in the fields
        int left, next;
        const char* typed;
        int error;  // 0: accepted
    } rows[] = {
        {"no cloud types with 5 octas", "5", "", "0", "0", "", fid::CH, fid::CloudHeight, "0", 35174},
        {"no cloud types with 5 octas, focus still among the types", "5", "", "0", "0", "", fid::CH, fid::CM,
         "0", 0},
        {"CH / is not compared", "5", "", "0", "0", "", fid::CH, fid::CloudHeight, "/", 0},
        {"no cloud types with 5 octas, left from CL", "5", "", "", "0", "0", fid::CL, fid::CloudHeight, "0",
         35174},
        {"no cloud types and no cloud", "0", "", "", "0", "0", fid::CL, fid::CloudHeight, "0", 0},
        {"lowest cloud above the total", "3", "", "", "", "", fid::LowestCloud, fid::CL, "5", 35211},
        {"lowest cloud equal to the total", "3", "", "", "", "", fid::LowestCloud, fid::CL, "3", 0},
        {"lowest cloud not determined", "3", "", "", "", "", fid::LowestCloud, fid::CL, "/", 0},
        {"total below the lowest cloud", "", "5", "", "", "", fid::TotalCloud, fid::CH, "3", 35211},
        {"total below the lowest cloud, focus in Nh", "", "5", "", "", "", fid::TotalCloud, fid::LowestCloud,
         "3", 0},
        {"no lowest cloud but a low cloud type", "", "0", "", "0", "", fid::CL, fid::CH, "5", 35175},
        {"low and middle types 0 with lowest cloud", "", "3", "0", "", "", fid::CM, fid::CH, "0", 35177},
        {"CL letter", "", "", "", "", "", fid::CL, fid::CH, "a", 35167},
        {"CM letter", "", "", "", "", "", fid::CM, fid::CH, "a", 35168},
        {"CH letter", "", "", "", "", "", fid::CH, fid::CL, "a", 35169},
        {"N letter", "", "", "", "", "", fid::TotalCloud, fid::CH, "a", 35171},
        {"Nh letter", "", "", "", "", "", fid::LowestCloud, fid::CH, "a", 35170},
        {"N not entered", "", "", "", "", "", fid::TotalCloud, fid::CH, "*", 0},
        // "*" is no amount of cloud: nothing to compare with.
        {"lowest cloud beside a total not entered", "*", "", "", "", "", fid::LowestCloud, fid::CL, "3", 0},
        {"total not entered beside the lowest cloud", "", "5", "", "", "", fid::TotalCloud, fid::CH, "*", 0},
        {"no cloud types beside a total not entered", "*", "", "", "0", "0", fid::CL, fid::CloudHeight, "0",
         0},
        {"lowest cloud not entered beside low types", "", "*", "", "0", "", fid::CL, fid::CH, "5", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WaveWeatherForm f;
        // The other cloud values are put into their fields and only the field in row.left goes
        // through Leave, so the comparison has to work from what the fields hold. The column for
        // that field is empty, as its value comes from row.typed.
        for (auto [id, t] :
             {std::pair{fid::TotalCloud, row.n}, std::pair{fid::LowestCloud, row.nh},
              std::pair{fid::CL, row.cl}, std::pair{fid::CM, row.cm}, std::pair{fid::CH, row.ch}})
            f.view.Type(id, t);
        if (row.error) f.ExpectBox(row.error);
        EXPECT_EQ(f.Leave(row.left, row.typed, row.next), row.error == 0);
        // A contradiction between two fields holds the focus in the one being left, even if the
        // other was typed wrongly.
        EXPECT_EQ(f.view.focus, row.error ? row.left : row.next);
        EXPECT_EQ(f.app.errorFlag, row.error ? 1 : 0);
        const Struct_Weather& r = f.form.record;
        // A reference to the element of the field that was left; the last branch stands for CH.
        const std::string& stored = row.left == fid::TotalCloud    ? r.N
                                    : row.left == fid::LowestCloud ? r.Nh
                                    : row.left == fid::CL          ? r.CL
                                    : row.left == fid::CM          ? r.CM
                                                                   : r.CH;
        // A figure that is valid in itself is not stored either if it contradicts another field: a
        // lowest cloud of 5 beside a total of 3 leaves Nh empty. An asterisk is stored as it is.
        EXPECT_EQ(stored, row.error ? "" : row.typed);
    }
}

TEST(Clouds, ABatchDoesNotCompareTheClouds) {
    WaveWeatherForm f;
    // Except for this flag the case is the refused one from the table above: 5 octas, all three
    // types 0, left from CL for the cloud base. In a batch it is accepted without a box.
    f.form.silent = true;
    f.view.Type(fid::TotalCloud, "5");
    f.view.Type(fid::CM, "0");
    f.view.Type(fid::CH, "0");
    EXPECT_TRUE(f.Leave(fid::CL, "0", fid::CloudHeight));
    // The figure is stored as well, so a batch can leave a record with cloud elements that
    // contradict one another.
    EXPECT_EQ(f.form.record.CL, "0");
}

}  // namespace

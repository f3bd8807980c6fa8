#pragma once
// The apparent wind screen (dialog 244): the ship's heading, course made good
// and speed, and the apparent wind read on board. Each edit is checked as the
// officer leaves it and all five again at OK; the true wind they give is
// worked out afresh as the officer types, for the screen's diagram.
#include <string>

#include "core/FormulaText.h"

// The edits in the order OK checks them.
enum class ApparentEdit { Heading, Course, ShipSpeed, ApparentDirection, ApparentSpeed };
constexpr ApparentEdit kApparentEdits[] = {ApparentEdit::Heading, ApparentEdit::Course,
                                           ApparentEdit::ShipSpeed, ApparentEdit::ApparentDirection,
                                           ApparentEdit::ApparentSpeed};

// The resource id of an edit and its typing limit.
int ApparentEditId(ApparentEdit edit);
int ApparentEditLength(ApparentEdit edit);

struct ApparentCheck {
    int error = 0;     // message that sends the officer back to the edit, 0 for none
    std::string text;  // the text the edit keeps: speeds rewritten with one decimal
};

// Leaving an edit (also at OK); an empty edit passes as it is. Degrees are
// whole numbers: the heading 1 to 360 (north is 360, 35151), the course and
// the apparent direction 0 to 360 (35153, 35141). Speeds are figures with at
// most one decimal (35001 otherwise: "7.25" is refused, not cut), the ship
// 0.0 to 99.9 kt, the wind 0.0 to 999.9 kt (35002), and come back with one
// decimal ("7" becomes "7.0").
ApparentCheck CheckApparentEdit(ApparentEdit edit, const std::string& text);

// The five texts of the screen.
struct ApparentReadings {
    std::string heading, course, shipSpeed, apparentDirection, apparentSpeed;
    std::string& of(ApparentEdit edit);
    const std::string& of(ApparentEdit edit) const;
};

// The true wind the readings give, as the form will work it out after OK;
// not computed while an edit is empty or refused.
TrueWindFigures TrueWindOfScreen(const ApparentReadings& readings);

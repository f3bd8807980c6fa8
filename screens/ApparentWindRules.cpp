/*
 * Checks the five texts of the apparent wind screen and hands them on for the true wind.
 * CheckApparentEdit picks the range and message for an edit and passes the text to one of two
 * helpers, which return an error id or the text the edit should keep. TrueWindOfScreen runs the
 * same check over all five readings before it computes anything, so the diagram and the edits
 * follow one set of rules.
 */
#include "screens/ApparentWindRules.h"

#include "core/NumberText.h"
#include "resources/MessageIds.h"

namespace {

bool allDigits(const std::string& t) {
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// Figures with at most one point, neither first nor last, and then exactly
// one decimal: a reading is never made finer than the instrument shows.
bool isSpeedText(const std::string& t) {
    // "7.2" has its point at 1 and size 3, so 1 + 2 == 3 passes; "7.25" has size 4, and ".5" has
    // its point at 0, so both are refused.
    const auto point = t.find('.');
    if (point == std::string::npos) return allDigits(t);
    return point > 0 && point + 2 == t.size() && allDigits(t.substr(0, point)) &&
           allDigits(t.substr(point + 1));
}

ApparentCheck degrees(const std::string& t, int lowest, int message) {
    ApparentCheck c{0, t};
    // The size test comes before the conversions, so at most three figures are ever converted;
    // "0360" is refused for its length although its value is in range.
    if (!allDigits(t) || t.size() > 3 || numtext::LeadingInt(t) < lowest || numtext::LeadingInt(t) > 360)
        c.error = message;
    return c;
}

ApparentCheck knots(const std::string& t, double highest) {
    ApparentCheck c{0, t};
    if (!isSpeedText(t)) {
        c.error = msg::NoDigits;
        return c;
    }
    const double value = numtext::LeadingDouble(t);
    if (value < 0.0 || value > highest) {
        c.error = msg::InputError;
        return c;
    }
    // Only an accepted speed is rewritten; a refused one goes back as typed.
    c.text = numtext::FormatFixed(value, 1);
    return c;
}

}  // namespace

int ApparentEditId(ApparentEdit edit) {
    switch (edit) {
        case ApparentEdit::Heading:
            return 1767;
        case ApparentEdit::Course:
            return 1768;
        case ApparentEdit::ShipSpeed:
            return 1769;
        case ApparentEdit::ApparentDirection:
            return 1770;
        case ApparentEdit::ApparentSpeed:
            return 1771;
    }
    return 0;
}

int ApparentEditLength(ApparentEdit edit) {
    switch (edit) {
        case ApparentEdit::ShipSpeed:
            // Room for the largest speed with its point: "99.9" here, "999.9" for the wind.
            return 4;
        case ApparentEdit::ApparentSpeed:
            return 5;
        default:
            return 3;
    }
}

ApparentCheck CheckApparentEdit(ApparentEdit edit, const std::string& text) {
    // Must come before the switch, since both helpers refuse an empty text.
    if (text.empty()) return ApparentCheck{0, text};
    switch (edit) {
        case ApparentEdit::Heading:
            return degrees(text, 1, msg::HeadingOutOfRange);
        case ApparentEdit::Course:
            return degrees(text, 0, msg::ShipCourseOutOfRange);
        case ApparentEdit::ShipSpeed:
            return knots(text, 99.9);
        case ApparentEdit::ApparentDirection:
            return degrees(text, 0, msg::ApparentWindDirOutOfRange);
        case ApparentEdit::ApparentSpeed:
            return knots(text, 999.9);
    }
    return ApparentCheck{0, text};
}

std::string& ApparentReadings::of(ApparentEdit edit) {
    switch (edit) {
        case ApparentEdit::Heading:
            return heading;
        case ApparentEdit::Course:
            return course;
        case ApparentEdit::ShipSpeed:
            return shipSpeed;
        case ApparentEdit::ApparentDirection:
            return apparentDirection;
        case ApparentEdit::ApparentSpeed:
            break;
    }
    return apparentSpeed;
}

const std::string& ApparentReadings::of(ApparentEdit edit) const {
    // The cast only reuses the switch above; that overload changes nothing and the result is const
    // again.
    return const_cast<ApparentReadings*>(this)->of(edit);
}

TrueWindFigures TrueWindOfScreen(const ApparentReadings& r) {
    for (ApparentEdit edit : kApparentEdits)
        if (CheckApparentEdit(edit, r.of(edit)).error != 0) return TrueWindFigures{};
    // The texts go in as typed, not as rewritten by the check, and the course comes before the
    // heading, unlike the order of the edits. An empty edit passes the loop, so it arrives here as
    // an empty string.
    return TrueWindFromReadings(r.course, r.heading, r.shipSpeed, r.apparentDirection, r.apparentSpeed);
}

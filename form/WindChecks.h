#pragma once
// What the wind checks offer the rest of the form.

class CDeruridaDlg;

// When the ship enters the apparent wind (WindInput 1): the true wind worked
// out from the apparent wind, the heading, the course and the ship's speed of
// the record, written into the true wind fields and stored by their checks,
// which run silent. With an input missing the true wind fields are emptied.
void RecomputeTrueWind(CDeruridaDlg& form);

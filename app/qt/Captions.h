#pragma once
// Captions from the string table: a window's title from one entry, and a
// caption block (every control of a screen whose object name is its id) in
// the language in force.
class QWidget;
class CDeruridaApp;

// The window's title := entry id exactly as stored.
void SetCaptionText(QWidget* window, int id, const CDeruridaApp& app);

// For every control c in [first, last] of screen: its text := entry c when the
// language is Japanese, else entry c + englishOffset. Labels, buttons, group
// boxes and check/radio buttons take the text; the accessible name follows.
void ApplyCaptionBlock(QWidget* screen, int first, int last, int englishOffset, const CDeruridaApp& app);

#pragma once
#include <string>

// Trims blanks at both ends of text in place; true when no blank is left
// inside it (a typed value such as "12 5" is then refused by the caller).
bool TrimText(std::string& text);

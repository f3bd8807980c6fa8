#pragma once
// Text inside the program is UTF-8; the ship data files of the Windows version
// of the program hold Japanese in CP932 (the Windows variant of Shift-JIS).
// These functions convert between the two with the C library's iconv.
//
// Unconvertible text: every character that has no CP932 form (é, emoji) and
// every byte that is not part of a valid UTF-8 sequence becomes one "?"; on the
// way back every CP932 byte that does not start a valid character (a lone lead
// byte, a lead byte followed by a non-trail byte, 0x80, 0xA0, 0xFD-0xFF)
// becomes one "?" and the next byte is read afresh. "?" is a single byte in
// both encodings, so a replaced text keeps its length and reads back the same,
// and no ship data field ever holds a half character.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kUnconvertibleMark = '?';

// CP932 bytes -> UTF-8. The result is always valid UTF-8.
std::string Utf8FromCp932(std::string_view cp932);

// UTF-8 -> CP932 bytes.
std::string Cp932FromUtf8(std::string_view utf8);

// The longest leading run of whole characters of utf8 whose CP932 form takes
// at most maxCp932Bytes bytes, as UTF-8 (a prefix of utf8).
std::string Utf8PrefixFittingCp932(std::string_view utf8, std::size_t maxCp932Bytes);

// The CP932 form of that prefix: at most maxCp932Bytes bytes, never half a
// character; what a fixed-width field of the ship data files holds.
std::string Cp932Fitting(std::string_view utf8, std::size_t maxCp932Bytes);

// The characters of a UTF-8 text, each as its bytes; a byte that does not
// belong to a valid sequence counts as a character of its own.
std::vector<std::string_view> Utf8Characters(std::string_view utf8);

bool IsValidUtf8(std::string_view text);

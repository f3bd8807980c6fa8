#pragma once
// The arithmetic of a copy onto diskettes: how many disks a file needs, and
// which whole lines go on the disk in the drive. A file is spread line by
// line, so that every disk holds whole reports or whole logbook records and
// the disks laid end to end give the file back byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The room of one 1.44 MB diskette as the disk count reckons it.
inline constexpr std::uint64_t kDisketteBytes = 1440000;
// The longest line taken as one: a longer one is taken in parts of this size.
inline constexpr std::size_t kLongestLine = 1025;

// Disks for a file of sourceBytes: one per 1 440 000 bytes begun (0 for an empty file).
int DisksNeeded(std::uint64_t sourceBytes);

// The room a drive offers, in whole kilobytes as the drive reports it.
std::uint64_t UsableBytes(std::uint64_t freeBytes);

// Where the line that starts at from ends: after its "\n", or kLongestLine
// bytes on, or at the end of text, whichever comes first.
std::size_t LineEnd(std::string_view text, std::size_t from);

// Where the piece that starts at from ends when it may take roomBytes: after
// the last whole line that fits. from itself when not even one line fits.
std::size_t PieceEnd(std::string_view text, std::size_t from, std::uint64_t roomBytes);

// Whether destination lies on the diskette drive at floppyRoot: it starts
// with the drive's root exactly as written.
bool OnFloppyDrive(const std::string& destination, const std::string& floppyRoot);

// text with its first marker ("%s", "%d") replaced by value.
std::string FillIn(std::string text, std::string_view marker, const std::string& value);

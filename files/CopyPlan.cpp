/*
 * Pure calculations on sizes and text, with no file access; PieceEnd builds on LineEnd to cut a
 * file at line ends.
 */
#include "files/CopyPlan.h"

#include <algorithm>

int DisksNeeded(std::uint64_t sourceBytes) {
    return static_cast<int>(sourceBytes / kDisketteBytes + (sourceBytes % kDisketteBytes ? 1 : 0));
}

std::uint64_t UsableBytes(std::uint64_t freeBytes) {
    // Rounds down: 2047 gives 1024, and 1023 gives 0, which CopyToFloppies treats as no usable
    // disk.
    return freeBytes / 1024 * 1024;
}

std::size_t LineEnd(std::string_view text, std::size_t from) {
    if (from >= text.size()) return text.size();
    const std::size_t longest = std::min(text.size(), from + kLongestLine);
    const std::size_t newline = text.find('\n', from);
    return newline == std::string_view::npos || newline >= longest ? longest : newline + 1;
}

std::size_t PieceEnd(std::string_view text, std::size_t from, std::uint64_t roomBytes) {
    std::size_t end = from;
    while (end < text.size()) {
        const std::size_t next = LineEnd(text, end);
        // The whole piece is measured, not the line: with 40-byte lines and room for 100, it ends
        // at 80.
        if (next - from > roomBytes) break;
        end = next;
    }
    return end;
}

bool OnFloppyDrive(const std::string& destination, const std::string& floppyRoot) {
    // Without the first test an empty root would match every path.
    return !floppyRoot.empty() && destination.compare(0, floppyRoot.size(), floppyRoot) == 0;
}

std::string FillIn(std::string text, std::string_view marker, const std::string& value) {
    if (const std::size_t at = text.find(marker); at != std::string::npos)
        text.replace(at, marker.size(), value);
    return text;
}

#pragma once
// Copying one saved file (a weather report or the logbook) to another folder
// so that nothing the officer keeps can be lost on the way: the copy goes to
// a temporary file beside the target and replaces it only when complete and
// synced, it is read back and compared byte for byte, and a source is
// deleted only when it is still the very bytes the checked copy holds.
#include <cstddef>
#include <string>

// The largest file copied: some hundred years of hourly logbook records.
inline constexpr std::size_t kCopyFileLimit = std::size_t{256} * 1024 * 1024;

// Whether a and b are the same file however they are spelled (another
// spelling of the folder, "..", a symbolic link to either): the same file
// system object when both exist, else the same normalised path.
bool SameFile(const std::string& a, const std::string& b);

enum class CopyOutcome {
    Copied,            // destination holds the source byte for byte
    SourceUnreadable,  // the source exists but cannot be read (or is too large)
    WriteFailed,       // the destination could not be written; any old one is untouched
    NotVerified,       // written, but reading it back gave other bytes
};

// Copies source over destination. copied receives the bytes copied.
CopyOutcome CopyFileWhole(const std::string& source, const std::string& destination, std::string& copied);

// Deletes source when it still holds exactly copied (the bytes a checked copy
// holds); false, and the source kept, otherwise or when it cannot be removed.
bool DeleteCopiedSource(const std::string& source, const std::string& copied);

#pragma once
// The two files an observation leaves behind: the weather report (one line,
// replaced as a whole) and the marine meteorological logbook (appended to,
// never rewritten). A lost logbook line is lost climate data, so both writes
// either complete or leave the file exactly as it was. Tests replace this
// service with a fake that fails on request.
#include <cstddef>
#include <string>
#include <string_view>

enum class FileWriteStatus {
    Written,
    OpenFailed,   // the file could not be opened or created: no diskette, write-protected, folder missing
    WriteFailed,  // opened, but the bytes did not all reach the disk (disk full, diskette pulled)
};

// The largest logbook the writer reads back whole: centuries of records.
inline constexpr std::size_t kMaxLogbookBytes = 256u << 20;

class IObservationFiles {
  public:
    virtual ~IObservationFiles() = default;

    // Writes bytes as the whole content of path: into a temporary file in the
    // same folder, synced, then renamed over the old file. On any failure the
    // old file is untouched and no temporary file is left.
    virtual FileWriteStatus ReplaceWhole(const std::string& path, std::string_view bytes) = 0;

    // Appends one line (line holds its own line end) and syncs it to the disk
    // before it reports Written. A file whose last byte is not a line feed (an
    // edited file) gets a line end first, so that no two records share a line.
    // On failure the file is as it was (and not created).
    virtual FileWriteStatus AppendLine(const std::string& path, std::string_view line) = 0;

    virtual bool Exists(const std::string& path) const = 0;
    virtual bool Remove(const std::string& path) = 0;

    // The first line of the file, at most maxChars characters, with its line
    // feed when the line ends within them. False when it cannot be opened or read.
    virtual bool ReadFirstLine(const std::string& path, std::size_t maxChars, std::string& line) const = 0;

    // The whole file when it holds at most maxBytes bytes; false otherwise.
    virtual bool ReadWhole(const std::string& path, std::size_t maxBytes, std::string& bytes) const = 0;
};

// Linux: POSIX calls on the real files.
class SystemObservationFiles final : public IObservationFiles {
  public:
    FileWriteStatus ReplaceWhole(const std::string& path, std::string_view bytes) override;
    FileWriteStatus AppendLine(const std::string& path, std::string_view line) override;
    bool Exists(const std::string& path) const override;
    bool Remove(const std::string& path) override;
    bool ReadFirstLine(const std::string& path, std::size_t maxChars, std::string& line) const override;
    bool ReadWhole(const std::string& path, std::size_t maxBytes, std::string& bytes) const override;
};

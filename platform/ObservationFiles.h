#pragma once
// The two files an observation leaves behind: the weather report (one line,
// replaced as a whole) and the marine meteorological logbook (appended to,
// never rewritten). A lost logbook line is lost climate data, so both writes
// either complete or leave the file exactly as it was. Tests replace this
// service with a fake that fails on request.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class FileWriteStatus {
    Written,
    OpenFailed,   // the file could not be opened or created: no diskette, write-protected, folder missing
    WriteFailed,  // opened, but the bytes did not all reach the disk (disk full, diskette pulled)
};

class IObservationFiles {
  public:
    virtual ~IObservationFiles() = default;

    // Writes bytes as the whole content of path: into a temporary file in the
    // same folder, synced, then renamed over the old file. On any failure the
    // old file is untouched and no temporary file is left. syncFolder false
    // leaves the rename to reach the disk in its own time: for a write whose
    // save note lets the next start redo it.
    virtual FileWriteStatus ReplaceWhole(const std::string& path, std::string_view bytes,
                                         bool syncFolder) = 0;
    FileWriteStatus ReplaceWhole(const std::string& path, std::string_view bytes) {
        return ReplaceWhole(path, bytes, true);
    }

    // The save note: bytes become the whole content of a small file that
    // stays in place from save to save, written over and synced (one sync:
    // no temporary file, no folder to sync after the first time). A note cut
    // short by a power cut does not read as a note.
    virtual FileWriteStatus WriteNote(const std::string& path, std::string_view bytes) = 0;
    // Empties the note: nothing pending. Not synced: a note that comes back
    // after a power cut describes a save already complete, which the next
    // start finds so.
    virtual void ClearNote(const std::string& path) = 0;

    // Appends one line (line holds its own line end) and syncs it to the disk
    // before it reports Written. A file whose last byte is not a line feed (an
    // edited file) gets a line end first, so that no two records share a line.
    // On failure the file is as it was (and not created). A write-protected
    // file is not written (OpenFailed); a symbolic link is written through.
    virtual FileWriteStatus AppendLine(const std::string& path, std::string_view line) = 0;

    // Completes an append that a killed or cut-off program may have left
    // undone, for a file that held sizeBefore bytes before it: when line lies
    // past sizeBefore it is there and nothing is written; when the file ends
    // in the first part of line (torn by a power cut), that part is moved to
    // path + ".torn" and line is appended whole; otherwise line is appended.
    virtual FileWriteStatus CompleteAppend(const std::string& path, std::string_view line,
                                           std::uint64_t sizeBefore) = 0;

    // The size of the file, 0 when there is none.
    virtual std::uint64_t SizeOf(const std::string& path) const = 0;

    // The reason of the last write that failed: an errno value (ENOSPC,
    // EACCES, ENOENT, ...), 0 when none is known.
    virtual int LastError() const = 0;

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
    using IObservationFiles::ReplaceWhole;
    FileWriteStatus ReplaceWhole(const std::string& path, std::string_view bytes, bool syncFolder) override;
    FileWriteStatus WriteNote(const std::string& path, std::string_view bytes) override;
    void ClearNote(const std::string& path) override;
    FileWriteStatus AppendLine(const std::string& path, std::string_view line) override;
    FileWriteStatus CompleteAppend(const std::string& path, std::string_view line,
                                   std::uint64_t sizeBefore) override;
    std::uint64_t SizeOf(const std::string& path) const override;
    int LastError() const override { return m_lastError; }
    bool Exists(const std::string& path) const override;
    bool Remove(const std::string& path) override;
    bool ReadFirstLine(const std::string& path, std::size_t maxChars, std::string& line) const override;
    bool ReadWhole(const std::string& path, std::size_t maxBytes, std::string& bytes) const override;

  private:
    FileWriteStatus appendLocked(const std::string& path, std::string_view line);
    FileWriteStatus fail(FileWriteStatus status, int error);

    int m_lastError = 0;
};

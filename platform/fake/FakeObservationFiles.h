#pragma once
// The report and logbook files in memory, with failures on request: a
// diskette that cannot be opened, a disk that fills up part way through a
// write, a sync that fails after every byte was written. Each failure is used
// up by the call that meets it, so a retry after the officer's OK succeeds.
#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "platform/ObservationFiles.h"

class FakeObservationFiles final : public IObservationFiles {
  public:
    std::map<std::string, std::string> files;  // path -> bytes

    int failOpens = 0;   // the next n writes cannot open their file
    int failWrites = 0;  // the next n writes stop after failAfterBytes bytes
    std::size_t failAfterBytes = 0;
    int failFlushes = 0;  // the next n writes are complete but their sync fails
    // A failed append cannot be cut back: its bytes stay at the end of the
    // logbook, as after a power cut in the middle of the record.
    bool undoFails = false;

    int writeAttempts = 0;  // ReplaceWhole and AppendLine calls
    // What a failed write gives as its reason (an errno value).
    int failError = 0;
    // Files the officer has write-protected: an append cannot open them.
    std::set<std::string> writeProtected;

    using IObservationFiles::ReplaceWhole;
    FileWriteStatus ReplaceWhole(const std::string& path, std::string_view bytes, bool syncFolder) override;
    FileWriteStatus WriteNote(const std::string& path, std::string_view bytes) override;
    void ClearNote(const std::string& path) override { files[path].clear(); }
    FileWriteStatus AppendLine(const std::string& path, std::string_view line) override;
    FileWriteStatus CompleteAppend(const std::string& path, std::string_view line,
                                   std::uint64_t sizeBefore) override;
    std::uint64_t SizeOf(const std::string& path) const override;
    int LastError() const override { return failError; }
    bool Exists(const std::string& path) const override { return files.count(path) != 0; }
    bool Remove(const std::string& path) override { return files.erase(path) != 0; }
    bool ReadFirstLine(const std::string& path, std::size_t maxChars, std::string& line) const override;
    bool ReadWhole(const std::string& path, std::size_t maxBytes, std::string& bytes) const override;

  private:
    // What reaches the file of a write of bytes, and whether it all did.
    bool write(std::string_view bytes, std::string& reached);
};

#include "platform/fake/FakeObservationFiles.h"

bool FakeObservationFiles::write(std::string_view bytes, std::string& reached) {
    if (failWrites > 0) {
        --failWrites;
        reached = bytes.substr(0, failAfterBytes);
        return false;
    }
    reached = bytes;
    if (failFlushes > 0) {
        --failFlushes;
        return false;
    }
    return true;
}

FileWriteStatus FakeObservationFiles::WriteNote(const std::string& path, std::string_view bytes) {
    files[path] = std::string(bytes);
    return FileWriteStatus::Written;
}

FileWriteStatus FakeObservationFiles::ReplaceWhole(const std::string& path, std::string_view bytes, bool) {
    ++writeAttempts;
    if (failOpens > 0) {
        --failOpens;
        return FileWriteStatus::OpenFailed;
    }
    std::string temporary;
    if (!write(bytes, temporary)) return FileWriteStatus::WriteFailed;  // the temporary file is dropped
    files[path] = std::move(temporary);
    return FileWriteStatus::Written;
}

FileWriteStatus FakeObservationFiles::AppendLine(const std::string& path, std::string_view line) {
    ++writeAttempts;
    if (writeProtected.count(path)) return FileWriteStatus::OpenFailed;
    if (failOpens > 0) {
        --failOpens;
        return FileWriteStatus::OpenFailed;
    }
    const bool existed = files.count(path) != 0;
    std::string& file = files[path];
    std::string bytes;
    if (!file.empty() && file.back() != '\n') bytes = file.back() == '\r' ? "\n" : "\r\n";
    bytes += line;
    std::string reached;
    const bool complete = write(bytes, reached);
    if (complete || undoFails) file += reached;
    if (complete) return FileWriteStatus::Written;
    if (!existed && !undoFails) files.erase(path);
    return FileWriteStatus::WriteFailed;
}

bool FakeObservationFiles::ReadFirstLine(const std::string& path, std::size_t maxChars,
                                         std::string& line) const {
    line.clear();
    auto it = files.find(path);
    if (it == files.end()) return false;
    line = it->second.substr(0, maxChars);
    const std::size_t feed = line.find('\n');
    if (feed != std::string::npos) line.resize(feed + 1);
    return true;
}

bool FakeObservationFiles::ReadWhole(const std::string& path, std::size_t maxBytes,
                                     std::string& bytes) const {
    bytes.clear();
    auto it = files.find(path);
    if (it == files.end() || it->second.size() > maxBytes) return false;
    bytes = it->second;
    return true;
}

FileWriteStatus FakeObservationFiles::CompleteAppend(const std::string& path, std::string_view line,
                                                     std::uint64_t sizeBefore) {
    auto it = files.find(path);
    if (it != files.end() && it->second.size() > sizeBefore &&
        it->second.find(line, static_cast<std::size_t>(sizeBefore)) != std::string::npos)
        return FileWriteStatus::Written;
    return AppendLine(path, line);
}

std::uint64_t FakeObservationFiles::SizeOf(const std::string& path) const {
    auto it = files.find(path);
    return it == files.end() ? 0 : it->second.size();
}

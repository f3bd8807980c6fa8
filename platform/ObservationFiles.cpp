#include "platform/ObservationFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/AtomicFile.h"
#include "platform/UniqueFd.h"

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// Makes a new or renamed name in the folder durable. Some file systems cannot
// sync a folder; the file itself is in place either way.
void syncFolder(const std::string& folder) {
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

FileWriteStatus SystemObservationFiles::ReplaceWhole(const std::string& path, std::string_view bytes) {
    // The old report stays until the new one is complete on the disk: a full
    // diskette or a Cancel at a prompt must not cost the report already saved.
    // The temporary file's name starts with "." and does not end in ".tlx", so
    // no listing of reports offers it.
    switch (ReplaceFileAtomically(path, bytes)) {
        case AtomicWriteResult::Written:
            return FileWriteStatus::Written;
        case AtomicWriteResult::OpenFailed:
            return FileWriteStatus::OpenFailed;
        case AtomicWriteResult::WriteFailed:
            break;
    }
    return FileWriteStatus::WriteFailed;
}

FileWriteStatus SystemObservationFiles::AppendLine(const std::string& path, std::string_view line) {
    // An append in place can be cut short: Linux may stop a write at a page
    // boundary when the program is killed, and a power cut may keep part of
    // it. So the logbook is written anew with the record added and renamed
    // over the old one: at every moment the file on the disk is either the old
    // logbook or the new one, never half a record. (A logbook grows by about
    // 250 KB a year; writing it whole at each save costs nothing noticeable.)
    std::string bytes;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return FileWriteStatus::OpenFailed;
        // Nothing is written unless the whole old logbook was read: a short
        // read must never become a shorter logbook.
        if (ReadSmallFile(path, kMaxLogbookBytes, bytes) != FileReadStatus::Read)
            return FileWriteStatus::OpenFailed;
        // A logbook edited ashore without a final line end, or cut between CR
        // and LF, is kept as it is: the new record starts on a line of its own.
        if (!bytes.empty() && bytes.back() == '\r')
            bytes += '\n';
        else if (!bytes.empty() && bytes.back() != '\n')
            bytes += "\r\n";
    } else if (errno != ENOENT) {
        return FileWriteStatus::OpenFailed;
    }
    bytes += line;
    return ReplaceWhole(path, bytes);
}

bool SystemObservationFiles::Exists(const std::string& path) const {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool SystemObservationFiles::Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return false;
    syncFolder(folderOf(path));
    return true;
}

bool SystemObservationFiles::ReadFirstLine(const std::string& path, std::size_t maxChars,
                                           std::string& line) const {
    line.clear();
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::string buffer(maxChars, '\0');
    std::size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t n = ::read(fd.get(), buffer.data() + got, buffer.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        const std::size_t start = got;
        got += static_cast<std::size_t>(n);
        const std::size_t feed = buffer.find('\n', start);
        if (feed < got) {
            got = feed + 1;
            break;
        }
    }
    buffer.resize(got);
    line = std::move(buffer);
    return true;
}

bool SystemObservationFiles::ReadWhole(const std::string& path, std::size_t maxBytes,
                                       std::string& bytes) const {
    return ReadSmallFile(path, maxBytes, bytes) == FileReadStatus::Read;
}

#include "platform/ObservationFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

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

// The file a logbook path stands for: a symbolic link is followed to its
// target, so that the lock and the records are where the link points.
std::string targetOf(const std::string& path) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved)) return resolved;
    return path;
}

// An exclusive lock on the logbook's folder for the time of one append. Two
// programs (on two data roots) may keep their logbook in one folder; without
// the lock both could take the same end of the file. The lock is the
// folder's, not the logbook's, so that it holds also while the logbook is
// being created. It dies with the process.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder)
        : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (m_fd.get() < 0) return;
        while (::flock(m_fd.get(), LOCK_EX) != 0) {
            if (errno != EINTR) break;
        }
    }

  private:
    UniqueFd m_fd;
};

bool readAt(int fd, std::uint64_t offset, std::size_t count, std::string& bytes) {
    bytes.assign(count, '\0');
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

// The part of a logbook past sizeBefore that a completion looks at: a few
// records at most, as only a killed save can have left anything there.
constexpr std::size_t kTailLimit = 64 * 1024;

}  // namespace

FileWriteStatus SystemObservationFiles::fail(FileWriteStatus status, int error) {
    m_lastError = error;
    return status;
}

FileWriteStatus SystemObservationFiles::ReplaceWhole(const std::string& path, std::string_view bytes,
                                                     bool syncFolder) {
    // The old report stays until the new one is complete on the disk: a full
    // diskette or a Cancel at a prompt must not cost the report already saved.
    // The temporary file's name starts with "." and does not end in ".tlx", so
    // no listing of reports offers it.
    switch (ReplaceFileAtomically(path, bytes, syncFolder)) {
        case AtomicWriteResult::Written:
            return FileWriteStatus::Written;
        case AtomicWriteResult::OpenFailed:
            return fail(FileWriteStatus::OpenFailed, errno);
        case AtomicWriteResult::WriteFailed:
            break;
    }
    return fail(FileWriteStatus::WriteFailed, errno);
}

FileWriteStatus SystemObservationFiles::WriteNote(const std::string& path, std::string_view bytes) {
    struct stat st {};
    const bool existed = ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (fd.get() < 0) return fail(FileWriteStatus::OpenFailed, errno);
    // Written from its start and then cut to length, so that a note never
    // ends in the rest of a longer one.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd.get(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(FileWriteStatus::WriteFailed, errno);
        done += static_cast<std::size_t>(n);
    }
    if (::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0 || ::fdatasync(fd.get()) != 0 ||
        !fd.close())
        return fail(FileWriteStatus::WriteFailed, errno);
    if (!existed) syncFolder(folderOf(path));
    return FileWriteStatus::Written;
}

void SystemObservationFiles::ClearNote(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() >= 0 && ::ftruncate(fd.get(), 0) != 0) return;
}

FileWriteStatus SystemObservationFiles::AppendLine(const std::string& path, std::string_view line) {
    const std::string target = targetOf(path);
    FolderLock lock(folderOf(target));
    return appendLocked(target, line);
}

FileWriteStatus SystemObservationFiles::appendLocked(const std::string& path, std::string_view line) {
    // The record goes on at the end of the logbook in place: the room it needs
    // is the record's, and the time does not grow with the logbook. A write
    // that does not complete is cut back to the old end, so a failure leaves
    // the logbook byte for byte as it was. A kill in the middle of the write
    // (or a power cut) can leave part of a record at the end: the save's
    // pending-save note lets the next start complete it (CompleteAppend).
    struct stat st {};
    const bool existed = ::stat(path.c_str(), &st) == 0;
    if (existed) {
        if (!S_ISREG(st.st_mode)) return fail(FileWriteStatus::OpenFailed, EISDIR);
        // The officer's write protection is honoured even where the program
        // runs with the rights to ignore it.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return fail(FileWriteStatus::OpenFailed, EACCES);
    } else if (errno != ENOENT) {
        return fail(FileWriteStatus::OpenFailed, errno);
    }
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (fd.get() < 0) return fail(FileWriteStatus::OpenFailed, errno);
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return fail(FileWriteStatus::OpenFailed, EISDIR);
    const bool created = !existed;
    const off_t oldSize = st.st_size;

    // A logbook edited ashore without a final line end, or cut between CR
    // and LF, is kept as it is: the new record starts on a line of its own.
    std::string bytes;
    if (oldSize > 0) {
        std::string last;
        if (!readAt(fd.get(), static_cast<std::uint64_t>(oldSize - 1), 1, last))
            return fail(FileWriteStatus::OpenFailed, errno);
        if (last == "\r")
            bytes = "\n";
        else if (last != "\n")
            bytes = "\r\n";
    }
    bytes += line;

    if (WriteAll(fd.get(), bytes) && ::fdatasync(fd.get()) == 0) {
        if (!fd.close()) {
            // A delayed write error: the record may not be on the disk.
            const int error = errno;
            UniqueFd again(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
            if (again.get() >= 0 && ::ftruncate(again.get(), oldSize) == 0) ::fsync(again.get());
            return fail(FileWriteStatus::WriteFailed, error);
        }
        if (created) syncFolder(folderOf(path));
        return FileWriteStatus::Written;
    }
    const int error = errno;
    if (created) {
        fd.close();
        ::unlink(path.c_str());
    } else if (::ftruncate(fd.get(), oldSize) == 0) {
        ::fsync(fd.get());
    }
    return fail(FileWriteStatus::WriteFailed, error);
}

FileWriteStatus SystemObservationFiles::CompleteAppend(const std::string& path, std::string_view line,
                                                       std::uint64_t sizeBefore) {
    const std::string target = targetOf(path);
    FolderLock lock(folderOf(target));
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) {
        if (errno != ENOENT) return fail(FileWriteStatus::OpenFailed, errno);
        return appendLocked(target, line);
    }
    if (!S_ISREG(st.st_mode)) return fail(FileWriteStatus::OpenFailed, EISDIR);
    const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
    if (size > sizeBefore) {
        UniqueFd fd(::open(target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0) return fail(FileWriteStatus::OpenFailed, errno);
        const std::uint64_t from = size - sizeBefore > kTailLimit ? size - kTailLimit : sizeBefore;
        std::string tail;
        if (!readAt(fd.get(), from, static_cast<std::size_t>(size - from), tail))
            return fail(FileWriteStatus::OpenFailed, errno);
        // The record reached the logbook before the program stopped.
        if (tail.find(line) != std::string::npos) return FileWriteStatus::Written;
        // A record torn by a power cut: its first part ends the logbook. The
        // part is kept in a file of its own, never thrown away, and the
        // logbook goes back to its last whole line before the record is
        // written whole.
        const std::size_t feed = tail.rfind('\n');
        const std::string torn = feed == std::string::npos ? tail : tail.substr(feed + 1);
        if (!torn.empty() && torn.size() < line.size() && line.substr(0, torn.size()) == torn) {
            if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
                return fail(FileWriteStatus::OpenFailed, EACCES);
            UniqueFd aside(::open((target + ".torn").c_str(),
                                  O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
            if (aside.get() < 0) return fail(FileWriteStatus::OpenFailed, errno);
            if (!WriteAll(aside.get(), torn + "\r\n") || ::fsync(aside.get()) != 0 || !aside.close())
                return fail(FileWriteStatus::WriteFailed, errno);
            syncFolder(folderOf(target));
            if (::ftruncate(fd.get(), static_cast<off_t>(size - torn.size())) != 0 || ::fsync(fd.get()) != 0)
                return fail(FileWriteStatus::WriteFailed, errno);
        }
    }
    return appendLocked(target, line);
}

std::uint64_t SystemObservationFiles::SizeOf(const std::string& path) const {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return static_cast<std::uint64_t>(st.st_size);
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
    // A FIFO or a device in the place of a report is not a report: it is not
    // opened, or the form would hang waiting for a writer.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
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

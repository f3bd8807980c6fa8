#include "platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/UniqueFd.h"

namespace {

std::atomic<unsigned> tempCounter{0};

}  // namespace

AtomicWriteResult ReplaceFileAtomically(const std::string& path, std::string_view bytes, bool syncFolder) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) return AtomicWriteResult::OpenFailed;

    // The temporary file must be in the same folder: rename() replaces a file
    // in one step only within one file system. The name starts with "." so that
    // a folder listing ashore does not offer it as a report.
    std::string tempPath;
    UniqueFd fd;
    for (int attempt = 0; attempt < 100 && fd.get() < 0; ++attempt) {
        tempPath = (slash == std::string::npos ? std::string() : folder) + "." + name + ".tmp" +
                   std::to_string(::getpid()) + "-" + std::to_string(tempCounter.fetch_add(1));
        // O_EXCL: never write into a file someone else has just created.
        fd.reset(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.get() < 0 && errno != EEXIST) return AtomicWriteResult::OpenFailed;
    }
    if (fd.get() < 0) return AtomicWriteResult::OpenFailed;

    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd.get(), old.st_mode & 07777);

    const bool written = WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    if (!fd.close() || !written || ::rename(tempPath.c_str(), path.c_str()) != 0) {
        // The caller tells the officer why (no room, no permission): keep errno.
        const int error = errno;
        ::unlink(tempPath.c_str());
        errno = error;
        return AtomicWriteResult::WriteFailed;
    }

    // Make the rename itself durable. Some file systems cannot sync a folder;
    // the new file is in place either way, so this is not a failure.
    if (!syncFolder) return AtomicWriteResult::Written;
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return AtomicWriteResult::Written;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    return ReplaceFileAtomically(path, bytes) == AtomicWriteResult::Written;
}

FileReadStatus ReadSmallFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
    bytes.clear();
    // Only a regular file is read. A FIFO would block open() until a writer
    // came, and a device (a settings file linked to /dev/zero) never ends:
    // both are unreadable files. O_NONBLOCK closes the gap between the stat
    // and the open should the file be swapped for a FIFO in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileReadStatus::Absent : FileReadStatus::Unreadable;
    if (!S_ISREG(st.st_mode)) return FileReadStatus::Unreadable;
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return FileReadStatus::TooLarge;
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return FileReadStatus::Unreadable;

    // The buffer is the size the file has, not the size it may have: a small
    // file costs a small buffer. One byte more tells a file that grew past the
    // limit since the stat.
    std::string buffer(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), maxBytes) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == buffer.size()) {
            if (buffer.size() > maxBytes) break;
            buffer.resize(std::min(maxBytes + 1, buffer.size() * 2));
        }
        const ssize_t n = ::read(fd.get(), buffer.data() + got, buffer.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return FileReadStatus::Unreadable;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) return FileReadStatus::TooLarge;
    buffer.resize(got);
    bytes = std::move(buffer);
    return FileReadStatus::Read;
}

bool IsTemporaryFileName(const std::string& name, long* pid) {
    // ".<name>.tmp<pid>-<count>", as ReplaceFileAtomically makes them.
    if (name.size() < 8 || name[0] != '.') return false;
    const std::size_t tmp = name.rfind(".tmp");
    if (tmp == std::string::npos || tmp < 2) return false;
    const std::size_t dash = name.find('-', tmp + 4);
    if (dash == std::string::npos || dash == tmp + 4 || dash + 1 == name.size()) return false;
    for (std::size_t i = tmp + 4; i < name.size(); ++i)
        if (i != dash && (name[i] < '0' || name[i] > '9')) return false;
    if (pid) *pid = std::strtol(name.c_str() + tmp + 4, nullptr, 10);
    return true;
}

int RemoveStaleTemporaryFiles(const std::string& folder) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return 0;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        long pid = 0;
        if (!IsTemporaryFileName(name, &pid)) continue;
        // A temporary file of a program that is still running (this one, or
        // another on a second data root sharing the folder) may be about to
        // be renamed into place: only a dead writer's file is stale.
        if (pid == ::getpid() || (pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)))
            continue;
        struct stat st {};
        const std::string path = prefix + name;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

#include "platform/UniqueFd.h"

namespace {

std::atomic<unsigned> tempCounter{0};

}  // namespace

AtomicWriteResult ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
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
        ::unlink(tempPath.c_str());
        return AtomicWriteResult::WriteFailed;
    }

    // Make the rename itself durable. Some file systems cannot sync a folder;
    // the new file is in place either way, so this is not a failure.
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return AtomicWriteResult::Written;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    return ReplaceFileAtomically(path, bytes) == AtomicWriteResult::Written;
}

FileReadStatus ReadSmallFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
    bytes.clear();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileReadStatus::Absent : FileReadStatus::Unreadable;
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return FileReadStatus::Unreadable;

    // Read one byte past the limit: the size reported by stat may be stale.
    std::string buffer(maxBytes + 1, '\0');
    std::size_t got = 0;
    while (got < buffer.size()) {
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

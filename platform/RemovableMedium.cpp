/*
 * Answers room on the medium from the mounted drives and passes file work to the shared
 * atomic-write and small-file helpers.
 */
#include "platform/RemovableMedium.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

}  // namespace

std::uint64_t SystemRemovableMedium::FreeBytes(const std::string& root) const {
    // Roots are compared as text, so "/media/fd" must become "/media/fd/" to match; an empty root
    // stays empty and yields 0.
    const std::string mountPoint = withSlash(root);
    if (mountPoint.empty()) return 0;
    for (const Drive& d : m_drives.drives()) {
        if (d.root != mountPoint) continue;
        return m_drives.freeBytes(d.root).value_or(0);
    }
    return 0;
}

bool SystemRemovableMedium::Exists(const std::string& path) const {
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling symbolic link counts as existing.
    return fs::exists(fs::symlink_status(path, ec));
}

AtomicWriteResult SystemRemovableMedium::Write(const std::string& path, std::string_view bytes) {
    const std::size_t slash = path.rfind('/');
    // A bare name or a file directly under "/" has no folder to make.
    if (slash != std::string::npos && slash > 0) {
        std::error_code ec;
        // The error is dropped here; the status returned to the caller comes from the write below.
        fs::create_directories(path.substr(0, slash), ec);
    }
    return ReplaceFileAtomically(path, bytes);
}

FileReadStatus SystemRemovableMedium::Read(const std::string& path, std::size_t maxBytes,
                                           std::string& bytes) const {
    return ReadSmallFile(path, maxBytes, bytes);
}

void SystemRemovableMedium::RemoveStaleTemporaryFiles(const std::string& folder) {
    ::RemoveStaleTemporaryFiles(folder);
}

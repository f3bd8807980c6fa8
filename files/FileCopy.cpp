#include "files/FileCopy.h"

#include <filesystem>

#include "platform/AtomicFile.h"

namespace fs = std::filesystem;

bool SameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return a == b;
    std::error_code ec;
    const bool same = fs::equivalent(fs::path(a), fs::path(b), ec);
    if (!ec) return same;
    const fs::path na = fs::weakly_canonical(fs::absolute(a, ec), ec);
    const fs::path nb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return na.lexically_normal() == nb.lexically_normal();
}

CopyOutcome CopyFileWhole(const std::string& source, const std::string& destination, std::string& copied) {
    copied.clear();
    if (ReadSmallFile(source, kCopyFileLimit, copied) != FileReadStatus::Read)
        return CopyOutcome::SourceUnreadable;
    const std::size_t slash = destination.rfind('/');
    // A copy killed before its rename left its temporary file; it would take room on a stick.
    if (slash != std::string::npos) RemoveStaleTemporaryFiles(destination.substr(0, slash + 1));
    if (ReplaceFileAtomically(destination, copied) != AtomicWriteResult::Written)
        return CopyOutcome::WriteFailed;
    std::string back;
    if (ReadSmallFile(destination, kCopyFileLimit, back) != FileReadStatus::Read || back != copied)
        return CopyOutcome::NotVerified;
    return CopyOutcome::Copied;
}

bool DeleteCopiedSource(const std::string& source, const std::string& copied) {
    std::string now;
    if (ReadSmallFile(source, kCopyFileLimit, now) != FileReadStatus::Read || now != copied) return false;
    std::error_code ec;
    return fs::remove(source, ec) && !ec;
}

/*
 * Models the inserted disk as a map of files with a capacity; operations go through disk(), so an
 * empty drive is handled in each. Room is computed from the stored bytes on demand, so there is no
 * running total to keep in step.
 */
#include "platform/fake/FakeRemovableMedium.h"

std::uint64_t FakeDisk::used() const {
    std::uint64_t total = 0;
    for (const auto& [path, bytes] : files) total += bytes.size();
    return total;
}

std::uint64_t FakeRemovableMedium::FreeBytes(const std::string&) const {
    const FakeDisk* d = disk();
    // The comparison comes first because the subtraction is unsigned: capacity 100 with 120 used
    // would wrap to a huge number instead of 0.
    return d && d->capacity > d->used() ? d->capacity - d->used() : 0;
}

bool FakeRemovableMedium::Exists(const std::string& path) const {
    const FakeDisk* d = disk();
    return d && d->files.count(path);
}

// An old file at the path still takes its room: with capacity 100 and 60 used by it, a 50-byte
// replacement fails.
AtomicWriteResult FakeRemovableMedium::Write(const std::string& path, std::string_view bytes) {
    ++writes;
    FakeDisk* d = disk();
    if (!d || d->writeProtected) return AtomicWriteResult::OpenFailed;
    // The new file is written beside the old one before it replaces it.
    if (bytes.size() > FreeBytes(path)) return AtomicWriteResult::WriteFailed;
    std::string stored(bytes);
    // An empty write has no byte to change and leaves the request standing for the next one.
    if (corruptNextWrite && !stored.empty()) {
        stored.back() = static_cast<char>(stored.back() ^ 0x20);
        corruptNextWrite = false;
    }
    d->files[path] = std::move(stored);
    return AtomicWriteResult::Written;
}

FileReadStatus FakeRemovableMedium::Read(const std::string& path, std::size_t maxBytes,
                                         std::string& bytes) const {
    bytes.clear();
    const FakeDisk* d = disk();
    if (!d) return FileReadStatus::Unreadable;
    auto it = d->files.find(path);
    if (it == d->files.end()) return FileReadStatus::Absent;
    if (it->second.size() > maxBytes) return FileReadStatus::TooLarge;
    bytes = it->second;
    return FileReadStatus::Read;
}

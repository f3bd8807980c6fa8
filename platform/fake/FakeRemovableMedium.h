#pragma once
// Diskettes for tests: the disks the officer has at hand, one of them in the
// drive (or none), each with its capacity and its files. The test exchanges
// the disks when it answers a prompt, as the officer would.
#include <map>
#include <string>
#include <vector>

#include "platform/RemovableMedium.h"

struct FakeDisk {
    std::uint64_t capacity = 1457664;          // a formatted 1.44 MB diskette
    std::map<std::string, std::string> files;  // by full path
    bool writeProtected = false;
    std::uint64_t used() const;
};

class FakeRemovableMedium final : public IRemovableMedium {
  public:
    std::vector<FakeDisk> disks;
    int inserted = -1;  // index into disks of the disk in the drive, -1 for none
    int writes = 0;     // writes attempted
    // The next write stores the bytes with its last byte changed, as a disk
    // with a bad sector would, and still reports success.
    bool corruptNextWrite = false;

    // Puts the next disk of the pile in the drive; none when the pile is done.
    void InsertNext() { inserted = inserted + 1 < static_cast<int>(disks.size()) ? inserted + 1 : -1; }
    FakeDisk* disk() { return inserted >= 0 ? &disks[static_cast<std::size_t>(inserted)] : nullptr; }
    const FakeDisk* disk() const {
        return inserted >= 0 ? &disks[static_cast<std::size_t>(inserted)] : nullptr;
    }

    std::uint64_t FreeBytes(const std::string& root) const override;
    bool Exists(const std::string& path) const override;
    AtomicWriteResult Write(const std::string& path, std::string_view bytes) override;
    FileReadStatus Read(const std::string& path, std::size_t maxBytes, std::string& bytes) const override;
    void RemoveStaleTemporaryFiles(const std::string&) override {}
};

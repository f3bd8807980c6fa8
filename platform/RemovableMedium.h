#pragma once
// The medium in the diskette drive, as the copy onto diskettes sees it: how
// much room the disk now in the drive has, and whole files written to it and
// read back. The officer exchanges the disks; the program only asks again.
// On these machines a USB stick mounted where the settings file's FD names
// stands in for the diskette.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/AtomicFile.h"
#include "platform/Drives.h"

class IRemovableMedium {
  public:
    virtual ~IRemovableMedium() = default;
    // Free bytes on the medium mounted at root; 0 when no medium is in the
    // drive (nothing mounted there) or the query fails.
    virtual std::uint64_t FreeBytes(const std::string& root) const = 0;
    virtual bool Exists(const std::string& path) const = 0;
    // Replaces the file at path with bytes as a whole: a temporary file beside
    // it, synced, then renamed. A missing folder on the medium is made first,
    // so that every disk of a set takes its piece in the same folder.
    virtual AtomicWriteResult Write(const std::string& path, std::string_view bytes) = 0;
    // The file at path as it lies on the medium, for the check after a write.
    virtual FileReadStatus Read(const std::string& path, std::size_t maxBytes, std::string& bytes) const = 0;
    // Removes from folder the temporary files of a copy that was killed
    // before its rename, so they do not take the room of the next piece.
    virtual void RemoveStaleTemporaryFiles(const std::string& folder) = 0;
};

// The mounted file systems of the machine: a medium is in the drive when a
// file system is mounted exactly at root (a stick that is not mounted leaves
// only its empty mount folder, which belongs to another file system).
class SystemRemovableMedium final : public IRemovableMedium {
  public:
    explicit SystemRemovableMedium(const IDrives& drives) : m_drives(drives) {}
    std::uint64_t FreeBytes(const std::string& root) const override;
    bool Exists(const std::string& path) const override;
    AtomicWriteResult Write(const std::string& path, std::string_view bytes) override;
    FileReadStatus Read(const std::string& path, std::size_t maxBytes, std::string& bytes) const override;
    void RemoveStaleTemporaryFiles(const std::string& folder) override;

  private:
    const IDrives& m_drives;
};

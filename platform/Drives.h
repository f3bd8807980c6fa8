#pragma once
// The "drives" of the officer's machine: the mounted file systems, root first,
// then the others in mount order, without the kernel's pseudo file systems.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class DriveKind { Fixed, Removable, CdRom, Network, Ram };

struct Drive {
    std::string root;    // mount point, ending in "/"
    std::string device;  // e.g. "/dev/sdb1"; empty for file systems without a device
    std::string fsType;  // e.g. "vfat"
    DriveKind kind = DriveKind::Fixed;
    bool floppy = false;  // a removable drive whose media is a diskette
    bool operator==(const Drive&) const = default;
};

class IDrives {
  public:
    virtual ~IDrives() = default;
    virtual std::vector<Drive> drives() const = 0;
    // Free bytes on the file system mounted at root; nullopt when the query fails.
    virtual std::optional<std::uint64_t> freeBytes(const std::string& root) const = 0;
};

// The drive whose mount point holds path (the longest matching mount point).
std::optional<Drive> DriveOfPath(const IDrives& drives, const std::string& path);

// Linux: /proc/self/mountinfo, /sys/class/block for removable media and size.
class SystemDrives final : public IDrives {
  public:
    std::vector<Drive> drives() const override;
    std::optional<std::uint64_t> freeBytes(const std::string& root) const override;
};

// Parsing of mountinfo, apart from the files it reads, for tests. sysRoot is
// the folder that stands for "/sys" (tests give a fixture tree).
std::vector<Drive> ParseMountInfo(const std::string& mountinfo, const std::string& sysRoot);

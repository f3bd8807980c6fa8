#include "platform/Drives.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

// File systems that hold no officer's files: the kernel's views of itself.
const std::set<std::string> kPseudo = {
    "proc",     "sysfs",      "cgroup",     "cgroup2",         "devpts",     "mqueue",
    "debugfs",  "tracefs",    "securityfs", "pstore",          "bpf",        "configfs",
    "fusectl",  "hugetlbfs",  "autofs",     "binfmt_misc",     "devtmpfs",   "nsfs",
    "efivarfs", "rpc_pipefs", "selinuxfs",  "fuse.gvfsd-fuse", "fuse.portal"};
const std::set<std::string> kNetwork = {"nfs",   "nfs4", "cifs", "smb3",  "smbfs", "fuse.sshfs",
                                        "sshfs", "9p",   "afs",  "ncpfs", "davfs", "fuse.davfs2"};

// mountinfo escapes blank, tab, newline and backslash as \ooo.
std::string unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size() &&
            std::all_of(s.begin() + i + 1, s.begin() + i + 4, [](char c) { return c >= '0' && c <= '7'; })) {
            out.push_back(static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0')));
            i += 3;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

std::string readFirstLine(const fs::path& p) {
    std::ifstream in(p);
    std::string line;
    std::getline(in, line);
    return line;
}

// The block device that carries a partition ("sdb" for "sdb1"), as /sys sees it.
fs::path blockDeviceDir(const std::string& sysRoot, const std::string& name) {
    fs::path dev = fs::path(sysRoot) / "class/block" / name;
    std::error_code ec;
    if (fs::exists(dev / "partition", ec)) {
        fs::path real = fs::canonical(dev, ec);
        if (!ec) return real.parent_path();
        return fs::path(sysRoot) / "block" / name;
    }
    return dev;
}

bool isBelow(const std::string& mount, const char* top) {
    std::string t = top;
    return mount == t || mount.rfind(t + "/", 0) == 0;
}

}  // namespace

std::vector<Drive> ParseMountInfo(const std::string& mountinfo, const std::string& sysRoot) {
    std::vector<Drive> result;
    std::istringstream lines(mountinfo);
    std::string line;
    std::set<std::string> seen;
    while (std::getline(lines, line)) {
        std::istringstream f(line);
        std::vector<std::string> fields;
        for (std::string w; f >> w;) fields.push_back(w);
        auto dash = std::find(fields.begin(), fields.end(), "-");
        if (fields.size() < 5 || std::distance(dash, fields.end()) < 3) continue;
        const std::string mount = unescape(fields[4]);
        const std::string fsType = *(dash + 1);
        const std::string source = unescape(*(dash + 2));
        if (kPseudo.count(fsType)) continue;
        // Mounts under the kernel's and the session's own trees are not places for reports.
        if (isBelow(mount, "/proc") || isBelow(mount, "/sys") || isBelow(mount, "/dev") ||
            isBelow(mount, "/run"))
            continue;
        const std::string root = WithTrailingSlash(mount);
        if (!seen.insert(root).second) continue;  // a later mount over the same point hides nothing new

        Drive d;
        d.root = root;
        d.fsType = fsType;
        d.device = source.rfind("/dev/", 0) == 0 ? source : std::string();
        const std::string name = d.device.empty() ? std::string() : d.device.substr(5);
        if (fsType == "tmpfs" || fsType == "ramfs") {
            d.kind = DriveKind::Ram;
        } else if (kNetwork.count(fsType)) {
            d.kind = DriveKind::Network;
        } else if (name.rfind("sr", 0) == 0 || fsType == "iso9660" || fsType == "udf") {
            d.kind = DriveKind::CdRom;
        } else if (name.rfind("fd", 0) == 0) {
            d.kind = DriveKind::Removable;
            d.floppy = true;
        } else if (!name.empty()) {
            fs::path blockDir = blockDeviceDir(sysRoot, name);
            if (readFirstLine(blockDir / "removable") == "1") {
                d.kind = DriveKind::Removable;
                // A USB diskette drive shows as a removable disk of a diskette's size.
                const std::string sectors = readFirstLine(blockDir / "size");
                unsigned long long count = 0;
                std::from_chars(sectors.data(), sectors.data() + sectors.size(), count);
                const unsigned long long bytes = count * 512ULL;
                d.floppy = bytes == 737280ULL || bytes == 1474560ULL || bytes == 2949120ULL;
            }
        }
        result.push_back(d);
    }
    // The root file system first, then the others in mount order.
    std::stable_partition(result.begin(), result.end(), [](const Drive& d) { return d.root == "/"; });
    return result;
}

std::vector<Drive> SystemDrives::drives() const {
    std::ifstream in("/proc/self/mountinfo");
    std::stringstream all;
    all << in.rdbuf();
    return ParseMountInfo(all.str(), "/sys");
}

std::optional<std::uint64_t> SystemDrives::freeBytes(const std::string& root) const {
    struct statvfs s {};
    if (statvfs(root.c_str(), &s) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(s.f_bavail) * s.f_frsize;
}

std::optional<Drive> DriveOfPath(const IDrives& drives, const std::string& path) {
    std::optional<Drive> best;
    const std::string p = WithTrailingSlash(path);
    for (const Drive& d : drives.drives())
        if (p.rfind(d.root, 0) == 0 && (!best || d.root.size() > best->root.size())) best = d;
    return best;
}

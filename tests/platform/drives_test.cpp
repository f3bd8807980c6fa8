// Drives from mountinfo: which mounts count, their kinds, and diskette drives
// told apart from other removable disks by /sys.
#include "platform/Drives.h"

#include <gtest/gtest.h>

#include "platform/fake/FakePlatform.h"
#include "support/TempDir.h"

namespace {

// A /sys tree with a removable USB stick (sdb, 8 GB), a USB diskette drive
// (sdc, 1.44 MB) and a fixed disk (sda).
void MakeSysTree(const TempDir& sys) {
    WriteBytes(sys / "block/sda/removable", "0\n");
    WriteBytes(sys / "block/sda/size", "500118192\n");
    WriteBytes(sys / "block/sda/sda1/partition", "1\n");
    WriteBytes(sys / "block/sdb/removable", "1\n");
    WriteBytes(sys / "block/sdb/size", "15630336\n");
    WriteBytes(sys / "block/sdb/sdb1/partition", "1\n");
    WriteBytes(sys / "block/sdc/removable", "1\n");
    WriteBytes(sys / "block/sdc/size", "2880\n");
    std::filesystem::create_directories(sys / "class/block");
    for (const char* link : {"sda", "sdb", "sdc"})
        std::filesystem::create_directory_symlink(sys / (std::string("block/") + link),
                                                  sys / (std::string("class/block/") + link));
    std::filesystem::create_directory_symlink(sys / "block/sda/sda1", sys / "class/block/sda1");
    std::filesystem::create_directory_symlink(sys / "block/sdb/sdb1", sys / "class/block/sdb1");
}

const char* kMountInfo =
    "22 1 0:21 / /proc rw,nosuid - proc proc rw\n"
    "23 1 0:22 / /sys rw - sysfs sysfs rw\n"
    "25 1 0:5 / /dev rw - devtmpfs udev rw\n"
    "30 25 0:26 / /run rw - tmpfs tmpfs rw\n"
    "40 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n"
    "41 40 0:40 / /tmp rw - tmpfs tmpfs rw\n"
    "50 40 8:17 / /media/officer/USB\\040STICK rw - vfat /dev/sdb1 rw\n"
    "51 40 8:32 / /media/officer/FLOPPY rw - vfat /dev/sdc rw\n"
    "52 40 11:0 / /media/cdrom rw - iso9660 /dev/sr0 ro\n"
    "53 40 0:50 / /mnt/shore rw - nfs4 server:/export rw\n"
    "54 40 2:0 / /mnt/fd0 rw - vfat /dev/fd0 rw\n"
    "bad line\n";

TEST(Drives, MountInfoGivesRootFirstAndKindsByDevice) {
    TempDir sys;
    MakeSysTree(sys);
    std::vector<Drive> drives = ParseMountInfo(kMountInfo, sys.path());
    struct Row {
        const char* root;
        DriveKind kind;
        bool floppy;
    } expected[] = {
        {"/", DriveKind::Fixed, false},
        {"/tmp/", DriveKind::Ram, false},
        {"/media/officer/USB STICK/", DriveKind::Removable, false},
        {"/media/officer/FLOPPY/", DriveKind::Removable, true},
        {"/media/cdrom/", DriveKind::CdRom, false},
        {"/mnt/shore/", DriveKind::Network, false},
        {"/mnt/fd0/", DriveKind::Removable, true},
    };
    ASSERT_EQ(drives.size(), std::size(expected));
    for (std::size_t i = 0; i < drives.size(); ++i) {
        SCOPED_TRACE(expected[i].root);
        EXPECT_EQ(drives[i].root, expected[i].root);
        EXPECT_EQ(drives[i].kind, expected[i].kind);
        EXPECT_EQ(drives[i].floppy, expected[i].floppy);
    }
}

TEST(Drives, DriveOfPathIsTheDeepestMountHoldingIt) {
    FakeDrives fake;
    fake.list = {Drive{"/", "/dev/sda1", "ext4"},
                 Drive{"/media/fd/", "/dev/fd0", "vfat", DriveKind::Removable, true}};
    EXPECT_EQ(DriveOfPath(fake, "/media/fd/reports/")->root, "/media/fd/");
    EXPECT_EQ(DriveOfPath(fake, "/media/fd")->root, "/media/fd/");
    EXPECT_EQ(DriveOfPath(fake, "/media/fdx/")->root, "/");
}

TEST(Drives, SystemDrivesListsTheRootFileSystem) {
    SystemDrives drives;
    auto list = drives.drives();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().root, "/");
    EXPECT_TRUE(drives.freeBytes("/").has_value());
}

}  // namespace

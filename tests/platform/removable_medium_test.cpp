// The stick that stands in for the diskette: it is in the drive only while a
// file system is mounted at its root, and a piece goes into its folder even
// on a disk that does not have that folder yet.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/RemovableMedium.h"
#include "platform/fake/FakePlatform.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

TEST(RemovableMedium, NoFileSystemMountedAtTheRootIsNoDiskInTheDrive) {
    TempDir stick;
    FakeDrives drives;
    drives.list = {Drive{"/", "/dev/sda1", "ext4"}};
    drives.free["/"] = 50u * 1024 * 1024 * 1024;
    SystemRemovableMedium medium(drives);
    // The folder of the stick is there, but it belongs to the root file system.
    EXPECT_EQ(medium.FreeBytes(stick.path()), 0u);

    drives.list.push_back(Drive{stick.path(), "/dev/sdb1", "vfat", DriveKind::Removable, true});
    drives.free[stick.path()] = 1457664;
    EXPECT_EQ(medium.FreeBytes(stick.path()), 1457664u);
    // The root without its last slash names the same mount point.
    EXPECT_EQ(medium.FreeBytes(stick.path().substr(0, stick.path().size() - 1)), 1457664u);
    // A query that fails is no room.
    drives.free.erase(stick.path());
    EXPECT_EQ(medium.FreeBytes(stick.path()), 0u);
}

TEST(RemovableMedium, APieceIsWrittenWholeIntoItsFolderAndReadBack) {
    TempDir stick;
    FakeDrives drives;
    SystemRemovableMedium medium(drives);
    const std::string path = stick / "wx/2013/immt5.log";
    EXPECT_FALSE(medium.Exists(path));
    ASSERT_EQ(medium.Write(path, "record\r\n"), AtomicWriteResult::Written);
    EXPECT_TRUE(medium.Exists(path));
    std::string back;
    ASSERT_EQ(medium.Read(path, 100, back), FileReadStatus::Read);
    EXPECT_EQ(back, "record\r\n");
    ASSERT_EQ(medium.Write(path, "other\r\n"), AtomicWriteResult::Written);
    EXPECT_EQ(ReadBytes(path), "other\r\n");
    // Nothing but the file is left in its folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(stick / "wx/2013")) ++entries;
    EXPECT_EQ(entries, 1);
}

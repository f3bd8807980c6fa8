// Free space and start medium: only a removable drive reports its real free
// space (the diskette prompts need it); every other kind answers 1.
#include <gtest/gtest.h>

#include "app/CAssistantClass.h"
#include "platform/fake/FakePlatform.h"

namespace {

TEST(CAssistantClass, FreeSpaceIsRealOnlyForRemovableDrives) {
    FakePlatform fake;
    fake.drives.list = {Drive{"/", "/dev/sda1", "ext4"},
                        Drive{"/media/fd/", "/dev/fd0", "vfat", DriveKind::Removable, true},
                        Drive{"/media/usb/", "/dev/sdb1", "vfat", DriveKind::Removable, false}};
    fake.drives.free = {{"/", 50ULL << 30}, {"/media/fd/", 1423 * 1024 + 1023}};
    CAssistantClass assistant(fake.services());
    EXPECT_EQ(assistant.FreeSpaceKB("/"), 1u);
    EXPECT_EQ(assistant.FreeSpaceKB("/media/fd/"), 1423u);          // rounded down
    EXPECT_EQ(assistant.FreeSpaceKB("/media/fd/reports/"), 1423u);  // the drive of the path
    EXPECT_EQ(assistant.FreeSpaceKB("/media/usb/"), 0u);            // the query failed
}

TEST(CAssistantClass, StartMediumIsTheKindOfTheCurrentFoldersDrive) {
    FakePlatform fake;
    fake.drives.list = {Drive{"/", "/dev/sda1", "ext4"},
                        Drive{"/media/cd/", "/dev/sr0", "iso9660", DriveKind::CdRom},
                        Drive{"/media/usb/", "/dev/sdb1", "vfat", DriveKind::Removable}};
    CAssistantClass assistant(fake.services());
    struct Row {
        const char* current;
        int kind;
    } rows[] = {{"/home/officer/", 0}, {"/media/cd/zerudi/", 1}, {"/media/usb/", 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.current);
        fake.paths.current = row.current;
        EXPECT_EQ(assistant.StartMediumKind(), row.kind);
    }
}

}  // namespace

// Folder texts of the folder screens: the drive of a folder, the path of a
// tree item, the folders below a drive root, the sub-folders read when a
// tree item opens, the same-folder test of the copy targets and the names a
// new folder may have.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/FolderPaths.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const std::vector<Drive> kDrives = {
    {"/", "/dev/sda1", "ext4", DriveKind::Fixed},
    {"/media/usb/", "/dev/sdb1", "vfat", DriveKind::Removable},
    {"/media/usb/inner/", "/dev/sdc1", "vfat", DriveKind::Removable},
    {"/srv/share/", "", "nfs", DriveKind::Network},
};

TEST(FolderPaths, TheDriveOfAFolderIsTheLongestMountPointItStartsWith) {
    const struct {
        const char* name;
        const char* path;
        int drive;
    } rows[] = {
        {"a folder on the root file system", "/home/officer/wx/", 0},
        {"the root itself", "/", 0},
        {"a folder on the stick", "/media/usb/wx/", 1},
        {"the stick's mount point without its trailing slash", "/media/usb", 1},
        {"a stick mounted inside another", "/media/usb/inner/a/", 2},
        {"a name that only begins like the mount point", "/media/usbx/", 0},
        {"a network share", "/srv/share/tlx/", 3},
        {"a relative path is on no drive", "data/", -1},
        {"an empty folder is on no drive", "", -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DriveIndexOfPath(kDrives, row.path), row.drive);
    }
    EXPECT_EQ(DriveIndexOfPath({kDrives[1]}, "/home/officer/"), -1);
}

TEST(FolderPaths, AnItemPathAddsOneSlashAfterEachText) {
    EXPECT_EQ(TreeItemPath({"/"}), "/");
    EXPECT_EQ(TreeItemPath({"/", "home", "wx"}), "/home/wx/");
    EXPECT_EQ(TreeItemPath({"/media/usb/", "Copies"}), "/media/usb/Copies/");
    EXPECT_EQ(ComponentsBelow("/media/usb/", "/media/usb/wx//2013/"),
              (std::vector<std::string>{"wx", "2013"}));
    EXPECT_EQ(ComponentsBelow("/", "/"), std::vector<std::string>{});
    EXPECT_EQ(ComponentsBelow("/media/usb/", "/home/"), std::vector<std::string>{});
}

TEST(FolderPaths, SubFoldersAreTheFoldersOnlySortedByName) {
    TempDir dir;
    for (const char* name : {"b", "A", "a", "Copies"}) fs::create_directory(dir / name);
    WriteBytes(dir / "13112812.tlx", "BBXX");
    fs::create_directory_symlink(dir / "b", dir / "link-to-b");
    fs::create_symlink(dir / "13112812.tlx", dir / "link-to-file");
    EXPECT_EQ(SubFolders(dir.path()), (std::vector<std::string>{"A", "Copies", "a", "b", "link-to-b"}));
    EXPECT_EQ(SubFolders(dir / "missing/"), std::vector<std::string>{});
    EXPECT_EQ(SubFolders(dir / "13112812.tlx"), std::vector<std::string>{});
}

// A copy onto its own save folder was let through when the folder was spelled
// another way than the setting, and the copy then overwrote its own source.
TEST(FolderPaths, TheSameFolderIsFoundHoweverItIsSpelled) {
    TempDir dir;
    fs::create_directories(dir / "data/sub");
    fs::create_directory(dir / "other");
    fs::create_directory_symlink(dir / "data", dir / "link");
    const std::string data = dir / "data/";
    const struct {
        const char* name;
        std::string other;
        bool same;
    } rows[] = {
        {"the same text", data, true},
        {"without the trailing slash", dir / "data", true},
        {"through ..", dir / "data/sub/../", true},
        {"through .", dir / "./data/.", true},
        {"through a symbolic link", dir / "link/", true},
        {"a doubled slash", dir / "data//", true},
        {"another folder", dir / "other/", false},
        {"a sub-folder", dir / "data/sub/", false},
        {"a folder that does not exist", dir / "data/new/", false},
        {"empty", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SameFolder(row.other, data), row.same);
        EXPECT_EQ(SameFolder(data, row.other), row.same);
    }
    // Neither exists: their normalised texts decide.
    EXPECT_TRUE(SameFolder(dir / "gone/x/", dir / "gone/y/../x"));
    EXPECT_FALSE(SameFolder(dir / "gone/x/", dir / "gone/y/"));
}

// A name with "/" or ".." made the new folder outside the folder being chosen.
TEST(FolderPaths, ANewFolderNameStaysInsideItsParent) {
    const struct {
        const char* name;
        std::string folderName;
        bool usable;
    } rows[] = {
        {"a plain name", "Copies", true},
        {"blanks and Japanese", "船舶気象報 2013", true},
        {"dots inside", "a..b", true},
        {"three dots", "...", true},
        {"255 bytes", std::string(255, 'x'), true},
        {"256 bytes", std::string(256, 'x'), false},
        {"a slash", "a/b", false},
        {"a leading slash", "/tmp", false},
        {"the parent", "..", false},
        {"the folder itself", ".", false},
        {"up and across", "../x", false},
        {"a NUL", std::string("a\0b", 3), false},
        {"empty", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsUsableFolderName(row.folderName), row.usable);
    }
}

}  // namespace

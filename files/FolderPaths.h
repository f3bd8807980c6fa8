#pragma once
// Folder texts as the folder screens handle them: a folder ends in "/", the
// "drive" of a folder is the mounted file system that holds it, and a tree
// item's path is made of the texts from the drive root down to the item.
#include <string>
#include <vector>

#include "platform/Drives.h"

// The path of a tree item from the texts of the items from the root down to
// it: each text followed by "/", except a text that already ends in one (the
// root "/" or "/media/usb/").
std::string TreeItemPath(const std::vector<std::string>& textsFromRoot);

// The index in drives of the mount point that holds path (the longest root
// that is a prefix of it), -1 when no listed drive holds it.
int DriveIndexOfPath(const std::vector<Drive>& drives, const std::string& path);

// The folder names of path below root, in order: "/media/usb/wx/2013/" below
// "/media/usb/" gives "wx", "2013". Empty names (doubled "/") are skipped.
std::vector<std::string> ComponentsBelow(const std::string& root, const std::string& path);

// The sub-folders of folder, "." and ".." excluded, sorted by name; empty
// when the folder cannot be read.
std::vector<std::string> SubFolders(const std::string& folder);

// Whether a and b name the same folder however they are spelled (a trailing
// "/", "..", a symbolic link): the same file system object when both exist,
// else the same normalised absolute path.
bool SameFolder(const std::string& a, const std::string& b);

// A name the new-folder screen may create under its parent: no "/" and no NUL
// (either would reach another folder or cut the name), not "." or "..", and
// at most 255 bytes, the longest name a Linux file system keeps.
bool IsUsableFolderName(const std::string& name);

// folder with one "/" at its end (an empty text stays empty).
std::string FolderWithSlash(const std::string& folder);

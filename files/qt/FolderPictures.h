#pragma once
// The small pictures of the drive list and the folder tree, drawn here: a
// folder, the open folder of the selected item, and one picture per kind of
// drive.
#include <QIcon>

#include "platform/Drives.h"

enum class FolderPicture { Folder, OpenFolder, FixedDrive, NetworkDrive, CdRom, Removable, Ram };

// The picture at size x size pixels.
QPixmap DrawFolderPicture(FolderPicture picture, int size);
// The picture as an icon at 16 and 32 pixels.
QIcon FolderPictureIcon(FolderPicture picture);
// A folder item's icon: the closed folder, and the open one while selected.
QIcon FolderItemIcon();
// The picture of a drive of kind.
FolderPicture PictureOfDrive(DriveKind kind);
QIcon DriveIcon(DriveKind kind);

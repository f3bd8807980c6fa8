#pragma once
// The drive list of the folder screens: one entry per mounted file system, in
// the order the system lists them, each showing its mount point and what it
// is, with the picture of its kind, and carrying its root.
#include <QComboBox>
#include <string>
#include <vector>

#include "platform/Drives.h"

class CDrvListBox : public QComboBox {
    Q_OBJECT
  public:
    explicit CDrvListBox(QWidget* parent = nullptr);

    // Fills the list with drives; nothing is selected afterwards.
    void Fill(const std::vector<Drive>& drives);
    // Selects the drive that holds folder (the longest mount point it starts
    // with), or no entry when none does. The index, -1 for none.
    int SelectDriveOf(const std::string& folder);
    // The root carried by entry index, empty when there is no such entry.
    std::string RootAt(int index) const;
    const std::vector<Drive>& Drives() const { return m_drives; }

    // "/media/usb/ (/dev/sdb1)", or the file system type for one without a device.
    static QString EntryText(const Drive& drive);

  private:
    std::vector<Drive> m_drives;
};

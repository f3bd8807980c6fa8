#include "files/qt/CDrvListBox.h"

#include "files/FolderPaths.h"
#include "files/qt/FolderPictures.h"

CDrvListBox::CDrvListBox(QWidget* parent) : QComboBox(parent) {
    setIconSize(QSize(16, 16));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(24);
}

QString CDrvListBox::EntryText(const Drive& drive) {
    const std::string& what = drive.device.empty() ? drive.fsType : drive.device;
    QString text = QString::fromStdString(drive.root);
    if (!what.empty()) text += QStringLiteral(" (") + QString::fromStdString(what) + QLatin1Char(')');
    return text;
}

void CDrvListBox::Fill(const std::vector<Drive>& drives) {
    QSignalBlocker quiet(this);
    clear();
    m_drives = drives;
    for (const Drive& d : m_drives) {
        const QString text = EntryText(d);
        addItem(DriveIcon(d.kind), text, QString::fromStdString(d.root));
        setItemData(count() - 1, text, Qt::AccessibleTextRole);
    }
    setCurrentIndex(-1);
}

int CDrvListBox::SelectDriveOf(const std::string& folder) {
    const int index = DriveIndexOfPath(m_drives, folder);
    QSignalBlocker quiet(this);
    setCurrentIndex(index);
    return index;
}

std::string CDrvListBox::RootAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_drives.size())) return {};
    return m_drives[static_cast<std::size_t>(index)].root;
}

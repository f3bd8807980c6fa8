#include "app/CAssistantClass.h"

unsigned long long CAssistantClass::FreeSpaceKB(const std::string& root) const {
    auto drive = DriveOfPath(m_platform.drives, root);
    if (!drive || drive->kind != DriveKind::Removable) return 1;
    auto bytes = m_platform.drives.freeBytes(drive->root);
    return bytes ? *bytes / 1024 : 0;
}

int CAssistantClass::StartMediumKind() const {
    auto drive = DriveOfPath(m_platform.drives, m_platform.paths.currentFolder());
    if (!drive) return 0;
    if (drive->kind == DriveKind::Removable) return 2;
    if (drive->kind == DriveKind::CdRom) return 1;
    return 0;
}

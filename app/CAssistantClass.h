#pragma once
// Disk questions the rest of the program asks, answered through the platform.
#include <string>

#include "platform/PlatformServices.h"

class CAssistantClass {
  public:
    explicit CAssistantClass(const PlatformServices& platform) : m_platform(platform) {}

    // The folder of the running executable, ending in "/".
    std::string ModuleDirectory() const { return m_platform.paths.programFolder(); }
    // Free kilobytes of a removable drive (0 when the query fails); 1 for any
    // other kind, whose space the diskette prompts never need to know.
    unsigned long long FreeSpaceKB(const std::string& root) const;
    // 2 removable, 1 CD-ROM, 0 otherwise: the drive of the current folder.
    int StartMediumKind() const;

  private:
    PlatformServices m_platform;
};

#pragma once
// One program per data root: two programs on one set of ship data and folders
// would each write the settings, the ship's files and the logbook over the
// other's. The lock is an flock on a file of the data root, held for the
// life of the program and given up by the kernel when the process ends, so a
// killed program leaves nothing behind that stops the next start.
#include <string>

#include "platform/UniqueFd.h"

class InstanceLock {
  public:
    enum class Result {
        Held,           // this program holds the lock
        HeldByAnother,  // another running program holds it
        NotAvailable,   // the lock file cannot be made (read-only data root): run without
    };
    // Takes the lock on path (created when missing), without waiting.
    Result Acquire(const std::string& path);
    void Release() { m_fd.reset(); }

  private:
    UniqueFd m_fd;
};

#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

InstanceLock::Result InstanceLock::Acquire(const std::string& path) {
    // A lock this program holds already is given up first: its own second
    // descriptor would find it taken.
    m_fd.reset();
    m_fd.reset(::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (m_fd.get() < 0) return Result::NotAvailable;
    while (::flock(m_fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const Result result = errno == EWOULDBLOCK ? Result::HeldByAnother : Result::NotAvailable;
        m_fd.reset();
        return result;
    }
    return Result::Held;
}

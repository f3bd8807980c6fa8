#pragma once
// The parent's side of a kill loop: the child writes one int32 to its pipe
// for every step it has done (a copy, an append), and the parent kills it
// somewhere inside the next ones.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

// Lets the child report `wanted` steps done, waits a moment and kills it
// somewhere inside the next ones; count is every step it reported before it
// died. The child must not have ended by itself.
inline void KillAfter(pid_t child, int reportFd, int wanted, int pauseMicroseconds, int& count) {
    std::int32_t done = 0;
    count = 0;
    while (count < wanted && ::read(reportFd, &done, sizeof done) == sizeof done) ++count;
    ::usleep(static_cast<useconds_t>(pauseMicroseconds));
    ::kill(child, SIGKILL);
    while (::read(reportFd, &done, sizeof done) == sizeof done) ++count;
    ::close(reportFd);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with status " << WEXITSTATUS(status);
}

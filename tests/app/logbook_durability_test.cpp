// A logbook line survives the program being killed at any moment: a child
// process appends records through the real logbook writer and reports each
// completed append on a pipe; it is killed at random moments, round after
// round. Afterwards the logbook holds only whole records, in order, and every
// record reported as appended is there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/ReportFiles.h"
#include "core/NumberText.h"
#include "report_test_ship.h"
#include "support/TempDir.h"

using namespace reporttest;

namespace {

constexpr int kRounds = 50;

// Record seq of round: the two numbers in front, then figures up to the fixed width.
std::string Record(int round, int seq) {
    std::string record = numtext::FormatInt(round, 3, true) + numtext::FormatInt(seq, 6, true);
    while (record.size() < Struct_Weather::kLogbookRecordLength)
        record += static_cast<char>('0' + record.size() % 10);
    return record;
}

// Runs in the child: appends until killed, telling the parent of each append.
[[noreturn]] void AppendUntilKilled(CDeruridaApp& app, IObservationFiles& files, const std::string& path,
                                    int round, int reportFd) {
    for (int seq = 0;; ++seq) {
        if (AppendLogbookRecord(app, files, path, Record(round, seq)) != 0) ::_exit(2);
        const std::int32_t done = seq;
        if (::write(reportFd, &done, sizeof done) != sizeof done) ::_exit(3);
    }
}

TEST(LogbookDurability, KilledAtAnyMomentTheLogbookKeepsEveryReportedRecordWhole) {
    TempDir folder;
    const std::string path = LogbookPath(folder.path());
    std::mt19937 random(20131128);  // fixed: a failure can be replayed
    std::vector<int> reported(kRounds, 0);

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // The real writer on the fixed disk; no box may appear in the child.
            Ship ship;
            SystemObservationFiles files;
            ship.app.SetBoxPresenter(nullptr);
            AppendUntilKilled(ship.app, files, path, round, pipeFds[1]);
        }
        ::close(pipeFds[1]);

        // Let a few appends complete, then kill somewhere inside the next ones.
        const int wanted = std::uniform_int_distribution<int>(0, 12)(random);
        const int pauseMicroseconds = std::uniform_int_distribution<int>(0, 3000)(random);
        std::int32_t done = 0;
        int count = 0;
        while (count < wanted && ::read(pipeFds[0], &done, sizeof done) == sizeof done) ++count;
        ::usleep(static_cast<useconds_t>(pauseMicroseconds));
        ::kill(child, SIGKILL);
        while (::read(pipeFds[0], &done, sizeof done) == sizeof done) ++count;
        ::close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with status " << WEXITSTATUS(status);
        reported[round] = count;
    }

    // Only whole records, each in its own CR LF line; the rounds in order, each
    // round's records in order from 0 and every reported one present (one more
    // may have reached the disk just before the kill).
    const std::string logbook = ReadBytes(path);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < logbook.size();) {
        const std::size_t end = logbook.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a torn last line";
        lines.push_back(logbook.substr(start, end - start));
        start = end + 2;
    }
    std::size_t next = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int seq = 0;
        while (next < lines.size() && lines[next].compare(0, 3, numtext::FormatInt(round, 3, true)) == 0) {
            ASSERT_EQ(lines[next], Record(round, seq)) << "line " << next;
            ++seq;
            ++next;
        }
        EXPECT_GE(seq, reported[round]);
        EXPECT_LE(seq, reported[round] + 1);
    }
    EXPECT_EQ(next, lines.size()) << "lines that belong to no round";
}

}  // namespace

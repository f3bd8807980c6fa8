// A copy killed at any moment leaves its target as it was or whole: a child
// process copies two logbooks of different lengths over the same target, one
// after the other, and reports each completed copy on a pipe; it is killed
// at random moments, round after round. After every kill the target is the
// old copy or one of the two logbooks byte for byte, never a mixture or a
// torn file; and the next copy clears the temporary file a kill left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "files/CopyToFloppies.h"
#include "files/FileCopy.h"
#include "platform/AtomicFile.h"
#include "platform/fake/FakePlatform.h"
#include "support/KillAfter.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 40;

std::string Logbook(std::size_t records, char first) {
    std::string text;
    for (std::size_t i = 0; i < records; ++i)
        text += std::string(199, static_cast<char>(first + static_cast<char>(i % 10))) + "\r\n";
    return text;
}

// Every box of the child answered with its left button (OK, Yes): the copy
// onto the stick goes on over the copy already there.
struct YesToAll : IBoxPresenter {
    int Present(const BoxRequest&) override { return kResultYes; }
};

enum class Road { Folder, Stick };

// Runs in the child: copies the two sources in turn until killed.
[[noreturn]] void CopyUntilKilled(Road road, const std::string& a, const std::string& b,
                                  const std::string& target, const std::string& stick, int reportFd) {
    FakePlatform platform;
    platform.drives.list = {Drive{stick, "/dev/sdb1", "vfat", DriveKind::Removable, true}};
    platform.drives.free[stick] = 64u * 1024 * 1024;
    FileStartupSteps steps{platform.clock};
    CDeruridaApp app{platform.services(), steps};
    YesToAll yes;
    app.SetBoxPresenter(&yes);
    app.settings.FloppyRoot = stick;
    SystemRemovableMedium medium(platform.drives);
    for (std::int32_t seq = 0;; ++seq) {
        const std::string& source = seq % 2 ? b : a;
        std::string copied;
        const bool done = road == Road::Folder ? CopyFileWhole(source, target, copied) == CopyOutcome::Copied
                                               : CopyToFloppies(app, medium, CopyKind::Logbook, source,
                                                                target, copied) == kFloppyWritten;
        if (!done) ::_exit(2);
        if (::write(reportFd, &seq, sizeof seq) != sizeof seq) ::_exit(3);
    }
}

int TemporaryFiles(const std::string& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (IsTemporaryFileName(entry.path().filename().string(), nullptr)) ++count;
    return count;
}

TEST(CopyDurability, AKilledCopyLeavesTheTargetOldOrWhole) {
    for (Road road : {Road::Folder, Road::Stick}) {
        SCOPED_TRACE(road == Road::Folder ? "to a folder" : "onto the stick standing in for a diskette");
        TempDir disk, stick;
        const std::string a = disk / "log/immt5.log", b = disk / "other/immt5.log";
        const std::string target = road == Road::Folder ? disk / "copies/immt5.log" : stick / "immt5.log";
        const std::string logbookA = Logbook(15000, '0'), logbookB = Logbook(7000, 'A'),
                          old = Logbook(50, 'a');
        WriteBytes(a, logbookA);
        WriteBytes(b, logbookB);
        WriteBytes(target, old);
        const std::string targetFolder = fs::path(target).parent_path().string() + "/";
        std::mt19937 random(20131128);  // fixed: a failure can be replayed

        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            int pipeFds[2];
            ASSERT_EQ(::pipe(pipeFds), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(pipeFds[0]);
                CopyUntilKilled(road, a, b, target, stick.path(), pipeFds[1]);
            }
            ::close(pipeFds[1]);
            // Let a few copies complete, then kill somewhere inside the next one.
            const int wanted = std::uniform_int_distribution<int>(0, 3)(random);
            const int pauseMicroseconds = std::uniform_int_distribution<int>(0, 30000)(random);
            int count = 0;
            ASSERT_NO_FATAL_FAILURE(KillAfter(child, pipeFds[0], wanted, pauseMicroseconds, count));

            const std::string now = ReadBytes(target);
            const bool oldOrWhole = now == old || now == logbookA || now == logbookB;
            ASSERT_TRUE(oldOrWhole) << now.size() << " bytes, neither the old copy nor a whole logbook";
            // A completed copy is there: the last one reported, or the one after it.
            if (count > 0) {
                EXPECT_TRUE(now == ((count - 1) % 2 ? logbookB : logbookA) ||
                            now == (count % 2 ? logbookB : logbookA));
            }
        }

        // The next copy removes what the killed ones left and lands whole.
        std::string copied;
        ASSERT_EQ(CopyFileWhole(a, target, copied), CopyOutcome::Copied);
        EXPECT_TRUE(ReadBytes(target) == logbookA);
        EXPECT_EQ(TemporaryFiles(targetFolder), 0);
        EXPECT_TRUE(ReadBytes(a) == logbookA);
        EXPECT_TRUE(ReadBytes(b) == logbookB);
    }
}

}  // namespace

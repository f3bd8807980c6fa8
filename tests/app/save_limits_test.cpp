// What a save may cost and who else may be writing: a save needs memory and
// room in proportion to its record, not to the logbook; two programs sharing
// a logbook folder lose no record; and a write that fails on a disk that is
// no diskette says why instead of asking for a diskette.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "ReportTestShip.h"
#include "app/ReportFiles.h"
#include "core/NumberText.h"
#include "support/TempDir.h"

using namespace reporttest;
namespace fs = std::filesystem;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

const std::string kLine = std::string(172, '3') + "\r\n";

// A silent ship saving to real folders: reports in tlx/, the logbook in log
// (which may be another folder), the note under root.
struct RealShip : Ship {
    SystemObservationFiles realFiles;
    ReportSaver realSaver{app, form, realFiles};
    RealShip(const std::string& root, const std::string& logFolder) {
        app.SetBoxPresenter(nullptr);
        form.silent = true;
        app.settings.SystemRoot = root;
        app.settings.ReportFolder = root + "tlx/";
        app.settings.LogbookFolder = logFolder;
        fs::create_directories(root + "zerudi");
        fs::create_directories(app.settings.ReportFolder);
        fs::create_directories(logFolder);
    }
};

void WriteLogbook(const std::string& path, std::size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    for (std::size_t size = 0; size < bytes; size += kLine.size()) out << kLine;
}

// Runs body in a child process and gives its exit status (-signal when killed).
template <class F>
int InChild(F body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

long VirtualMemoryKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0) return std::stol(line.substr(7));
    return -1;
}

// Every save allocated and zero-filled 256 MiB to read the logbook back, and
// with the address space limited the program aborted after the report and
// before the logbook line. With 48 MiB to spare a save onto a 1 MB logbook
// must go through.
TEST(SaveLimits, ASaveFitsInLittleMemoryWhateverTheLogbooksSize) {
    if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer reserves more address space than any limit";
    TempDir root;
    const std::string log = root / "log/";
    fs::create_directories(log);
    WriteLogbook(log + "immt5.log", 1 << 20);
    const std::uintmax_t before = fs::file_size(log + "immt5.log");
    const int status = InChild([&] {
        RealShip ship(root.path(), log);
        const long kib = VirtualMemoryKiB();
        if (kib < 0) return 4;
        const rlim_t limit = static_cast<rlim_t>(kib + 48 * 1024) * 1024;
        struct rlimit rl {
            limit, limit
        };
        if (::setrlimit(RLIMIT_AS, &rl) != 0) return 5;
        return ship.realSaver.SaveReportAndLogbook(0) == kSaved ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "the save failed or the program died (-6: aborted, bad_alloc)";
    EXPECT_EQ(fs::file_size(log + "immt5.log"), before + kLine.size());
    EXPECT_TRUE(fs::exists(root / "tlx/13112812.tlx"));
}

// Temporary files of a writer killed before its rename filled a small medium
// until saves failed. A save first removes those of programs no longer
// running from the report and logbook folders, and nothing else.
TEST(SaveLimits, ASaveRemovesTheTemporaryFilesOfAKilledProgramOnly) {
    TempDir root;
    const std::string log = root / "log/";
    RealShip ship(root.path(), log);
    const std::string tlx = ship.app.settings.ReportFolder;
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone), alive = std::to_string(::getpid());
    const std::vector<std::string> stale = {tlx + ".13112809.tlx.tmp" + dead + "-0",
                                            log + ".immt5.log.tmp" + dead + "-3"};
    const std::vector<std::string> kept = {tlx + ".13112806.tlx.tmp" + alive + "-7", tlx + "13112806.tlx",
                                           log + "immt5.log.torn", log + "notes.tmp" + dead + "-1"};
    for (const auto& p : stale) WriteBytes(p, std::string(4096, 'x'));
    for (const auto& p : kept) WriteBytes(p, "x");
    ASSERT_EQ(ship.realSaver.SaveReportAndLogbook(0), kSaved);
    for (const auto& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
    for (const auto& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
    EXPECT_EQ(fs::file_size(log + "immt5.log"), 174u);
}

// A save needed room for a whole copy of the logbook: a 520 KB logbook on a
// medium with 200 KB free refused a 174-byte record. On a small tmpfs with
// little more than one record free the record goes in; on a full one the
// logbook stays byte for byte and the reason is "no room".
TEST(SaveLimits, AnAppendNeedsRoomForTheRecordNotForTheLogbook) {
    TempDir root;
    const std::string log = root / "medium/";
    fs::create_directories(log);
    const int status = InChild([&] {
        // A mount of our own, seen by this process only.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", log.c_str(), "tmpfs", 0, "size=600k") != 0)
            return 77;
        WriteLogbook(log + "immt5.log", 520 * 1024);
        // Fill the medium, then give back a little: room for a few records.
        {
            std::ofstream fill(log + "filler", std::ios::binary);
            const std::string block(4096, 'f');
            while (fill.write(block.data(), block.size()) && fill.flush()) {
            }
        }
        fs::resize_file(log + "filler",
                        fs::file_size(log + "filler") > 8192 ? fs::file_size(log + "filler") - 8192 : 0);
        const std::uintmax_t before = fs::file_size(log + "immt5.log");
        RealShip ship(root.path(), log);
        if (ship.realSaver.SaveReportAndLogbook(0) != kSaved) return 1;
        if (fs::file_size(log + "immt5.log") != before + kLine.size()) return 2;

        // Records until the medium is full: the one that does not fit fails,
        // says why, and leaves the logbook as it was.
        SystemObservationFiles files;
        for (int i = 0; i < 1000; ++i) {
            const std::string logbook = ReadBytes(log + "immt5.log");
            if (files.AppendLine(log + "immt5.log", kLine) == FileWriteStatus::Written) continue;
            if (files.LastError() != ENOSPC) return 4;
            if (ReadBytes(log + "immt5.log") != logbook) return 5;
            return 0;
        }
        return 3;
    });
    if (status == 77) GTEST_SKIP() << "no tmpfs can be mounted here (needs root or a user namespace)";
    EXPECT_EQ(status, 0) << "1: the save failed, 2: not one record added, 3: never full, 4: not \"no room\", "
                            "5: the logbook changed";
}

// Two programs saving at once each rewrote the logbook over the other and
// lost 200 of 400 records. Two programs on two data roots share one logbook
// folder here: every record of both is in it, whole, once.
TEST(SaveLimits, TwoProgramsSharingALogbookFolderLoseNoRecord) {
    TempDir first, second, shared;
    constexpr int kEach = 200;
    const auto record = [](int program, int seq) {
        std::string r = numtext::FormatInt(program, 1, false) + numtext::FormatInt(seq, 6, true);
        r.resize(172, static_cast<char>('a' + program));
        return r;
    };
    pid_t children[2];
    for (int program = 0; program < 2; ++program) {
        children[program] = ::fork();
        ASSERT_GE(children[program], 0);
        if (children[program] == 0) {
            RealShip ship((program == 0 ? first : second).path(), shared.path());
            for (int seq = 0; seq < kEach; ++seq)
                if (AppendLogbookRecord(ship.app, ship.realFiles, LogbookPath(shared.path()),
                                        record(program, seq)) != 0)
                    ::_exit(1);
            ::_exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string logbook = ReadBytes(LogbookPath(shared.path()));
    ASSERT_EQ(logbook.size(), 2u * kEach * kLine.size());
    std::map<std::string, int> seen;
    for (std::size_t at = 0; at < logbook.size(); at += kLine.size()) {
        ASSERT_EQ(logbook.compare(at + 172, 2, "\r\n"), 0) << "a line that is no whole record at " << at;
        ++seen[logbook.substr(at, 172)];
    }
    for (int program = 0; program < 2; ++program)
        for (int seq = 0; seq < kEach; ++seq)
            EXPECT_EQ(seen[record(program, seq)], 1) << program << "/" << seq;
}

// On a drive that is no diskette a failed write asked for the floppy disk:
// it now says that saving failed and why; OK tries again, Cancel gives up.
TEST(SaveLimits, AFailedWriteOnAFixedDiskSaysWhy) {
    struct Row {
        const char* name;
        int error;
        std::string reason;
    } rows[] = {
        {"no room", ENOSPC, "there is no room left on its drive"},
        {"no permission", EACCES, "write-protected"},
        {"read-only file system", EROFS, "write-protected"},
        {"folder gone", ENOENT, "its folder no longer exists"},
        {"anything else", EIO, "could not be written."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            // The report: Cancel abandons the save, nothing is written.
            Ship ship;
            ship.files.failOpens = 1;
            ship.files.failError = row.error;
            ship.presenter.Expect("Saving failed\n" + kReportPath + " could not be written", kResultNo);
            ship.presenter.Expect("is canceled", kResultOk);
            EXPECT_EQ(ship.saver.SaveReportAndLogbook(0), kSaveCancelled);
            EXPECT_NE(ship.presenter.shown.at(0).message.find(row.reason), std::string::npos);
            // The box tells what its two buttons do.
            EXPECT_NE(
                ship.presenter.shown.at(0).message.find("Press OK to try again, or Cancel to stop the save."),
                std::string::npos);
            EXPECT_EQ(ship.files.files.count(kReportPath), 0u);
            EXPECT_EQ(ship.files.files.count(kLogbookPath), 0u);
        }
        {
            // The logbook line: OK tries again and the save completes.
            Ship ship;
            ship.files.writeProtected.insert(kLogbookPath);
            ship.files.failError = row.error;
            ship.presenter.onPresent = [&](const BoxRequest& box) {
                if (box.message.find("immt5.log could not be written") != std::string::npos)
                    ship.files.writeProtected.clear();
            };
            ship.presenter.Expect("Save success", kResultOk);
            ship.presenter.Expect("Saving failed\n" + kLogbookPath + " could not be written", kResultYes);
            EXPECT_EQ(ship.saver.SaveReportAndLogbook(0), kSaved);
            EXPECT_NE(ship.presenter.shown.at(1).message.find(row.reason), std::string::npos);
            EXPECT_EQ(ship.files.files[kLogbookPath], kExampleLogbookLine);
        }
    }
    // The Japanese officer reads it in Japanese.
    Ship ship;
    ship.app.settings.Language = 1;
    ship.files.failOpens = 1;
    ship.files.failError = ENOSPC;
    ship.presenter.Expect("保存に失敗しました\n" + kReportPath +
                              " に書き込めませんでした。ドライブに空き容量がありません。\n「はい」でもう一度"
                              "書き込みます。「ｷｬﾝｾﾙ」で保存を中止します。",
                          kResultNo);
    ship.presenter.Expect("保存を中止しました", kResultOk);
    EXPECT_EQ(ship.saver.SaveReportAndLogbook(0), kSaveCancelled);
}

}  // namespace

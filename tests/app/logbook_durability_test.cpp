// A logbook line survives the program being killed at any moment: a child
// process appends records through the real logbook writer and reports each
// completed append on a pipe; it is killed at random moments, round after
// round. Afterwards the logbook holds only whole records, in order, and every
// record reported as appended is there. The same for whole saves, report and
// logbook line together, with the next start after each kill: a report is
// never without its line nor a line without its report.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ReportTestShip.h"
#include "app/ReportFiles.h"
#include "app/ReportSaver.h"
#include "core/NumberText.h"
#include "support/KillAfter.h"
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

// A kill can tear the record being appended: the kernel copies a write that
// straddles a page boundary page by page and stops between two pages for a
// SIGKILL. What the program promises is therefore about the logbook after
// its next start, which completes the interrupted append from the save note
// (the record and the logbook's size before it): here that step is taken
// after every kill, as the next start takes it.
TEST(LogbookDurability, KilledAtAnyMomentTheLogbookKeepsEveryReportedRecordWhole) {
    TempDir folder;
    const std::string path = LogbookPath(folder.path());
    std::mt19937 random(20131128);  // fixed: a failure can be replayed
    std::vector<int> reported(kRounds, 0);
    std::uint64_t sizeBeforeRound = 0;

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
        int count = 0;
        ASSERT_NO_FATAL_FAILURE(KillAfter(child, pipeFds[0], wanted, pauseMicroseconds, count));
        reported[round] = count;

        // The next start: the append the kill interrupted is completed,
        // whether it had not begun, was torn or had reached the disk.
        SystemObservationFiles files;
        const std::uint64_t sizeBefore =
            sizeBeforeRound + static_cast<std::uint64_t>(count) * (Struct_Weather::kLogbookRecordLength + 2);
        ASSERT_EQ(files.CompleteAppend(path, Record(round, count) + "\r\n", sizeBefore),
                  FileWriteStatus::Written);
        sizeBeforeRound = files.SizeOf(path);
    }

    // Only whole records, each in its own CR LF line; the rounds in order, each
    // round's records in order from 0: every reported one and the one the kill
    // interrupted.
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
        EXPECT_EQ(seq, reported[round] + 1);
    }
    EXPECT_EQ(next, lines.size()) << "lines that belong to no round";

    // A torn part was moved aside whole, never thrown away: each line there
    // is the first part of a record.
    std::error_code ec;
    if (std::filesystem::exists(path + ".torn", ec)) {
        const std::string torn = ReadBytes(path + ".torn");
        for (std::size_t start = 0; start < torn.size();) {
            const std::size_t end = torn.find("\r\n", start);
            ASSERT_NE(end, std::string::npos);
            const std::string part = torn.substr(start, end - start);
            const int round = numtext::LeadingInt(part.substr(0, 3));
            const int seq = numtext::LeadingInt(part.substr(3, 6));
            if (part.size() >= 9) {
                EXPECT_EQ(Record(round, seq).compare(0, part.size(), part), 0) << part;
            }
            start = end + 2;
        }
    }
}

}  // namespace

// ---- The report and its logbook line, and the next start ----

namespace {

// A ship saving to real folders under root: the reports in "tlx/", the
// logbook in "log/", the save note in "zerudi/"; silent, so no box appears.
struct RealShip : Ship {
    SystemObservationFiles files;
    ReportSaver realSaver{app, form, files};
    explicit RealShip(const std::string& root) {
        app.SetBoxPresenter(nullptr);
        form.silent = true;
        app.settings.SystemRoot = root;
        app.settings.ReportFolder = root + "tlx/";
        app.settings.LogbookFolder = root + "log/";
        std::filesystem::create_directories(root + "zerudi");
        std::filesystem::create_directories(app.settings.ReportFolder);
        std::filesystem::create_directories(app.settings.LogbookFolder);
    }
    // Observation seq of a run: its own month, day and hour, so its own
    // report. A fast machine saves a thousand times and more over the rounds:
    // a time met twice would ask to replace its report, which no one answers.
    void observe(int seq) {
        const std::string month = numtext::FormatInt(1 + (10 + seq / (24 * 28)) % 12, 2, true);  // from 11
        const std::string day = numtext::FormatInt(1 + (seq / 24) % 28, 2, true);
        const std::string hour = numtext::FormatInt(seq % 24, 2, true);
        form.record.Month = month;
        form.record.YY = day;
        form.record.GG = hour;
        form.date.Month = month;
        form.date.Day = day;
        form.date.Hour = hour;
    }
    std::string record() const {
        std::string r;
        form.record.BuildLogbookRecord(app.fixedData, app.items, r);
        std::replace(r.begin(), r.end(), '/', ' ');
        return r;
    }
};

// The next start of the program, as far as the saved files go.
void NextStart(const std::string& root) {
    Ship ship;
    ScriptedPresenter none;
    ship.app.SetBoxPresenter(&none);
    ship.app.settings.SystemRoot = root;
    ship.app.settings.ReportFolder = root + "tlx/";
    ship.app.settings.LogbookFolder = root + "log/";
    SystemObservationFiles files;
    ship.app.SetObservationFiles(&files);
    ship.app.RecoverInterruptedSave();
}

// What the folders hold after the next start: every report with exactly one
// logbook line of its observation and every line with its report, only whole
// CR LF lines, no temporary file left, no torn part set aside.
void ExpectReportsAndLinesInStep(const std::string& root,
                                 const std::map<std::string, std::string>& recordOf) {
    const std::string logbook = ReadBytes(root + "log/immt5.log");
    std::map<std::string, int> lines;
    for (std::size_t start = 0; start < logbook.size();) {
        const std::size_t end = logbook.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a torn last line";
        ++lines[logbook.substr(start, end - start)];
        start = end + 2;
    }
    std::set<std::string> reports;
    for (const auto& entry : std::filesystem::directory_iterator(root + "tlx"))
        reports.insert(entry.path().filename().string());
    for (const auto& [name, record] : recordOf) {
        SCOPED_TRACE(name);
        const bool reported = reports.count(name) != 0;
        EXPECT_EQ(lines[record], reported ? 1 : 0)
            << (reported ? "a report without its one logbook line" : "a logbook line without its report");
        reports.erase(name);
    }
    EXPECT_TRUE(reports.empty()) << "files in the report folder that are no report: " << *reports.begin();
    EXPECT_FALSE(std::filesystem::exists(root + "log/immt5.log.torn"));
    for (const auto& entry : std::filesystem::directory_iterator(root + "log"))
        EXPECT_EQ(entry.path().filename().string(), "immt5.log");
}

// A kill between the report and its logbook line left a report the logbook
// did not know of, and nothing told the officer: the save is now killed at
// random moments, round after round, and after each the next start runs.
TEST(LogbookDurability, KilledAtAnyMomentOfASaveTheNextStartKeepsReportAndLineInStep) {
    TempDir root;
    std::mt19937 random(20131129);
    std::map<std::string, std::string> recordOf;  // report name -> logbook record
    int seq = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const int first = seq;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            RealShip ship(root.path());
            for (int s = first;; ++s) {
                ship.observe(s);
                if (ship.realSaver.SaveReportAndLogbook(0) != kSaved) ::_exit(2);
                const std::int32_t done = s;
                if (::write(pipeFds[1], &done, sizeof done) != sizeof done) ::_exit(3);
            }
        }
        ::close(pipeFds[1]);
        const int wanted = std::uniform_int_distribution<int>(0, 4)(random);
        const int pauseMicroseconds = std::uniform_int_distribution<int>(0, 20000)(random);
        int count = 0;
        ASSERT_NO_FATAL_FAILURE(KillAfter(child, pipeFds[0], wanted, pauseMicroseconds, count));

        // The saves this round may have reached: every one reported, and the one killed.
        RealShip ship(root.path());
        for (int s = first; s <= first + count; ++s) {
            ship.observe(s);
            recordOf[ReportFileName(ship.form.record)] = ship.record();
        }
        seq = first + count + 1;
        NextStart(root.path());
        ExpectReportsAndLinesInStep(root.path(), recordOf);
        for (int s = first; s < first + count; ++s) {
            ship.observe(s);
            EXPECT_TRUE(std::filesystem::exists(root / ("tlx/" + ReportFileName(ship.form.record))))
                << "a save reported as done is not there";
        }
    }
}

// The real files, with the program killed just before or just after one of
// the steps of the save.
class DyingFiles final : public IObservationFiles {
  public:
    DyingFiles(int dieAt, bool after) : m_dieAt(dieAt), m_after(after) {}
    using IObservationFiles::ReplaceWhole;
    FileWriteStatus ReplaceWhole(const std::string& path, std::string_view bytes, bool syncFolder) override {
        return step([&] { return m_real.ReplaceWhole(path, bytes, syncFolder); });
    }
    FileWriteStatus WriteNote(const std::string& path, std::string_view bytes) override {
        return step([&] { return m_real.WriteNote(path, bytes); });
    }
    void ClearNote(const std::string& path) override {
        step([&] {
            m_real.ClearNote(path);
            return FileWriteStatus::Written;
        });
    }
    FileWriteStatus AppendLine(const std::string& path, std::string_view line) override {
        return step([&] { return m_real.AppendLine(path, line); });
    }
    FileWriteStatus CompleteAppend(const std::string& path, std::string_view line,
                                   std::uint64_t size) override {
        return step([&] { return m_real.CompleteAppend(path, line, size); });
    }
    bool Remove(const std::string& path) override {
        return step([&] {
                   return m_real.Remove(path) ? FileWriteStatus::Written : FileWriteStatus::OpenFailed;
               }) == FileWriteStatus::Written;
    }
    std::uint64_t SizeOf(const std::string& path) const override { return m_real.SizeOf(path); }
    int LastError() const override { return m_real.LastError(); }
    bool Exists(const std::string& path) const override { return m_real.Exists(path); }
    bool ReadFirstLine(const std::string& path, std::size_t maxChars, std::string& line) const override {
        return m_real.ReadFirstLine(path, maxChars, line);
    }
    bool ReadWhole(const std::string& path, std::size_t maxBytes, std::string& bytes) const override {
        return m_real.ReadWhole(path, maxBytes, bytes);
    }
    int steps() const { return m_steps; }

  private:
    template <class F>
    FileWriteStatus step(F write) {
        if (m_steps == m_dieAt && !m_after) ::_exit(0);
        const FileWriteStatus status = write();
        if (m_steps++ == m_dieAt && m_after) ::_exit(0);
        return status;
    }
    SystemObservationFiles m_real;
    int m_dieAt;
    bool m_after;
    int m_steps = 0;
};

TEST(LogbookDurability, KilledAtEveryStepOfASaveTheNextStartCompletesItOrFindsNothingDone) {
    // How many writing steps one save takes (note, report, line, clearing the note).
    int steps = 0;
    {
        TempDir root;
        RealShip ship(root.path());
        DyingFiles counting(-1, false);
        ReportSaver saver(ship.app, ship.form, counting);
        ASSERT_EQ(saver.SaveReportAndLogbook(0), kSaved);
        steps = counting.steps();
    }
    ASSERT_GE(steps, 3);
    for (int at = 0; at < steps; ++at) {
        for (bool after : {false, true}) {
            SCOPED_TRACE("killed " + std::string(after ? "after" : "before") + " step " + std::to_string(at));
            TempDir root;
            std::map<std::string, std::string> recordOf;
            {
                RealShip ship(root.path());
                // One save complete already, so the logbook is not new.
                ship.observe(1);
                ASSERT_EQ(ship.realSaver.SaveReportAndLogbook(0), kSaved);
                recordOf[ReportFileName(ship.form.record)] = ship.record();
                ship.observe(2);
                recordOf[ReportFileName(ship.form.record)] = ship.record();
            }
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                RealShip ship(root.path());
                ship.observe(2);
                DyingFiles dying(at, after);
                ReportSaver saver(ship.app, ship.form, dying);
                saver.SaveReportAndLogbook(0);
                ::_exit(3);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not reach its step";
            NextStart(root.path());
            ExpectReportsAndLinesInStep(root.path(), recordOf);
            // Once the note is written, the save is completed: the second
            // report is there; killed before the note, nothing of it is.
            const bool noted = at > 0 || after;
            EXPECT_EQ(std::filesystem::exists(root / "tlx/13110102.tlx"), noted);
        }
    }
}

// A power cut in the middle of the record leaves its first part at the end
// of the logbook: the next start moves that part to a file of its own and
// writes the record whole.
TEST(LogbookDurability, ARecordTornByAPowerCutIsSetAsideAndWrittenWholeAtTheNextStart) {
    TempDir root;
    std::string line;
    {
        RealShip ship(root.path());
        ship.observe(1);
        ASSERT_EQ(ship.realSaver.SaveReportAndLogbook(0), kSaved);
        ship.observe(2);
        line = ship.record() + "\r\n";
        PendingSave pending{ship.app.settings.ReportFolder + ReportFileName(ship.form.record),
                            "BBXX ABCD7 02024", LogbookPath(ship.app.settings.LogbookFolder),
                            ship.files.SizeOf(LogbookPath(ship.app.settings.LogbookFolder)), ship.record()};
        ASSERT_EQ(ship.files.WriteNote(PendingSavePath(ship.app.settings), EncodePendingSave(pending)),
                  FileWriteStatus::Written);
    }
    const std::string before = ReadBytes(root / "log/immt5.log");
    WriteBytes(root / "log/immt5.log", before + line.substr(0, 90));
    NextStart(root.path());
    EXPECT_EQ(ReadBytes(root / "log/immt5.log"), before + line);
    EXPECT_EQ(ReadBytes(root / "log/immt5.log.torn"), line.substr(0, 90) + "\r\n");
    EXPECT_EQ(ReadBytes(root / "tlx/13110102.tlx"), "BBXX ABCD7 02024");
    EXPECT_EQ(ReadBytes(root / "zerudi/save.pending"), "");
}

// The logbook folder is gone at the next start: the officer is told which
// report has no logbook line, and the note stays for the start after.
TEST(LogbookDurability, ASaveThatCannotBeCompletedIsReportedWithItsReport) {
    TempDir root;
    PendingSave pending{root / "tlx/13112812.tlx", "BBXX ABCD7 28124", root / "gone/immt5.log", 0,
                        std::string(172, '3')};
    std::filesystem::create_directories(root / "zerudi");
    std::filesystem::create_directories(root / "tlx");
    SystemObservationFiles files;
    ASSERT_EQ(files.WriteNote(root / "zerudi/save.pending", EncodePendingSave(pending)),
              FileWriteStatus::Written);
    Ship ship;
    ship.app.settings.SystemRoot = root.path();
    ship.presenter.Expect("The save of the weather report " + root / "tlx/13112812.tlx" + " was interrupted",
                          kResultOk);
    EXPECT_EQ(CompletePendingSave(ship.app, files), 0);
    EXPECT_EQ(ReadBytes(root / "zerudi/save.pending"), EncodePendingSave(pending));
}

}  // namespace

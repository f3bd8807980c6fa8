// The report and logbook writes on the real file system: a report is replaced
// only by a complete one, a logbook append is whole or not there at all, and
// no record is ever glued to a torn last line.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "platform/ObservationFiles.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Lets the next writes of this process grow no file beyond limit bytes: the
// write that crosses it is cut short and the one after fails, as on a disk
// that fills up in the middle of a record.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        struct rlimit limited = m_saved;
        limited.rlim_cur = limit;
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

  private:
    struct rlimit m_saved {};
    void (*m_handler)(int) = nullptr;
};

const std::string kRecord = std::string(172, '7') + "\r\n";

TEST(ObservationFiles, AReportIsReplacedOnlyByACompleteOne) {
    TempDir folder;
    SystemObservationFiles files;
    const std::string path = folder / "13112812.tlx";
    const std::string old = "BBXX ABCD7 28124 99302 11453 41697 72718 40123 .....";
    WriteBytes(path, old);

    {
        FileSizeLimit limit(16);
        EXPECT_EQ(files.ReplaceWhole(path, old + " the new report"), FileWriteStatus::WriteFailed);
    }
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(Names(folder.path()), std::set<std::string>{"13112812.tlx"});

    EXPECT_EQ(files.ReplaceWhole(path, "BBXX new"), FileWriteStatus::Written);
    EXPECT_EQ(ReadBytes(path), "BBXX new");
    EXPECT_EQ(Names(folder.path()), std::set<std::string>{"13112812.tlx"});

    EXPECT_EQ(files.ReplaceWhole(folder / "no such folder/13112812.tlx", "BBXX"),
              FileWriteStatus::OpenFailed);
}

TEST(ObservationFiles, AnAppendedRecordAlwaysStartsALineOfItsOwn) {
    struct Row {
        const char* name;
        std::string before;
        std::string after;
    } rows[] = {
        {"the first record creates the logbook", "", kRecord},
        {"after a whole record", kRecord, kRecord + kRecord},
        {"after a torn record the new one starts a new line; nothing is removed", "3201311281",
         "3201311281\r\n" + kRecord},
        {"a tail cut between CR and LF gets its LF", "3201311281\r", "3201311281\r\n" + kRecord},
        {"a logbook edited with Unix line ends is left as it is", "3201311281\n", "3201311281\n" + kRecord},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir folder;
        SystemObservationFiles files;
        const std::string path = folder / "immt5.log";
        if (!row.before.empty()) WriteBytes(path, row.before);
        EXPECT_EQ(files.AppendLine(path, kRecord), FileWriteStatus::Written);
        EXPECT_EQ(ReadBytes(path), row.after);
    }
}

TEST(ObservationFiles, AFailedAppendLeavesTheLogbookByteForByte) {
    struct Row {
        const char* name;
        std::string before;
        rlim_t limit;
    } rows[] = {
        {"the disk fills up in the middle of the record", kRecord + kRecord, 2 * kRecord.size() + 50},
        {"the disk is full before the record", kRecord, kRecord.size()},
        {"the line end owed to a torn tail is cut back too", kRecord + "32013", kRecord.size() + 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir folder;
        SystemObservationFiles files;
        const std::string path = folder / "immt5.log";
        WriteBytes(path, row.before);
        FileWriteStatus status;
        {
            FileSizeLimit limit(row.limit);
            status = files.AppendLine(path, kRecord);
        }
        EXPECT_EQ(status, FileWriteStatus::WriteFailed);
        EXPECT_EQ(ReadBytes(path), row.before);
    }

    // A first record that fails leaves no empty logbook behind.
    TempDir folder;
    SystemObservationFiles files;
    {
        FileSizeLimit limit(50);
        EXPECT_EQ(files.AppendLine(folder / "immt5.log", kRecord), FileWriteStatus::WriteFailed);
    }
    EXPECT_TRUE(Names(folder.path()).empty());
}

TEST(ObservationFiles, AnAppendThatCannotOpenItsFileSaysSo) {
    TempDir folder;
    SystemObservationFiles files;
    fs::create_directory(folder / "immt5.log");
    EXPECT_EQ(files.AppendLine(folder / "immt5.log", kRecord), FileWriteStatus::OpenFailed);
    EXPECT_EQ(files.AppendLine(folder / "no such folder/immt5.log", kRecord), FileWriteStatus::OpenFailed);
}

TEST(ObservationFiles, ReadsTheFirstLineUpToItsLimit) {
    struct Row {
        const char* name;
        std::string bytes;
        bool ok;
        std::string line;
    } rows[] = {
        {"a report without a line end", "BBXX ABCD7 28124 .....", true, "BBXX ABCD7 28124 ....."},
        {"the line end is kept, the next line is not read", "BBXX A 28124\r\nBBXX B\r\n", true,
         "BBXX A 28124\r\n"},
        {"a line longer than the limit is cut at it", std::string(2000, '9'), true, std::string(1023, '9')},
        {"a line feed just past the limit is not taken", std::string(1023, '9') + "\n", true,
         std::string(1023, '9')},
        {"an empty file", "", true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir folder;
        SystemObservationFiles files;
        WriteBytes(folder / "13112809.tlx", row.bytes);
        std::string line = "left over";
        EXPECT_EQ(files.ReadFirstLine(folder / "13112809.tlx", 1023, line), row.ok);
        EXPECT_EQ(line, row.line);
    }
    TempDir folder;
    SystemObservationFiles files;
    std::string line;
    EXPECT_FALSE(files.ReadFirstLine(folder / "13112809.tlx", 1023, line));
    EXPECT_FALSE(files.ReadFirstLine(folder.path(), 1023, line));
}

// A write-protected logbook (mode 0444) was rewritten anyway, and a logbook
// that is a symbolic link was replaced by a plain file, its target left
// without the new records.
TEST(ObservationFiles, TheLogbooksWriteProtectionHoldsAndALinkIsWrittenThrough) {
    TempDir folder;
    SystemObservationFiles files;
    const std::string path = folder / "immt5.log";
    WriteBytes(path, kRecord);
    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(files.AppendLine(path, kRecord), FileWriteStatus::OpenFailed);
    EXPECT_EQ(files.LastError(), EACCES);
    EXPECT_EQ(ReadBytes(path), kRecord);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms(0444));

    TempDir elsewhere;
    const std::string target = elsewhere / "immt5.log";
    WriteBytes(target, kRecord);
    const std::string link = folder / "linked/immt5.log";
    fs::create_directories(folder / "linked");
    fs::create_symlink(target, link);
    EXPECT_EQ(files.AppendLine(link, kRecord), FileWriteStatus::Written);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), kRecord + kRecord);
}

// A FIFO in place of the report of three hours earlier hung the form in
// open() when the year field was left; a device is no report either.
TEST(ObservationFiles, AFifoOrADeviceIsNoFileToRead) {
    TempDir folder;
    SystemObservationFiles files;
    const std::string fifo = folder / "13112809.tlx";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string device = folder / "13112806.tlx";
    fs::create_symlink("/dev/zero", device);
    ::alarm(20);  // a hang ends the test program rather than the suite waiting
    for (const std::string& path : {fifo, device}) {
        SCOPED_TRACE(path);
        std::string bytes = "left over";
        EXPECT_FALSE(files.ReadFirstLine(path, 1023, bytes));
        EXPECT_FALSE(files.ReadWhole(path, 1 << 20, bytes));
        EXPECT_EQ(bytes, "");
    }
    ::alarm(0);
}

// The next start finds the logbook as a killed save left it and completes the
// record, whatever moment the kill came at; what another program appended in
// the meantime stays.
TEST(ObservationFiles, CompletingAnAppendWritesTheRecordOnceAndSetsATornPartAside) {
    const std::string other = std::string(172, '5') + "\r\n";
    struct Row {
        const char* name;
        std::string after;     // the logbook past the old end (kRecord) when the start finds it
        std::string expected;  // past the old end afterwards
        std::string torn;      // immt5.log.torn afterwards
    } rows[] = {
        {"the record never reached the logbook", "", kRecord, ""},
        {"the record is there: nothing is written", kRecord, kRecord, ""},
        {"another program's record came first", other, other + kRecord, ""},
        {"another program's record came after ours", kRecord + other, kRecord + other, ""},
        {"a torn first part is set aside", kRecord.substr(0, 100), kRecord, kRecord.substr(0, 100) + "\r\n"},
        {"cut between CR and LF", kRecord.substr(0, 173), kRecord, kRecord.substr(0, 173) + "\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir folder;
        SystemObservationFiles files;
        const std::string path = folder / "immt5.log";
        WriteBytes(path, kRecord + row.after);
        EXPECT_EQ(files.CompleteAppend(path, kRecord, kRecord.size()), FileWriteStatus::Written);
        EXPECT_EQ(ReadBytes(path), kRecord + row.expected);
        EXPECT_EQ(fs::exists(folder / "immt5.log.torn"), !row.torn.empty());
        if (!row.torn.empty()) {
            EXPECT_EQ(ReadBytes(folder / "immt5.log.torn"), row.torn);
        }
    }
}

}  // namespace

// Whole-file replacement: the officer's previous file must survive any failed
// write byte for byte, and no temporary file may be left beside it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own empty folder, so names() lists exactly what the write under test left
// behind. A test that needs an old file lays it down with put(), calls WriteFileAtomically, then
// compares contents() with the bytes expected and names() with the names expected; a temporary
// file left over would show as an extra name. SetUp must have filled in folder before any of these
// helpers is used.
class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zerudi-atomic-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X in place, so it needs the string's own
        // writable buffer. If it fails, the assertion leaves SetUp before folder is set and gtest
        // skips the test body.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // The closing slash lets the tests append a bare file name.
        folder = pattern + "/";
    }
    void TearDown() override {
        std::error_code ec;
        // A test may have taken the write permission off the folder; without it the entries inside
        // could not be deleted. The error code keeps a failed cleanup from throwing.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder, ec);
    }

    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // A missing file also reads as an empty string, so this alone cannot tell absent from
        // empty.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void put(const std::string& path, const std::string& bytes) {
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file before the caller goes on.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.insert(entry.path().filename().string());
        return found;
    }

    std::string folder;
};

TEST_F(AtomicFileTest, WritesTheExactBytesOfANewFile) {
    // A NUL and no line end: the bytes go out exactly as given.
    const std::string bytes("0903070JGQH\0end", 15);
    // The length 15 counts eleven characters, the NUL and "end"; without it the string would stop
    // at the NUL.
    ASSERT_TRUE(WriteFileAtomically(folder + "FIXDATA.DAT", bytes));
    EXPECT_EQ(contents(folder + "FIXDATA.DAT"), bytes);
    EXPECT_EQ(names(), std::set<std::string>{"FIXDATA.DAT"});
}

TEST_F(AtomicFileTest, ReplacesTheOldFileWholeAndKeepsItsPermissions) {
    const std::string path = folder + "MOKSDATA.DAT";
    // Longer than the twelve new bytes, so writing over it without truncating would leave a tail
    // behind.
    put(path, "a much longer old content than the new one");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "000000000011"));
    EXPECT_EQ(contents(path), "000000000011");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits. 0640 differs from the 0600 that mkstemp gives and the
    // 0644 of a common umask, so the mode must come from the old file.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(names(), std::set<std::string>{"MOKSDATA.DAT"});
}

TEST_F(AtomicFileTest, AnEmptyContentGivesAnEmptyFile) {
    ASSERT_TRUE(WriteFileAtomically(folder + "empty", ""));
    EXPECT_TRUE(fs::is_regular_file(folder + "empty"));
    EXPECT_EQ(fs::file_size(folder + "empty"), 0u);
}

TEST_F(AtomicFileTest, APathThatIsAFolderIsLeftAsItIs) {
    const std::string path = folder + "FIXDATA.DAT";
    fs::create_directory(path);
    put(path + "/inside", "kept");
    EXPECT_FALSE(WriteFileAtomically(path, "new"));
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(contents(path + "/inside"), "kept");
    EXPECT_EQ(names(), std::set<std::string>{"FIXDATA.DAT"});
}

TEST_F(AtomicFileTest, AMissingFolderFailsAndCreatesNothing) {
    EXPECT_FALSE(WriteFileAtomically(folder + "no-such-folder/FIXDATA.DAT", "new"));
    EXPECT_TRUE(names().empty());
}

TEST_F(AtomicFileTest, AWriteThatFailsHalfwayLeavesTheOldFileByteForByte) {
    // The file-size limit makes the write of the temporary file fail after 16
    // bytes, as a full disk would; it binds root too.
    const std::string path = folder + "FIXDATA.DAT";
    const std::string old = "the previous record";
    // Written before the limit is set, as these 19 bytes would already exceed it.
    put(path, old);

    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit limited = saved;
    // Only the soft limit goes down; with the hard limit untouched, the process may raise it again
    // without privileges.
    limited.rlim_cur = 16;
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write return an error instead.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The limit binds the whole process, gtest's own output files included, so the result is only
    // stored here and judged after limit and handler are restored.
    const bool written = WriteFileAtomically(path, std::string(155, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(contents(path), old);
    EXPECT_EQ(names(), std::set<std::string>{"FIXDATA.DAT"});
}

TEST_F(AtomicFileTest, AFolderThatCannotBeWrittenLeavesTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    const std::string path = folder + "FIXDATA.DAT";
    put(path, "old");
    // Without write permission no entry can be created or renamed in the folder, though the old
    // file itself stays writable.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteFileAtomically(path, "new"));
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(contents(path), "old");
    EXPECT_EQ(names(), std::set<std::string>{"FIXDATA.DAT"});
}

TEST_F(AtomicFileTest, ReadsSmallFilesAndTellsWhyNot) {
    put(folder + "twelve", "000000000011");
    put(folder + "thirteen", "000000000011\n");
    put(folder + "empty", "");
    fs::create_directory(folder + "folder");
    struct Row {
        const char* name;
        std::string path;
        FileReadStatus status;
        std::string bytes;
    };
    const Row rows[] = {
        {"a file of exactly the limit is read", folder + "twelve", FileReadStatus::Read, "000000000011"},
        {"one byte over the limit is too large", folder + "thirteen", FileReadStatus::TooLarge, ""},
        {"an empty file is read as empty", folder + "empty", FileReadStatus::Read, ""},
        {"a missing file is absent", folder + "missing", FileReadStatus::Absent, ""},
        {"a file below a missing folder is absent", folder + "missing/twelve", FileReadStatus::Absent, ""},
        {"a folder cannot be read as a file", folder + "folder", FileReadStatus::Unreadable, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Old text in the output shows that a failed read empties it too and does not just leave
        // it alone.
        std::string bytes = "stale";
        // The limit is inclusive: with 12, the twelve-byte file is read and the thirteen-byte one
        // refused.
        EXPECT_EQ(ReadSmallFile(row.path, 12, bytes), row.status);
        EXPECT_EQ(bytes, row.bytes);
    }
}

}  // namespace

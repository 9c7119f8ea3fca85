/*
 * Drives a PreferenceStore against real files and compares what it reads back, what it logs and
 * what is left on disk. The fixture gives each test its own temporary directory and routes the log
 * into a vector, so a test can count messages as well as check values. Most checks are made twice,
 * once on the live store and once after it has been closed and the file opened again, which
 * separates what is held in memory from what was saved. Forked children stand in for a game that
 * is killed, runs out of space or competes for the file, and a faulty file system injects errors
 * and kills at chosen writes.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/core/Log.h"
#include "support/FaultyVfs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;

struct LoggedLine {
    LogLevel level;
    std::string text;
};

// The sink's user pointer is the fixture's vector of lines. The text is copied because a
// string_view does not keep its characters alive after the call.
void CaptureLine(LogLevel level, std::string_view text, void* user) {
    static_cast<std::vector<LoggedLine>*>(user)->push_back({level, std::string(text)});
}

// A file that cannot be opened yields an empty string rather than an error, so callers that care
// check the size or compare with known bytes.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed by the end of the statement and the bytes
// are there for whoever opens the path next.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Bytes that are not a database: no SQLite header, every byte value present.
std::string Garbage(int seed, size_t size = 4096) {
    std::string bytes(size, '\0');
    // 131 is odd, so any 256 neighbouring bytes are all different, and the seed shifts the whole
    // pattern by 17 per step. With seed 1 the first bytes are 24 and 155; seeds 10, 11 and 12
    // start with 177, 194 and 211, which keeps their files distinguishable.
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + static_cast<size_t>(seed) * 17 + 7) % 256);
    return bytes;
}

void RunSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the string holds the real directory
        // name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "prefs.db").string();
        // The log now holds a pointer into this fixture object, so TearDown has to take it out
        // again before the object is destroyed.
        Log::SetSink(CaptureLine, &lines_);
    }
    void TearDown() override {
        // The sink goes first: a line logged after the fixture is gone would be written through a
        // dangling pointer.
        Log::SetSink(nullptr, nullptr);
        fs::remove_all(dir_);
    }

    // An empty search text is found in every string, so CountLines(level, "") counts all lines of
    // that level. Tests use this to show that nothing was logged.
    int CountLines(LogLevel level, const std::string& containing) const {
        int count = 0;
        for (const LoggedLine& line : lines_)
            count += line.level == level && line.text.find(containing) != std::string::npos;
        return count;
    }

    // The moved-aside copies of the store itself, without their -wal/-shm companions.
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> copies;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 can match only at the start of the name, which makes it a
            // prefix test without scanning further.
            if (name.rfind("prefs.db.damaged-", 0) != 0) continue;
            if (name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal")) continue;
            copies.push_back(entry.path());
        }
        return copies;
    }

    // Each test works inside dir_, so a listing of it shows exactly what the store created or
    // moved. path_ is a string because the tests append suffixes such as -wal to it.
    fs::path dir_;
    std::string path_;
    std::vector<LoggedLine> lines_;
};

struct Entry {
    std::string key;
    std::variant<int, std::string> value;
};

// Checks presence, kind and value together. The presence check comes first and ends the helper on
// failure, since a missing key would otherwise show up as a confusing mismatch with the fallback
// -1 or "default".
void ExpectHolds(const PreferenceStore& store, const Entry& entry) {
    SCOPED_TRACE("key '" + entry.key + "'");
    ASSERT_TRUE(store.HasKey(entry.key));
    if (const int* number = std::get_if<int>(&entry.value)) {
        EXPECT_EQ(store.GetKind(entry.key), PreferenceKind::Int);
        EXPECT_EQ(store.GetInt(entry.key, -1), *number);
    } else {
        EXPECT_EQ(store.GetKind(entry.key), PreferenceKind::String);
        EXPECT_EQ(store.GetString(entry.key, "default"), std::get<std::string>(entry.value));
    }
}

// Covers the ends of the int range, empty key and empty text, non-ASCII text, and quotes that
// would break SQL built by pasting strings. The last value is given the explicit length 3, because
// the plain constructor would stop at the nul and keep just "a".
const std::vector<Entry>& SampleEntries() {
    static const std::vector<Entry> entries = {
        {"gold", 150},
        {"lowest", INT_MIN},
        {"highest", INT_MAX},
        {"zero", 0},
        {"name", std::string("Hero")},
        {"blank", std::string()}, // an empty text is a value, not an absent key
        {"", std::string("the empty key")},
        {"spaced key ü ✓", std::string("välue ✓")},
        {"it's; DROP TABLE prefs;--", std::string("x'); DELETE FROM prefs;--")},
        {"with nul", std::string("a\0b", 3)},
    };
    return entries;
}

TEST_F(PreferenceStoreTest, ValuesRoundTripAcrossReopen) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path_));
        for (const Entry& entry : SampleEntries()) {
            if (const int* number = std::get_if<int>(&entry.value)) store.SetInt(entry.key, *number);
            else store.SetString(entry.key, std::get<std::string>(entry.value));
        }
        // This pass reads from the store that did the writing; the same loop after the reopen
        // shows that the values came from the file.
        for (const Entry& entry : SampleEntries()) ExpectHolds(store, entry);
        EXPECT_FALSE(store.HasKey("absent"));
        EXPECT_EQ(store.GetKind("absent"), PreferenceKind::None);
        EXPECT_EQ(store.GetInt("absent", 42), 42);
        EXPECT_EQ(store.GetString("absent", "fallback"), "fallback");
    }
    // The first store's block has ended by now, which closes it. That is required, as a second
    // store on a file that is still open is refused.
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(path_));
    for (const Entry& entry : SampleEntries()) ExpectHolds(reopened, entry);
    EXPECT_EQ(CountLines(LogLevel::Warning, ""), 0);
    EXPECT_EQ(CountLines(LogLevel::Error, ""), 0);
}

TEST_F(PreferenceStoreTest, DeletesSurviveReopen) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path_));
        store.SetInt("gold", 10);
        store.SetString("name", "Hero");
        store.SetInt("gems", 3);
        store.DeleteKey("gold");
        // Deleting a key that does not exist must be a quiet no-op; the error count at the end of
        // the test would reveal a complaint.
        store.DeleteKey("never set");
        EXPECT_FALSE(store.HasKey("gold"));
    }
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path_));
        EXPECT_FALSE(store.HasKey("gold"));
        ExpectHolds(store, {"name", std::string("Hero")});
        ExpectHolds(store, {"gems", 3});
        // Here two keys are left. The next block opens the file again to show that the emptying
        // was saved and not merely applied in memory.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("name"));
    }
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path_));
        EXPECT_FALSE(store.HasKey("name"));
        EXPECT_FALSE(store.HasKey("gems"));
        store.SetInt("gold", 1); // the emptied store still takes writes
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path_));
    ExpectHolds(store, {"gold", 1});
    EXPECT_EQ(CountLines(LogLevel::Error, ""), 0);
}

TEST_F(PreferenceStoreTest, KindDecidesWhatAReadReturns) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path_));
        store.SetString("digits", "12"); // looks like an int but must stay text
        store.SetInt("number", 12);
        store.SetString("now int", "old");
        store.SetInt("now int", 3);
        store.SetInt("now text", 3);
        store.SetString("now text", "new");
    }
    struct Case {
        std::string key;
        PreferenceKind kind;
        int intRead;          // GetInt(key, 7)
        std::string textRead; // GetString(key, "default")
    };
    // Writing a key again with the other setter changes its kind, and a read of the wrong kind
    // returns the caller's fallback instead of converting. So "digits" holds the text "12", yet
    // GetInt gives 7 and not 12.
    const Case cases[] = {
        {"digits", PreferenceKind::String, 7, "12"},
        {"number", PreferenceKind::Int, 12, "default"},
        {"now int", PreferenceKind::Int, 3, "default"},
        {"now text", PreferenceKind::String, 7, "new"},
    };
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path_));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Cleared for each key so that the count below covers just these reads. GetKind must not
        // warn either, or the total would exceed one.
        lines_.clear();
        EXPECT_EQ(store.GetKind(c.key), c.kind);
        EXPECT_EQ(store.GetInt(c.key, 7), c.intRead);
        EXPECT_EQ(store.GetString(c.key, "default"), c.textRead);
        // Exactly one of the two reads asked for the wrong kind, and its warning names the key.
        EXPECT_EQ(CountLines(LogLevel::Warning, "'" + c.key + "'"), 1);
    }
}

// A long value per index, so a half-written one cannot pass for whole.
std::string ValueFor(int i) { return std::string(3000 + i % 17, static_cast<char>('a' + i % 26)) + std::to_string(i); }

// The child writes pairs of values and reports each index through a pipe; the parent kills it in
// the middle and then checks that every reported value is in the file, complete.
TEST_F(PreferenceStoreTest, KilledWriterLosesNoCommittedValueAndTearsNone) {
    constexpr int kWrites = 2000;
    constexpr int kKillAfter = 60;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        PreferenceStore store;
        // The child leaves through _exit throughout, so it runs neither the fixture's cleanup nor
        // the test framework's exit code, both of which belong to the parent.
        if (!store.Open(path_)) _exit(2);
        for (int i = 0; i < kWrites; ++i) {
            // The length and letter depend on the index: ValueFor(27) is 3010 times 'b' followed
            // by "27". A truncated value, or one mixed with its neighbour, cannot compare equal.
            store.SetString("value " + std::to_string(i), ValueFor(i));
            store.SetInt("count", i);
            // Reported only once both setters have returned, i.e. both are committed.
            if (write(pipeEnds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
        }
        _exit(0);
    }
    // The parent must drop its copy of the write end. While any copy is open, read never reports
    // end of file, and the loop below would hang after the child's death.
    close(pipeEnds[1]);
    int reported = 0;
    int index = 0;
    while (read(pipeEnds[0], &index, sizeof index) == static_cast<ssize_t>(sizeof index)) {
        // Reports arrive in order from 0, so the number received so far is also the next index
        // expected.
        ASSERT_EQ(index, reported);
        // The kill is sent once, on the 60th report, which carries index 59. The loop goes on
        // reading until end of file because the child may have reported more before the signal
        // took effect, and those values have to be checked too.
        if (++reported == kKillAfter) kill(child, SIGKILL);
    }
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that ran through all its writes, or failed and left with a code, has exited and was
    // not signalled. Either way nothing would have been interrupted and the test would prove
    // nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer finished before it could be killed";
    ASSERT_GE(reported, kKillAfter);

    PreferenceStore store;
    ASSERT_TRUE(store.Open(path_));
    for (int i = 0; i < reported; ++i) ExpectHolds(store, {"value " + std::to_string(i), ValueFor(i)});
    // The write after the last report may or may not have landed, but only whole.
    if (store.HasKey("value " + std::to_string(reported)))
        ExpectHolds(store, {"value " + std::to_string(reported), ValueFor(reported)});
    // The child starts on index reported + 1 only after reporting the one before it, and the pipe
    // was read to its end, so this key cannot exist.
    EXPECT_FALSE(store.HasKey("value " + std::to_string(reported + 1)));
    // The counter is written after the value. With 60 reports the last index is 59, so the counter
    // reads 59 if the kill came before the next SetInt was committed and 60 if it came after.
    const int count = store.GetInt("count", -1);
    EXPECT_TRUE(count == reported - 1 || count == reported) << count;
}

TEST_F(PreferenceStoreTest, FailedWritesKeepThePreviousValues) {
    // The size limit applies to a whole process and its hard part cannot be raised again without
    // privileges, so it is set in a child. The child also has its own copy of the captured log
    // lines, which is why it does the checking and reports through its exit code.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A file-size limit at the -wal's current end stands in for a full disk: the next frame
        // SQLite appends fails with EFBIG.
        std::signal(SIGXFSZ, SIG_IGN);
        PreferenceStore store;
        if (!store.Open(path_)) _exit(2);
        // These two writes must succeed before the limit is set: they are the values to be
        // preserved, and they make sure there is a -wal whose size can be taken.
        store.SetString("name", "before");
        store.SetInt("count", 1);
        std::error_code ec;
        const rlim_t walEnd = fs::file_size(path_ + "-wal", ec);
        // Soft and hard limit are both the current size, so rewriting existing bytes still works
        // while growing the file past that point fails.
        const rlimit limit{walEnd, walEnd};
        if (ec || setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        lines_.clear();
        store.SetString("name", "after");
        store.SetInt("count", 2);
        store.DeleteKey("name");
        store.DeleteAll();
        // The values in memory must not run ahead of the file: after four refused changes, reads
        // still give what was last committed.
        if (store.GetString("name") != "before" || store.GetInt("count") != 1) _exit(4);
        // One line each for SetString, SetInt, DeleteKey and DeleteAll.
        if (CountLines(LogLevel::Error, "") != 4) _exit(5);
        _exit(0); // no orderly close, as if the game died right after
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "2: open, 3: setrlimit, 4: memory changed, 5: not one error line per write";

    {
        // The parent never had the limit, so it opens what the child left behind, including a -wal
        // that was not folded back into the main file.
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path_));
        ExpectHolds(store, {"name", std::string("before")});
        ExpectHolds(store, {"count", 1});
        store.SetString("name", "after"); // the store is still writable once space is back
    }
    PreferenceStore reopened; // one store at a time per file
    ASSERT_TRUE(reopened.Open(path_));
    ExpectHolds(reopened, {"name", std::string("after")});
}

TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsFresh) {
    struct Case {
        const char* name;
        void (*damage)(const std::string& path);
        bool withCompanions; // a -wal/-shm beside the file must travel with it
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in Case.
    const Case cases[] = {
        {"garbage bytes", [](const std::string& path) { WriteFile(path, Garbage(1)); }, true},
        {"another program's database",
         [](const std::string& path) {
             // A perfectly valid SQLite file, so it is the missing prefs table that has to give it
             // away, not a read error.
             RunSql(path, "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
         },
         false},
        {"a prefs table of another shape",
         [](const std::string& path) { RunSql(path, "CREATE TABLE prefs (k, v); PRAGMA user_version = 1;"); }, false},
        {"corrupted pages",
         [](const std::string& path) {
             {
                 // The store is closed before the file is read, because recent values may still
                 // sit in the -wal until then. 300 values of 200 characters come to about 60,000
                 // bytes, comfortably more than the three pages asserted below.
                 PreferenceStore store;
                 ASSERT_TRUE(store.Open(path));
                 for (int i = 0; i < 300; ++i) store.SetString("key " + std::to_string(i), ValueFor(i).substr(0, 200));
             }
             std::string bytes = ReadFile(path);
             ASSERT_GT(bytes.size(), 3u * 4096u);
             // The garbage is one page shorter than the file and is laid in from byte 4096, so it
             // covers exactly the rest and leaves the file size unchanged.
             const std::string garbage = Garbage(2, bytes.size() - 4096);
             bytes.replace(4096, garbage.size(), garbage); // keep the header page, wreck the table pages
             WriteFile(path, bytes);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's store and its moved-aside copy, so the single copy expected
        // below can only come from this case.
        for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
        c.damage(path_);
        if (c.withCompanions) {
            WriteFile(path_ + "-wal", Garbage(3, 1000));
            WriteFile(path_ + "-shm", Garbage(4, 1000));
        }
        // Taken before Open touches the file, as the reference for the copy.
        const std::string damagedBytes = ReadFile(path_);
        lines_.clear();

        {
            PreferenceStore store;
            ASSERT_TRUE(store.Open(path_));
            EXPECT_FALSE(store.HasKey("key 0"));
            store.SetInt("fresh", 1);
        }
        const std::vector<fs::path> copies = DamagedCopies();
        // ASSERT rather than EXPECT, since copies[0] is used from here on.
        ASSERT_EQ(copies.size(), 1u);
        // The comparison sits inside EXPECT_TRUE so that a failure prints the message and not
        // kilobytes of binary data.
        EXPECT_TRUE(ReadFile(copies[0]) == damagedBytes) << "the damaged copy was altered";
        if (c.withCompanions) {
            EXPECT_TRUE(ReadFile(copies[0].string() + "-wal") == Garbage(3, 1000)) << "the -wal was altered";
            // SQLite may rebuild the -shm index in place; it holds no data of its own.
            EXPECT_TRUE(fs::exists(copies[0].string() + "-shm"));
        }
        EXPECT_EQ(CountLines(LogLevel::Warning, copies[0].filename().string()), 1);

        PreferenceStore reopened;
        ASSERT_TRUE(reopened.Open(path_));
        ExpectHolds(reopened, {"fresh", 1});
    }
}

TEST_F(PreferenceStoreTest, RepeatedDamageKeepsEveryEarlierCopy) {
    for (int round = 0; round < 3; ++round) {
        // Overwrites the fresh store that the round before left at the same path. That store was
        // closed at the end of its loop pass, so nothing else holds the file.
        WriteFile(path_, Garbage(10 + round));
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path_));
    }
    std::vector<std::string> contents;
    for (const fs::path& copy : DamagedCopies()) contents.push_back(ReadFile(copy));
    // Directory listings come in no fixed order, so both sides are sorted before comparing. Equal
    // vectors mean three copies, with none overwritten by a later round.
    std::sort(contents.begin(), contents.end());
    std::vector<std::string> expected = {Garbage(10), Garbage(11), Garbage(12)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(contents, expected);
}

TEST_F(PreferenceStoreTest, OpenFailsOnlyWhenNoStoreCanBeMade) {
    const std::string unreachable = (dir_ / "missing folder" / "prefs.db").string();
    PreferenceStore store;
    EXPECT_FALSE(store.Open(unreachable));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(CountLines(LogLevel::Error, unreachable), 1);
    // Open must not create missing parent folders on its own.
    EXPECT_FALSE(fs::exists(dir_ / "missing folder"));

    // A store that never opened reads defaults and refuses writes out loud.
    lines_.clear();
    store.SetInt("gold", 5);
    EXPECT_FALSE(store.HasKey("gold"));
    EXPECT_EQ(store.GetInt("gold", 9), 9);
    EXPECT_EQ(CountLines(LogLevel::Error, "'gold'"), 1);
}

// A store holding a few values, closed again, as the last run of the game left it.
void MakeHealthyStore(const std::string& path) {
    // The store closes when the function returns, so callers can read the file or open it again
    // straight away.
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    store.SetInt("gold", 150);
    store.SetString("name", "Hero");
}

// Opens the file itself, so the caller must not have a store open on it at that moment.
void ExpectHealthyStore(const std::string& path) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    ExpectHolds(store, {"gold", 150});
    ExpectHolds(store, {"name", std::string("Hero")});
}

// Puts the faulty file system under SQLite for the length of a test. The base fixture is set up
// first and torn down last, so the directory and log capture outlive the file system that works on
// them.
class FaultyFilesTest : public PreferenceStoreTest {
protected:
    void SetUp() override {
        PreferenceStoreTest::SetUp();
        testsupport::FaultyVfs::Install();
    }
    void TearDown() override {
        testsupport::FaultyVfs::Uninstall();
        PreferenceStoreTest::TearDown();
    }
};

TEST_F(FaultyFilesTest, AWriteOfTheValueAKeyHoldsNeverReachesTheDisk) {
    using testsupport::FaultyVfs;
    // Held by pointer so that the test can close it before opening the same file again.
    auto store = std::make_unique<PreferenceStore>();
    ASSERT_TRUE(store->Open(path_));
    store->SetInt("gold", 150);
    store->SetString("name", "Hero");
    struct Case {
        const char* what;
        std::function<void()> write;
        bool reachesDisk;
    };
    // The cases share one store and depend on their order: gold goes from 150 to 151 and then to
    // the text "151", while name goes from "Hero" to 4. The same content under another kind counts
    // as a change, and so does storing 0 under a key that is absent.
    const Case cases[] = {
        {"the same int", [&] { store->SetInt("gold", 150); }, false},
        {"the same text", [&] { store->SetString("name", "Hero"); }, false},
        {"the same int inside a change", [&] {
             store->BeginTransaction();
             store->SetInt("gold", 150);
             EXPECT_TRUE(store->EndTransaction());
         }, false},
        {"another int", [&] { store->SetInt("gold", 151); }, true},
        {"the int's digits as text", [&] { store->SetString("gold", "151"); }, true},
        {"the text's length as an int", [&] { store->SetInt("name", 4); }, true},
        {"an absent key's default", [&] { store->SetInt("absent", 0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FaultyVfs::Arm(INT_MAX); // counts writes and syncs, never kills
        c.write();
        // Looks at whether the disk was touched at all; how many writes a commit takes is up to
        // SQLite.
        EXPECT_EQ(FaultyVfs::writes > 0, c.reachesDisk) << FaultyVfs::writes << " writes";
    }
    FaultyVfs::Reset();
    store.reset();
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(path_));
    ExpectHolds(reopened, {"gold", std::string("151")});
    ExpectHolds(reopened, {"name", 4});
    ExpectHolds(reopened, {"absent", 0});
}

TEST_F(FaultyFilesTest, TroubleAtOpenLeavesAHealthyStoreWhereItIs) {
    using testsupport::FileFault;
    const struct Case {
        const char* name;
        FileFault fault;
    } cases[] = {
        {"full disk", FileFault::FullDisk},
        {"I/O error", FileFault::IoError},
        {"no rights to the file", FileFault::NoAccess},
        {"read-only file", FileFault::ReadOnly},
        {"file busy", FileFault::Busy},
    };
    // Built once and shared by all cases, so each failed Open, and each healthy one after it, must
    // leave the bytes as they were for the next comparison to hold.
    MakeHealthyStore(path_);
    const std::string healthyBytes = ReadFile(path_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines_.clear();
        testsupport::FaultyVfs::fault = c.fault;
        {
            PreferenceStore store;
            // These errors say nothing about the file's contents. Treating them like damage would
            // move a good store aside and start the player from nothing.
            EXPECT_FALSE(store.Open(path_));
            EXPECT_FALSE(store.IsOpen());
        }
        // Lifted before the checks, since ExpectHealthyStore opens the file through the same file
        // system.
        testsupport::FaultyVfs::fault = FileFault::None;
        EXPECT_EQ(CountLines(LogLevel::Error, path_), 1) << "one clear line says why";
        EXPECT_EQ(CountLines(LogLevel::Error, "left as it is"), 1);
        EXPECT_TRUE(DamagedCopies().empty()) << "a healthy store was moved aside";
        EXPECT_TRUE(ReadFile(path_) == healthyBytes) << "the store file was changed";
        ExpectHealthyStore(path_);
    }
}

TEST_F(FaultyFilesTest, ADiskThatFillsDuringAChangeUndoesAllOfIt) {
    // The pointer allows closing the store in mid-test; the reference is just a shorter name and
    // must not be used after owned.reset().
    auto owned = std::make_unique<PreferenceStore>();
    PreferenceStore& store = *owned;
    ASSERT_TRUE(store.Open(path_));
    store.SetInt("gold", 150);
    store.SetString("name", "Hero");

    store.BeginTransaction();
    store.SetInt("gold", 400);
    store.BeginTransaction(); // a nested change joins the outer one
    store.SetString("level", "3");
    store.DeleteKey("name");
    // Ending the inner change returns true without committing. The fault is armed afterwards, so
    // it strikes the one real commit, made by the outer EndTransaction.
    EXPECT_TRUE(store.EndTransaction());
    // Reads follow the writes at once, before anything is committed.
    EXPECT_EQ(store.GetInt("gold", -1), 400);
    EXPECT_FALSE(store.HasKey("name"));
    testsupport::FaultyVfs::fault = testsupport::FileFault::FullDisk;
    lines_.clear();
    EXPECT_FALSE(store.EndTransaction());
    testsupport::FaultyVfs::fault = testsupport::FileFault::None;

    EXPECT_EQ(CountLines(LogLevel::Error, "undone"), 1);
    // Memory is rolled back along with the file: gold returns from 400 to 150, the deleted name is
    // back and level is gone.
    ExpectHolds(store, {"gold", 150});
    ExpectHolds(store, {"name", std::string("Hero")});
    EXPECT_FALSE(store.HasKey("level"));
    store.SetInt("gold", 160); // the store takes writes again once space is back
    owned.reset();
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(path_));
    ExpectHolds(reopened, {"gold", 160});
    ExpectHolds(reopened, {"name", std::string("Hero")});
    EXPECT_FALSE(reopened.HasKey("level"));
}

TEST_F(PreferenceStoreTest, OpenWithRealFileModesLeavesTheStoreAlone) {
    if (geteuid() == 0) GTEST_SKIP() << "file modes do not bind root; the faulty file system covers these cases";
    const struct Case {
        const char* name;
        fs::perms mode;
    } cases[] = {{"read-only", fs::perms::owner_read}, {"mode 0000", fs::perms::none}};
    MakeHealthyStore(path_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::permissions(path_, c.mode);
        {
            PreferenceStore store;
            // Being able to read the file is not enough: a store that could not save is refused
            // even for the read-only mode.
            EXPECT_FALSE(store.Open(path_));
        }
        // Write access has to return before the next lines, which open the store normally.
        fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_TRUE(DamagedCopies().empty());
        ExpectHealthyStore(path_);
    }
}

TEST_F(PreferenceStoreTest, ARowBreakingTheTableCheckReadsAsAbsentAndKeepsTheRest) {
    MakeHealthyStore(path_);
    const struct Case {
        const char* key;
        const char* insert; // a row the table's check forbids, written past the check
    } cases[] = {
        {"real", "INSERT INTO prefs VALUES ('real', 'int', 1.5)"},
        {"blob", "INSERT INTO prefs VALUES ('blob', 'int', x'0102')"},
        {"number as text", "INSERT INTO prefs VALUES ('number as text', 'string', 12)"},
        {"unknown kind", "INSERT INTO prefs VALUES ('unknown kind', 'float', 2)"},
    };
    for (const Case& c : cases)
        RunSql(path_, (std::string("PRAGMA ignore_check_constraints = ON;") + c.insert).c_str());
    lines_.clear();
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path_));
        ExpectHolds(store, {"gold", 150});
        ExpectHolds(store, {"name", std::string("Hero")});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            // One bad row is not a damaged file: it reads as absent while its neighbours keep
            // their values. The warning count spans Open and both reads, so it must appear once
            // and not again with each read.
            EXPECT_FALSE(store.HasKey(c.key));
            EXPECT_EQ(store.GetInt(c.key, 7), 7);
            EXPECT_EQ(CountLines(LogLevel::Warning, std::string("'") + c.key + "'"), 1);
        }
        store.SetInt("real", 3); // a bad row is simply replaced by the next write
    }
    EXPECT_TRUE(DamagedCopies().empty());
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(path_));
    ExpectHolds(reopened, {"real", 3});
    ExpectHolds(reopened, {"gold", 150});
}

TEST_F(PreferenceStoreTest, AStoreFromANewerVersionIsRefusedAndLeftUntouched) {
    MakeHealthyStore(path_);
    // The raised version number alone marks the file as newer; the extra table makes it look like
    // a plausible later layout.
    RunSql(path_, "PRAGMA user_version = 2; CREATE TABLE meta (key TEXT PRIMARY KEY, value);");
    const std::string bytes = ReadFile(path_);
    lines_.clear();
    {
        PreferenceStore store;
        EXPECT_FALSE(store.Open(path_));
        // The failed Open leaves the store closed, so this write must go nowhere; the byte
        // comparison below would expose it.
        store.SetInt("gold", 1); // refused: nothing may overwrite it
    }
    EXPECT_EQ(CountLines(LogLevel::Error, "newer version"), 1);
    EXPECT_TRUE(DamagedCopies().empty());
    EXPECT_TRUE(ReadFile(path_) == bytes);
}

TEST_F(PreferenceStoreTest, ASecondProcessIsRefusedUntilTheFirstEnds) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        // Without its own copy of the read end, the child's pipe is left with the parent as sole
        // reader.
        close(ready[0]);
        PreferenceStore store;
        if (!store.Open(path_)) _exit(2);
        store.SetInt("gold", 150);
        const char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(3);
        pause(); // runs until killed
        _exit(0);
    }
    close(ready[1]);
    char byte = 0;
    // Blocks until the child has the store open and gold saved. If the child fails first, its end
    // closes and read returns 0 instead of hanging.
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the first process did not open the store";
    close(ready[0]);
    {
        PreferenceStore second;
        EXPECT_FALSE(second.Open(path_));
        EXPECT_EQ(CountLines(LogLevel::Error, "another process"), 1);
    }
    kill(first, SIGKILL); // a killed process lets go of the store too
    int status = 0;
    // Waiting first makes sure the process is really gone, and its hold on the file with it,
    // before the next Open.
    ASSERT_EQ(waitpid(first, &status, 0), first);
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path_));
    ExpectHolds(store, {"gold", 150});
    // And within one process, one store per file.
    PreferenceStore again;
    EXPECT_FALSE(again.Open(path_));
}

TEST_F(FaultyFilesTest, AChangeKilledAtAnyWriteLeavesAllOfItOrNone) {
    MakeHealthyStore(path_);
    bool finished = false;
    // Moves the kill one file write further each round until the child gets through the whole
    // change. The limit of 200 keeps a child that never finishes from looping forever.
    for (int killAt = 0; !finished && killAt < 200; ++killAt) {
        SCOPED_TRACE("killed at file write " + std::to_string(killAt));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferenceStore store;
            if (!store.Open(path_)) _exit(2);
            // Armed after Open, so that the count starts with the change's own writes. It happens
            // in the child, so the parent's file system stays harmless.
            testsupport::FaultyVfs::Arm(killAt);
            store.BeginTransaction();
            store.SetInt("gold", store.GetInt("gold") + 100);
            store.SetString("stars", "3|0|0");
            store.DeleteKey("name");
            store.SetInt("level", 1);
            // Code 4 separates a change that was refused from one that was killed; the parent
            // accepts only 0 from a child that exits.
            _exit(store.EndTransaction() ? 0 : 4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        finished = WIFEXITED(status);
        if (finished) ASSERT_EQ(WEXITSTATUS(status), 0);
        else ASSERT_EQ(WTERMSIG(status), SIGKILL);

        PreferenceStore store;
        ASSERT_TRUE(store.Open(path_));
        // 150 + 100 = 250 shows that the change took effect, and then every other part of it must
        // be there too. A killed child may still have paid, if the kill fell after the commit was
        // already on disk.
        const bool paid = store.GetInt("gold", -1) == 250;
        if (paid) {
            ExpectHolds(store, {"stars", std::string("3|0|0")});
            ExpectHolds(store, {"level", 1});
            EXPECT_FALSE(store.HasKey("name"));
        } else {
            // The reverse is not allowed: once EndTransaction has returned true, the change must
            // be found in the file.
            EXPECT_FALSE(finished) << "a change that returned was not kept";
            ExpectHolds(store, {"gold", 150});
            ExpectHolds(store, {"name", std::string("Hero")});
            EXPECT_FALSE(store.HasKey("stars"));
            EXPECT_FALSE(store.HasKey("level"));
        }
        // Back to the state before the change for the next kill point.
        store.SetInt("gold", 150);
        store.SetString("name", "Hero");
        store.DeleteKey("stars");
        store.DeleteKey("level");
    }
    EXPECT_TRUE(finished) << "the change never got to its end";
}

} // namespace
} // namespace eng

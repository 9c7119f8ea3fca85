#pragma once
// The persistent preference store: ints and strings under text keys, kept in one SQLite file.
// Reads come from a map loaded at Open; every set or delete is committed before it returns, so a value
// a setter has written survives the process being killed the next instant. (The file runs in WAL mode
// with normal syncing: a power cut may lose the last moments, but never leaves a torn file.)
// Writes made between BeginTransaction and EndTransaction are committed together: all or none.
// One instance owns its file, and one process at a time (a lock file beside it); main thread only.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <unordered_map>
#include <variant>

#include "engine/prefs/FileLock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// What a key holds; None when the key is absent.
enum class PreferenceKind { None, Int, String };

class PreferenceStore {
public:
    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Opens or creates the store file, closing any store this instance had open. Only a file SQLite
    // reports as corrupt, or one that is not a store of this kind, is moved aside as
    // "<path>.damaged-<UTC time>" (with its -wal/-shm) and a fresh store is made. Everything else that
    // stops the open leaves the file exactly as it was and returns false with one error line: another
    // process using it ("<path>.lock"), no rights, read-only, a full disk, an I/O error, a busy file,
    // or a file written by a newer version.
    bool Open(const std::string& path);
    // True while a store file is open.
    bool IsOpen() const { return db_ != nullptr; }

    // The int under the key; the default when absent or when the key holds a string (logged).
    int GetInt(const std::string& key, int defaultValue = 0) const;
    // The string under the key; the default when absent or when the key holds an int (logged).
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // Which kind of value the key holds.
    PreferenceKind GetKind(const std::string& key) const;
    // True when the key holds a value of either kind.
    bool HasKey(const std::string& key) const;
    // Every key that holds a value, sorted.
    std::vector<std::string> Keys() const;

    // Stores an int, replacing whatever the key held. On a failed write the old value stays (logged). A key
    // that already holds this very value (same kind) is left as it is: nothing goes to the disk.
    void SetInt(const std::string& key, int value);
    // Stores a string, replacing whatever the key held. On a failed write the old value stays (logged). A key
    // that already holds this very value (same kind) is left as it is: nothing goes to the disk.
    void SetString(const std::string& key, const std::string& value);
    // Removes one key; an absent key is no error.
    void DeleteKey(const std::string& key);
    // Removes every key.
    void DeleteAll();

    // Starts a change made of several writes; a nested call joins the change already open. Reads and
    // the in-memory values follow each write at once, while the disk sees the whole change at the
    // outermost EndTransaction, or none of it: when one of its writes or the commit fails, every value
    // it wrote goes back to what it was (logged) and its later writes are refused.
    void BeginTransaction();
    // Ends one level of the change; the outermost commits it. False when the change was not saved.
    bool EndTransaction();
    bool InTransaction() const { return depth_ > 0; }

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Db = std::unique_ptr<sqlite3, DbCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    using Value = std::variant<int, std::string>;
    enum class OpenResult { Opened, Damaged, Failed };

    OpenResult TryOpen(const std::string& path, std::string& problem);
    void Close();
    bool Write(const std::string& key, const Value& value);
    // True when the key holds exactly this value already, so a write of it would change nothing.
    template <class T> bool AlreadyHolds(const std::string& key, const T& value) const;
    // Inside a change: notes the key's value before a write, so a failed change can put it back.
    void KeepForUndo(const std::string& key);
    // A write or the commit of the open change failed: SQLite's side is rolled back, memory follows.
    void AbandonTransaction(const std::string& why);
    // False (logged) when a write may not run now: no store, or the open change already failed.
    bool CanWrite(const std::string& key, const char* what) const;
    // Steps a bound statement to its end; false (with SQLite's message) when binding or stepping failed.
    bool Run(sqlite3_stmt* statement, int bindResult, std::string& error);

    std::string path_;
    // Declared before the statements so they are finalized before the connection closes.
    Db db_;
    Statement upsert_;
    Statement deleteOne_;
    Statement deleteAll_;
    std::unordered_map<std::string, Value> values_;
    FileLock lock_;
    int depth_ = 0;
    bool failed_ = false;
    std::vector<std::pair<std::string, std::optional<Value>>> undo_;
};

} // namespace eng

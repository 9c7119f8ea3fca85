#pragma once
// The persistent preference store: ints and strings under text keys, kept in one SQLite file.
// Reads come from a map loaded at Open; every set or delete is committed to disk before it returns,
// so a value a setter has written survives the process being killed the next instant.
// One instance owns its file; it is used from the main thread only.
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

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

    // Opens or creates the store file, closing any store this instance had open. A damaged file is
    // moved aside as "<path>.damaged-<UTC time>" (with its -wal/-shm) and a fresh store is made.
    // Returns false only when not even a fresh store can be made (missing folder, locked, no rights).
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

    // Stores an int, replacing whatever the key held. On a failed write the old value stays (logged).
    void SetInt(const std::string& key, int value);
    // Stores a string, replacing whatever the key held. On a failed write the old value stays (logged).
    void SetString(const std::string& key, const std::string& value);
    // Removes one key; an absent key is no error.
    void DeleteKey(const std::string& key);
    // Removes every key.
    void DeleteAll();

private:
    struct DbCloser { void operator()(sqlite3* db) const; };
    struct StatementFinalizer { void operator()(sqlite3_stmt* statement) const; };
    using Db = std::unique_ptr<sqlite3, DbCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    using Value = std::variant<int, std::string>;
    enum class OpenResult { Opened, Damaged, Failed };

    OpenResult TryOpen(const std::string& path, std::string& problem);
    void Close();
    bool Write(const std::string& key, const Value& value);
    // Steps a bound statement to its end; false (with SQLite's message) when binding or stepping failed.
    bool Run(sqlite3_stmt* statement, int bindResult, std::string& error);

    std::string path_;
    // Declared before the statements so they are finalized before the connection closes.
    Db db_;
    Statement upsert_;
    Statement deleteOne_;
    Statement deleteAll_;
    std::unordered_map<std::string, Value> values_;
};

} // namespace eng

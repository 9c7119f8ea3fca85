#include "engine/prefs/PreferenceStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace eng {
namespace {

// Bumped only with a migration; a file carrying any other version is not ours to interpret.
constexpr int kSchemaVersion = 1;

// The value column has no declared type, so SQLite keeps each value exactly as bound ("12" stays text).
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind TEXT NOT NULL,"
    "  value NOT NULL,"
    "  CHECK ((kind = 'int' AND typeof(value) = 'integer') OR (kind = 'string' AND typeof(value) = 'text'))"
    ") WITHOUT ROWID;"
    "PRAGMA user_version = 1;" // kSchemaVersion
    "COMMIT;";
constexpr const char* kUpsert = "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteOne = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";

// Only SQLite's own verdict that the file cannot be read as a database is damage. A full disk, an I/O
// error, missing rights, a lock or a lack of memory say nothing about the file, and a healthy store must
// never be moved aside for them: the next start, with the trouble gone, finds everything.
bool MeansDamaged(int rc) {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return true;
    default: return false;
    }
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The rollback journal is moved too: a hot journal left behind would be replayed onto the fresh store.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Renames the file and its companions to an unused "<path>.damaged-<stamp>[-n]" name; never deletes
// and never replaces an earlier damaged copy.
bool MoveAside(const std::string& path, std::string& aside) {
    const std::string base = path + ".damaged-" + UtcStamp();
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = Exists(candidate);
        for (const char* companion : kCompanions) taken = taken || Exists(candidate + companion);
        if (taken) continue;

        std::error_code ec;
        std::filesystem::rename(path, candidate, ec);
        if (ec) {
            Log::Error("Preferences: could not move {} aside: {}", path, ec.message());
            return false;
        }
        for (const char* companion : kCompanions) {
            if (!Exists(path + companion)) continue;
            std::filesystem::rename(path + companion, candidate + companion, ec);
            if (ec) {
                // A stale -wal beside a fresh file would be replayed into it, so the open stops here.
                Log::Error("Preferences: could not move {}{} aside: {}", path, companion, ec.message());
                return false;
            }
        }
        aside = candidate;
        return true;
    }
    Log::Error("Preferences: no free name to move {} aside", path);
    return false;
}

} // namespace

void PreferenceStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void PreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() { Close(); }

void PreferenceStore::Close() {
    depth_ = 0;
    failed_ = false;
    undo_.clear();
    upsert_.reset();
    deleteOne_.reset();
    deleteAll_.reset();
    db_.reset();
    values_.clear();
    path_.clear();
}

bool PreferenceStore::Open(const std::string& path) {
    Close();
    std::string problem;
    if (!lock_.Acquire(path + ".lock", problem)) {
        Log::Error("Preferences: cannot open {}: {}; the file was left as it is", path, problem);
        return false;
    }
    OpenResult result = TryOpen(path, problem);
    if (result == OpenResult::Damaged) {
        // Closing must not checkpoint the -wal into a damaged file; both are kept as they are.
        if (db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Close();
        std::string aside;
        if (!MoveAside(path, aside)) {
            // Never replaced in place: without a place to keep the damaged file, there is no store.
            Log::Error("Preferences: cannot open {}: it is damaged ({}) and could not be kept aside", path, problem);
            lock_.Release();
            return false;
        }
        Log::Warning("Preferences: {} is damaged ({}); moved it to {} and starting a fresh store", path, problem,
                     aside);
        result = TryOpen(path, problem);
    }
    if (result != OpenResult::Opened) {
        // Closing must not checkpoint or delete anything of a file this store did not take on.
        if (db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Log::Error("Preferences: cannot open {}: {}; the file was left as it is", path, problem);
        Close();
        lock_.Release();
        return false;
    }
    Log::Info("Preferences: opened {} ({} keys)", path, values_.size());
    return true;
}

PreferenceStore::OpenResult PreferenceStore::TryOpen(const std::string& path, std::string& problem) {
    path_ = path;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw); // a failed open still hands back a handle that must be closed
    auto fail = [&](int code, const char* step) {
        problem = fmt::format("{}: {}", step, db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code));
        return MeansDamaged(code) ? OpenResult::Damaged : OpenResult::Failed;
    };
    if (rc != SQLITE_OK) return fail(rc, "open");
    // SQLite falls back to reading a file it may not write; a store that cannot keep a write is refused.
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
        problem = "the file is read-only";
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db_.get(), 1);
    // Another process briefly holding the lock should delay a write, not fail it.
    sqlite3_busy_timeout(db_.get(), 1000);

    // Runs a one-row statement; the row's first column is handed to the callback.
    auto queryOne = [&](const char* sql, auto&& onRow) -> int {
        sqlite3_stmt* rawStatement = nullptr;
        int code = sqlite3_prepare_v2(db_.get(), sql, -1, &rawStatement, nullptr);
        Statement statement(rawStatement);
        if (code != SQLITE_OK) return code;
        code = sqlite3_step(statement.get());
        if (code == SQLITE_ROW) {
            onRow(statement.get());
            return SQLITE_OK;
        }
        return code == SQLITE_DONE ? SQLITE_OK : code;
    };

    // Checked before anything writes, so a file that is not ours is moved aside exactly as found. A row
    // whose value breaks the table's check is one bad value, not a damaged file: the check of the rows
    // is left out here and the load below reads such a row as absent.
    std::string check;
    rc = sqlite3_exec(db_.get(), "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = queryOne("PRAGMA quick_check", [&](sqlite3_stmt* s) {
            const unsigned char* text = sqlite3_column_text(s, 0);
            check = text ? reinterpret_cast<const char*>(text) : "";
        });
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db_.get(), "PRAGMA ignore_check_constraints = OFF", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "integrity check");
    if (check != "ok") {
        for (char& c : check) c = c == '\n' ? ' ' : c;
        problem = "integrity check: " + check.substr(0, 200);
        return OpenResult::Damaged;
    }
    int version = 0;
    int objects = 0;
    rc = queryOne("PRAGMA user_version", [&](sqlite3_stmt* s) { version = sqlite3_column_int(s, 0); });
    if (rc == SQLITE_OK)
        rc = queryOne("SELECT count(*) FROM sqlite_master",
                      [&](sqlite3_stmt* s) { objects = sqlite3_column_int(s, 0); });
    if (rc != SQLITE_OK) return fail(rc, "schema");
    const bool fresh = version == 0 && objects == 0;
    if (version > kSchemaVersion) {
        // A later version of the program wrote it: not ours to read, move or overwrite.
        problem = fmt::format("it was written by a newer version (schema {}; this one reads up to {})", version,
                              kSchemaVersion);
        return OpenResult::Failed;
    }
    if (!fresh && version != kSchemaVersion) {
        problem = fmt::format("not a store of this kind (schema version {}, {} objects)", version, objects);
        return OpenResult::Damaged;
    }

    // In WAL mode a NORMAL sync keeps every commit across the process being killed and never tears the
    // file; only a power cut can lose the last commits. A FULL sync per kill or pickup would stall frames.
    rc = sqlite3_exec(db_.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "synchronous");
    // WAL keeps each commit an append, so a kill mid-write leaves the last committed state.
    auto switchToWal = [&]() -> int {
        std::string mode;
        const int code = queryOne("PRAGMA journal_mode = WAL", [&](sqlite3_stmt* s) {
            const unsigned char* text = sqlite3_column_text(s, 0);
            mode = text ? reinterpret_cast<const char*>(text) : "";
        });
        if (code == SQLITE_OK && mode != "wal")
            Log::Warning("Preferences: {} runs in journal mode '{}' instead of WAL", path, mode);
        return code;
    };
    if (fresh) {
        // An empty file is ours from the start: it goes to WAL before its table is made, and holds nothing
        // yet that a power cut could take, so the header and the table are written without syncs (a file
        // torn by one reads as damaged at the next start and an empty store takes its place).
        rc = sqlite3_exec(db_.get(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = switchToWal();
        if (rc != SQLITE_OK) return fail(rc, "journal mode");
        rc = sqlite3_exec(db_.get(), kCreateSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            OpenResult result = fail(rc, "create");
            if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            return result;
        }
        rc = sqlite3_exec(db_.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "synchronous");
    }

    // Preparing also proves the table has our columns and key constraint.
    auto prepare = [&](const char* sql, Statement& out) {
        sqlite3_stmt* rawStatement = nullptr;
        int code = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &rawStatement, nullptr);
        out.reset(rawStatement);
        return code;
    };
    Statement select;
    for (auto [sql, statement] : {std::pair{kUpsert, &upsert_}, std::pair{kDeleteOne, &deleteOne_},
                                  std::pair{kDeleteAll, &deleteAll_}, std::pair{kSelectAll, &select}}) {
        rc = prepare(sql, *statement);
        if ((rc & 0xff) == SQLITE_ERROR) {
            // Our version number, but not our table: no column or key where the statements need them.
            problem = fmt::format("not a store of this kind ({})", sqlite3_errmsg(db_.get()));
            return OpenResult::Damaged;
        }
        if (rc != SQLITE_OK) return fail(rc, "schema");
    }

    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
        const unsigned char* kindText = sqlite3_column_text(select.get(), 1);
        const std::string kind = kindText ? reinterpret_cast<const char*>(kindText) : "";
        const int type = sqlite3_column_type(select.get(), 2);
        if (kind == "int" && type == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(select.get(), 2);
            if (number >= INT_MIN && number <= INT_MAX) {
                values_[key] = static_cast<int>(number);
                continue;
            }
        } else if (kind == "string" && type == SQLITE_TEXT) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
            values_[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 2)));
            continue;
        }
        // The row stays on disk untouched; the key reads as absent until it is set again.
        Log::Warning("Preferences: ignoring key '{}' in {}: its stored value is malformed", key, path);
    }
    if (rc != SQLITE_DONE) return fail(rc, "load");
    select.reset();

    // An older file is switched only now that it has proved to be ours, since that rewrites its header.
    if (!fresh) {
        rc = switchToWal();
        if (rc != SQLITE_OK) return fail(rc, "journal mode");
    }
    return OpenResult::Opened;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const int* value = std::get_if<int>(&it->second)) return *value;
    Log::Warning("Preferences: key '{}' holds a string, not an int; reading the default", key);
    return defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
    Log::Warning("Preferences: key '{}' holds an int, not a string; reading the default", key);
    return defaultValue;
}

PreferenceKind PreferenceStore::GetKind(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return PreferenceKind::None;
    return std::holds_alternative<int>(it->second) ? PreferenceKind::Int : PreferenceKind::String;
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

template <class T> bool PreferenceStore::AlreadyHolds(const std::string& key, const T& value) const {
    if (!db_ || failed_) return false; // the write reports why it cannot be made
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    const T* held = std::get_if<T>(&it->second);
    return held && *held == value;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    if (AlreadyHolds(key, value)) return;
    if (!Write(key, value)) return;
    KeepForUndo(key);
    values_[key] = value;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    if (AlreadyHolds(key, value)) return;
    if (!Write(key, value)) return;
    KeepForUndo(key);
    values_[key] = value;
}

bool PreferenceStore::CanWrite(const std::string& key, const char* what) const {
    if (!db_) {
        Log::Error("Preferences: no store is open; key '{}' was not {}", key, what);
        return false;
    }
    if (failed_) {
        Log::Error("Preferences: key '{}' was not {}: the change it belongs to could not be saved", key, what);
        return false;
    }
    return true;
}

void PreferenceStore::KeepForUndo(const std::string& key) {
    if (depth_ == 0) return;
    auto it = values_.find(key);
    undo_.emplace_back(key, it == values_.end() ? std::nullopt : std::optional<Value>(it->second));
}

void PreferenceStore::BeginTransaction() {
    if (depth_++ > 0) return;
    failed_ = false;
    undo_.clear();
    if (!db_) return; // each write then reports the missing store itself
    if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        failed_ = true;
        Log::Error("Preferences: cannot start a change in {}: {}; none of it will be saved", path_,
                   sqlite3_errmsg(db_.get()));
    }
}

bool PreferenceStore::EndTransaction() {
    if (depth_ == 0) return false; // the store was closed or reopened inside the change
    if (--depth_ > 0) return !failed_;
    const bool wasFailed = failed_;
    failed_ = false;
    if (!db_ || wasFailed) {
        undo_.clear();
        return false;
    }
    if (sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        AbandonTransaction(sqlite3_errmsg(db_.get()));
        failed_ = false;
        return false;
    }
    undo_.clear();
    return true;
}

void PreferenceStore::AbandonTransaction(const std::string& why) {
    if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
        if (it->second) values_[it->first] = *it->second;
        else values_.erase(it->first);
    }
    Log::Error("Preferences: a change of {} keys could not be saved to {} ({}); all of it was undone", undo_.size(),
               path_, why);
    undo_.clear();
    failed_ = true;
}

bool PreferenceStore::Write(const std::string& key, const Value& value) {
    if (!CanWrite(key, "saved")) return false;
    sqlite3_stmt* s = upsert_.get();
    int rc = sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const int* number = std::get_if<int>(&value)) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_text(s, 2, "int", -1, SQLITE_STATIC);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 3, *number);
    } else {
        const std::string& text = std::get<std::string>(value);
        if (rc == SQLITE_OK) rc = sqlite3_bind_text(s, 2, "string", -1, SQLITE_STATIC);
        if (rc == SQLITE_OK) rc = sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    std::string error;
    if (Run(s, rc, error)) return true;
    Log::Error("Preferences: could not save key '{}' to {}: {}", key, path_, error);
    return false;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (!CanWrite(key, "deleted")) return;
    sqlite3_stmt* s = deleteOne_.get();
    std::string error;
    if (!Run(s, sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8), error)) {
        Log::Error("Preferences: could not delete key '{}' from {}: {}", key, path_, error);
        return;
    }
    KeepForUndo(key);
    values_.erase(key);
}

void PreferenceStore::DeleteAll() {
    if (!db_ || failed_) {
        Log::Error("Preferences: {}; nothing was deleted",
                   db_ ? "the change this belongs to could not be saved" : "no store is open");
        return;
    }
    std::string error;
    if (!Run(deleteAll_.get(), SQLITE_OK, error)) {
        Log::Error("Preferences: could not delete the keys of {}: {}", path_, error);
        return;
    }
    if (depth_ > 0)
        for (const auto& [key, value] : values_) undo_.emplace_back(key, value);
    values_.clear();
}

bool PreferenceStore::Run(sqlite3_stmt* statement, int bindResult, std::string& error) {
    bool done = false;
    if (bindResult != SQLITE_OK) {
        error = sqlite3_errstr(bindResult);
    } else if (sqlite3_step(statement) == SQLITE_DONE) {
        done = true;
    } else {
        error = sqlite3_errmsg(db_.get());
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (done) return true;
    // Inside a change a failed write fails the whole change; otherwise SQLite has rolled the statement
    // back, and no transaction may be left open behind it.
    if (depth_ > 0) AbandonTransaction(error);
    else if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

} // namespace eng

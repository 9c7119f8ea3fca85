/*
 * Sends each line, cut to length, to an optional sink, then to standard error and an optional file
 * if its level passes the minimum. One mutex-guarded state holds the settings, the open file and a
 * running byte count. Write adds to that count and rolls the file over once it reaches the limit,
 * while OpenFile seeds it from the size already on disk.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace eng {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::string path;
    std::size_t fileSize = 0;
    std::size_t fileLimit = Log::kDefaultFileLimit;
    LogLevel minimum = LogLevel::Info;
    Log::Sink sink = nullptr;
    void* sinkUser = nullptr;
};

LogState& State() {
    // Built on first use, so logging also works from static initialisers in other source files.
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

// Cuts a text to at most `limit` bytes without splitting a UTF-8 character; says how much was left out.
std::string Cut(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // Backs up over continuation bytes: with limit 200 and a three-byte character starting at byte
    // 199, end drops to 199. The note about the cut comes on top of the limit.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return fmt::format("{}... ({} more bytes)", text.substr(0, end), text.size() - end);
}

// Starts a new log file, keeping the current one as "<path>.1". Called with the state locked.
void RollOver(LogState& s) {
    if (s.file) std::fclose(s.file);
    std::error_code ec;
    std::filesystem::rename(s.path, s.path + ".1", ec);
    // Reached when the rename fails; the old lines are then given up rather than kept as ".1".
    if (ec) std::filesystem::remove(s.path, ec); // the log must not grow without bound either way
    s.file = std::fopen(s.path.c_str(), "a");
    s.fileSize = 0;
}

} // namespace

std::string Log::Excerpt(std::string_view value) { return Cut(value, kMaxQuoted); }

void Log::Write(LogLevel level, std::string_view text) {
    const std::string line = Cut(text, kMaxLine);
    const std::string_view message = line;
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The sink sees lines below the minimum level too. It runs with the mutex held, so it must not
    // call Write or the setters, which lock the same non-recursive mutex.
    if (s.sink) s.sink(level, message, s.sinkUser);
    if (level < s.minimum) return;
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    if (s.file) {
        const int written =
            std::fprintf(s.file, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
        std::fflush(s.file);
        // A failed print returns a negative number, which must not reach the unsigned count.
        if (written > 0) s.fileSize += static_cast<std::size_t>(written);
        if (s.fileSize >= s.fileLimit) RollOver(s);
    }
}

void Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.path = path;
    s.fileSize = 0;
    if (path.empty()) return;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec) s.fileSize = static_cast<std::size_t>(size);
    // RollOver opens the new file itself, hence the else.
    if (s.fileSize >= s.fileLimit) RollOver(s); // a log left over-long by an earlier run
    else s.file = std::fopen(path.c_str(), "a");
}

void Log::SetFileLimit(std::size_t bytes) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Takes effect at the next file write or OpenFile; nothing rolls over here.
    s.fileLimit = bytes;
}

void Log::SetMinimumLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

void Log::SetSink(Sink sink, void* user) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sink = sink;
    s.sinkUser = user;
}

} // namespace eng

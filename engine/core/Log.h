#pragma once
// The engine's debug log: levelled lines to standard error and, once opened, to a file.
#include <fmt/format.h>
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    // Writes one line at the given level (lines below the minimum level are dropped).
    static void Write(LogLevel level, std::string_view message);
    // Opens (appends to) a log file beside standard error; an empty path closes it. A file that reaches
    // the size limit is renamed to "<path>.1", replacing the older one, and a new file is started.
    static void OpenFile(const std::string& path);
    // The size in bytes at which the log file rolls over (kDefaultFileLimit unless set).
    static void SetFileLimit(std::size_t bytes);
    static constexpr std::size_t kDefaultFileLimit = std::size_t{4} << 20;
    // A stored or outside value as a line may quote it: at most kMaxQuoted bytes, then how much was cut.
    static std::string Excerpt(std::string_view value);
    static constexpr std::size_t kMaxQuoted = 200;
    // Longer lines are cut to this many bytes.
    static constexpr std::size_t kMaxLine = 2000;
    // Lines below this level are not written.
    static void SetMinimumLevel(LogLevel level);
    // Routes every line to a callback as well (tests read what was logged); nullptr removes it.
    using Sink = void (*)(LogLevel, std::string_view, void* user);
    static void SetSink(Sink sink, void* user);

    template <class... A> static void Debug(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
};

} // namespace eng

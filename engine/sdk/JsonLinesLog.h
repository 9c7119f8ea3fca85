#pragma once
// An append-only log of one JSON object per line, where a stand-in service writes what it was sent so a
// person or a test can read it back. Without a path nothing is written. Safe from any thread.
#include <nlohmann/json.hpp>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace eng::sdk {

class JsonLinesLog {
public:
    JsonLinesLog() = default;
    explicit JsonLinesLog(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    // Appends one line and flushes it; a file that cannot be written costs one log line, once.
    void Append(const nlohmann::ordered_json& line);

    // Every line of a log file that parses as JSON (a damaged line is skipped).
    static std::vector<nlohmann::ordered_json> ReadAll(const std::string& path);
    // "2026-01-31T12:00:00.250Z", the form every line's "time" takes.
    static std::string FormatTime(std::chrono::system_clock::time_point t);

private:
    std::mutex mutex_;
    std::string path_;
    bool warned_ = false;
};

// "<folder>/<file>", or empty (no file) when the folder is empty.
std::string LogPathIn(const std::string& folder, const std::string& file);

} // namespace eng::sdk

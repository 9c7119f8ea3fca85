/*
 * Appends JSON values to a text file, one per line, and reads them back. The file is opened and
 * closed for each line, so every entry is handed to the system before Append returns.
 */
#include "engine/sdk/JsonLinesLog.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace eng::sdk {

void JsonLinesLog::Append(const nlohmann::ordered_json& line) {
    // No path means no logging, which is what LogPathIn yields for an empty folder.
    if (path_.empty()) return;
    // Invalid UTF-8 in a text is replaced rather than thrown about.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::lock_guard lock(mutex_);
    std::FILE* file = std::fopen(path_.c_str(), "a");
    if (!file) {
        // Warns on the first failure only; later calls still try to open the file.
        if (!warned_) Log::Warning("Cannot write the service log {}", path_);
        warned_ = true;
        return;
    }
    std::fprintf(file, "%s\n", text.c_str());
    std::fclose(file);
}

std::vector<nlohmann::ordered_json> JsonLinesLog::ReadAll(const std::string& path) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream file(path);
    std::string text;
    while (std::getline(file, text)) {
        auto line = nlohmann::ordered_json::parse(text, nullptr, false);
        // Blank or torn lines do not parse and are skipped.
        if (!line.is_discarded()) lines.push_back(std::move(line));
    }
    return lines;
}

std::string JsonLinesLog::FormatTime(std::chrono::system_clock::time_point t) {
    // floor, unlike a cast, keeps the milliseconds in 0 to 999 before 1970 too: 250 ms before the
    // epoch gives second -1 and 750 ms, printed as 1969-12-31T23:59:59.750Z.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(t);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(t - seconds).count();
    const std::time_t tt = std::chrono::system_clock::to_time_t(seconds);
    std::tm utc{};
    gmtime_r(&tt, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

std::string LogPathIn(const std::string& folder, const std::string& file) {
    if (folder.empty()) return {};
    return (std::filesystem::path(folder) / file).string();
}

} // namespace eng::sdk

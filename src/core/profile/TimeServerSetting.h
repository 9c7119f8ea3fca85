#pragma once
// Where the network time comes from: a time server's host and port, or no query at all (offline).
// Set by "timeServer" ("HOST[:PORT]") and "offline" in the settings file, overridden by the command
// line's --time-server HOST[:PORT] and --offline.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct TimeServerSetting {
    std::string host = "pool.ntp.org";
    uint16_t port = 123;
    bool offline = false;
};

// Reads "HOST" or "HOST:PORT" into the setting; false (with the reason) for a text that is neither.
bool ParseTimeServer(std::string_view text, TimeServerSetting& setting, std::string& error);

// The setting from the settings object, then the command line: a non-empty server replaces the file's,
// and offline from either side skips the query. A bad value is logged and leaves the default.
TimeServerSetting ResolveTimeServer(const nlohmann::json& settings, const std::string& commandLineServer,
                                    bool commandLineOffline);

} // namespace game

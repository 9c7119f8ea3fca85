/*
 * Builds the time server setting in layers, each written over the one before: the struct's
 * defaults, the settings object, then the command line. ParseTimeServer checks one text and
 * touches the setting only on success, which is what lets a bad layer fall back to the values
 * below it.
 */
#include "core/profile/TimeServerSetting.h"

#include <cctype>

#include "core/profile/ProfileEncoding.h"
#include "engine/core/Log.h"

namespace game {

bool ParseTimeServer(std::string_view text, TimeServerSetting& setting, std::string& error) {
    std::string_view host = text;
    uint16_t port = 123;
    // The last colon splits off the port. In "a:b:80" the host becomes "a:b", which the character
    // check below then refuses, so IPv6 texts do not pass.
    if (const size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        host = text.substr(0, colon);
        const std::optional<int> value = ProfileEncoding::ParseInt(text.substr(colon + 1));
        if (!value || *value < 1 || *value > 65535) {
            error = fmt::format("\"{}\" has no port from 1 to 65535 after the colon", text);
            return false;
        }
        port = static_cast<uint16_t>(*value);
    }
    if (host.empty() || host.size() > 253) {
        error = fmt::format("\"{}\" has no host name", text);
        return false;
    }
    // The cast matters: isalnum is undefined for a negative char, which bytes above 127 can be.
    for (char c : host) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') {
            error = fmt::format("\"{}\" is not a host name or IPv4 address", text);
            return false;
        }
    }
    // Written only after every check, so a refused text leaves the caller's setting as it was. A
    // text without a port sets 123, even over a port from an earlier layer.
    setting.host = std::string(host);
    setting.port = port;
    return true;
}

TimeServerSetting ResolveTimeServer(const nlohmann::json& settings, const std::string& commandLineServer,
                                    bool commandLineOffline) {
    TimeServerSetting setting;
    std::string error;
    if (auto it = settings.find("timeServer"); it != settings.end()) {
        // A value that is not a string never reaches the parser and leaves error empty, so the log
        // shows the JSON value instead.
        if (!it->is_string() || !ParseTimeServer(it->get<std::string>(), setting, error))
            eng::Log::Warning("Settings: timeServer is not HOST[:PORT] ({}); using {}:{}",
                              error.empty() ? it->dump() : error, setting.host, setting.port);
    }
    if (auto it = settings.find("offline"); it != settings.end()) {
        if (it->is_boolean()) setting.offline = it->get<bool>();
        else eng::Log::Warning("Settings: offline is not true or false; ignoring it");
    }
    if (!commandLineServer.empty()) {
        error.clear();
        if (!ParseTimeServer(commandLineServer, setting, error))
            eng::Log::Warning("--time-server: {}; using {}:{}", error, setting.host, setting.port);
    }
    // The switch can only turn offline on; without it the file's value stands.
    if (commandLineOffline) setting.offline = true;
    return setting;
}

} // namespace game

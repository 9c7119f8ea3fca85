#include "core/util/SettingsFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace game::SettingsFile {

std::string PathIn(const std::string& userDataDir) { return (std::filesystem::path(userDataDir) / "settings.json").string(); }

nlohmann::json Read(const std::string& userDataDir) {
    const std::string path = PathIn(userDataDir);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return nlohmann::json::object();
    std::ifstream file(path);
    if (!file) {
        eng::Log::Warning("Settings: cannot read {}; using the default settings", path);
        return nlohmann::json::object();
    }
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json settings = nlohmann::json::parse(text.str(), nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        eng::Log::Warning("Settings: {} is not a JSON object; using the default settings", path);
        return nlohmann::json::object();
    }
    return settings;
}

} // namespace game::SettingsFile

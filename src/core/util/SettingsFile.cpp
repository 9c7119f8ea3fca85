/*
 * Loads the settings JSON from the user data folder and hands back an object in every case, so
 * callers can look up keys without checking the type first.
 */
#include "core/util/SettingsFile.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/SmallFile.h"

namespace game::SettingsFile {

std::string PathIn(const std::string& userDataDir) {
    return (std::filesystem::path(userDataDir) / "settings.json").string();
}

nlohmann::json Read(const std::string& userDataDir) {
    const std::string path = PathIn(userDataDir);
    // A few settings; a larger file is not a settings file.
    constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
    const eng::SmallFile file = eng::ReadSmallFile(path, kMaxFileBytes);
    // No file is the ordinary first state, so it gives an empty object without a warning.
    if (file.status == eng::SmallFileStatus::Missing) return nlohmann::json::object();
    if (file.status != eng::SmallFileStatus::Ok) {
        eng::Log::Warning("Settings: {}; using the default settings", file.error);
        return nlohmann::json::object();
    }
    // The false turns parse exceptions off: broken text comes back as a discarded value, tested
    // next along with valid JSON that is not an object, such as [1].
    nlohmann::json settings = nlohmann::json::parse(file.text, nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        eng::Log::Warning("Settings: {} is not a JSON object; using the default settings", path);
        return nlohmann::json::object();
    }
    return settings;
}

} // namespace game::SettingsFile

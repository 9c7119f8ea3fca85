#pragma once
// The player's settings file, settings.json in the user data folder: a JSON object of settings that
// the command line may override. A missing file is an empty object; a broken one too, with a log line.
#include <nlohmann/json.hpp>

#include <string>

namespace game::SettingsFile {

// The settings file's path in a user data folder.
std::string PathIn(const std::string& userDataDir);
// The settings object read from the folder's settings file.
nlohmann::json Read(const std::string& userDataDir);

} // namespace game::SettingsFile

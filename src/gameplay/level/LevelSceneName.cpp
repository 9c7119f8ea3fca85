/*
 * Reads the global level number out of a scene name and splits it into the map and level that
 * Config holds.
 */
#include "gameplay/level/LevelSceneName.h"

#include <charconv>

#include "core/profile/Config.h"

namespace game {

namespace {
constexpr std::string_view kLevelScenePrefix = "Level ";
constexpr int kLevelsPerMap = 10;
} // namespace

std::optional<int> LevelOfScene(std::string_view sceneName) {
    if (!sceneName.starts_with(kLevelScenePrefix)) return std::nullopt;
    const std::string_view digits = sceneName.substr(kLevelScenePrefix.size());
    int number = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Parsing stops at the first character that is not a digit, so "Level 12b" yields 12 but fails
    // the end check; "Level " alone fails with an error.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (number < 0 || number >= Config::MAX_LEVEL) return std::nullopt;
    return number;
}

bool SelectLevelOfScene(std::string_view sceneName) {
    const std::optional<int> number = LevelOfScene(sceneName);
    if (!number) return false;
    // Number 37 gives map 3 and level 7.
    const int map = *number / kLevelsPerMap, level = *number % kLevelsPerMap;
    Config::SELECTED_MAP = map;
    Config::SELECTED_LEVEL = level;
    Config::CURRENT_MAP = map;
    Config::CURRENT_LEVEL = level;
    return true;
}

} // namespace game

#pragma once
// Level scenes are named "Level {n}", n = map × 10 + level index, both counted from 0.
#include <optional>
#include <string_view>

namespace game {

// The global level number a scene name stands for; none for any other scene or a number out of range.
std::optional<int> LevelOfScene(std::string_view sceneName);

// Makes the level a level scene stands for the current and the selected one (its map, its level within the
// map), as the level select does before it starts a level. Other scenes change nothing; false for them.
bool SelectLevelOfScene(std::string_view sceneName);

} // namespace game

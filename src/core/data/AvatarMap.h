#pragma once
// The picture and title the level select shows for one map in one difficulty.
#include <string>

namespace game {

struct AvatarMap {
    int map = 0;
    int difficulty = 0;
    std::string name;   // title shown under the picture
    std::string sprite; // picture name
};

} // namespace game

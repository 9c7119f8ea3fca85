#pragma once
// A reward as the reward screens show it: a picture and the amount under it.
#include <string>
#include <utility>

namespace game {

struct RewardSprite {
    std::string sprite; // picture name
    int amount = 0;

    RewardSprite() = default;
    RewardSprite(std::string _sprite, int _amount) : sprite(std::move(_sprite)), amount(_amount) {}
};

} // namespace game

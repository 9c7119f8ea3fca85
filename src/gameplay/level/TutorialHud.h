#pragma once
// What the level tutorials share: the HUD they reveal controls on, the pointer they aim at its buttons,
// the markers the hero walks past, and the hints they show and hide.
#include <functional>

#include "engine/core/Engine.h"

namespace game {

class GameplayUI;

namespace tutorial {

// HUD children the tutorials point at.
inline constexpr const char* kMoveRight = "MoveArrows/MoveRight";
inline constexpr const char* kJumpBig = "JumpBig";
inline constexpr const char* kGrenade = "Grenade";
inline constexpr const char* kSkill = "Skill";

// The HUD among the active children of the UI root; null (with a log line) when there is none.
GameplayUI* FindHud(const char* who);
// Points the tutorial overlay at a HUD child by path; nothing when the HUD or the child is missing.
void PointAt(GameplayUI* hud, const char* path);
// Takes the tutorial overlay away.
void PointerOff();
// The hero's x has come level with the marker or passed it. False without a hero or a marker.
bool Reached(const eng::Handle<eng::GameObject>& marker);
// Shows or hides an editor-wired object, when there is one.
void SetShown(const eng::Handle<eng::GameObject>& object, bool shown);
// Runs `call` after `seconds` of unscaled time; the call ends quietly with `owner`.
void AfterUnscaled(float seconds, const eng::Component* owner, std::function<void()> call);

} // namespace tutorial
} // namespace game

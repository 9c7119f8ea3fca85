#pragma once
// The rocket launcher: the common shot with blast shells; the skill drops a rain of 17 rockets from the
// top of the screen around the hero.
#include "engine/core/Routine.h"
#include "gameplay/hero/weapons/Character.h"

namespace game {

class CharacterRocket : public Character {
    ENG_COMPONENT(CharacterRocket)
public:
    // The rain: rockets from -8 to +8 units either side of the hero, one every 0.05 s, falling at 30 units/s.
    static constexpr int kRainHalfWidth = 8;
    static constexpr float kRainInterval = 0.05f;
    static constexpr float kRainSpeed = 30;
    // The screen's top edge is taken at this depth in front of the camera.
    static constexpr float kRainDepth = 10;

    eng::Handle<ObjectPooler> objectPooler;
    float bulletSpeed = 20; // editor
    eng::Vector3 dir;

    void Attack() override;
    void Skill() override;
    void Start() override;

private:
    eng::Routine SkillCoroutine();
};

} // namespace game

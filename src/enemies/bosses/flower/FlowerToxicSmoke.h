#pragma once
// The flower's charged shot: a fast projectile that flies on through everything it touches. Touching the
// hero hurts it and puts the shot's debuff on it (poison with a slow); it is recalled once it is 30 units
// from the camera or out of the view.
#include "enemies/bosses/BossBullet.h"

namespace game {

class CharacterDebuffController;

class FlowerToxicSmoke : public BossBullet {
    ENG_COMPONENT(FlowerToxicSmoke)
public:
    static constexpr float kRecallDistance = 30;
    static constexpr float kToxicInterval = 0.5f;

    // Written by the flower before each shot.
    int toxicDmg = 0;
    float toxicDuration = 0;
    float toxicSlowDuration = 0;
    float toxicSlowRate = 1;
    eng::Handle<CharacterDebuffController> debuffController; // the hero's, remembered at a hit

    void OnTriggerEnter2D(eng::Collider& other) override;
    void Update() override;
};

} // namespace game

#pragma once
// The cyborg: a stationary boss made of its body and two hands, each hand a boss part of its own. The
// body cannot be hurt while a hand lives. Its turns last a fixed time: a skill turn (whenever the phase's
// skill is ready) drops a plasma bomb in the first phase and a rain of rockets in the second, and plays
// only the attack pose in the third; every other turn the living hands attack.
#include "enemies/bosses/BossBase.h"

namespace game {

class CyborgHand;

class BossCyborg : public BossBase {
    ENG_COMPONENT(BossCyborg)
public:
    static constexpr const char* kBombTag = "CyborgPlasmaBullet";
    static constexpr const char* kRocketTag = "CyborgRocket";
    // The attack distance is this share of the view's width.
    static constexpr float kRangeOfViewWidth = 0.75f;
    // Every turn lasts this long, whatever its animation.
    static constexpr float kTurnSeconds = 10;
    static constexpr float kBombDropSpeed = 3;
    static constexpr float kRocketSpeed = 10;
    // The rain starts this far right of and above the view's bottom-left corner, one rocket per step right.
    static constexpr float kRainLeft = 2;
    static constexpr float kRainHeight = 6;
    static constexpr float kRainSpacing = 2;
    // The unused entrance: this long out of reach.
    static constexpr float kIntroSeconds = 0.2f;

    eng::Handle<CyborgHand> leftHand, rightHand; // editor: children of the body until its first run
    eng::Handle<eng::GameObject> toxicSmoke;     // editor, optional
    int rocketCount = 10;

    // True while either hand has hit points left.
    bool HandsAlive() const;

    // The living hands' turns, run by the body.
    void PlayAttack();
    // The plasma bomb, dropped from the spawn point.
    void FirstSkill();
    // The rocket rain across the left of the view.
    void SecondSkill();
    void ThirdSkill() {}

    void Start() override;
    void Update() override;
    void FindTarget() override;
    eng::Routine SetAttack() override;
    void TakeDmg(int _dmg, int _knockbackForce, bool _grenade) override;
    void OnDestroy() override;
    void Attack() override;
    eng::Routine Intro() override;
};

} // namespace game

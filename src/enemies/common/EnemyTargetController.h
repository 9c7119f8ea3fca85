#pragma once
// Turns an enemy's aim bone toward its target; while the enemy has no target the bone stays put.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace game {

class EnemyBase;

class EnemyTargetController : public eng::Component {
    ENG_COMPONENT(EnemyTargetController)
public:
    eng::Handle<eng::SkeletonAnimation> skeletalAnimation; // editor; empty: the first one in the children
    eng::Handle<EnemyBase> playerAttack;
    std::string boneName; // editor

    // The aim bone, or nullptr when the skeleton has none by that name.
    eng::Bone* bone() const;

    void Start() override;
    void Update() override;

private:
    int boneIndex_ = -1;
};

} // namespace game

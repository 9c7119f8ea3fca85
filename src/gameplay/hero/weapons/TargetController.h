#pragma once
// Aims the hero model: each frame it moves the skeleton's aim bone onto the gun's current target, or onto
// the model's default aim point when there is none, so the arm and gun point where the shots go.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace eng {
class Bone;
class SkeletonAnimation;
} // namespace eng

namespace game {

class Character;

class TargetController : public eng::Component {
    ENG_COMPONENT(TargetController)
public:
    eng::Handle<eng::SkeletonAnimation> skeletalAnimation; // editor: the model's skeleton
    eng::Handle<Character> playerAttack;
    std::string boneName; // editor: the aim bone
    bool isBlockMovement = false;

    void OnDebuffMovement(bool _isBlockMovement) { isBlockMovement = _isBlockMovement; }
    // The aim bone, or null when the skeleton has none of that name.
    eng::Bone* bone() const;

    void Start() override;
    void Update() override;

private:
    int boneIndex_ = -1;
};

} // namespace game

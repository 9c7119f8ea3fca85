/*
 * Start resolves the bone name to an index once, and each Update writes the aim point, in the
 * model's local space, into that bone. The bone is looked up by index on each call, so no pointer
 * into the skeleton is kept between frames. Until Start has found both the bone and the Character,
 * Update changes nothing.
 */
#include "gameplay/hero/weapons/TargetController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "gameplay/hero/weapons/Character.h"

namespace game {

ENG_REGISTER_COMPONENT(TargetController, [](eng::Fields<TargetController>& f) {
    f("skeletalAnimation", &TargetController::skeletalAnimation);
    f("boneName", &TargetController::boneName);
});

eng::Bone* TargetController::bone() const {
    eng::SkeletonAnimation* anim = skeletalAnimation.Get();
    eng::Skeleton* skeleton = anim ? anim->skeleton() : nullptr;
    // Checked against the skeleton's present bone count, since the index was found in Start and is
    // only valid for that bone list.
    if (!skeleton || boneIndex_ < 0 || boneIndex_ >= static_cast<int>(skeleton->bones().size())) return nullptr;
    return &skeleton->bones()[static_cast<size_t>(boneIndex_)];
}

void TargetController::Start() {
    if (!skeletalAnimation) skeletalAnimation = GetComponentInChildren<eng::SkeletonAnimation>(true);
    boneIndex_ = -1;
    if (eng::SkeletonAnimation* anim = skeletalAnimation.Get(); anim && anim->skeleton()) {
        const auto& bones = anim->skeleton()->bones();
        // The loop runs to the end, so among bones sharing the name the last one wins.
        for (size_t i = 0; i < bones.size(); ++i)
            if (bones[i].data().name == boneName) boneIndex_ = static_cast<int>(i);
        if (boneIndex_ < 0 && !boneName.empty())
            eng::Log::Warning("Aim on \"{}\": the skeleton has no bone \"{}\"", gameObject().name(), boneName);
    }
    playerAttack = GetComponent<Character>();
    isBlockMovement = false;
}

void TargetController::Update() {
    eng::SkeletonAnimation* anim = skeletalAnimation.Get();
    if (isBlockMovement || !anim) return;
    const Character* gun = playerAttack.Get();
    eng::Bone* aimBone = bone();
    eng::Skeleton* skeleton = anim->skeleton();
    if (!gun || !aimBone || !skeleton) return;
    const eng::Transform* aim = gun->Target();
    if (!aim) {
        const eng::GameObject* fallback = gun->defaultTarget.Get();
        if (!fallback) return;
        aim = &fallback->transform();
    }
    // The skeleton's own scale undoes its mirroring when the model is flipped.
    const eng::Vector3 p = anim->transform().InverseTransformPoint(aim->position());
    // With scaleX at -1, a local x of 3 is stored as -3, which the flip turns back into 3.
    aimBone->SetLocalPosition({p.x * skeleton->scaleX, p.y * skeleton->scaleY});
}

} // namespace game

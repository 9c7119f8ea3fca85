/*
 * Pulls one bone of the skeleton onto the position of the enemy's target every frame. Start
 * resolves the skeleton, the bone's index and the enemy on the same object; Update does nothing
 * while one of them, or the target, is lacking.
 */
#include "enemies/common/EnemyTargetController.h"

#include "enemies/common/EnemyBase.h"

namespace game {

ENG_REGISTER_COMPONENT(EnemyTargetController, [](eng::Fields<EnemyTargetController>& f) {
    f("skeletalAnimation", &EnemyTargetController::skeletalAnimation);
    f("boneName", &EnemyTargetController::boneName);
});

eng::Bone* EnemyTargetController::bone() const {
    eng::SkeletonAnimation* s = skeletalAnimation.Get();
    if (!s || !s->skeleton() || boneIndex_ < 0) return nullptr;
    auto& bones = s->skeleton()->bones();
    return boneIndex_ < static_cast<int>(bones.size()) ? &bones[static_cast<size_t>(boneIndex_)] : nullptr;
}

void EnemyTargetController::Start() {
    if (!skeletalAnimation) skeletalAnimation = GetComponentInChildren<eng::SkeletonAnimation>(true);
    eng::SkeletonAnimation* s = skeletalAnimation.Get();
    if (s && !s->valid()) s->Initialize(false);
    if (const eng::SkeletonData* data = s ? s->skeletonData() : nullptr) boneIndex_ = data->FindBoneIndex(boneName);
    playerAttack = GetComponent<EnemyBase>();
}

void EnemyTargetController::Update() {
    eng::SkeletonAnimation* s = skeletalAnimation.Get();
    EnemyBase* enemy = playerAttack.Get();
    eng::Transform* t = enemy ? enemy->Target() : nullptr;
    eng::Bone* b = bone();
    if (!s || !t || !b) return;
    const eng::Vector3 local = s->transform().InverseTransformPoint(t->position());
    // The skeleton's scale is applied on top of the bone's position, so x and y take its sign:
    // local x 2 under scaleX -1 becomes -2.
    b->SetLocalPosition({local.x * s->skeleton()->scaleX, local.y * s->skeleton()->scaleY});
}

} // namespace game

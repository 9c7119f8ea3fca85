/*
 * Puts a hero's skeleton and outfit on a menu graphic and runs its entrance animation; both Dress
 * overloads end in the longer one, which rebuilds the skeleton before the composer applies skin,
 * gun stage and effect.
 */
#include "meta/hero/HeroModelView.h"

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "gameplay/hero/CharacterMixAndMatch.h"

namespace game {

void HeroModelView::Dress(eng::SkeletonGraphic* model, const ScriptableCharacter& hero, int skin, int stage,
                          bool withFX) {
    Dress(model, nullptr, hero, skin, stage, withFX);
}

void HeroModelView::Dress(eng::SkeletonGraphic* model, CharacterMixAndMatch* skins, const ScriptableCharacter& hero,
                          int skin, int stage, bool withFX) {
    if (!model) return;
    // The name goes in before the forced initialise, so the rebuild uses this hero's skeleton.
    model->skeletonDataName = hero.skeletalData;
    model->Initialize(true);
    if (!skins) skins = model->GetComponent<CharacterMixAndMatch>();
    if (!skins) skins = model->gameObject().GetComponentInChildren<CharacterMixAndMatch>(true);
    if (!skins) return;
    skins->characterSkins = hero.characterSkins;
    skins->gunSkins = hero.gunSkins;
    // Guards the effect index: with four effects, skin 4 or -1 passes an empty effect name.
    const bool known = skin >= 0 && skin < static_cast<int>(hero.mixFX.size());
    const std::string fx = withFX && known ? hero.mixFX[static_cast<size_t>(skin)] : std::string();
    skins->UpdateCharacterSkin(skin, stage, fx);
}

void HeroModelView::PlayIntro(eng::SkeletonGraphic* model) {
    eng::AnimationState* state = model ? model->state() : nullptr;
    if (!state) return;
    // The body's track starts over; the skin effect the dressing put on its own track plays on.
    state->ClearTrack(0);
    state->SetAnimation(0, "show-idle", false);
    // Queued behind "show-idle" on track 0, so the loop follows the entrance instead of replacing
    // it.
    state->AddAnimation(0, "idle", true, 0);
}

} // namespace game

#include "gameplay/hero/CharacterMixAndMatch.h"

#include "engine/core/Log.h"

namespace game {

ENG_REGISTER_COMPONENT(CharacterMixAndMatch, [](eng::Fields<CharacterMixAndMatch>& f) {
    f("baseSkin", &CharacterMixAndMatch::baseSkin);
    f("characterSkins", &CharacterMixAndMatch::characterSkins);
    f("gunSkins", &CharacterMixAndMatch::gunSkins);
});

namespace {

// The data's skin named by entry `index` of `names`; null for an index outside the list or a name the data lacks.
const eng::Skin* NamedSkin(const eng::SkeletonData& data, const std::vector<std::string>& names, int index) {
    if (index < 0 || index >= static_cast<int>(names.size())) return nullptr;
    return data.FindSkin(names[static_cast<size_t>(index)]);
}

} // namespace

void CharacterMixAndMatch::Awake() { FindSkeletalComponents(); }

void CharacterMixAndMatch::FindSkeletalComponents() {
    skeletalGraphic = GetComponent<eng::SkeletonGraphic>();
    skeletalAnimation = GetComponent<eng::SkeletonAnimation>();
}

eng::SkeletonPlayer* CharacterMixAndMatch::SkeletalComponent() const {
    if (eng::SkeletonGraphic* graphic = skeletalGraphic.Get()) return graphic;
    return skeletalAnimation.Get();
}

void CharacterMixAndMatch::UpdateCharacterSkin(int _characterSkin, int _gunSkin, const std::string& _mixFX) {
    // A model shown before its object was ever active has not looked yet.
    if (!skeletalGraphic && !skeletalAnimation) FindSkeletalComponents();
    eng::SkeletonPlayer* component = SkeletalComponent();
    if (!component) return;
    // Its skeleton is built when it first wakes; a model that never woke builds it now.
    if (!component->valid() && !component->Initialize(false)) {
        eng::Log::Warning(
            "CharacterMixAndMatch on \"{}\": the skeleton \"{}\" cannot be built; the skin is left as it is", name(),
            component->skeletonDataName);
        return;
    }
    eng::Skeleton& skeleton = *component->skeleton();
    const eng::SkeletonData& data = skeleton.data();
    characterSkin = eng::Skin("character-base");
    // The gun skin goes second, so its attachments win where both define one.
    if (const eng::Skin* skin = NamedSkin(data, characterSkins, _characterSkin)) characterSkin.AddSkin(*skin);
    if (const eng::Skin* gun = NamedSkin(data, gunSkins, _gunSkin)) characterSkin.AddSkin(*gun);
    // A name the data lacks leaves the track as it is.
    if (eng::AnimationState* state = component->state()) {
        if (_mixFX.empty()) state->SetEmptyAnimation(kMixFXTrack, 0);
        else state->SetAnimation(kMixFXTrack, _mixFX, true);
    }
    // Resetting the slots shows the new attachments at once.
    eng::Skin combined("character-combined");
    combined.AddSkin(characterSkin);
    skeleton.SetSkin(combined);
    skeleton.SetSlotsToSetupPose();
}

void CharacterMixAndMatch::OptimizeSkin() {
    eng::SkeletonPlayer* component = SkeletalComponent();
    if (!component || !component->valid()) return;
    eng::Skeleton& skeleton = *component->skeleton();
    const eng::Skin* current = skeleton.skin();
    if (!current) return;
    previousSkin = *current;
    eng::Skin repacked = *previousSkin;
    previousSkin.reset();
    skeleton.SetSkin(repacked);
    skeleton.SetSlotsToSetupPose();
}

} // namespace game

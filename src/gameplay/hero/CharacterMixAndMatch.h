#pragma once
// Composes what a hero model wears from two named skins of its skeleton data, the character skin picked
// by the skin number and the gun skin picked by the evolution stage, and plays the chosen skin's looping
// mix effect on a track of its own. It sits on every hero model: the world model of a level and every
// hero picture of the menus (a UI skeleton graphic).
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace game {

class CharacterMixAndMatch : public eng::Component {
    ENG_COMPONENT(CharacterMixAndMatch)
public:
    // The mix effect's track; the level hero's other animations use tracks 0 to 5, the screens track 0.
    static constexpr int kMixFXTrack = 10;

    std::string baseSkin = "default";
    std::vector<std::string> characterSkins; // skin names by skin number; callers copy the hero's first
    std::vector<std::string> gunSkins;       // gun skin names by evolution stage; copied likewise
    eng::Handle<eng::SkeletonGraphic> skeletalGraphic;
    eng::Handle<eng::SkeletonAnimation> skeletalAnimation;
    eng::Skin characterSkin{"character-base"}; // the base skin of the last composition
    std::optional<eng::Skin> previousSkin;     // the skin before the last repacking

    void Awake() override;

    // Composes and applies skin `_characterSkin` with gun skin `_gunSkin`, and plays `_mixFX` looping on
    // the effect track (empty clears it). A name missing from the data leaves its part out.
    void UpdateCharacterSkin(int _characterSkin, int _gunSkin, const std::string& _mixFX);
    // Applies the current skin again as one piece. The placeholder figures draw shapes, not texture
    // regions, so there is no atlas to repack.
    void OptimizeSkin();

private:
    void FindSkeletalComponents();
    // The UI graphic when there is one, else the world animation; null when neither.
    eng::SkeletonPlayer* SkeletalComponent() const;
};

} // namespace game

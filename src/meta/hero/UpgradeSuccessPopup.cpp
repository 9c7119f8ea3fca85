/*
 * Fills the popup for one hero from the profile's current skin and evolve stage. Setup reads these
 * when it is called, so a later change shows only after another call. Start wires the continue
 * button, which hides the popup through UIManager.
 */
#include "meta/hero/UpgradeSuccessPopup.h"

#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/hero/CharacterMixAndMatch.h"
#include "meta/hero/HeroModelView.h"
#include "ui/framework/ButtonBinding.h"
#include "ui/framework/UIManager.h"

namespace game {

void UpgradeSuccessPopup::Reflect(eng::Fields<UpgradeSuccessPopup>& f) {
    ReflectPanel(f);
    f("model", &UpgradeSuccessPopup::model);
    f("characterMixAndMatch", &UpgradeSuccessPopup::characterMixAndMatch);
    f("starsGroup", &UpgradeSuccessPopup::starsGroup);
    f("characterName", &UpgradeSuccessPopup::characterName);
    f("continueBtn", &UpgradeSuccessPopup::continueBtn);
}

void UpgradeSuccessPopup::Start() {
    BindButton(continueBtn, this, [] { UIManager::Instance().HideUpgradeSuccessPopup(false); });
}

void UpgradeSuccessPopup::Setup(int charID) {
    // Resolved before the lookup, so that the skin and stage below are read for the real id too.
    if (charID == -1) charID = Config::EQUIPPED_CHARACTER;
    const ScriptableCharacter* hero = AssetsManager::Instance().GetCharacterByID(charID);
    if (!hero) {
        eng::Log::Error("UpgradeSuccessPopup: no hero {}", charID);
        return;
    }
    const int stage = Config::GetEvolve(charID);
    HeroModelView::Dress(model.Get(), *hero, Config::GetCurrentSkin(charID), stage, true);
    HeroModelView::PlayIntro(model.Get());
    if (eng::Text* t = characterName.Get()) t->text = hero->characterName;
    if (eng::GameObject* stars = starsGroup.Get())
        for (eng::Transform* star : stars->transform().children())
            star->gameObject().SetActive(stage >= star->GetSiblingIndex());
}

ENG_REGISTER_COMPONENT(UpgradeSuccessPopup, &UpgradeSuccessPopup::Reflect);

} // namespace game

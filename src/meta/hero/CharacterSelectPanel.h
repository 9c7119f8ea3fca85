#pragma once
// The hero roster: one tile per hero, the selected hero's model in its skin and stage gun, its rarity,
// stats, upgrade levels, evolution stars and fragments, its four skins, trials of an unowned hero or skin
// after a rewarded ad, and, while the level select is open beneath it, the start of the chosen level.
// Selecting an owned hero equips it. The upgrade, evolution and skin payment actions are in
// CharacterUpgrades.cpp.
//
// The tiles are built once, when the roster first wakes, so the hero list is fixed for the run. Wallet
// and chest events redraw it.
#include <string>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "engine/core/Reflection.h"
#include "meta/hero/SkinOffer.h"
#include "services/ads/AdsManager.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class Image;
class SkeletonGraphic;
class Text;
class UIParticle;
} // namespace eng

namespace game {

class NotEnoughResourcesPanel;
class SkillInfoPanel;

// The hero a roster tile stands for.
class CharacterSelectInfo : public eng::Component {
    ENG_COMPONENT(CharacterSelectInfo)
public:
    int id = 0;
};

class CharacterSelectPanel : public BasePanel {
    ENG_COMPONENT(CharacterSelectPanel)
public:
    // ---- editor data
    eng::Handle<eng::SkeletonGraphic> modelPreview;
    // Inactive tile template; tiles are made under its parent from the tile's prefab.
    eng::Handle<eng::GameObject> characterFrameTemplate;
    eng::PrefabRef characterFramePrefab;
    eng::Handle<eng::Button> backBtn, startBtn;
    eng::Button* BackKeyButton() const override { return backBtn.Get(); }
    eng::Handle<eng::Image> tierFrame;
    std::string sSprite, aSprite, bSprite, cSprite;
    std::string sFrame, aFrame, bFrame, cFrame;
    eng::Handle<eng::Text> rarityTxt, characterNameTxt;
    eng::Handle<eng::Button> tryBtn, infoSkinBtn;
    // Its children are the evolution stars, in stage order.
    eng::Handle<eng::GameObject> evolveStarGroup;
    eng::Handle<eng::Button> upgradeDmgBtn, upgradeArmorBtn, upgradeSkillBtn, evolveBtn;
    eng::Handle<eng::Text> levelDmgTxt, levelArmorTxt, levelSkillTxt;
    eng::Handle<eng::Text> valueDmgTxt, valueArmorTxt, valueSkillTxt;
    eng::Handle<eng::Image> weaponImage, armorImage, skillImage;
    eng::Handle<eng::Image> fragmentProgressImage;
    eng::Handle<eng::Text> fragmentProgressTxt;
    std::vector<std::string> armorSprite; // armour icon by evolution stage
    std::string grayBtn, blueBtn;         // upgrade button background: not possible / possible
    eng::Handle<eng::UIParticle> evolveFX;
    eng::Handle<eng::Button> getFragmentBtn, buySkinBtn, trySkinBtn;
    std::vector<eng::Handle<eng::Button>> skinBtns; // index = skin number
    std::string gem, gold;                          // currency icon of a skin price
    eng::Handle<SkillInfoPanel> skillInfoPanel;

    // ---- run-time state
    std::vector<eng::Handle<eng::GameObject>> characterSelects; // the tiles, in hero id order
    NotEnoughResourcesPanel* notEnoughResourcesPanel = nullptr; // looked up at every enable
    int selectId = 0;
    int pendingCharacterID = -1, pendingSkin = -1;
    int tryCharacterID = -1, trySkinID = -1;

    static void Reflect(eng::Fields<CharacterSelectPanel>& f);

    void SetUpCharacterSelect();
    void SelectCharacter(int id);
    void UpdateCharacterStats(int id);
    void UpdateSkinButtons(int id);
    void SelectCharacterSkin(int id, int skin);
    void PlayIntro();
    void TryCharacter(AdsManager::ADS_CALLBACK_STATE state);
    void TrySkin(AdsManager::ADS_CALLBACK_STATE state);
    void ClosePanel();
    // Pays the energy and loads the chosen level; a second tap while the level loads does nothing.
    void StartLevel();

    // ---- progress actions (CharacterUpgrades.cpp)
    void UpgradeHP(int id);
    void UpgradeDmg(int id);
    void UpgradeSkill(int id);
    // Unlocks or evolves; refused at the last stage.
    void Evolve(int id);
    void BuySkin(int id, int skin, const SkinOffer& offer);
    // Grants the skin chosen last with a money price, once the store has sold it.
    void BuySkinSuccess();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BindButtons();
    // Shortfall of a currency, shown on the not-enough panel.
    void ShowShortfall(Currency currency, int missing);
    void PlayUpgradeEffect();
    void PointTutorialAtUnlock();
    void OnSelectCharacterEvent();

    EventCallback _selectCharacter, unlockTutorial_;
    bool unlockTutorialRegistered_ = false;
};

} // namespace game

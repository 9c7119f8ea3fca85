#pragma once
// The screen between the main menu and a level: the player picks a difficulty, pages through the maps and
// picks one of a map's ten levels. Every level pick is stored at once as the level to play. For the
// chosen level it shows its star conditions and earned stars, the gold it pays, the hero fragments of a
// first clear, the map's avatar and the equipped hero.
//
// Each opening starts on the newest unlocked level of the stored difficulty and picks it.
#include <string>
#include <vector>

#include "core/profile/Config.h"
#include "engine/core/Reflection.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class Image;
class Text;
class SkeletonGraphic;
} // namespace eng

namespace game {

class FragmentCharacter;
class StarMapQuest;

class LevelSelectPanel : public BasePanel {
    ENG_COMPONENT(LevelSelectPanel)
public:
    // ---- editor data
    eng::Handle<eng::Button> backBtn, normalBtn, hardBtn, hellBtn, nextMapBtn, previouseMapBtn, playBtn;
    eng::Button* BackKeyButton() const override { return backBtn.Get(); }
    eng::Handle<eng::Text> mapName, amountReward;
    // Parent of the ten level buttons in level order; each has "LevelTxt", "ActiveStars" and "Select".
    eng::Handle<eng::GameObject> levelsGroup;
    eng::Handle<StarMapQuest> starMapQuest;
    std::string sFrame, aFrame, bFrame, cFrame;
    std::string normalIcon, runIcon, survivalIcon;
    eng::Handle<eng::Image> iconLvl4, iconLvl8;
    eng::Handle<eng::SkeletonGraphic> skeletalGraphic;
    eng::Handle<FragmentCharacter> fragmentCharacter;
    eng::Handle<eng::Text> quest1Txt, quest2Txt, quest3Txt;
    std::vector<eng::Handle<eng::GameObject>> questStars;
    eng::Handle<eng::Image> avatarBoss;
    eng::Handle<eng::Text> bossName;

    static void Reflect(eng::Fields<LevelSelectPanel>& f);

    void ChooseDifficulty(Config::LevelDifficulty difficulty);
    void ChooseLevel(int level);
    // Callers set SELECTED_MAP first.
    void ChooseMap(int map);
    void NextMap();
    void PreviousMap();
    void UpdateCurrentLevels();
    void UpdateReward();
    // The rarity frame of a hero tier; empty for a tier without one.
    std::string GetRaritySpriteByTier(int tier) const;
    // The play step: the hero roster opens over this screen, with its start button.
    void OpenSelectCharacterPanel();

    // The level button at a place in the map (0..9), or null.
    eng::Button* LevelButton(int level) const;

    void Start() override;
    void OnEnable() override;

private:
    // The unlocked level of the shown difficulty, never past the last level.
    int UnlockedOfSelected() const;
    int StarsOf(int level) const;
    void ShowHero();
    // The button sound of a pick, left out while the opening picks the level (it sounds once).
    void Click() const;

    bool quiet_ = false;
};

} // namespace game

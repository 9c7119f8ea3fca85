#pragma once
// The screen that ends a won level. It pays the level's gold (a tenth on a replay) and, on a first clear,
// the level's hero fragments; unlocks the next level of the difficulty, keeps the best stars and moves
// the current level on. A rewarded ad pays the win once more. In the hero-trial scene it pays the trial's
// gems instead and offers only the menu and the roster.
//
// The ad's doubled pay is paid at most once per win, and a win still waiting when its scene is left pays
// and stores nothing more.
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "services/ads/AdsManager.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class SkeletonGraphic;
class Text;
} // namespace eng

namespace game {

class CharacterMixAndMatch;
class FragmentCharacter;
class UIAnimation;

class WinPanel : public BasePanel {
    ENG_COMPONENT(WinPanel)
public:
    // The waits before the pay and before the collapsed buttons grow back (milliseconds, game time).
    static constexpr int kPayDelayMs = 2000;
    static constexpr int kGrowDelayMs = 2000;
    static constexpr int kTrialGems = 10;

    // ---- editor data
    eng::Handle<UIAnimation> mainFrame;
    std::vector<eng::Handle<eng::GameObject>> stars;
    eng::Handle<eng::Button> nextBtn, menuBtn, x2RewardBtn, upgradeBtn;
    eng::Handle<eng::Text> goldAmount, gemAmount;
    eng::Handle<FragmentCharacter> fragmentCharacter;
    std::string sFrame, aFrame, bFrame, cFrame;
    eng::Handle<eng::SkeletonGraphic> heroModel;       // the hero dancing its win
    eng::Handle<CharacterMixAndMatch> mixAndMatch;      // that model's skin composer

    // ---- the latest win
    int goldReward = 0;
    int fragmentReward = 0;
    int fragmentID = 0;

    static void Reflect(eng::Fields<WinPanel>& f);

    // Returns at once; the pay, the screen and the stored progress follow.
    void SetLevelWin(int starCount);
    void GiveDoubleRewardCallback(AdsManager::ADS_CALLBACK_STATE state);
    std::string GetRaritySpriteByTier(int tier) const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::Task<void> LevelWin(int starCount, uint64_t visit);
    eng::Task<void> TryCharacterWin(uint64_t visit);
    eng::Task<void> AwaitFrame();
    void Listen();
    void ShowStars(int count);
    void ShowHero();
    void Next();
    void AskDouble();
    // Whether the scene the win started in is still the one loaded.
    bool StillHere(uint64_t visit) const { return visit == sceneVisit_; }

    bool boundOnce_ = false;
    bool doublePaid_ = true;  // nothing to double until a win has paid
    uint64_t sceneVisit_ = 0; // counts scene loads
    uint64_t payVisit_ = 0;   // the scene visit the latest pay belongs to
    int sceneToken_ = 0;
};

} // namespace game

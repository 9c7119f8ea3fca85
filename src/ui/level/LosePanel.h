#pragma once
// The screen that ends a lost level: a consolation of a fifth of the win's gold (of a tenth of it on a
// replay), the hero's lose animation, a rewarded ad that pays the consolation once more, and the ways to
// the level select, the menu and the roster. A lost hero trial pays nothing.
//
// The doubled pay is paid at most once per loss, and a loss still waiting when its scene is left does
// nothing more.
#include <string>

#include "engine/core/Reflection.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Routine.h"
#include "services/ads/AdsManager.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class SkeletonGraphic;
class Text;
} // namespace eng

namespace game {

class UIAnimation;

class LosePanel : public BasePanel {
    ENG_COMPONENT(LosePanel)
public:
    static constexpr float kConsolation = 0.2f;

    // ---- editor data
    eng::Handle<UIAnimation> mainFrame;
    eng::Handle<eng::Button> replayBtn, menuBtn, x2RewardBtn, upgradeBtn;
    eng::Handle<eng::Text> goldAmount;
    eng::Handle<eng::SkeletonGraphic> heroModel;
    eng::AnimationRef loseStart, loseLoop;

    // ---- the latest loss
    int goldReward = 0;

    static void Reflect(eng::Fields<LosePanel>& f);

    // Returns at once; the pay and the screen follow.
    void SetLevelLose();
    void GiveDoubleRewardCallback(AdsManager::ADS_CALLBACK_STATE state);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::Task<void> LevelLose(uint64_t visit);
    eng::Task<void> TryCharacterLose(uint64_t visit);
    eng::Task<void> SetAnimationLose();
    eng::Task<void> AwaitFrame();
    void AskDouble();
    void Listen();

    bool boundOnce_ = false;
    bool doublePaid_ = true;
    uint64_t sceneVisit_ = 0;
    uint64_t payVisit_ = 0;
    int sceneToken_ = 0;
};

} // namespace game

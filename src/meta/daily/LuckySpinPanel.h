#pragma once
// The lucky wheel: one free spin after each cooldown (the very first is free), more spins by rewarded
// ad. A spin draws a prize by weight (skins only while one is left to win), turns the wheel 2 to 6 times
// over its duration onto the prize's sector and grants it when the wheel stops; gold and gems can be
// doubled by a second ad. Every spin counts toward three spin-count milestones; the third pays and starts
// the count over.
//
// One spin at a time: the spin button, its S key and a late ad result do nothing while a spin turns or
// its prize shows, and a prize is granted and doubled at most once.
#include <random>
#include <string>
#include <vector>

#include "core/data/Milestone.h"
#include "core/profile/Config.h"
#include "engine/core/Reflection.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "services/ads/AdsManager.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class Image;
class SkeletonGraphic;
class Text;
} // namespace eng

namespace game {

class UIAnimation;

class LuckySpinPanel : public BasePanel {
    ENG_COMPONENT(LuckySpinPanel)
public:
    enum class SpinState { Idle, Spinning, PrizeShown };

    // ---- editor data
    std::vector<Config::Prize> prizes; // in face order
    eng::Handle<eng::GameObject> wheel; // child i: the face of prize i (a text, an image among its children)
    int minRotations = 2;
    int maxRotations = 6;
    float spinDuration = 5;
    eng::AnimationCurve spinCurve = eng::AnimationCurve::Linear();
    int cooldown = 0; // minutes between free spins
    eng::Handle<eng::Button> spinBtn, backBtn, claimBtn, x2RewardBtn;
    eng::Button* BackKeyButton() const override { return backBtn.Get(); }
    std::string freeBtn, adsBtn; // spin-button faces
    eng::Handle<eng::GameObject> adsIcon;
    eng::Handle<eng::Text> cooldownTimer;
    std::string goldIcon, gemIcon, skinIcon, silverChestIcon, goldChestIcon;
    std::string goldRewardIcon, gemRewardIcon, silverKeyIcon, goldKeyIcon;
    eng::Handle<UIAnimation> rewardPopup;
    eng::Handle<eng::GameObject> currencyRewardPopup, heroSkinRewardPopup;
    eng::Handle<eng::SkeletonGraphic> heroSkinModel, model;
    eng::Handle<eng::Text> heroSkinName;
    std::vector<Milestone> progressMilestone; // three
    eng::Handle<eng::Image> progressFill;
    std::vector<eng::Handle<eng::Button>> milestoneBtns;
    std::string gemSprite, goldSprite, goldenKeySprite;

    // ---- run time
    float anglePerItem = 0;
    std::vector<std::string> unownedSkins;
    Config::PrizeType tempPrizeType = Config::PrizeType::Gold;
    int rewardQuantity = 0;

    static void Reflect(eng::Fields<LuckySpinPanel>& f);

    void OnClick_SpinTheWheel();
    void SpinTheWheel(AdsManager::ADS_CALLBACK_STATE state);
    // A prize drawn by weight; -1 when no weight is positive.
    int GetRandomPrize(const std::vector<Config::Prize>& list);
    void ShowSpinX2Ad();
    void GiveDoubleReward(AdsManager::ADS_CALLBACK_STATE state);
    void CloseRewardPopup();
    void UpdateProgressive();
    void GetMilestone(int index);
    void GrantMilestoneReward(int index);

    SpinState state() const { return state_; }
    // Whether the free spin is ready now.
    bool FreeSpinReady() const;
    // The prize the last spin drew, and where the wheel is to stop.
    int lastPrize() const { return lastPrize_; }
    float targetAngle() const { return targetAngle_; }
    // The draw's own generator (tests seed it).
    void SeedDraw(uint32_t seed) { rnd_.seed(seed); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SpinEnd();
    void DressFaces();
    void ShowPrize(const std::string& icon, const std::string& amount, bool doubling);
    std::chrono::system_clock::time_point LastSpin() const;

    SpinState state_ = SpinState::Idle;
    int lastPrize_ = -1;
    float targetAngle_ = 0;
    std::mt19937 rnd_;
    eng::Tween spin_;
    std::vector<eng::Tween> punches_;
};

} // namespace game

#pragma once
// Gift skins: up to five hero skins not owned yet, each paid by rewarded ads only. The set is drawn again
// every day at 06:00 ("now" with the network offset) and on demand after an ad; a new set clears the ad
// counts and claims. An empty set (no skin left to give) shows no slot.
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "services/ads/AdsManager.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class Text;
} // namespace eng

namespace game {

class GiftInfo;

class GiftPanel : public BasePanel {
    ENG_COMPONENT(GiftPanel)
public:
    // ---- editor data
    eng::Handle<eng::GameObject> giftContents;
    eng::PrefabRef giftTemplate; // one gift slot
    eng::Handle<eng::Button> backBtn, adRefreshBtn;
    eng::Button* BackKeyButton() const override { return backBtn.Get(); }
    eng::Handle<eng::Text> refreshCountdown;

    // ---- run time
    int selectedSlot = 0; // 0-based slot whose ad is running
    std::vector<eng::Handle<GiftInfo>> giftInfos;
    bool autoRefresh = false;
    std::chrono::system_clock::time_point nextAutoRefreshTime{};

    static void Reflect(eng::Fields<GiftPanel>& f);

    // The next 06:00 still ahead of `now`.
    static std::chrono::system_clock::time_point NextAutoRefresh(std::chrono::system_clock::time_point now);
    void RefreshGift();
    void RefreshGiftCallback(AdsManager::ADS_CALLBACK_STATE state);
    void ShowAdGiftForSlot(int slot);
    void GetGiftSlot(AdsManager::ADS_CALLBACK_STATE state);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetUp();
    void BuildSlots();
    bool setUp_ = false;
};

} // namespace game

/*
 * Keeps the current gift slots on screen, replaces them by the clock or after an ad, and counts
 * the ads paid for each. The first OnEnable runs SetUp, which sets the next refresh time before
 * Update compares against it, then draws a new set or builds the stored one; later showings only
 * redraw. Timed and paid refreshes both end in RefreshGiftCallback, told apart by autoRefresh. An
 * ad for a gift goes through ShowAdGiftForSlot to GetGiftSlot, which raises the stored count and
 * lets the slot redraw itself.
 */
#include "meta/daily/GiftPanel.h"

#include <ctime>
#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/profile/Config.h"
#include "core/profile/DateTimeText.h"
#include "core/profile/PrefsTransaction.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "meta/RewardedAd.h"
#include "meta/ScreenBits.h"
#include "meta/daily/GiftInfo.h"
#include "meta/daily/PrizeData.h"
#include "ui/framework/ButtonBinding.h"
#include "ui/framework/UIAnimation.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {
constexpr int kRefreshHour = 6;

int LocalHour(DateTime t) {
    const std::time_t c = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&c, &local);
    return local.tm_hour;
}
} // namespace

void GiftPanel::Reflect(eng::Fields<GiftPanel>& f) {
    ReflectPanel(f);
    f("giftContents", &GiftPanel::giftContents);
    f("giftTemplate", &GiftPanel::giftTemplate);
    f("backBtn", &GiftPanel::backBtn);
    f("adRefreshBtn", &GiftPanel::adRefreshBtn);
    f("refreshCountdown", &GiftPanel::refreshCountdown);
}

// At 05:59 the answer is today's 06:00; at 06:00 sharp it is already tomorrow's.
std::chrono::system_clock::time_point GiftPanel::NextAutoRefresh(std::chrono::system_clock::time_point now) {
    const std::time_t c = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&c, &local);
    // Today's 06:00 while it is still ahead, else tomorrow's.
    if (local.tm_hour >= kRefreshHour) local.tm_mday += 1;
    local.tm_hour = kRefreshHour;
    local.tm_min = local.tm_sec = 0;
    // With -1, mktime works out daylight saving for the target day itself, so the result stays
    // 06:00 local time across a clock change. It also normalises a day past the end of the month.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

void GiftPanel::Awake() {
    BasePanel::Awake();
    BindButton(backBtn, this, [] { UIManager::Instance().HideGiftPanel(true); });
    BindButton(adRefreshBtn, this, [this] { RefreshGift(); });
}

void GiftPanel::SetUp() {
    setUp_ = true;
    const DateTime now = Config::GetDateTimeNow();
    nextAutoRefreshTime = NextAutoRefresh(now);
    // A damaged refresh time counts as long ago.
    const std::optional<DateTime> last = DateTimeText::Parse(Config::LAST_AUTO_REFRESH_TIME.Get());
    // A set drawn on Monday at 07:00 is kept on Tuesday at 05:00, though the date is later, and
    // replaced from 06:00 on.
    const bool newDay = !last || (DateTimeText::LocalDate(now) > DateTimeText::LocalDate(*last) && LocalHour(now) >= kRefreshHour);
    if (Config::GIFT_SKINS.Get().empty() || newDay) {
        autoRefresh = true;
        // No ad is involved: SUCCESS lets the timed refresh share the ad's path. That path builds
        // the slots itself, hence the return.
        RefreshGiftCallback(AdsManager::ADS_CALLBACK_STATE::SUCCESS);
        return;
    }
    BuildSlots();
}

void GiftPanel::BuildSlots() {
    for (auto& slot : giftInfos)
        if (GiftInfo* g = slot.Get()) eng::Engine::Get().Destroy(&g->gameObject());
    giftInfos.clear();
    eng::GameObject* contents = giftContents.Get();
    const std::vector<std::string> gifts = Config::GIFT_SKINS;
    if (gifts.empty()) eng::Log::Info("GiftPanel: no skin is left to give; no gift slot");
    if (!giftTemplate || !contents) return;
    for (size_t k = 0; k < gifts.size(); ++k) {
        const auto [id, skin] = SplitSkin(gifts[k]);
        if (id < 0) {
            eng::Log::Warning("GiftPanel: gift \"{}\" is not a hero and a skin; left out", gifts[k]);
            continue;
        }
        eng::GameObject* made = eng::SceneLoader::Instantiate(giftTemplate.name, &contents->transform());
        GiftInfo* slot = made ? made->GetComponent<GiftInfo>() : nullptr;
        if (!slot) continue;
        // Staggers the slots: the first waits 0.2 seconds, the third 0.4.
        if (auto* anim = made->GetComponent<UIAnimation>()) anim->SetDelay(0.2f + 0.1f * static_cast<float>(k));
        slot->panel = this;
        slot->slotNum = static_cast<int>(k) + 1;
        // The order counts. SetSkinInfo sets the price and may show the watch button;
        // GetWatchedAds comes after activation, because it hides that button for a paid gift and
        // claims only if the claim button is active in the hierarchy.
        slot->SetSkinInfo(id, skin);
        made->SetActive(true);
        giftInfos.emplace_back(slot);
        slot->GetWatchedAds(false);
    }
    if (auto* anim = GetComponent<UIAnimation>()) anim->GetLinkedAnimations();
}

void GiftPanel::OnEnable() {
    if (!setUp_) {
        SetUp();
        return;
    }
    for (auto& slot : giftInfos)
        if (GiftInfo* g = slot.Get()) g->GetWatchedAds(false);
}

void GiftPanel::Update() {
    const auto left = nextAutoRefreshTime - Config::GetDateTimeNow();
    const long long s = std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(left).count());
    // With 3725 seconds left this reads 01:02:05; a time already past shows as zero.
    SetText(refreshCountdown, fmt::format("Auto-refresh in: {:02}:{:02}:{:02}", (s / 3600) % 24, (s / 60) % 60, s % 60));
    // Tests the exact span, not the truncated seconds, so the refresh does not come up to a second
    // early. The callback moves the time ahead, which keeps the next frame from refreshing again.
    if (left <= std::chrono::seconds(0)) {
        autoRefresh = true;
        RefreshGiftCallback(AdsManager::ADS_CALLBACK_STATE::SUCCESS);
    }
}

void GiftPanel::RefreshGift() {
    // With the flag off, the callback leaves the daily refresh time and its stored date alone, so
    // a paid refresh does not delay the timed one.
    autoRefresh = false;
    AudioManager::Instance().PlaySoundButton();
    AskRewardedAd(
        AnalyticsManager::RewardFor::RefreshGift,
        [this](AdsManager::ADS_CALLBACK_STATE state) { RefreshGiftCallback(state); }, this);
}

void GiftPanel::RefreshGiftCallback(AdsManager::ADS_CALLBACK_STATE state) {
    if (!Succeeded(state)) return;
    {
        PrefsTransaction change;
        Config::RefreshGiftSkin();
        if (autoRefresh) {
            const DateTime now = Config::GetDateTimeNow();
            Config::LAST_AUTO_REFRESH_TIME = DateTimeText::Format(now);
            nextAutoRefreshTime = NextAutoRefresh(now);
        }
    }
    autoRefresh = false;
    BuildSlots();
}

void GiftPanel::ShowAdGiftForSlot(int slot) {
    AudioManager::Instance().PlaySoundButton();
    selectedSlot = slot;
    AskRewardedAd(
        AnalyticsManager::RewardFor::Gift, [this](AdsManager::ADS_CALLBACK_STATE state) { GetGiftSlot(state); }, this);
}

void GiftPanel::GetGiftSlot(AdsManager::ADS_CALLBACK_STATE state) {
    if (!Succeeded(state)) return;
    if (selectedSlot < 0 || selectedSlot >= static_cast<int>(giftInfos.size())) return;
    GiftInfo* slot = giftInfos[static_cast<size_t>(selectedSlot)].Get();
    // A gift already claimed or paid in full counts no more ads.
    if (!slot || slot->Claimed() || slot->watchedAds >= slot->adPrice) return;
    // The list is copied, changed and assigned back as a whole. Missing entries are filled with
    // zeros first, so a slot's first ad makes its count 1.
    std::vector<int> ads = Config::GIFT_ADS_COUNT;
    if (selectedSlot >= static_cast<int>(ads.size())) ads.resize(static_cast<size_t>(selectedSlot + 1), 0);
    ads[static_cast<size_t>(selectedSlot)] += 1;
    Config::GIFT_ADS_COUNT = ads;
    // At a price of 3, the ad that raises the count from 2 to 3 makes this redraw claim the skin,
    // provided the claim button is on screen.
    slot->GetWatchedAds(false);
}

ENG_REGISTER_COMPONENT(GiftPanel, &GiftPanel::Reflect);

} // namespace game

/*
 * Pays one prize per local calendar day from a row of day tiles. Showing the panel runs Dress,
 * which picks the skin on offer, fills the tiles from the prize list and arms the buttons; a tap,
 * or a successful rewarded ad, ends in Grant. Grant checks the date and the index again, steps the
 * row and pays inside one transaction, then shows the reward and hides the panel. The day index,
 * last collection time, cycle count and offered skin live in Config, so the panel holds no
 * progress of its own.
 */
#include "meta/daily/DailyRewardPanel.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/profile/DateTimeText.h"
#include "core/profile/PrefsTransaction.h"
#include "meta/RewardedAd.h"
#include "meta/ScreenBits.h"
#include "meta/daily/PrizeData.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/framework/ButtonBinding.h"
#include "ui/framework/UIManager.h"

namespace game {

using PrizeType = Config::PrizeType;

namespace {
// With hero 3 and skin 2 this is "3_2", the hero_skin form that Grant later hands to SplitSkin.
const std::string kFirstCycleSkin =
    fmt::format("{}_{}", DailyRewardPanel::kSkinHero, DailyRewardPanel::kSkinNumber);

// Null for a missing tile as well as for a missing child, so callers need a single check.
eng::GameObject* Part(eng::Button* tile, const char* name) {
    eng::Transform* t = tile ? tile->transform().Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

// The prize picture of a tile: its child 1.
std::string TilePicture(eng::Button* tile) {
    // Child 1 exists only from two children on; a tile with fewer gives an empty picture name.
    if (!tile || tile->transform().childCount() < 2) return "";
    auto* image = tile->transform().GetChild(1)->gameObject().GetComponent<eng::Image>();
    return image ? image->sprite : "";
}
} // namespace

void DailyRewardPanel::Reflect(eng::Fields<DailyRewardPanel>& f) {
    ReflectPanel(f);
    f("collectBtns", &DailyRewardPanel::collectBtns);
    f("collectBtn", &DailyRewardPanel::collectBtn);
    f("collectx2Btn", &DailyRewardPanel::collectx2Btn);
    f("closeBtn", &DailyRewardPanel::closeBtn);
    f.Custom("prizes", [](DailyRewardPanel& p, const eng::Json& j, eng::LoadContext&, std::string& err) {
        return ReadPrizes(j, p.prizes, err);
    });
    f("x5KeySprite", &DailyRewardPanel::x5KeySprite);
}

// Compares calendar dates, not elapsed hours: after a prize taken at 23:50 the next is due at
// 00:05, while one taken at 00:05 blocks the rest of that day.
bool DailyRewardPanel::Due() {
    return DateTimeText::LocalDate(Config::GetDateTimeNow()) > DateTimeText::LocalDate(Config::DAILY_REWARD_TIME.Get());
}

// True from the second cycle on, and in the first one as soon as the skin is owned. Dress and
// Grant both ask it, so the tile's text and the pay follow the same rule.
bool DailyRewardPanel::SkinGiven() {
    return Config::DAILY_REWARD_CYCLE_COUNT > 0 || Config::CheckOwnedSkin(kSkinHero, kSkinNumber);
}

void DailyRewardPanel::Awake() {
    BasePanel::Awake();
    // The tiles pass no day along: Grant takes the day from the profile, and Dress leaves only
    // today's tile tappable.
    for (auto& tile : collectBtns) BindButton(tile, this, [this] { CollectDailyReward(); });
    BindButton(collectBtn, this, [this] { CollectDailyReward(); });
    BindButton(collectx2Btn, this, [this] { CollectX2DailyReward(); });
    BindButton(closeBtn, this, [] { UIManager::Instance().HideDailyPanel(false); });
    // Only a warning, because Dress stops at the shorter list and Grant checks the index against
    // the prizes.
    if (static_cast<int>(prizes.size()) != kDays || static_cast<int>(collectBtns.size()) != kDays)
        eng::Log::Warning("DailyRewardPanel: {} prizes and {} day tiles; the row needs {} of each", prizes.size(),
                          collectBtns.size(), kDays);
}

void DailyRewardPanel::OnEnable() { Dress(); }

void DailyRewardPanel::Dress() {
    // The skin of this cycle, while it is still to be won.
    if (Config::DAILY_REWARD_CYCLE_COUNT == 0 && !Config::CheckOwnedSkin(kSkinHero, kSkinNumber))
        Config::DAILY_REWARD_SKIN = kFirstCycleSkin;
    else Config::DAILY_REWARD_SKIN = "";

    const int today = Config::DAILY_REWARD_INDEX;
    const bool due = Due();
    for (size_t i = 0; i < collectBtns.size() && i < prizes.size(); ++i) {
        eng::Button* tile = collectBtns[i].Get();
        if (!tile) continue;
        // With index 2 and a prize due, only the third tile, "Day 3", can be tapped.
        tile->interactable = due && static_cast<int>(i) == today;
        if (auto* day = Part(tile, "DayNo"))
            if (auto* t = day->GetComponent<eng::Text>()) t->text = fmt::format("Day {}", i + 1);
        std::string amount;
        switch (prizes[i].prizeName) {
        case PrizeType::Skin:
            if (SkinGiven()) {
                if (auto* icon = Part(tile, "Icon"))
                    if (auto* image = icon->GetComponent<eng::Image>()) image->sprite = x5KeySprite;
                amount = "100 Gems-5 Lucky Boxes";
            } else amount = "Skin-100 Gems-1 Lucky Box";
            break;
        case PrizeType::SilverChest: amount = "Silver Box"; break;
        case PrizeType::GoldChest: amount = "Golden Box"; break;
        case PrizeType::Gold:
        case PrizeType::Gem: amount = fmt::format("{}", prizes[i].quantity); break;
        }
        if (auto* text = Part(tile, "Amount"))
            if (auto* t = text->GetComponent<eng::Text>()) t->text = amount;
    }
    SetInteractable(collectBtn, due);
    SetInteractable(collectx2Btn, due);
    // The range is checked before the index is used; outside the prize list the day counts as no
    // skin day. On the skin day the doubling button is hidden, since Grant would refuse to double
    // it.
    const bool skinDay = today >= 0 && today < static_cast<int>(prizes.size()) && prizes[static_cast<size_t>(today)].prizeName == PrizeType::Skin;
    ShowButton(collectx2Btn, !skinDay);
    Refresh();
}

void DailyRewardPanel::Refresh() {
    const int today = Config::DAILY_REWARD_INDEX;
    // Tiles below the index carry the mark: at index 3 the first three show it and today's does
    // not.
    for (size_t i = 0; i < collectBtns.size(); ++i)
        if (auto* claimed = Part(collectBtns[i].Get(), "Claimed")) claimed->SetActive(static_cast<int>(i) < today);
}

void DailyRewardPanel::CollectDailyReward() { Grant(1); }

void DailyRewardPanel::CollectX2DailyReward() {
    AskRewardedAd(
        AnalyticsManager::RewardFor::DailyReward,
        [this](AdsManager::ADS_CALLBACK_STATE state) { CollectX2DailyRewardCallback(state); }, this);
}

void DailyRewardPanel::CollectX2DailyRewardCallback(AdsManager::ADS_CALLBACK_STATE state) {
    if (!Succeeded(state)) return;
    Grant(2);
}

void DailyRewardPanel::Grant(int times) {
    // One collection a day: a late ad result after the plain collection (or a second tap) pays nothing.
    const int today = Config::DAILY_REWARD_INDEX;
    // Due is asked a second time for the log, so an ordinary repeat stays silent and only a due
    // day without a prize is reported.
    if (!Due() || today < 0 || today >= static_cast<int>(prizes.size())) {
        if (Due()) eng::Log::Warning("DailyRewardPanel: no prize for day {}; nothing granted", today + 1);
        return;
    }
    const Config::Prize prize = prizes[static_cast<size_t>(today)];
    // The skin day is never doubled.
    if (prize.prizeName == PrizeType::Skin && times > 1) return;
    // Both buttons stay off until Dress arms them on a later showing.
    SetInteractable(collectBtn, false);
    SetInteractable(collectx2Btn, false);

    UIManager& ui = UIManager::Instance();
    AnalyticsManager* analytics = AnalyticsManager::TryInstance();
    const char* source = times > 1 ? "DailyRewardx2" : "DailyReward";
    const int quantity = times * prize.quantity;
    // What the skin day gives is read before the row steps (the seventh step starts a new cycle).
    const bool skinGiven = SkinGiven();
    const std::string skin = Config::DAILY_REWARD_SKIN;
    {
        PrefsTransaction change; // the pay and the step of the row land together
        // The row steps first, so whoever hears the wallet change sees today's reward taken.
        Config::DAILY_REWARD_INDEX = today + 1;
        // The new time makes Due false for the rest of this date, which is what stops a second
        // Grant.
        Config::DAILY_REWARD_TIME = Config::GetDateTimeNow();
        switch (prize.prizeName) {
        case PrizeType::Skin: {
            ui.PlayGemFX();
            Config::GEM += kSkinDayGems;
            Config::LUCKY_KEY_COUNT += 1;
            const auto [hero, number] = SplitSkin(skin);
            // One key was added just above, so four more make the five of kSkinDayKeys. A skin
            // text that yields no hero also lands here, so the day still pays.
            if (skinGiven || hero < 0) Config::LUCKY_KEY_COUNT += kSkinDayKeys - 1;
            else Config::BuyCharacterSkin(hero, number);
            Config::DAILY_REWARD_SKIN = "";
            break;
        }
        case PrizeType::Gold:
            ui.PlayCoinFX();
            // The quantity already includes the factor: a prize of 50 pays 100 after the ad, and
            // analytics gets the same 100.
            Config::GOLD += quantity;
            if (analytics) analytics->LogEarnGold(quantity, source);
            break;
        case PrizeType::Gem:
            ui.PlayGemFX();
            Config::GEM += quantity;
            if (analytics) analytics->LogEarnGem(quantity, source);
            break;
        case PrizeType::SilverChest: Config::SILVER_KEY_COUNT += quantity; break;
        case PrizeType::GoldChest: Config::GOLDEN_KEY_COUNT += quantity; break;
        }
    }
    // The local copy still holds the index from before the step, so this is the tile just
    // collected.
    eng::Button* tile = today < static_cast<int>(collectBtns.size()) ? collectBtns[static_cast<size_t>(today)].Get() : nullptr;
    ui.ShowRewardPanel(TilePicture(tile), fmt::format("{}", quantity));
    ui.HideDailyPanel(false);
    Refresh();
}

ENG_REGISTER_COMPONENT(DailyRewardPanel, &DailyRewardPanel::Reflect);

} // namespace game

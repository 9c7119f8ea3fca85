/*
 * Opens one named screen and reports when it is ready to look at. Start makes an object that
 * outlives scene loads; its Update then moves through the phases: wait for a settled scene, open,
 * wait for the screen to show, call the callback once. All waits use real time, with since_ as the
 * start mark of the current one. Names, Known and Open must agree on the names, and the shop tabs
 * share one table for that purpose.
 */
#include "ui/framework/ScreenOpener.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/data/GameConst.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "meta/daily/LuckySpinPanel.h"
#include "meta/hero/CharacterSelectPanel.h"
#include "meta/shop/ChestPack.h"
#include "meta/shop/ShopPanel.h"
#include "ui/framework/UIManager.h"

namespace game {

// No fields are read from a layout; Start fills in the name and callback.
ENG_REGISTER_COMPONENT(ScreenOpener, [](eng::Fields<ScreenOpener>&) {});

namespace {
struct ShopTab {
    const char* name;
    ItemTypeShop type;
};
// Both Names and Open walk this table, so a new row is listed and opened without further changes.
constexpr ShopTab kShopTabs[] = {{"Shop:Chest", ItemTypeShop::Chest},
                                 {"Shop:Gem", ItemTypeShop::Gem},
                                 {"Shop:Gold", ItemTypeShop::Gold},
                                 {"Shop:SpecialOffer", ItemTypeShop::SpecialOffer},
                                 {"Shop:ArenaShop", ItemTypeShop::ArenaShop}};
// What follows this prefix is the skin number.
constexpr const char* kRosterSkin = "Roster:";

// Finds a screen below the live UI root; null when there is no root or no such screen, so callers
// check the result.
template <class T> T* Screen() {
    UIManager* ui = UIManager::TryInstance();
    return ui ? ui->gameObject().GetComponentInChildren<T>(true) : nullptr;
}
} // namespace

const std::vector<std::string>& ScreenOpener::Names() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"MainMenu", "LevelSelect", "Roster", "ChestReveal", "FreeShop", "Quest",
                                      "Daily",    "Gift",        "Wheel",  "WheelSpin",   "Win",      "Lose",
                                      "Pause"};
        for (const ShopTab& tab : kShopTabs) n.emplace_back(tab.name);
        return n;
    }();
    return names;
}

bool ScreenOpener::Known(const std::string& name) {
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    if (name.rfind(kRosterSkin, 0) == 0) {
        const std::string skin = name.substr(std::strlen(kRosterSkin));
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        // One or two digits pass: "Roster:7" and "Roster:42" are known, while "Roster:",
        // "Roster:123" and "Roster:x" are not. Plain "Roster" lacks the colon and is found in the
        // list below.
        return !skin.empty() && skin.size() < 3 && std::all_of(skin.begin(), skin.end(), digit);
    }
    const auto& n = Names();
    return std::find(n.begin(), n.end(), name) != n.end();
}

// The name is not checked here. An unknown one still closes the popups and ends in the callback
// without opening a screen, so callers should ask Known first.
ScreenOpener& ScreenOpener::Start(const std::string& name, std::function<void()> shown) {
    eng::Engine& engine = eng::Engine::Get();
    eng::GameObject* go = engine.CreateGameObject("ScreenOpener");
    engine.DontDestroyOnLoad(go);
    ScreenOpener* opener = go->AddComponent<ScreenOpener>();
    opener->name_ = name;
    opener->shown_ = std::move(shown);
    return *opener;
}

void ScreenOpener::Update() {
    const double now = eng::Time::realtimeSinceStartup();
    switch (phase_) {
    case Phase::WaitScene:
        // The scene change holds time at 0 until its mask has opened.
        if (eng::Time::timeScale() <= 0 || !UIManager::TryInstance()) {
            // Forgets any settling time gathered so far: the scene must run without a stop for the
            // whole of kSettleSeconds. If time starts at 10.0, stops at 11.0 and resumes at 12.0,
            // the screen opens at 13.5, not 11.5.
            since_ = -1;
            return;
        }
        if (since_ < 0) since_ = now;
        if (now - since_ < kSettleSeconds) return;
        phase_ = Phase::Opening;
        [[fallthrough]];
    case Phase::Opening:
        Open();
        // Restarts the clock, so the next wait counts from the opening and not from the end of the
        // scene change.
        since_ = now;
        phase_ = Phase::Showing;
        return;
    case Phase::Showing:
        // A spin is reported sooner, to catch the wheel while it still turns.
        if (now - since_ < (name_ == "WheelSpin" ? kMidSpinSeconds : kShowSeconds)) return;
        // Set before the call, so the callback runs once whatever it does.
        phase_ = Phase::Done;
        if (shown_) shown_();
        return;
    case Phase::Done: return;
    }
}

void ScreenOpener::Open() {
    UIManager& ui = UIManager::Instance();
    ui.HideAllPopups(); // the menu's own start-up popups (login reward, offers) would cover the screen
    for (const ShopTab& tab : kShopTabs)
        if (name_ == tab.name) {
            // The shop has to be shown before its tab is chosen: enabling a tab strip selects the
            // first tab and would undo an earlier choice.
            ui.ShowShopPanel(false);
            ui.ShowShopTab(tab.type);
            return;
        }
    if (name_ == "LevelSelect") ui.ShowLevelSelectPanel(false);
    else if (name_ == "Roster" || name_.rfind(kRosterSkin, 0) == 0) {
        ui.ShowCharacterSelectPanel(false);
        if (CharacterSelectPanel* roster = Screen<CharacterSelectPanel>()) {
            roster->SelectCharacter(0);
            // The number starts right after the prefix, so "Roster:12" gives skin 12 of character
            // 0.
            if (name_ != "Roster") roster->SelectCharacterSkin(0, std::atoi(name_.c_str() + std::strlen(kRosterSkin)));
        }
    } else if (name_ == "ChestReveal") {
        ui.ShowShopPanel(false);
        ui.ShowShopTab(ItemTypeShop::Chest);
        if (ShopPanel* shop = Screen<ShopPanel>())
            for (ChestPack* card : shop->gameObject().GetComponentsInChildren<ChestPack>(true))
                if (card->chestType == ChestType::GoldenChest) {
                    // One card is enough; the loop stops at the first golden chest.
                    card->OpenChest(1);
                    break;
                }
    } else if (name_ == "FreeShop") ui.ShowFreeShopPanel(false);
    else if (name_ == "Quest") ui.ShowQuestPanel(false);
    else if (name_ == "Daily") ui.ShowDailyPanel(false);
    else if (name_ == "Gift") ui.ShowGiftPanel(false);
    else if (name_ == "Wheel" || name_ == "WheelSpin") {
        ui.ShowLuckySpinPanel(false);
        LuckySpinPanel* wheel = Screen<LuckySpinPanel>();
        // Hands the wheel a successful ad result directly, so no ad is requested here.
        if (name_ == "WheelSpin" && wheel) wheel->SpinTheWheel(AdsManager::ADS_CALLBACK_STATE::SUCCESS);
    } else if (name_ == "Win") ui.ShowWinPanel(false);
    else if (name_ == "Lose") ui.ShowLosePanel(false);
    else if (name_ == "Pause") ui.ShowPausePopup(false);
    // "MainMenu" matches no branch above: closing the popups is all it needs.
    eng::Log::Info("Opened the screen \"{}\"", name_);
}

} // namespace game

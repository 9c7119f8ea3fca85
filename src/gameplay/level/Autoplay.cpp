#include "gameplay/level/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include <fmt/format.h>

#include "core/profile/Config.h"
#include "enemies/bosses/flower/BossFlower.h"
#include "enemies/bosses/shadow/BossShadow.h"
#include "enemies/bosses/spider/BossSpider.h"
#include "enemies/common/EnemyBase.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchButton.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/hero/weapons/Character.h"
#include "gameplay/hero/weapons/PlayerGrenade.h"
#include "gameplay/level/AutoplayCourse.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/SceneTransition.h"
#include "engine/ui/Button.h"
#include "meta/daily/DailyRewardPanel.h"
#include "meta/daily/GiftPanel.h"
#include "meta/daily/LuckySpinPanel.h"
#include "meta/daily/RatePanel.h"
#include "ui/level/LosePanel.h"
#include "ui/level/PausePopup.h"
#include "ui/level/RevivePopup.h"
#include "ui/level/WinPanel.h"
#include "ui/menu/QuitConfirmPopup.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/LevelSelectPanel.h"
#include "ui/menu/LevelStart.h"
#include "ui/menu/MoreEnergyPopup.h"
#include "ui/menu/NotEnoughResourcesPanel.h"
#include "meta/hero/CharacterSelectPanel.h"
#include "meta/hero/UpgradeSuccessPopup.h"
#include "meta/rewards/GetRewardPopup.h"
#include "meta/rewards/QuestPanel.h"
#include "meta/shop/ChestPack.h"
#include "meta/shop/FreeShopPanel.h"
#include "meta/shop/GetGemSubscriptionPopup.h"
#include "meta/shop/ShopPanel.h"
#include "meta/shop/SpecialOfferPanel.h"
#include "ui/framework/TabSwitcher.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GameplayUI.h"

namespace game {

namespace {
constexpr const char* kMenuScene = "Main";
// Rays start this high above the hero's feet.
constexpr float kWallRayHeight = 0.3f;
constexpr float kRayStartHeight = 0.5f;

GameplayUI* Hud() {
    UIManager* ui = UIManager::TryInstance();
    return ui ? ui->gameObject().GetComponentInChildren<GameplayUI>() : nullptr;
}

template <class T> T* Screen() {
    UIManager* ui = UIManager::TryInstance();
    return ui ? ui->gameObject().GetComponentInChildren<T>(true) : nullptr;
}

// A screen button a finger can use now: shown, interactable and bound.
bool Usable(eng::Button* button) {
    return button && button->gameObject().activeInHierarchy() && button->interactable &&
        button->onClick.listenerCount() > 0 && button->transform().localScale().x > 0;
}

// A button showing its "UpgradeNoti" mark: what it buys is affordable now.
bool Marked(eng::Button* button) {
    if (!Usable(button)) return false;
    const eng::Transform* mark = button->transform().Find("UpgradeNoti");
    return mark && mark->gameObject().activeSelf();
}

// Seconds (unscaled) a rewarded ad is given to pay, the doubled reward or the revive, before the driver
// goes on without it.
constexpr double kAdPatience = 8.0;

bool TutorialShown(const UIManager& ui) {
    const eng::GameObject* overlay = ui.tutorial.Get();
    return overlay && overlay->activeInHierarchy();
}

bool LoseScreenShown() {
    UIManager* ui = UIManager::TryInstance();
    LosePanel* lose = ui ? ui->gameObject().GetComponentInChildren<LosePanel>(true) : nullptr;
    return lose && lose->gameObject().activeSelf();
}
} // namespace

Autoplay& Autoplay::Start(bool exitOnEnd) {
    eng::Engine& engine = eng::Engine::Get();
    eng::GameObject* go = engine.CreateGameObject("Autoplay");
    engine.DontDestroyOnLoad(go);
    Autoplay* driver = go->AddComponent<Autoplay>();
    driver->exitOnEnd = exitOnEnd;
    return *driver;
}

std::string Autoplay::EndLine(const std::string& scene, bool won, double seconds) {
    return fmt::format("level \"{}\" {} {:.1f}s", scene, won ? "won" : "lost", seconds);
}

std::string Autoplay::Figures(int shots, int hp, int maxHp) {
    return fmt::format(" shots {} hp {}/{}", shots, hp, maxHp);
}

std::string Autoplay::StallLine(const std::string& scene, const std::string& screen) {
    return fmt::format("stalled in \"{}\" on {}", scene, screen);
}

void Autoplay::Start() {
    EventDispatcher& bus = EventDispatcher::Instance();
    onShot_ = EventCallback::Bind(this, &Autoplay::OnShot);
    bus.RegisterListener(EventID::OnButtonAttack, onShot_);
    onKill_ = EventCallback::Bind(this, &Autoplay::OnKill);
    bus.RegisterListener(EventID::KilledEnemy, onKill_);
    listening_ = true;
}

void Autoplay::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    if (EventDispatcher* bus = EventDispatcher::TryInstance()) {
        bus->RemoveListener(EventID::OnButtonAttack, onShot_);
        bus->RemoveListener(EventID::KilledEnemy, onKill_);
    }
}

void Autoplay::Report(bool won, double seconds) {
    ended_ = true;
    endedScene_ = levelScene_;
    const GameManager* level = level_.Get();
    const PlayerStats* stats = level ? level->playerStats.Get() : nullptr;
    const std::string line = EndLine(levelScene_, won, seconds) +
        Figures(shots_, stats ? stats->CurrentHP() : 0, stats ? stats->MaxHP() : 0);
    std::fputs((line + "\n").c_str(), out);
    std::fflush(out);
}

void Autoplay::Update() {
    if (stalled_) return;
    eng::Engine& engine = eng::Engine::Get();
    eng::Scene* active = engine.activeScene();
    const std::string scene = active ? active->name() : "";

    // A level that ended: wait until its hand-over has brought the next scene in.
    if (ended_ && scene != endedScene_) {
        ended_ = false;
        if (exitOnEnd) {
            engine.RequestQuit();
            return;
        }
    }
    if (scene != kMenuScene) {
        menuPlayed_ = false;
        pressingPlay_ = false;
        wheelOpened_ = false;
        keysAtShop_ = -1;
    }

    GameManager* level = GameManager::Instance.Get();
    if (level && level != level_.Get()) {
        level_ = level;
        levelScene_ = scene;
        ended_ = false;
        shots_ = 0;
        furthest_ = -std::numeric_limits<float>::infinity();
    }
    if (WatchForStall(scene)) return;

    if (level && !ended_) {
        const double seconds = eng::Time::time() - level->startTime;
        if (level->levelClear) Report(true, seconds);
        else if (LoseScreenShown()) Report(false, seconds);
    }
    // The hero is played while nothing stands over the level: no tutorial pointer, no popup.
    UIManager* ui = UIManager::TryInstance();
    const bool covered = ui && (TutorialShown(*ui) || ui->ShownPopup());
    if (level && !ended_ && !covered) {
        // A tap on a pointed-at HUD button uncovers the level at once: it still comes up.
        Lift(screenFinger_);
        Visit(nullptr);
        Drive(*level);
        return;
    }
    LiftFingers();
    PlayScreens(scene);
}

void Autoplay::Visit(const void* screen) {
    if (screen == visited_) return;
    visited_ = screen;
    taps_ = 0;
    tappedAt_ = eng::Time::unscaledTime();
}

void Autoplay::PlayScreens(const std::string& scene) {
    // A tap is down for one frame and up over the same point the next.
    if (screenFinger_.down) {
        Lift(screenFinger_);
        return;
    }
    if (scene == kMenuScene) ChooseNextLevel();
    UIManager* ui = UIManager::TryInstance();
    // Out of energy, the player puts the phone down: nothing is tapped until it has come back.
    if (energyWait_ && !(ui && ui->ShownPopup())) {
        if (!LevelStart::HasEnergy()) return;
        energyWait_ = false;
    }
    if (ui && TutorialShown(*ui)) {
        Visit(ui->tutorial.Get());
        FollowPointer(*ui);
        return;
    }
    // An offer comes to the front, over the popups that opened with it (the login reward): it goes first.
    if (SpecialOfferPanel* offer = Screen<SpecialOfferPanel>(); offer && offer->gameObject().activeSelf()) {
        Visit(offer);
        TapButton(offer->closeBtn.Get());
        return;
    }
    if (BasePanel* popup = ui ? ui->ShownPopup() : nullptr) {
        Visit(popup);
        if (auto* revive = dynamic_cast<RevivePopup*>(popup)) AnswerRevive(*revive);
        else if (auto* pause = dynamic_cast<PausePopup*>(popup)) TapButton(pause->closeBtn.Get());
        else if (auto* quit = dynamic_cast<QuitConfirmPopup*>(popup)) TapButton(quit->noBtn.Get());
        else if (auto* energy = dynamic_cast<MoreEnergyPopup*>(popup)) AnswerEnergy(*energy);
        else if (auto* daily = dynamic_cast<DailyRewardPanel*>(popup))
            TapButton(Usable(daily->collectBtn.Get()) ? daily->collectBtn.Get() : daily->closeBtn.Get());
        else if (auto* rate = dynamic_cast<RatePanel*>(popup))
            TapButton(Usable(rate->btnLater.Get()) ? rate->btnLater.Get() : rate->btnDimmed.Get());
        else if (auto* evolved = dynamic_cast<UpgradeSuccessPopup*>(popup)) TapButton(evolved->continueBtn.Get());
        else if (auto* gems = dynamic_cast<GetGemSubscriptionPopup*>(popup)) TapButton(gems->closeBtn.Get());
        return;
    }
    // The shop's screens a menu visit can open: the reward popup, the free shop, the shop.
    if (GetRewardPopup* reward = Screen<GetRewardPopup>(); reward && reward->gameObject().activeSelf()) {
        Visit(reward);
        TapButton(reward->closePanel.Get());
        return;
    }
    // The menu's own meta screens: the wheel is played, the quests and the gifts are closed.
    if (LuckySpinPanel* wheel = Screen<LuckySpinPanel>(); wheel && wheel->_isActive) {
        Visit(wheel);
        PressWheel(*wheel);
        return;
    }
    if (QuestPanel* quests = Screen<QuestPanel>(); quests && quests->_isActive) {
        Visit(quests);
        TapButton(quests->closeBtn.Get());
        return;
    }
    if (GiftPanel* gifts = Screen<GiftPanel>(); gifts && gifts->_isActive) {
        Visit(gifts);
        TapButton(gifts->backBtn.Get());
        return;
    }
    if (FreeShopPanel* free = Screen<FreeShopPanel>(); free && free->gameObject().activeSelf()) {
        Visit(free);
        TapButton(free->closeBtn.Get());
        return;
    }
    if (ShopPanel* shop = Screen<ShopPanel>(); shop && shop->_isActive) {
        Visit(shop);
        PressShop(*shop);
        return;
    }
    if (NotEnoughResourcesPanel* shortage = Screen<NotEnoughResourcesPanel>(); shortage && shortage->_isActive) {
        Visit(shortage);
        TapButton(shortage->closeBtn.Get());
        return;
    }
    // A screen hiding with its animation is no longer shown: a tap on its close button again would restart the
    // hiding, which then never ends.
    if (CharacterSelectPanel* roster = Screen<CharacterSelectPanel>(); roster && roster->_isActive) {
        // Starts the level when the roster offers it, else goes back; nothing while a scene change runs.
        // Before a start, once a visit, the gold won buys the HP upgrade the roster marks as possible.
        Visit(roster);
        if (eng::Time::timeScale() <= 0) return;
        eng::Button* start = roster->startBtn.Get();
        if (taps_ == 0 && Usable(start)) {
            taps_ = 1;
            if (Marked(roster->upgradeArmorBtn.Get()) && TapButton(roster->upgradeArmorBtn.Get())) return;
        }
        TapButton(Usable(start) ? start : roster->backBtn.Get());
        return;
    }
    if (WinPanel* win = Screen<WinPanel>(); win && win->gameObject().activeSelf()) {
        Visit(win);
        PressWinScreen(*win);
        return;
    }
    if (LosePanel* lose = Screen<LosePanel>(); lose && lose->gameObject().activeSelf()) {
        Visit(lose);
        PressLoseScreen(*lose);
        return;
    }
    if (LevelSelectPanel* select = Screen<LevelSelectPanel>(); scene == kMenuScene && select && select->_isActive) {
        Visit(select);
        PressLevelSelect(*select);
        return;
    }
    if (scene == kMenuScene) {
        MainMenuPanel* menu = Screen<MainMenuPanel>();
        Visit(menu);
        if (menu && eng::Time::timeScale() > 0) PressMenu(*menu);
        return;
    }
    Visit(nullptr);
}

void Autoplay::PressMenu(MainMenuPanel& menu) {
    // A screen still hiding with its animation covers the menu for a moment: a tap now would land on it.
    constexpr double kHidingTime = 2.0;
    if (eng::Time::unscaledTime() - tappedAt_ < kHidingTime)
        for (const BasePanel* panel : UIManager::Instance().gameObject().GetComponentsInChildren<BasePanel>())
            if (panel != &menu && panel->registryStyle() != BasePanel::State::Main && panel->gameObject().activeSelf())
                return;
    // The wheel's dot says a free spin waits; its panel says so too.
    const eng::GameObject* dot = menu.luckySpinNotify.Get();
    const LuckySpinPanel* wheel = Screen<LuckySpinPanel>();
    if (!wheelOpened_ && !exitOnEnd && dot && dot->activeInHierarchy() && wheel && wheel->FreeSpinReady() &&
        TapButton(menu.luckySpinBtn.Get())) {
        wheelOpened_ = true;
        return;
    }
    // The shop's dot says a chest can be opened; with a key held the player goes to use it.
    const eng::GameObject* shopDot = menu.shopNotify.Get();
    const int keys = Config::SILVER_KEY_COUNT + Config::GOLDEN_KEY_COUNT + Config::LUCKY_KEY_COUNT;
    const bool keyUsedSinceShop = keysAtShop_ < 0 || keys < keysAtShop_;
    if (keys > 0 && keyUsedSinceShop && !exitOnEnd && shopDot && shopDot->activeInHierarchy() &&
        TapButton(menu.shopBtn.Get())) {
        keysAtShop_ = keys;
        return;
    }
    if (allPlayed_) {
        eng::Engine::Get().RequestQuit();
        return;
    }
    if (pressingPlay_) TapButton(menu.playBtn.Get());
}

void Autoplay::PressShop(ShopPanel& shop) {
    if (eng::Time::timeScale() <= 0) return;
    // A chest card whose key count shows, on the chests tab.
    ChestPack* keyed = nullptr;
    for (ChestPack* card : shop.gameObject().GetComponentsInChildren<ChestPack>(true))
        if (card->GetKeyAmount() > 0 && card->chestType != ChestType::BronzeChest) keyed = card;
    TabSwitcher* strip = shop.tabSwitcher.Get();
    if (keyed && strip && !keyed->gameObject().activeInHierarchy()) {
        for (const TabSwitcher::Tabs& tab : strip->tabs) {
            const eng::GameObject* content = tab.tabContent.Get();
            const bool holdsCard = content && keyed->transform().IsChildOf(&content->transform());
            if (holdsCard && TapButton(tab.selectBtn.Get())) return;
        }
    }
    if (keyed && TapButton(keyed->buyBtn.Get())) return;
    TapButton(shop.closeBtn.Get());
}

void Autoplay::PressWheel(LuckySpinPanel& wheel) {
    if (eng::Time::timeScale() <= 0) return;
    switch (wheel.state()) {
    case LuckySpinPanel::SpinState::Spinning: return;
    case LuckySpinPanel::SpinState::PrizeShown: TapButton(wheel.claimBtn.Get()); return;
    case LuckySpinPanel::SpinState::Idle:
        if (taps_ == 0 && wheel.FreeSpinReady() && TapButton(wheel.spinBtn.Get())) {
            taps_ = 1;
            return;
        }
        TapButton(wheel.backBtn.Get());
        return;
    }
}

void Autoplay::ChooseNextLevel() {
    // Once per visit of the menu, once the scene change into it has finished.
    if (exitOnEnd || menuPlayed_ || eng::Time::timeScale() <= 0) return;
    menuPlayed_ = true;
    // The next level, chosen as the level select stores a choice: its map and its place in the map.
    const int next = Config::CURRENT_MAP * 10 + Config::CURRENT_LEVEL;
    if (next >= Config::MAX_LEVEL || next > lastLevel) {
        allPlayed_ = true;
        return;
    }
    Config::CURRENT_MAP = next / 10;
    Config::CURRENT_LEVEL = next % 10;
    wanted_ = next;
    if (playAsHero >= 0) Config::TRY_CHARACTER = playAsHero;
    // Through the menu's play button, as a person would; straight in when the menu has none.
    MainMenuPanel* menu = Screen<MainMenuPanel>();
    if (!menu || !menu->playBtn.Get()) SceneTransition::Instance().LoadLevel(Config::CURRENT_LEVEL);
    else pressingPlay_ = true;
}

void Autoplay::PressLevelSelect(LevelSelectPanel& select) {
    // Pages to the wanted level's map, picks the level, then plays what is stored; nothing while a scene
    // change runs.
    if (eng::Time::timeScale() <= 0) return;
    // Every level played: back to the menu, to quit there.
    if (allPlayed_) {
        TapButton(select.backBtn.Get());
        return;
    }
    const int map = wanted_ / 10;
    if (wanted_ >= 0 && Config::SELECTED_MAP != map) {
        TapButton(Config::SELECTED_MAP < map ? select.nextMapBtn.Get() : select.previouseMapBtn.Get());
        return;
    }
    if (wanted_ >= 0 && Config::CalculateCurrentLevel() != wanted_ && TapButton(select.LevelButton(wanted_ % 10)))
        return;
    TapButton(select.playBtn.Get());
}

void Autoplay::FollowPointer(UIManager& ui) {
    // The window opens on the target a second after the pointer is set; the ring shows once it is there.
    eng::GameObject* ring = ui.ringTutorial.Get();
    eng::GameObject* window = ui.unmaskTutorial.Get();
    if (!ring || !window || !ring->activeInHierarchy() || eng::Time::timeScale() <= 0) return;
    auto* rect = window->GetComponent<eng::RectTransform>();
    if (!rect) return;
    const eng::Rect box = rect->ScreenRect();
    TapAt({box.x + box.width / 2, box.y + box.height / 2});
}

void Autoplay::AnswerEnergy(MoreEnergyPopup& popup) {
    // One ad for energy; then (paid or not) the popup is closed, and the roster waits while energy is short.
    // (The ad button closes the popup itself.)
    const double now = eng::Time::unscaledTime();
    if (taps_ == 0 && TapButton(popup.adBtn.Get())) {
        taps_ = 1;
        tappedAt_ = now;
        energyWait_ = true;
        return;
    }
    if (taps_ > 0 && now - tappedAt_ <= kAdPatience) return;
    if (TapButton(popup.closeBtn.Get())) energyWait_ = true;
}

void Autoplay::AnswerRevive(RevivePopup& popup) {
    const double now = eng::Time::unscaledTime();
    if (taps_ == 0) {
        if (TapButton(popup.reviveBtn.Get())) {
            taps_ = 1;
            tappedAt_ = now;
        }
        return;
    }
    // No revive came (no ad to watch): decline, once skip can be used.
    if (now - tappedAt_ > kAdPatience && TapButton(popup.skipBtn.Get())) tappedAt_ = now;
}

void Autoplay::PressWinScreen(WinPanel& win) {
    const double now = eng::Time::unscaledTime();
    // The doubled reward, once; its pay leads to the menu by itself. A win screen without it (a trial)
    // goes on once it has had its time.
    if (taps_ == 0) {
        if (TapButton(win.x2RewardBtn.Get())) {
            taps_ = 1;
            tappedAt_ = now;
        }
        if (taps_ == 0 && now - tappedAt_ > kAdPatience) taps_ = 1;
        return;
    }
    // No pay came: on to the next level, or to the menu where next is not shown.
    if (now - tappedAt_ <= kAdPatience || eng::Time::timeScale() <= 0) return;
    eng::Button* next = win.nextBtn.Get();
    if (TapButton(Usable(next) ? next : win.menuBtn.Get())) tappedAt_ = now;
}

void Autoplay::PressLoseScreen(LosePanel& lose) {
    if (eng::Time::timeScale() <= 0) return;
    eng::Button* replay = lose.replayBtn.Get();
    TapButton(Usable(replay) ? replay : lose.menuBtn.Get());
}

bool Autoplay::TapButton(eng::Button* button) {
    if (!Usable(button)) return false;
    auto* rect = button->GetComponent<eng::RectTransform>();
    if (!rect) return false;
    const eng::Rect box = rect->ScreenRect();
    return TapAt({box.x + box.width / 2, box.y + box.height / 2});
}

bool Autoplay::TapAt(eng::Vector2 at) {
    if (screenFinger_.down) return false;
    screenFinger_.at = at;
    eng::Input::InjectPointer(screenFinger_.id, screenFinger_.at, true);
    screenFinger_.down = true;
    return true;
}

// ---------------------------------------------------------------- telling a stall

namespace {

// A popup covers the panels, a panel the main screen.
int CoverRank(const BasePanel& p) {
    switch (p.registryStyle()) {
    case BasePanel::State::Popup: return 2;
    case BasePanel::State::Panel: return 1;
    default: return 0;
    }
}

// The first of the highest-ranked open panels on `go` and the active objects under it, in tree order.
void FindTopPanel(const eng::GameObject& go, const BasePanel*& top) {
    const BasePanel* p = go.GetComponent<BasePanel>();
    if (p && p->_isActive && (!top || CoverRank(*p) > CoverRank(*top))) top = p;
    for (const eng::Transform* child : go.transform().children())
        if (child->gameObject().activeSelf()) FindTopPanel(child->gameObject(), top);
}

} // namespace

std::string Autoplay::ScreenFacing() const {
    std::string screen;
    AppendScreenFacing(screen);
    return screen;
}

void Autoplay::AppendScreenFacing(std::string& into) const {
    UIManager* ui = UIManager::TryInstance();
    if (!ui) {
        into += "no screen";
        return;
    }
    const BasePanel* top = nullptr;
    if (ui->gameObject().activeInHierarchy()) FindTopPanel(ui->gameObject(), top);
    if (top) {
        // The name of the screen's type, worked out once per screen type.
        if (&typeid(*top) != facingType_) {
            facingType_ = &typeid(*top);
            facingName_ = ShortTypeName(typeid(*top));
        }
        into += facingName_;
    } else {
        into += "no screen";
    }
    if (TutorialShown(*ui)) into += " under the tutorial pointer";
}

const std::string& Autoplay::Progress(const std::string& scene) {
    // Written over the last frame's text, whose memory it reuses.
    std::string& state = progress_;
    state.assign(scene).append("|");
    AppendScreenFacing(state);
    const GameManager* level = GameManager::Instance.Get();
    const eng::GameObject* hero = level ? level->player.Get() : nullptr;
    if (!hero) return state;
    // Only ground gained counts: walking to and fro is no progress.
    const float x = hero->transform().position().x;
    if (x > furthest_ + kProgressStep) furthest_ = x;
    const PlayerStats* stats = hero->GetComponent<PlayerStats>();
    const Character* gun = hero->GetComponentInChildren<Character>(true);
    const eng::Transform* target = gun ? gun->Target() : nullptr;
    const EnemyBase* enemy = target ? target->gameObject().GetComponentInParent<EnemyBase>() : nullptr;
    fmt::format_to(std::back_inserter(state), "|{:.0f}|{}|{}|{}|{}|{}", furthest_ / kProgressStep,
                   stats ? stats->CurrentHP() : 0, kills_, enemy ? enemy->currentHP : 0, level->isReviving,
                   level->levelClear);
    return state;
}

double Autoplay::EnergyWaitLimit() { return 2.0 * 60 * Config::TIME_TO_RELOAD_ENERGY; }

bool Autoplay::WatchForStall(const std::string& scene) {
    const double now = eng::Time::unscaledTime();
    const bool stalled = energyWait_ && !LevelStart::HasEnergy()
                             ? energyWatch_.Note(std::to_string(Config::ENERGY.Get()), now)
                             : watch_.Note(Progress(scene), now);
    if (!stalled) return false;
    stalled_ = true;
    const std::string line = StallLine(scene, ScreenFacing());
    std::fputs((line + "\n").c_str(), out);
    std::fflush(out);
    eng::Log::Error("Autoplay: {} (nothing it pressed changed the game for {:.0f} s)", line, StallWatch::kLimit);
    LiftFingers();
    Lift(screenFinger_);
    eng::Engine::Get().RequestQuit();
    return true;
}

void Autoplay::Drive(GameManager& level) {
    Presses press;
    Steer(level, press);
    // Every frame, so that the taps of the last frame come up again.
    PressHud(press);
}

void Autoplay::Steer(GameManager& level, Presses& press) {
    eng::GameObject* hero = level.player.Get();
    if (!hero || level.disableInput) return;
    auto* jump = hero->GetComponent<PlayerJump>();
    auto* stats = hero->GetComponent<PlayerStats>();
    auto* body = hero->GetComponent<eng::Rigidbody2D>();
    if (!jump || !stats || !body || stats->Dead()) return;

    // Stand and fight what is within reach, or walk back to what is not; else the right button, held. (An
    // auto-run level runs on by itself.)
    if (Fight(level, *hero, press) && level.m_GameMode != GameMode::RUNNING) return;
    press.left = false;
    press.right = true;

    const int ground = eng::LayerMask::GetMask({"Ground"});
    const eng::Vector3 p = hero->transform().position();
    const eng::Vector2 feet{p.x, p.y};
    auto groundUnder = [ground](eng::Vector2 from) {
        return static_cast<bool>(eng::Physics2D::Raycast(from, eng::Vector2{0, -1}, kFallDepth, ground));
    };
    const bool wallAhead = static_cast<bool>(
        eng::Physics2D::Raycast(feet + eng::Vector2{0, kWallRayHeight}, eng::Vector2::Right(), kLookAhead, ground));
    const bool groundAhead = groundUnder(feet + eng::Vector2{kLookAhead, kRayStartHeight});
    // A laser to wait out, a platform to wait for or ride, a spring to walk into.
    const CourseAhead course = ReadCourseAhead(*hero, *jump, stats->Grounded(), groundUnder);
    if (course.wait) press.right = false;
    if (course.noJump) return;
    if (stats->Grounded()) {
        // A wall, a pit (a drop with no ground under it) or spikes just ahead.
        press.jump = wallAhead || !groundAhead || course.spikesAhead;
        return;
    }
    if (course.spikesAhead && body->velocity().y < 0 && jump->availableAirJumpCount > 0) {
        press.jump = true;
        return;
    }
    // In the air: the air jump once the first jump has peaked, when still facing a wall or when neither
    // here nor just ahead is there ground to come down on.
    if (body->velocity().y >= 0 || jump->availableAirJumpCount <= 0) return;
    press.jump = wallAhead || (!groundUnder(feet) && !groundAhead);
}

bool Autoplay::Fight(GameManager& level, eng::GameObject& hero, Presses& press) {
    Character* gun = hero.GetComponentInChildren<Character>(true);
    if (!gun) return false;
    // The HUD's auto-fire switch; the revive turns it off for its countdown and back on itself.
    press.autofire = !Config::AutoAttack && !level.isReviving;
    const eng::Transform* target = gun->Target();
    if (!target) return ShadowMaterialising();
    // A crate is shot in passing: blasts, flames and bolts cannot break one, so it is no reason to stop.
    if (!target->gameObject().GetComponentInParent<EnemyBase>()) return false;
    const auto* stats = hero.GetComponent<PlayerStats>();
    const float dx = target->position().x - hero.transform().position().x;
    press.skill = gun->skillCooldownTimer <= 0;
    auto* thrower = hero.GetComponent<PlayerGrenade>();
    const bool ahead = stats && (dx >= 0) == stats->IsFacingRight();
    press.grenade = thrower && thrower->grenadeCooldownTimer <= 0 && ahead && std::abs(dx) < kGrenadeReach;
    WaitForSpiderRest(*target, press);
    press.jump = RootLineComing(*target, hero);
    // Reach is measured from the muzzle, so a flier overhead counts at its true distance.
    const eng::GameObject* muzzle = gun->bulletSpawnPoint.Get();
    const eng::Vector3 from = muzzle ? muzzle->transform().position() : hero.transform().position();
    const eng::Vector3 d = target->position() - from;
    if (std::hypot(d.x, d.y) < std::min(gun->shootRange * kStandFraction, kStandMax)) return true;
    // Out of reach behind (a room's blockers may hold the hero in): walk back to it.
    press.left = dx < 0;
    return press.left;
}

void Autoplay::WaitForSpiderRest(const eng::Transform& target, Presses& press) {
    // Hits count only while the spider rests: the skill and the grenade wait for it.
    const auto* spider = target.gameObject().GetComponentInParent<BossSpider>();
    if (!spider || spider->isResting()) return;
    press.skill = false;
    press.grenade = false;
}

bool Autoplay::ShadowMaterialising() {
    // The shadow appears ahead of the hero: the hero waits for it where it stands.
    for (const BossShadow* shadow : eng::Engine::Get().FindObjectsOfType<BossShadow>())
        if (shadow->isIntro()) return true;
    return false;
}

bool Autoplay::RootLineComing(const eng::Transform& target, const eng::GameObject& hero) {
    // The flower's root line runs along the ground: jump as its next box comes near.
    const auto* flower = target.gameObject().GetComponentInParent<BossFlower>();
    if (!flower || flower->rootBoxesLeft <= 0) return false;
    const auto* stats = hero.GetComponent<PlayerStats>();
    return stats && stats->Grounded() &&
        std::abs(flower->nextRootBox.x - hero.transform().position().x) < kRootLineJumpDistance;
}

// ---------------------------------------------------------------- the driver's fingers

bool Autoplay::Put(Finger& finger, eng::TouchButton* button) {
    // A hidden button cannot be touched (a tutorial or an auto-run level keeps it away).
    if (!button || !button->gameObject().activeInHierarchy()) return false;
    auto* rect = button->GetComponent<eng::RectTransform>();
    if (!rect) return false;
    const eng::Rect box = rect->ScreenRect();
    finger.at = {box.x + box.width / 2, box.y + box.height / 2};
    eng::Input::InjectPointer(finger.id, finger.at, true);
    finger.down = true;
    return true;
}

void Autoplay::Lift(Finger& finger) {
    if (!finger.down) return;
    eng::Input::InjectPointer(finger.id, finger.at, false);
    finger.down = false;
}

void Autoplay::Hold(Finger& finger, eng::TouchButton* button, bool want) {
    // A finger that went down while something covered the button (the scene change's mask) holds
    // nothing: it comes up and tries again.
    if (!want || (finger.down && button && !button->isPressed())) Lift(finger);
    else if (!finger.down) Put(finger, button);
}

void Autoplay::Tap(Finger& finger, eng::TouchButton* button, bool want) {
    if (finger.down) Lift(finger);
    else if (want) Put(finger, button);
}

void Autoplay::PressHud(const Presses& press) {
    GameplayUI* hud = Hud();
    if (!hud) {
        if (!warnedNoHud_) eng::Log::Warning("Autoplay: no HUD to press; the hero stands still");
        warnedNoHud_ = true;
        LiftFingers();
        return;
    }
    Hold(moveFinger_, hud->rightBtn.Get(), press.right);
    Hold(backFinger_, hud->leftBtn.Get(), press.left);
    // The big jump button stands in for the plain one while auto-fire is on.
    eng::TouchButton* jump = hud->jumpBtn.Get();
    if (!jump || !jump->gameObject().activeInHierarchy()) jump = hud->jumpBigBtn.Get();
    Tap(jumpFinger_, jump, press.jump);
    Tap(autofireFinger_, hud->autofireBtn.Get(), press.autofire);
    Tap(skillFinger_, hud->skillBtn.Get(), press.skill);
    Tap(grenadeFinger_, hud->grenadeBtn.Get(), press.grenade);
}

void Autoplay::LiftFingers() {
    for (Finger* f : {&moveFinger_, &backFinger_, &jumpFinger_, &autofireFinger_, &skillFinger_, &grenadeFinger_})
        Lift(*f);
}

ENG_REGISTER_COMPONENT(Autoplay, nullptr);

} // namespace game

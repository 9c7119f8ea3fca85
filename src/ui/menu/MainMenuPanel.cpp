#include "ui/menu/MainMenuPanel.h"

#include "core/profile/Config.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "gameplay/level/SceneTransition.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {
void Bind(const eng::Handle<eng::Button>& button, const eng::Object* owner, std::function<void()> fn) {
    if (eng::Button* b = button.Get()) b->onClick.AddListener(std::move(fn), owner);
}

// The meta-game screens come later; their buttons say what would open.
std::function<void()> NotYet(const char* screen) {
    return [screen] { eng::Log::Info("Screen: {}", screen); };
}

void Show(const eng::Handle<eng::GameObject>& dot, bool on) {
    if (eng::GameObject* go = dot.Get()) go->SetActive(on);
}

void Point(const eng::Handle<eng::Button>& button) {
    if (eng::Button* b = button.Get()) UIManager::Instance().SetTutorial(&b->gameObject());
}

// The screens a pointer may send the player to must be built: a button whose screen is not under the UI
// root yet does nothing, and the overlay would hold the player there with no way on.
constexpr const char* kRosterScreen = "CharacterSelectPanel";
constexpr const char* kQuestScreen = "QuestPanel";
bool Built(const char* screen) { return UIManager::Instance().HasScreen(screen); }
} // namespace

void MainMenuPanel::Reflect(eng::Fields<MainMenuPanel>& f) {
    ReflectPanel(f);
    f("playBtn", &MainMenuPanel::playBtn);
    f("characterBtn", &MainMenuPanel::characterBtn);
    f("giftBtn", &MainMenuPanel::giftBtn);
    f("shopBtn", &MainMenuPanel::shopBtn);
    f("freeShopBtn", &MainMenuPanel::freeShopBtn);
    f("luckySpinBtn", &MainMenuPanel::luckySpinBtn);
    f("questBtn", &MainMenuPanel::questBtn);
    f("specialOfferBtn", &MainMenuPanel::specialOfferBtn);
    f("shopNotify", &MainMenuPanel::shopNotify);
    f("achievementNotify", &MainMenuPanel::achievementNotify);
    f("freeShopNotify", &MainMenuPanel::freeShopNotify);
}

void MainMenuPanel::Listen(EventID id, void (MainMenuPanel::*method)()) {
    EventCallback callback = EventCallback::Bind(this, method);
    EventDispatcher::Instance().RegisterListener(id, callback);
    listeners_.emplace_back(id, callback);
}

void MainMenuPanel::Start() {
    Bind(playBtn, this, [this] { Play(); });
    Bind(characterBtn, this, NotYet("hero roster"));
    Bind(giftBtn, this, NotYet("gift skins"));
    Bind(shopBtn, this, NotYet("shop"));
    Bind(freeShopBtn, this, NotYet("free shop"));
    Bind(questBtn, this, NotYet("quests"));
    Bind(luckySpinBtn, this, NotYet("lucky wheel"));
    Bind(specialOfferBtn, this, NotYet("special offer"));
    UpdateKey();
    Listen(EventID::UpdateKey, &MainMenuPanel::UpdateKey);
    DoneQuest();
    Listen(EventID::DoneQuest, &MainMenuPanel::DoneQuest);
    ClaimFreeShop();
    Listen(EventID::ClaimFreeShop, &MainMenuPanel::ClaimFreeShop);
    if (Config::LEVEL_NORMAL_UNLOCKED <= 2) Listen(EventID::TutorialStart, &MainMenuPanel::StartGameTutorial);
    Listen(EventID::BuySpecialOffer, &MainMenuPanel::RandomSpecialOffer);
}

void MainMenuPanel::OnDestroy() {
    if (EventDispatcher* bus = EventDispatcher::TryInstance())
        for (auto& [id, callback] : listeners_) bus->RemoveListener(id, callback);
    listeners_.clear();
}

void MainMenuPanel::OnEnable() {
    RandomSpecialOffer();
    if (Config::LEVEL_NORMAL_UNLOCKED < 2) Point(playBtn);
    else if (!Config::CheckOwnedCharacter(0) && Built(kRosterScreen)) Point(characterBtn);
    else if (Config::LEVEL_NORMAL_UNLOCKED == 3 && Config::CAN_CLAIM_REWARD_DAILY_QUEST && Built(kQuestScreen))
        Point(questBtn);
    // No pointer: one left from the screen before (the win screen's on its menu button) must not stay.
    else UIManager::Instance().TurnOffTutorial();
    if (!Config::RATE && Config::RATING_POPUP && Config::LEVEL_NORMAL_UNLOCKED >= Config::RATING_LOCATION)
        eng::Log::Info("Screen: rating prompt");
}

void MainMenuPanel::Play() {
    // Once three normal levels are cleared the level select takes over; before, the next level starts
    // at once, free of energy.
    if (Config::LEVEL_NORMAL_UNLOCKED > 2) {
        UIManager::Instance().ShowLevelSelectPanel(true);
        return;
    }
    UIManager::Instance().TurnOffTutorial();
    // The level select would store its choice as a map and a place in it; the current level may have
    // run past the map's tenth level.
    const int next = Config::CalculateCurrentLevel();
    if (next >= Config::MAX_LEVEL) {
        eng::Log::Info("Main menu: every level has been played");
        return;
    }
    Config::CURRENT_MAP = next / Config::LEVELS_PER_MAP;
    Config::CURRENT_LEVEL = next % Config::LEVELS_PER_MAP;
    SceneTransition::Instance().LoadLevel(Config::CURRENT_LEVEL);
}

void MainMenuPanel::UpdateKey() { Show(shopNotify, Config::CAN_OPEN_CHEST); }
void MainMenuPanel::DoneQuest() {
    Show(achievementNotify, Config::CAN_CLAIM_REWARD_ACHIEVEMENT || Config::CAN_CLAIM_REWARD_DAILY_QUEST);
}
void MainMenuPanel::ClaimFreeShop() { Show(freeShopNotify, Config::CAN_OPEN_FREE_SHOP); }
void MainMenuPanel::StartGameTutorial() { Point(playBtn); }

void MainMenuPanel::RandomSpecialOffer() {
    if (eng::Button* b = specialOfferBtn.Get()) b->gameObject().SetActive(false);
}

ENG_REGISTER_COMPONENT(MainMenuPanel, &MainMenuPanel::Reflect);
// Layouts made before the main menu existed.
static const eng::ComponentRegistrar<MainMenuPanel> eng_registrar_MenuStandIn("MenuStandIn", &MainMenuPanel::Reflect);

} // namespace game

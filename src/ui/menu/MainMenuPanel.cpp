/*
 * Runs the home screen of the menu: button taps go to UIManager, and the badges and the tutorial
 * pointer are worked out from the profile in Config. Start binds the buttons, fills some badges
 * once and subscribes to the events that refresh them; OnDestroy drops those subscriptions. What
 * must be new at each show, namely the hero, the offer, the pointer and the rating question, is
 * done in OnEnable. The badge methods take no arguments and reread the stored state, so one method
 * serves both the first fill and every later event.
 */
#include "ui/menu/MainMenuPanel.h"

#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/level/SceneTransition.h"
#include "meta/daily/DailyRewardPanel.h"
#include "meta/daily/LuckySpinPanel.h"
#include "meta/hero/HeroModelView.h"
#include "meta/shop/SpecialOfferManager.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/LevelSelectPanel.h"

namespace game {

namespace {
// The decorative hero wears one of the four character skins and one of the five gun skins.
constexpr int kCharacterSkins = 4;
constexpr int kGunSkins = 5;

void Bind(const eng::Handle<eng::Button>& button, const eng::Object* owner, std::function<void()> fn) {
    if (eng::Button* b = button.Get()) b->onClick.AddListener(std::move(fn), owner);
}

void Show(const eng::Handle<eng::GameObject>& dot, bool on) {
    if (eng::GameObject* go = dot.Get()) go->SetActive(on);
}

// A pointer at a menu button under the level select (open, or about to reopen after a level) would leave
// the player a hole onto the level select that leads nowhere; the level select's play goes on instead.
bool UnderLevelSelect() {
    // The stored flag is tested first and spares the search through the UI tree. Finding the panel
    // is not enough, so its activity in the hierarchy is tested too; no panel at all counts as not
    // open.
    if (Config::ContinueLevel) return true;
    const auto* select = UIManager::Instance().gameObject().GetComponentInChildren<LevelSelectPanel>(true);
    return select && select->gameObject().activeInHierarchy();
}

// Either moves the pointer to the button or takes it away, never both. If the button is absent and
// no level select is in the way, the pointer stays as it was.
void Point(const eng::Handle<eng::Button>& button) {
    if (UnderLevelSelect()) UIManager::Instance().TurnOffTutorial();
    else if (eng::Button* b = button.Get()) UIManager::Instance().SetTutorial(&b->gameObject());
}
} // namespace

// The base panel's fields are registered along with these. Each string is the key its field is
// registered under, separate from the C++ name, so the two have to be kept paired by hand.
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
    f("dailyBtn", &MainMenuPanel::dailyBtn);
    f("dailyNotify", &MainMenuPanel::dailyNotify);
    f("giftNotify", &MainMenuPanel::giftNotify);
    f("luckySpinNotify", &MainMenuPanel::luckySpinNotify);
    f("model", &MainMenuPanel::model);
    f("specialOfferModel", &MainMenuPanel::specialOfferModel);
}

// Keeps the very callback that was registered, because OnDestroy has to hand the same id and
// callback back to the dispatcher. Subscribing around this method would leave a listener that
// OnDestroy does not know of.
void MainMenuPanel::Listen(EventID id, void (MainMenuPanel::*method)()) {
    EventCallback callback = EventCallback::Bind(this, method);
    EventDispatcher::Instance().RegisterListener(id, callback);
    listeners_.emplace_back(id, callback);
}

void MainMenuPanel::Start() {
    Bind(playBtn, this, [this] { Play(); });
    Bind(characterBtn, this, [] { UIManager::Instance().ShowCharacterSelectPanel(true); });
    Bind(giftBtn, this, [] { UIManager::Instance().ShowGiftPanel(true); });
    Bind(shopBtn, this, [] { UIManager::Instance().ShowShopPanel(true); });
    Bind(freeShopBtn, this, [] { UIManager::Instance().ShowFreeShopPanel(true); });
    Bind(questBtn, this, [] { UIManager::Instance().ShowQuestPanel(true); });
    Bind(luckySpinBtn, this, [] { UIManager::Instance().ShowLuckySpinPanel(true); });
    Bind(dailyBtn, this, [] { UIManager::Instance().ShowDailyPanel(true); });
    Bind(specialOfferBtn, this, [this] {
        // The offer is looked up at the tap, not at binding, since RandomSpecialOffer may have
        // replaced or cleared it in the meantime.
        if (currentSpecialOffer) UIManager::Instance().ShowSpecialOfferPanel(*currentSpecialOffer);
    });
    // An event reports only later changes, so each of these badges is computed once by hand before
    // its subscription.
    UpdateKey();
    Listen(EventID::UpdateKey, &MainMenuPanel::UpdateKey);
    DoneQuest();
    Listen(EventID::DoneQuest, &MainMenuPanel::DoneQuest);
    ClaimFreeShop();
    Listen(EventID::ClaimFreeShop, &MainMenuPanel::ClaimFreeShop);
    // Tested once, when the panel starts: a profile that already has 3 here never subscribes,
    // while one that has 2 stays subscribed even after it moves on.
    if (Config::LEVEL_NORMAL_UNLOCKED <= 2) Listen(EventID::TutorialStart, &MainMenuPanel::StartGameTutorial);
    Listen(EventID::BuySpecialOffer, &MainMenuPanel::RandomSpecialOffer);
    Listen(EventID::UpdateWallet, &MainMenuPanel::UpdateDailyBadges);
    // UpdateKey now has two listeners on this panel, one for the shop dot and one for the daily
    // dots; OnDestroy removes both since each has its own entry.
    Listen(EventID::UpdateKey, &MainMenuPanel::UpdateDailyBadges);
}

void MainMenuPanel::OnDestroy() {
    // TryInstance may give null, in which case there is no dispatcher left to unregister from and
    // only the list is cleared.
    if (EventDispatcher* bus = EventDispatcher::TryInstance())
        for (auto& [id, callback] : listeners_) bus->RemoveListener(id, callback);
    listeners_.clear();
}

void MainMenuPanel::OnEnable() {
    const int heroes = static_cast<int>(AssetsManager::Instance().charactersList.size());
    // The upper bound is exclusive, so 6 heroes give 0 to 5. The number is then used as a
    // character ID, which expects IDs counted from 0 without gaps. An empty list gives 0, and
    // DressModel does nothing if no such character exists.
    const int hero = heroes > 0 ? eng::Random::Range(0, heroes) : 0;
    const int skin = eng::Random::Range(0, kCharacterSkins);
    const int gunSkin = eng::Random::Range(0, kGunSkins);
    RandomSpecialOffer();
    DressModel(hero, skin, gunSkin);
    // The first match wins, so the order is the order of the lessons. With 1 stored the pointer
    // goes to play; with 2 and character 0 not owned, to the character button; with 3, character 0
    // owned and a daily quest reward waiting, to the quests. A player without character 0 is still
    // sent to the character button at higher levels.
    if (Config::LEVEL_NORMAL_UNLOCKED < 2) Point(playBtn);
    else if (!Config::CheckOwnedCharacter(0)) Point(characterBtn);
    else if (Config::LEVEL_NORMAL_UNLOCKED == 3 && Config::CAN_CLAIM_REWARD_DAILY_QUEST) Point(questBtn);
    // No pointer: one left from the screen before (the win screen's on its menu button) must not stay.
    else UIManager::Instance().TurnOffTutorial();
    // Tested at every enable, so the question comes back with the menu for as long as all three
    // conditions hold.
    if (!Config::RATE && Config::RATING_POPUP && Config::LEVEL_NORMAL_UNLOCKED >= Config::RATING_LOCATION)
        UIManager::Instance().ShowRatePanel(true);
    UpdateDailyBadges();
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
    // Levels count from 0, which makes MAX_LEVEL the first number that does not exist.
    if (next >= Config::MAX_LEVEL) {
        eng::Log::Info("Main menu: every level has been played");
        return;
    }
    // Splits the running number into a map and a place in it: with ten levels to a map, 12 becomes
    // map 1, place 2. Both are stored before the load, because LoadLevel is given only the place
    // and not the map.
    Config::CURRENT_MAP = next / Config::LEVELS_PER_MAP;
    Config::CURRENT_LEVEL = next % Config::LEVELS_PER_MAP;
    SceneTransition::Instance().LoadLevel(Config::CURRENT_LEVEL);
}

void MainMenuPanel::UpdateKey() { Show(shopNotify, Config::CAN_OPEN_CHEST); }
void MainMenuPanel::DoneQuest() {
    Show(achievementNotify, Config::CAN_CLAIM_REWARD_ACHIEVEMENT || Config::CAN_CLAIM_REWARD_DAILY_QUEST);
}
void MainMenuPanel::ClaimFreeShop() { Show(freeShopNotify, Config::CAN_OPEN_FREE_SHOP); }
// Goes through Point like OnEnable does, so the event cannot put a pointer underneath an open
// level select.
void MainMenuPanel::StartGameTutorial() { Point(playBtn); }

void MainMenuPanel::UpdateDailyBadges() {
    Show(dailyNotify, DailyRewardPanel::Due());
    const auto* spin = UIManager::Instance().gameObject().GetComponentInChildren<LuckySpinPanel>(true);
    // Without a spin panel under the UI root the dot is switched off.
    Show(luckySpinNotify, spin && spin->FreeSpinReady());
    // A new set to draw, or a gift still wrapped.
    const size_t gifts = Config::GIFT_SKINS.Get().size();
    // With no gifts drawn the loop below does not run and the dot depends on whether a skin is
    // left to win. Otherwise slots count from 1: with three gifts, slots 1 to 3 are asked and a
    // single true lights the dot.
    bool wrapped = gifts == 0 && !Config::CheckOwnedAllSkin();
    for (size_t slot = 1; slot <= gifts; ++slot) wrapped = wrapped || Config::GetUnlockFrameGift(static_cast<int>(slot));
    Show(giftNotify, wrapped);
}

void MainMenuPanel::DressModel(int hero, int skin, int gunSkin) {
    const ScriptableCharacter* character = AssetsManager::Instance().GetCharacterByID(hero);
    if (character) HeroModelView::Dress(model.Get(), *character, skin, gunSkin, true);
}

void MainMenuPanel::RandomSpecialOffer() {
    // Cleared before anything can return, so the button's click handler finds null and opens
    // nothing when no offer is on show.
    currentSpecialOffer = nullptr;
    eng::Button* button = specialOfferBtn.Get();
    SpecialOfferManager* offers = SpecialOfferManager::Instance.Get();
    std::vector<const SpecialOfferSO*> onShow;
    if (offers) onShow = offers->GettCharacterPacksActive();
    // The default packs are a fallback only: one active character pack is enough to keep them out
    // of the draw.
    if (offers && onShow.empty()) onShow = offers->GetDefaultPacksActive();
    if (onShow.empty()) {
        if (button) button->gameObject().SetActive(false);
        return;
    }
    // The list is not empty here, which the draw needs; three packs give an index from 0 to 2.
    currentSpecialOffer = onShow[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(onShow.size())))];
    eng::Log::Info("Pack name: {}", currentSpecialOffer->itemName);
    // The offer stays chosen even when the layout has no button to dress.
    if (!button) return;
    button->gameObject().SetActive(true);
    // An animated offer shows its skeleton in place of the picture; without a model the picture stays.
    eng::SkeletonGraphic* face = specialOfferModel.Get();
    // Needs both the offer's animation and a model to play it on. The picture and the model are
    // then switched in opposite directions, so a still offer drawn after an animated one brings
    // the picture back.
    const bool animated = currentSpecialOffer->animation.has_value() && face;
    auto* picture = button->GetComponent<eng::Image>();
    if (picture) {
        picture->SetEnabled(!animated);
        picture->sprite = currentSpecialOffer->sprite;
    }
    if (face) face->gameObject().SetActive(animated);
    if (!animated) return;
    // The name is set before Initialize so that the skeleton is built from the new offer's data.
    // The state is asked for only afterwards and may be null, in which case no animation is
    // started.
    face->skeletonDataName = currentSpecialOffer->animation->skeletalData;
    face->Initialize(true);
    if (face->state()) face->state()->SetAnimation(0, currentSpecialOffer->animation->animationName, true);
}

ENG_REGISTER_COMPONENT(MainMenuPanel, &MainMenuPanel::Reflect);
// Layouts made before the main menu existed.
static const eng::ComponentRegistrar<MainMenuPanel> eng_registrar_MenuStandIn("MenuStandIn", &MainMenuPanel::Reflect);

} // namespace game

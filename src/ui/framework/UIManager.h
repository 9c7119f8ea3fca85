#pragma once
// The UI root: one long-lived canvas holding every screen and popup of the game, registered by class when
// it wakes, and the overlays drawn above them (the notice toast, the tutorial pointer, the level banners,
// the revive countdown and the coin and gem bursts). Screens open and close only through its wrappers,
// which all follow one protocol: showing a popup hides every other popup; a panel shown plainly replaces
// every open panel, one shown with its animation stacks over them; panels and popups never hide each
// other; main screens change only at scene loads. Every show plays "PopupOpen", hiding a panel
// "PopupClose", hiding a popup nothing.
//
// It also runs the daily reset once per new day when it starts, and after each scene load hides every
// screen and shows the scene's main screen.
//
// A UI root made on first use (a scene started without the start scene) takes its screens and overlays
// from the prefab "UIManager".
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "core/data/ChestPackFragmentCharacter.h"
#include "core/data/GameConst.h"
#include "core/data/RewardSprite.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Canvas;
class Scene;
class Text;
class UIParticle;
} // namespace eng

namespace game {

class GetRewardPopup;
class SpecialOfferPanel;
struct SpecialOfferSO;
class NotEnoughResourcesPanel;

class UIManager : public Singleton<UIManager> {
    ENG_COMPONENT(UIManager)
public:
    // ---- editor data
    eng::Handle<eng::Canvas> UIManagerCanvas;
    std::vector<eng::PrefabRef> basePanelTemplateList;
    eng::Handle<eng::GameObject> notice;
    eng::Handle<eng::GameObject> tutorial;
    eng::Handle<eng::GameObject> unmaskTutorial;
    eng::Handle<eng::GameObject> ringTutorial;
    eng::Handle<eng::GameObject> pointerTutorial;
    eng::Handle<eng::GameObject> pointerHolder;
    eng::Handle<eng::GameObject> missionSuccess;
    eng::Handle<eng::GameObject> banner;
    eng::Handle<eng::GameObject> banner2;
    eng::Handle<eng::GameObject> reviveCountdown;
    eng::Handle<eng::Text> reviveCountdownTxt;
    eng::Handle<eng::UIParticle> coinFX;
    eng::Handle<eng::UIParticle> gemFX;
    // True until the first main-scene load that offers the hero packs.
    bool isFirstLoad = true;

    static void Reflect(eng::Fields<UIManager>& f);

    // Registers every screen, shows the scene's main screen, scales the canvas by the screen's shape
    // and puts the overlays above the screens.
    void Awake() override;
    // The daily check.
    void Start() override;
    void OnDestroy() override;
    // The tutorial pointer stands aside while a popup is open (debug builds: F2 raises a notice).
    void Update() override;

    // ---- the registry
    // The registered screen of class T; null, with a log line, when none is.
    template <class T> T* GetMainPanel() { return static_cast<T*>(Registered(BasePanel::State::Main, typeid(T))); }
    template <class T> T* GetPopup() { return static_cast<T*>(Registered(BasePanel::State::Popup, typeid(T))); }
    // Shows a hidden popup or hides a shown one; no sound, no other popup touched.
    template <class T> void TogglePopup() {
        if (BasePanel* p = Registered(BasePanel::State::Popup, typeid(T))) p->TogglePanel();
    }
    // Whether a screen of the class with this name is registered (in any map). Menus use it to leave out
    // routes into screens that are not built yet.
    bool HasScreen(std::string_view className) const;
    // The popup shown now (at most one is), or null.
    BasePanel* ShownPopup() const;
    // Plain hides (no animation, no sound) of every screen of one map, in registration order.
    void HideAllPopups();
    void HideAllPanels();
    void HideAllMainPanel();

    // ---- screen wrappers
    // The pause popup stops game time before it shows; hiding it starts time again before it goes.
    void ShowPausePopup(bool _playAnim);
    void HidePausePopup(bool _playAnim);
    void ShowWinPanel(bool _playAnim);
    void ShowLosePanel(bool _playAnim);
    void ShowLevelSelectPanel(bool _playAnim);
    void HideLevelSelectPanel(bool _playAnim);
    // The hero roster, and the popup after an unlock or evolution (set up for a hero, -1: the equipped one).
    void ShowCharacterSelectPanel(bool _playAnim);
    void HideCharacterSelectPanel(bool _playAnim);
    void ShowUpgradeSuccessPopup(bool _playAnim, int _charID);
    void HideUpgradeSuccessPopup(bool _playAnim);
    // The energy refill popup.
    void ShowMoreEnergyPopup(bool _playAnim);
    void HideMoreEnergyPopup(bool _playAnim);
    // The subscriber's daily-gem popup.
    void ShowGetGemSubscription(bool _playAnim);
    // The revive offer after a death. Without a revive popup under the root the offer is declined at
    // once: "Lose" sounds and the level fail is posted again (next frame), which leads to the lose screen.
    void ShowRevivePopup(bool _playAnim);
    void HideRevivePopup(bool _playAnim);
    // The question before the game quits from the main menu.
    void ShowQuitConfirmPopup(bool _playAnim);
    void HideQuitConfirmPopup(bool _playAnim);
    // The meta-game screens of the menu: quests, the daily login reward, gift skins, the lucky wheel and
    // the rating prompt.
    void ShowQuestPanel(bool _playAnim);
    void HideQuestPanel(bool _playAnim);
    void ShowDailyPanel(bool _playAnim);
    void HideDailyPanel(bool _playAnim);
    void ShowGiftPanel(bool _playAnim);
    void HideGiftPanel(bool _playAnim);
    void ShowLuckySpinPanel(bool _playAnim);
    void HideLuckySpinPanel(bool _playAnim);
    void ShowRatePanel(bool _playAnim);
    // Opens the daily login reward when one is due today (menu scene only).
    void ShowDailyRewardWhenDue();

    // ---- the reward popup (UIManagerRewards.cpp). It is shown directly, not through the registry: no
    // sound, nothing hidden, it stacks over whatever is open. Found under the root once and kept.
    void ShowRewardPanel(const std::string& sprite, const std::string& amount);
    void SetupItems(const std::vector<RewardSprite>& rewards);
    game::GetRewardPopup* GetRewardPopup();
    void OnOpenChest(const std::vector<ChestPackFragmentCharacter>& frags, ChestType type);
    void SetupMixAndMatchPanel(int id, int skin);
    void SetupSpecialOffer(const std::vector<RewardSprite>& rewards, int character, int skin,
                           const std::vector<ChestPackFragmentCharacter>& frags);
    // Searched under the root (inactive included) on every call.
    NotEnoughResourcesPanel* GetNotEnoughResourcesPanel();
    SpecialOfferPanel* GetSpecialOfferPanel();

    // ---- the shop's screens (UIManagerShop.cpp)
    // Draws a screen stacked over the open ones above every other screen (the overlays stay on top).
    void BringToFront(eng::Component& screen);
    void ShowShopPanel(bool _playAnim);
    void HideShopPanel(bool _playAnim);
    // The shop opened on the tab of a kind of goods.
    void ShowShopTab(ItemTypeShop typeShop);
    void ShowFreeShopPanel(bool _playAnim);
    void HideFreeShopPanel(bool _playAnim);
    void ShowSpecialOfferPanel(const SpecialOfferSO& offer);
    void HideSpecialOfferPanel(bool _playAnim);

    // ---- overlays
    // Tells the player in a short toast why an action was refused; a second notice replaces the first.
    void SetNotice(const std::string& _content);
    // Lays the tutorial overlay over the screens and, a second later, opens its window on the target and
    // points at it. Nothing happens when the target is not active.
    void SetTutorial(eng::GameObject* _btnToClick);
    void TurnOffTutorial();
    // The level banners; each switches itself off after its time, even while the game is paused.
    void PlayMissionSuccess();
    void PlayBossFight();
    void PlayMissionStart();
    void PlayKillAll();
    void PlayRun();
    // The 3-2-1 countdown of a revive, one second of game time apart.
    void StartReviveCountdown();
    // The bursts that fly into the currency header, with the "Reward" sound.
    void PlayGemFX();
    void PlayCoinFX();

#ifndef NDEBUG
    // Debug controls: set the balance (not add to it), through the profile's setters.
    void CheatEnergy(int _energy);
    void CheatGold(int _gold);
    void CheatGem(int _gem);
#endif

    // Seconds (unscaled) from SetTutorial until the window opens on the target, and of that opening.
    static constexpr float kTutorialDelay = 1.0f;
    static constexpr float kTutorialMove = 0.2f;

protected:
    // ---- the protocol, reached through the wrappers
    template <class T> void ShowPopup() { ShowPopupOf(typeid(T), false); }
    template <class T> void ShowPopupWithAnim() { ShowPopupOf(typeid(T), true); }
    template <class T> void HidePopup() { HidePopupOf(typeid(T), false); }
    template <class T> void HidePopupWithAnim() { HidePopupOf(typeid(T), true); }
    template <class T> void ShowPanel() { ShowPanelOf(typeid(T), false); }
    template <class T> void ShowPanelWithAnim() { ShowPanelOf(typeid(T), true); }
    template <class T> void HidePanel() { HidePanelOf(typeid(T), false); }
    template <class T> void HidePanelWithAnim() { HidePanelOf(typeid(T), true); }

private:
    friend struct UIManagerTestAccess; // the tests drive the protocol with screens of their own

    // One registry map: screens by class, in registration order.
    struct PanelMap {
        std::vector<std::pair<std::type_index, eng::Handle<BasePanel>>> order;
        std::unordered_map<std::type_index, size_t> index;
        BasePanel* Find(std::type_index type) const;
        bool Add(std::type_index type, BasePanel& panel);
    };

    PanelMap& MapOf(BasePanel::State style);
    BasePanel* Registered(BasePanel::State map, const std::type_info& type);
    void ShowPopupOf(const std::type_info& type, bool anim);
    void HidePopupOf(const std::type_info& type, bool anim);
    void ShowPanelOf(const std::type_info& type, bool anim);
    void HidePanelOf(const std::type_info& type, bool anim);
    static void HideAll(PanelMap& map);

    // Builds this root from the prefab when it was made bare on first use; true when it handed over.
    bool HandOverToPrefab();
    void RegisterScreens();
    // The main screens the scenes open: the menu in the menu scene, the HUD in the level scenes.
    void ShowMainMenu();
    void ShowGameplayUI();
    void ScaleCanvasByScreen();
    void LayerOverlays();
    void OnSceneLoaded(eng::Scene& scene);
    void OnLoginDate();
    // The daily reward and the special offers due when the menu scene has loaded.
    void RunMenuTriggers();

    eng::Routine SetNoticeRoutine(std::string _content);
    eng::Routine ReviveCountdownRoutine();
    eng::Routine DeclineRevive();
    void TutorialStep(uint64_t call, eng::Handle<eng::GameObject> target);
    void PlayBanner(eng::Handle<eng::GameObject>& object, const char* animation, float offAfter);
    // Calls fn after `delay` seconds of unscaled time, for as long as this root lives.
    void AfterUnscaled(float delay, std::function<void()> fn);

    PanelMap popupMap, mainPanelMap, panelMap;
    eng::Handle<game::GetRewardPopup> _getRewardPopup;
    game::GetRewardPopup* CachedRewardPopup();
    int sceneLoadedToken_ = 0;
    uint64_t tutorialCall_ = 0; // the latest SetTutorial; older delayed steps do nothing
    eng::Handle<eng::GameObject> tutorialTarget_; // what the pointer points at, while it is on
    bool tutorialAside_ = false;                  // the pointer is off under a popup, and comes back after it
    void KeepTutorialClearOfPopups();
#ifndef NDEBUG
    size_t debugNotice_ = 0;
#endif
};

} // namespace game

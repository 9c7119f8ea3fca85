/*
 * Keeps the game's screens in three maps (popups, main screens, panels) keyed by class and applies
 * the show and hide rules to them. Awake settles which root survives, fills the maps from the
 * template list, opens the main screen that fits the active scene, then hooks scene loads and the
 * profile's notices. The public wrappers pass a class to the four Of methods, which look the
 * screen up through Registered and do nothing more when it is absent. Registration has to come
 * before any show, since lookups see only the maps. OnDestroy undoes both hooks.
 */
#include "ui/framework/UIManager.h"

#include "core/audio/AudioManager.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h" // the field types the loader reads
#include "engine/ui/UIParticle.h"
#include "engine/ui/UiService.h"
#include "ui/hud/GameplayUI.h"
#include "ui/level/LosePanel.h"
#include "ui/level/PausePopup.h"
#include "ui/level/RevivePopup.h"
#include "ui/level/WinPanel.h"
#include "meta/shop/GetGemSubscriptionPopup.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/QuitConfirmPopup.h"
#include "ui/menu/LevelSelectPanel.h"
#include "ui/menu/MoreEnergyPopup.h"

namespace game {

namespace {
constexpr const char* kPrefab = "UIManager";
constexpr const char* kMenuScene = "Main";
constexpr const char* kLevelSceneMark = "Level";

const char* MapName(BasePanel::State style) {
    switch (style) {
    case BasePanel::State::Popup: return "popup";
    case BasePanel::State::Main: return "main screen";
    default: return "panel";
    }
}
} // namespace

// The strings are the keys under which the loader finds these fields in the prefab data, so
// renaming one means changing that data too. Members not listed here, such as isFirstLoad, keep
// their in-class defaults.
void UIManager::Reflect(eng::Fields<UIManager>& f) {
    f("UIManagerCanvas", &UIManager::UIManagerCanvas);
    f("basePanelTemplateList", &UIManager::basePanelTemplateList);
    f("notice", &UIManager::notice);
    f("tutorial", &UIManager::tutorial);
    f("unmaskTutorial", &UIManager::unmaskTutorial);
    f("ringTutorial", &UIManager::ringTutorial);
    f("pointerTutorial", &UIManager::pointerTutorial);
    f("pointerHolder", &UIManager::pointerHolder);
    f("missionSuccess", &UIManager::missionSuccess);
    f("banner", &UIManager::banner);
    f("banner2", &UIManager::banner2);
    f("reviveCountdown", &UIManager::reviveCountdown);
    f("reviveCountdownTxt", &UIManager::reviveCountdownTxt);
    f("coinFX", &UIManager::coinFX);
    f("gemFX", &UIManager::gemFX);
}

// ---------------------------------------------------------------- maps

BasePanel* UIManager::PanelMap::Find(std::type_index type) const {
    // The index holds a position in order, not a pointer. The result is also null when the class
    // is listed but its handle no longer resolves to a panel.
    auto it = index.find(type);
    return it == index.end() ? nullptr : order[it->second].second.Get();
}

// One screen per class: a second one of the same class is refused and the first stays.
bool UIManager::PanelMap::Add(std::type_index type, BasePanel& panel) {
    if (index.count(type)) return false;
    // The position is read before the append, so with two entries already present the new one gets
    // 2, which is where emplace_back puts it. Entries must not be erased from or reordered in
    // order, or the stored positions would point at other screens.
    index.emplace(type, order.size());
    order.emplace_back(type, eng::Handle<BasePanel>(&panel));
    return true;
}

// The default case matches the one in MapName, so the log names the map that was really searched.
UIManager::PanelMap& UIManager::MapOf(BasePanel::State style) {
    switch (style) {
    case BasePanel::State::Popup: return popupMap;
    case BasePanel::State::Main: return mainPanelMap;
    default: return panelMap;
    }
}

// The lookup is by exact class: asking for a base class does not find a screen derived from it.
// Callers must handle null.
BasePanel* UIManager::Registered(BasePanel::State map, const std::type_info& type) {
    if (BasePanel* panel = MapOf(map).Find(type)) return panel;
    eng::Log::Error("UIManager: no {} {} is registered", MapName(map), ShortTypeName(type));
    return nullptr;
}

// ---------------------------------------------------------------- wake

bool UIManager::HandOverToPrefab() {
    // Only a bare root made by Instance() builds itself; a placed one carries its own canvas.
    if (UIManagerCanvas || instance || gameObject().components().size() != 1 || transform().childCount() != 0)
        return false;
    std::string error;
    // Without the prefab the bare root carries on as the singleton; having no canvas, it then
    // registers no screens.
    if (!eng::SceneLoader::FindPrefab(kPrefab, error)) {
        eng::Log::Warning("UIManager: {}; the UI root has no screens", error);
        return false;
    }
    // The prefab's own UIManager is expected to wake inside this call and become the instance.
    // That is why the next line tests instance: if it is still empty or is this object, nothing
    // took over and this root must go on itself.
    eng::SceneLoader::Instantiate(kPrefab);
    if (!instance || instance.Get() == this) return false;
    eng::Engine::Get().Destroy(&gameObject());
    return true;
}

void UIManager::Awake() {
    if (HandOverToPrefab()) return;
    Singleton<UIManager>::Awake();
    // A copy that goes at the end of the frame registers nothing.
    if (instance.Get() != this) return;

    // The order matters: the main screen is looked up in the maps filled here, and the overlays
    // are layered only after the screens exist, because screens instantiated under the canvas
    // would otherwise come after them.
    RegisterScreens();
    eng::Scene* active = eng::Engine::Get().activeScene();
    const std::string activeName = active ? active->name() : "";
    // The menu scene must match exactly, while a level scene only has to contain the mark, so
    // "Level12" opens the HUD. With no active scene the name is empty and neither opens.
    if (activeName == kMenuScene) ShowMainMenu();
    else if (activeName.find(kLevelSceneMark) != std::string::npos) ShowGameplayUI();
    ScaleCanvasByScreen();
    LayerOverlays();
    // The listener captures this, so OnDestroy has to remove it by its token.
    sceneLoadedToken_ = eng::Engine::Get().AddSceneLoadedListener([this](eng::Scene& scene) { OnSceneLoaded(scene); });
    // The profile's refusal notices show here while this root lives.
    Config::NoticeHook = [](const std::string& content) {
        // Looks the root up at each call instead of capturing it, and returns whether a root was
        // there to show the notice.
        UIManager* ui = TryInstance();
        if (ui) ui->SetNotice(content);
        return ui != nullptr;
    };
}

void UIManager::RegisterScreens() {
    eng::Canvas* canvas = UIManagerCanvas.Get();
    if (!canvas) {
        eng::Log::Error("UIManager: no canvas; no screen is registered");
        return;
    }
    eng::Transform& root = canvas->transform();
    for (const eng::PrefabRef& templ : basePanelTemplateList) {
        if (!templ) continue;
        BasePanel* panel = nullptr;
        // A screen already placed under the canvas with the template's name is used as it is; one
        // is instantiated only when there is none or it has no BasePanel.
        for (eng::Transform* child : root.children())
            if (child->gameObject().name() == templ.name) {
                panel = child->gameObject().GetComponent<BasePanel>();
                break;
            }
        if (!panel) {
            eng::GameObject* made = eng::SceneLoader::Instantiate(templ.name, &root);
            panel = made ? made->GetComponent<BasePanel>() : nullptr;
            if (!panel) {
                eng::Log::Error("UIManager: the screen template \"{}\" has no BasePanel; not registered", templ.name);
                if (made) eng::Engine::Get().Destroy(made);
                continue;
            }
        }
        // The panel chooses its own map, and the key is its runtime class, not BasePanel.
        const BasePanel::State style = panel->registryStyle();
        if (!MapOf(style).Add(typeid(*panel), *panel))
            eng::Log::Error("UIManager: a second {} of class {} (\"{}\") is not registered", MapName(style),
                            ShortTypeName(typeid(*panel)), templ.name);
        // Runs for a refused duplicate as well, so it does not stay on screen.
        panel->HidePanel();
    }
}

void UIManager::ShowMainMenu() {
    if (BasePanel* menu = Registered(BasePanel::State::Main, typeid(MainMenuPanel))) menu->ShowPanel();
}

void UIManager::ShowGameplayUI() {
    if (BasePanel* hud = Registered(BasePanel::State::Main, typeid(GameplayUI))) hud->ShowPanel();
}

void UIManager::ScaleCanvasByScreen() {
    eng::Canvas* canvas = UIManagerCanvas.Get();
    eng::CanvasScaler* scaler = canvas ? canvas->GetComponent<eng::CanvasScaler>() : nullptr;
    if (!scaler) return;
    const eng::Vector2 screen = eng::Engine::Get().GetService<eng::UiService>().screenSize();
    // Whole numbers make the division below round down: 1920x1080 gives 1 and matches the width
    // (0), 2400x1080 gives 2 and matches the height (1). Exactly 2:1 also matches the height, and
    // a zero height skips the division and yields 1.
    const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
    // Phones wider than 2:1 match the height, so the reference layout keeps its full height.
    scaler->matchWidthOrHeight = height > 0 && width / height < 2 ? 0.0f : 1.0f;
}

void UIManager::LayerOverlays() {
    eng::Transform* layers[] = {notice ? &notice->transform() : nullptr, tutorial ? &tutorial->transform() : nullptr,
                                reviveCountdown ? &reviveCountdown->transform() : nullptr,
                                coinFX ? &coinFX->transform() : nullptr, gemFX ? &gemFX->transform() : nullptr};
    // Each one moves to the end in turn, so the array order is the final sibling order, with gemFX
    // last.
    for (eng::Transform* t : layers)
        if (t) t->SetAsLastSibling();
}

void UIManager::OnDestroy() {
    if (sceneLoadedToken_) eng::Engine::Get().RemoveSceneLoadedListener(sceneLoadedToken_);
    sceneLoadedToken_ = 0;
    // Only the kept root clears the hook; a duplicate being destroyed must leave the kept root's
    // hook in place. The test needs instance, so it comes before the base class's OnDestroy.
    if (instance.Get() == this) Config::NoticeHook = nullptr;
    Singleton<UIManager>::OnDestroy();
}

// ---------------------------------------------------------------- the protocol

void UIManager::HideAll(PanelMap& map) {
    // HidePanel is called on screens that are already hidden too, so it has to tolerate that.
    for (auto& entry : map.order)
        if (BasePanel* p = entry.second.Get()) p->HidePanel();
}

// Scans by name and logs nothing on a miss, unlike Registered, so it suits asking about screens
// that may not exist.
bool UIManager::HasScreen(std::string_view className) const {
    for (const PanelMap* map : {&popupMap, &mainPanelMap, &panelMap})
        for (const auto& entry : map->order)
            if (const BasePanel* p = entry.second.Get(); p && ShortTypeName(typeid(*p)) == className) return true;
    return false;
}

BasePanel* UIManager::ShownPopup() const {
    for (const auto& entry : popupMap.order)
        if (BasePanel* p = entry.second.Get(); p && p->_isActive) return p;
    return nullptr;
}

void UIManager::HideAllPopups() { HideAll(popupMap); }
void UIManager::HideAllPanels() { HideAll(panelMap); }
void UIManager::HideAllMainPanel() { HideAll(mainPanelMap); }

void UIManager::ShowPopupOf(const std::type_info& type, bool anim) {
    // The lookup comes first, so an unregistered class neither closes the open popup nor plays a
    // sound.
    BasePanel* popup = Registered(BasePanel::State::Popup, type);
    if (!popup) return;
    // This includes the requested popup: if it is already open, it is hidden and then shown
    // afresh.
    HideAllPopups();
    AudioManager::Instance().PlaySound2D("PopupOpen", 1);
    // A popup asks first: it draws over every panel open beneath it (the level select that reopens after a
    // level, say), so the player can answer it.
    BringToFront(*popup);
    if (anim) popup->ShowPanelWithAnim();
    else popup->ShowPanel();
}

void UIManager::HidePopupOf(const std::type_info& type, bool anim) {
    BasePanel* popup = Registered(BasePanel::State::Popup, type);
    if (!popup) return;
    if (anim) popup->HidePanelWithAnim();
    else popup->HidePanel();
}

void UIManager::ShowPanelOf(const std::type_info& type, bool anim) {
    BasePanel* panel = Registered(BasePanel::State::Panel, type);
    if (!panel) return;
    AudioManager::Instance().PlaySound2D("PopupOpen", 1);
    if (anim) {
        // Stacks over the panels already open.
        panel->ShowPanelWithAnim();
        return;
    }
    // Hides the requested panel too if it was open, so the show below starts from a hidden state.
    HideAllPanels();
    panel->ShowPanel();
}

void UIManager::HidePanelOf(const std::type_info& type, bool anim) {
    BasePanel* panel = Registered(BasePanel::State::Panel, type);
    if (!panel) return;
    AudioManager::Instance().PlaySound2D("PopupClose", 1);
    // Only this panel goes; panels it was stacked over stay open.
    if (anim) panel->HidePanelWithAnim();
    else panel->HidePanel();
}

// ---------------------------------------------------------------- wrappers

void UIManager::ShowPausePopup(bool _playAnim) {
    // The time scale is changed in this pair of wrappers, not in HideAllPopups or HidePopupOf, so
    // the pause popup should be closed through HidePausePopup for time to run again.
    eng::Time::SetTimeScale(0);
    ShowPopupOf(typeid(PausePopup), _playAnim);
}

void UIManager::HidePausePopup(bool _playAnim) {
    eng::Time::SetTimeScale(1);
    HidePopupOf(typeid(PausePopup), _playAnim);
}

void UIManager::ShowWinPanel(bool _playAnim) { ShowPanelOf(typeid(WinPanel), _playAnim); }
void UIManager::ShowLosePanel(bool _playAnim) { ShowPanelOf(typeid(LosePanel), _playAnim); }

void UIManager::ShowLevelSelectPanel(bool _playAnim) { ShowPanelOf(typeid(LevelSelectPanel), _playAnim); }
void UIManager::HideLevelSelectPanel(bool _playAnim) { HidePanelOf(typeid(LevelSelectPanel), _playAnim); }
void UIManager::ShowMoreEnergyPopup(bool _playAnim) { ShowPopupOf(typeid(MoreEnergyPopup), _playAnim); }
void UIManager::HideMoreEnergyPopup(bool _playAnim) { HidePopupOf(typeid(MoreEnergyPopup), _playAnim); }

void UIManager::ShowGetGemSubscription(bool _playAnim) { ShowPopupOf(typeid(GetGemSubscriptionPopup), _playAnim); }

void UIManager::ShowRevivePopup(bool _playAnim) {
    // Asks the map directly because a missing revive popup is an expected case here; Registered
    // would log it as an error.
    if (popupMap.Find(typeid(RevivePopup))) {
        eng::Log::Info("Screen: revive offer");
        ShowPopupOf(typeid(RevivePopup), _playAnim);
        return;
    }
    eng::Log::Info("Screen: revive offer (declined, no revive popup)");
    StartCoroutine(DeclineRevive());
}

void UIManager::HideRevivePopup(bool _playAnim) { HidePopupOf(typeid(RevivePopup), _playAnim); }
void UIManager::ShowQuitConfirmPopup(bool _playAnim) { ShowPopupOf(typeid(QuitConfirmPopup), _playAnim); }
void UIManager::HideQuitConfirmPopup(bool _playAnim) { HidePopupOf(typeid(QuitConfirmPopup), _playAnim); }

eng::Routine UIManager::DeclineRevive() {
    // The decline is posted from the next frame, outside the fail event that opened the offer.
    co_await eng::NextFrame();
    AudioManager::Instance().PlaySound2D("Lose", 1);
    EventDispatcher::Instance().PostEvent(EventID::LevelFail);
}

ENG_REGISTER_COMPONENT(UIManager, &UIManager::Reflect);

} // namespace game

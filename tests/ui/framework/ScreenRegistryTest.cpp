// The screen registry: registration, the show and hide protocol with its sounds, the scene hook, the
// canvas weight and the overlays' order.
#include <functional>

#include "UiRootFixture.h"
#include "engine/ui/Canvas.h"
#include "ui/hud/GameplayUI.h"
#include "ui/level/LosePanel.h"
#include "ui/level/WinPanel.h"
#include "ui/menu/MainMenuPanel.h"

namespace uiroot {

// The fixture's JSON names these classes as component types and gives each a "style", so each has
// to be registered under its own name, with BasePanel's fields reflected, before a root can be
// built from that JSON.
ENG_REGISTER_COMPONENT(PopupA, [](eng::Fields<PopupA>& f) { game::BasePanel::ReflectPanel(f); });
ENG_REGISTER_COMPONENT(PopupB, [](eng::Fields<PopupB>& f) { game::BasePanel::ReflectPanel(f); });
ENG_REGISTER_COMPONENT(PanelA, [](eng::Fields<PanelA>& f) { game::BasePanel::ReflectPanel(f); });
ENG_REGISTER_COMPONENT(PanelB, [](eng::Fields<PanelB>& f) { game::BasePanel::ReflectPanel(f); });
ENG_REGISTER_COMPONENT(MainA, [](eng::Fields<MainA>& f) { game::BasePanel::ReflectPanel(f); });

namespace {

using Access = game::UIManagerTestAccess;
using Names = std::set<std::string>;

// Visible looks at these names alone, so a screen added through BuildRoot's extraScreens does not
// appear in its result. MainA is listed so that a main screen coming up unasked would be noticed.
const char* const kTestScreens[] = {"PopupA", "PopupB", "PanelA", "PanelB", "MainA"};

class ScreenRegistryTest : public UiRootTest {
protected:
    // The test screens that can be seen: on, and zoomed in to rest.
    Names Visible(game::UIManager& ui) {
        Names out;
        for (const char* name : kTestScreens) {
            eng::GameObject* go = Find(ui, name);
            // Being active is not enough: a zoom that is still running, or one that rests at scale
            // 0, leaves the object active. The scale test leaves those out, so callers let the
            // tweens finish before they compare.
            if (go && go->activeInHierarchy() && go->transform().localScale().x > 0.99f) out.insert(name);
        }
        return out;
    }
};

// One operation with its expected outcome. `sounds` is compared straight after `op`, `visible` one
// second later.
struct ProtocolCase {
    // Printed on failure, but also read by the test: "toggl" or "not shown" in the text keeps
    // panel A closed in the setup, so rewording a case can change its starting state.
    const char* what;
    std::function<void(game::UIManager&)> op;
    Names visible;
    std::vector<std::string> sounds;
};

// Popups and panels are hidden separately: showing popup A takes popup B away but leaves both
// panels, and showing panel A plainly takes panel B away but leaves popup B. With animation,
// panels stack instead. Hiding or toggling a popup is silent, while hiding a panel plays
// PopupClose even if it was already closed.
TEST_F(ScreenRegistryTest, ProtocolHidesAndSoundsByMapAndAnimation) {
    using V = std::vector<std::string>;
    const std::vector<ProtocolCase> cases = {
        {"popup shown plainly hides the other popup",
         [](game::UIManager& ui) { Access::ShowPopup<PopupA>(ui, false); },
         {"PopupA", "PanelA", "PanelB"},
         V{"PopupOpen"}},
        {"popup shown with animation hides the other popup",
         [](game::UIManager& ui) { Access::ShowPopup<PopupA>(ui, true); },
         {"PopupA", "PanelA", "PanelB"},
         V{"PopupOpen"}},
        {"popup hidden plainly, silently",
         [](game::UIManager& ui) { Access::HidePopup<PopupB>(ui, false); },
         {"PanelA", "PanelB"},
         V{}},
        {"popup hidden with animation, silently",
         [](game::UIManager& ui) { Access::HidePopup<PopupB>(ui, true); },
         {"PanelA", "PanelB"},
         V{}},
        {"panel shown plainly replaces every panel",
         [](game::UIManager& ui) { Access::ShowPanel<PanelA>(ui, false); },
         {"PopupB", "PanelA"},
         V{"PopupOpen"}},
        {"panel shown with animation stacks",
         [](game::UIManager& ui) { Access::ShowPanel<PanelA>(ui, true); },
         {"PopupB", "PanelA", "PanelB"},
         V{"PopupOpen"}},
        {"panel hidden plainly",
         [](game::UIManager& ui) { Access::HidePanel<PanelB>(ui, false); },
         {"PopupB", "PanelA"},
         V{"PopupClose"}},
        {"panel hidden with animation",
         [](game::UIManager& ui) { Access::HidePanel<PanelB>(ui, true); },
         {"PopupB", "PanelA"},
         V{"PopupClose"}},
        {"hiding a panel that is not shown still sounds",
         [](game::UIManager& ui) {
             // Panel A stays closed in this case's setup, so both calls meet a closed panel, one
             // animated and one plain, and two sounds are expected.
             Access::HidePanel<PanelA>(ui, true);
             Access::HidePanel<PanelA>(ui, false);
         },
         {"PopupB", "PanelB"},
         V{"PopupClose", "PopupClose"}},
        {"toggling a shown popup hides it, silently",
         [](game::UIManager& ui) { ui.TogglePopup<PopupB>(); },
         {"PanelB"},
         V{}},
        {"toggling a hidden popup shows it over the other",
         [](game::UIManager& ui) { ui.TogglePopup<PopupA>(); },
         {"PopupA", "PopupB", "PanelB"},
         V{}},
    };
    // Each case needs a root in its starting state, so it builds one and destroys it at the end. A
    // second root beside a living one would be removed, as the last test of this file checks.
    for (const ProtocolCase& c : cases) {
        SCOPED_TRACE(c.what);
        game::UIManager& ui = BuildRoot();
        Frames(2);
        // Before: popup B, and panel B opened with its animation (panel A stays closed for the toggle cases).
        Access::ShowPopup<PopupB>(ui, false);
        Access::ShowPanel<PanelB>(ui, true);
        if (std::string(c.what).find("toggl") == std::string::npos &&
            std::string(c.what).find("not shown") == std::string::npos)
            Access::ShowPanel<PanelA>(ui, true);
        Seconds(1);
        ASSERT_FALSE(Visible(ui).count("MainA"));
        // Reading the sounds empties the list, so those of the setup do not count towards the
        // case.
        Sounds();

        c.op(ui);
        // No frame has run since the operation, so the sound has to start within the call itself,
        // even where the screen still waits for its delay.
        EXPECT_EQ(Sounds(), c.sounds);
        // The longest show here is popup A's, 0.5 s of delay and 0.2 s of zoom, so after one
        // second everything is at rest.
        Seconds(1);
        EXPECT_EQ(Visible(ui), c.visible);
        eng::Engine::Get().DestroyImmediate(&ui.gameObject());
    }
}

// _isActive records what was last asked for, while the object's own active state follows the
// animation: it goes on after popup A's 0.5 s delay and off after the 0.2 s zoom out.
TEST_F(ScreenRegistryTest, ShownFlagFollowsTheOperationAtOnce) {
    game::UIManager& ui = BuildRoot();
    Frames(2);
    auto* popup = Find(ui, "PopupA")->GetComponent<PopupA>();
    Access::ShowPopup<PopupA>(ui, true);
    EXPECT_TRUE(popup->_isActive); // while its in-delay still waits
    EXPECT_FALSE(popup->gameObject().activeSelf());
    Seconds(1);
    Access::HidePopup<PopupA>(ui, true);
    EXPECT_FALSE(popup->_isActive); // while its out-tween still plays
    EXPECT_TRUE(popup->gameObject().activeSelf());
    Seconds(1);
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(ScreenRegistryTest, APopupHiddenDuringItsInDelayDoesNotComeBackOverTheNextOne) {
    game::UIManager& ui = BuildRoot();
    Frames(2);
    Access::ShowPopup<PopupA>(ui, true); // waits 0.5 s before it shows
    Seconds(0.2);
    // At 0.2 s, popup A still has 0.3 s of its delay to go. If this call did not cancel the
    // waiting show, A would appear at 0.5 s and be on screen when the test looks.
    Access::ShowPopup<PopupB>(ui, true); // hides every popup first
    Seconds(1);
    EXPECT_EQ(Visible(ui), (Names{"PopupB"}));
    // And a plain show during an animated hide stays shown.
    Access::HidePopup<PopupB>(ui, true);
    // Three frames are 0.05 s, so the 0.2 s zoom out is under way and the popup is still active.
    // The toggle must nevertheless take it as hidden and show it, and the end of the old hide must
    // not switch it off again.
    Frames(3);
    ui.TogglePopup<PopupB>();
    Seconds(1);
    EXPECT_EQ(Visible(ui), (Names{"PopupB"}));
}

TEST_F(ScreenRegistryTest, RegistersPlacedScreensOnceAndMakesTheOthersFromTheirPrefabs) {
    // WinPanel is placed under the canvas; LosePanel comes from its prefab; an unknown prefab, a template
    // without a screen and a second screen of one class are not registered.
    const std::string placedWin =
        R"(,{"name": "WinPanel", "components": [{"type": "RectTransform"}, {"type": "WinPanel", "style": "Panel"}]},
        {"name": "PanelA2", "components": [{"type": "RectTransform"}, {"type": "PanelA", "style": "Panel"}]},
        {"name": "NoScreen", "components": [{"type": "RectTransform"}]})";
    // Both strings are spliced into the root's JSON as they are: the first adds children after the
    // test screens, the second adds names to basePanelTemplateList. WinPanel appears in both,
    // LosePanel in the list alone.
    game::UIManager& ui = BuildRoot(placedWin, R"(, "WinPanel", "LosePanel", "NoSuchPrefab", "NoScreen", "PanelA2")");
    Frames(2);
    eng::Transform& canvas = ui.transform();
    int wins = 0, loses = 0;
    for (eng::Transform* child : canvas.children()) {
        wins += child->gameObject().name() == "WinPanel" ? 1 : 0;
        loses += child->gameObject().name() == "LosePanel" ? 1 : 0;
    }
    // One WinPanel means that listing the name did not add a copy of the placed one. One LosePanel
    // among the canvas's direct children means that it was made from the prefab and parented
    // there.
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(loses, 1);
    EXPECT_EQ(Logged("second panel of class PanelA"), 1);
    EXPECT_EQ(Logged("\"NoScreen\" has no BasePanel"), 1);
    // An unknown prefab and an object without a panel end in the same message, each logged once.
    EXPECT_EQ(Logged("\"NoSuchPrefab\" has no BasePanel"), 1);

    // Both end screens answer the wrappers; every registered screen started hidden.
    for (const char* name : {"WinPanel", "LosePanel", "PanelA2", "PopupA", "MainA"})
        EXPECT_FALSE(Shown(ui, name)) << name;
    // No frame runs between these calls and their checks, so a plain show or hide takes effect
    // within the call. The lose panel replaces the win panel because both are panels.
    ui.ShowWinPanel(false);
    EXPECT_TRUE(Shown(ui, "WinPanel"));
    ui.ShowLosePanel(false);
    EXPECT_FALSE(Shown(ui, "WinPanel"));
    EXPECT_TRUE(Shown(ui, "LosePanel"));
    // The sounds were not emptied earlier, so this also shows that the screens were silent at the
    // start and that replacing the win panel played no PopupClose.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"PopupOpen", "PopupOpen"}));
}

TEST_F(ScreenRegistryTest, SceneHookHidesEveryScreenThenShowsTheScenesMainScreen) {
    const std::string mains =
        R"(,{"name": "GameplayUI", "components": [{"type": "RectTransform"}, {"type": "GameplayUI", "style": "Main"}]},
        {"name": "MenuStandIn", "components": [{"type": "RectTransform"}, {"type": "MenuStandIn", "style": "Main"}]})";
    struct Case {
        const char* scene;
        Names mains;
    };
    const Case cases[] = {
        {"Splash", {}}, {"Main", {"MenuStandIn"}}, {"Level 3", {"GameplayUI"}}, {"TryHero", {"GameplayUI"}}};
    game::UIManager& ui = BuildRoot(mains, R"(, "GameplayUI", "MenuStandIn")");
    Frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // One root serves every case, so a popup, a panel and a main screen are opened again in
        // each round to give the hook something to hide.
        Access::ShowPopup<PopupB>(ui, false);
        Access::ShowPanel<PanelA>(ui, false);
        ui.GetMainPanel<game::GameplayUI>()->ShowPanel();
        Sounds();
        eng::Scene scene(c.scene, 0);
        // The hook is called directly, so no scene is loaded. The result is read without a frame
        // in between: popup B has a 0.2 s zoom out, so it must be switched off at once instead of
        // being animated away.
        Access::SceneLoaded(ui, scene);
        Names shown;
        for (const char* name : {"PopupB", "PanelA", "GameplayUI", "MenuStandIn"})
            if (Shown(ui, name)) shown.insert(name);
        EXPECT_EQ(shown, c.mains);
        EXPECT_TRUE(Sounds().empty());
    }
}

TEST_F(ScreenRegistryTest, CanvasMatchesHeightOnlyOnScreensTwiceAsWideAsTall) {
    struct Case {
        int width, height;
        float match;
    };
    // The limit is width / height = 2 and belongs to the wide side: 2160 x 1080 is exactly 2 and
    // gives 1, while 2159 x 1080 falls just short and gives 0.
    for (const Case& c :
         {Case{1920, 1080, 0}, Case{2400, 1080, 1}, Case{2160, 1080, 1}, Case{2159, 1080, 0}, Case{1280, 720, 0}}) {
        // Set before the root is built, because the weight is read straight after building, with
        // no frame in which it could be updated.
        engine.GetService<eng::RenderService>().SetHeadlessResolution(c.width, c.height);
        game::UIManager& ui = BuildRoot();
        EXPECT_EQ(ui.GetComponent<eng::CanvasScaler>()->matchWidthOrHeight, c.match) << c.width << "x" << c.height;
        eng::Engine::Get().DestroyImmediate(&ui.gameObject());
    }
}

TEST_F(ScreenRegistryTest, OverlaysDrawAboveTheScreensInTheirFixedOrder) {
    game::UIManager& ui = BuildRoot();
    std::vector<std::string> order;
    for (eng::Transform* child : ui.transform().children()) order.push_back(child->gameObject().name());
    // The fixture's JSON places the overlays before the five screens, so finding them last shows
    // that they were moved. Later siblings draw over earlier ones. The subtraction needs at least
    // five children, and the fixture's root has 13.
    const std::vector<std::string> top(order.end() - 5, order.end());
    EXPECT_EQ(top, (std::vector<std::string>{"Notice", "Tutorial", "Countdown", "CoinFX", "GemFX"}));
    // The banners stay beneath the screens.
    EXPECT_EQ(order.front(), "Banner");
}

TEST_F(ScreenRegistryTest, MissingScreensAreLoggedAndChangeNothing) {
    game::UIManager& ui = BuildRoot();
    Frames(2);
    // Popup B and the emptied sound list give a known state to compare with: neither GameplayUI
    // nor WinPanel is among the fixture's screens, so asking for them must hide nothing and play
    // nothing.
    Access::ShowPopup<PopupB>(ui, false);
    Sounds();
    EXPECT_EQ(ui.GetMainPanel<game::GameplayUI>(), nullptr);
    ui.ShowWinPanel(false);
    EXPECT_TRUE(Shown(ui, "PopupB"));
    EXPECT_TRUE(Sounds().empty());
    EXPECT_GE(Logged("no main screen GameplayUI is registered"), 1);
    EXPECT_GE(Logged("no panel WinPanel is registered"), 1);
}

TEST_F(ScreenRegistryTest, ARootMadeOnFirstUseIsBuiltFromThePrefabAndACopyGoes) {
    // No root has been built in this test, so this call has to create one.
    game::UIManager& ui = game::UIManager::Instance();
    Frames(1);
    EXPECT_NE(ui.notice.Get(), nullptr);
    ASSERT_NE(ui.GetMainPanel<game::GameplayUI>(), nullptr);
    ASSERT_NE(ui.GetMainPanel<game::MainMenuPanel>(), nullptr);
    // The argument `true` includes inactive objects, which matters because screens start hidden.
    EXPECT_NE(ui.gameObject().GetComponentInChildren<game::WinPanel>(true), nullptr);
    EXPECT_NE(ui.gameObject().GetComponentInChildren<game::LosePanel>(true), nullptr);
    EXPECT_EQ(engine.FindObjectsOfType<game::UIManager>(true).size(), 1u); // the bare one handed over

    // A second root, as a scene that carries one brings it: it goes, the first stays.
    eng::Handle<eng::GameObject> copy(eng::SceneLoader::Instantiate("UIManager"));
    Frames(1);
    // The handle reads as empty once its object is destroyed, so the copy can be asked about
    // without touching a dead pointer.
    EXPECT_FALSE(copy);
    EXPECT_EQ(&game::UIManager::Instance(), &ui);
    // The copy's screens must go with it; hidden ones are counted too, so a leftover would show.
    EXPECT_EQ(engine.FindObjectsOfType<game::WinPanel>(true).size(), 1u);
}

} // namespace
} // namespace uiroot

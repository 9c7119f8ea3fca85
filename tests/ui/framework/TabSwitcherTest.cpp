// The tab strip: one tab shown at a time, the first one whenever the strip is enabled, tabs by the kind of
// goods, and the tab buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/TabSwitcher.h"

namespace {

using game::ItemTypeShop;
using game::TabSwitcher;

class TabSwitcherTest : public ::testing::Test {
protected:
    // A shop-like strip of five tabs (offers, chests, gold, gems, arena), its buttons in a row at the bottom.
    void SetUp() override {
        std::string tabs, children;
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i);
            // Tabs refer to their parts by id: tab 0 names #btn0, #content0 and #on0. Commas go
            // between tabs only, while each entry of `children` starts with one because the "Back"
            // child stands before them in the list.
            tabs += (i ? "," : "") + std::string(R"({"selectBtn": "#btn)") + n + R"(", "tabContent": "#content)" + n +
                R"(", "tabSelected": "#on)" + n + "\"}";
            // The buttons stand at x = 200, 500, 800, 1100 and 1400 and are 200 wide, so they do
            // not overlap and a tap falls on one of them. The selected look is a child of its
            // button, the content a sibling.
            children += R"(,{"name": "Btn)" + n + R"(", "id": "btn)" + n + R"(", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [)" +
                std::to_string(200 + 300 * i) +
                R"(, 100], "sizeDelta": [200, 100]}, {"type": "Image"}, {"type": "Button"}],
                "children": [{"name": "On", "id": "on)" +
                n + R"(", "components": [{"type": "RectTransform"}]}]},
              {"name": "Content)" +
                n + R"(", "id": "content)" + n + R"(", "components": [{"type": "RectTransform"}]})";
        }
        const std::string json = R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
            "children": [{"name": "Shop", "active": false, "components": [
              {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              {"type": "TabSwitcher", "tabs": [)" +
            tabs + R"(]}], "children": [{"name": "Back", "components": [{"type": "RectTransform"}]})" + children +
            "]}]}";
        canvas = eng::SceneLoader::InstantiateJson(eng::Json::parse(json));
        shop = &canvas->transform().Find("Shop")->gameObject();
        strip = shop->GetComponent<TabSwitcher>();
        // The shop is created inactive and the listeners are added before it is first enabled, so
        // `calls` also catches the callback of the tab chosen on enabling. `i` is captured by
        // value, so each listener appends its own digit.
        for (size_t i = 0; i < strip->tabs.size(); ++i)
            strip->tabs[i].callback.AddListener([this, i] { calls += std::to_string(i); });
    }

    // The tabs whose content and selected look are on, as digits.
    std::string Shown() const {
        // Two tabs left on would give two digits, such as "03", so comparing with a single digit
        // also checks that the other tabs are off. A tab whose content and selected look disagree
        // fails here.
        std::string out;
        for (size_t i = 0; i < strip->tabs.size(); ++i) {
            const bool content = strip->tabs[i].tabContent->activeSelf(), on = strip->tabs[i].tabSelected->activeSelf();
            EXPECT_EQ(content, on) << i;
            if (content) out += std::to_string(i);
        }
        return out;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }

    eng::Engine engine{{.headless = true, .dataDir = GAME_SOURCE_DIR "/data"}};
    eng::GameObject* canvas = nullptr;
    eng::GameObject* shop = nullptr;
    TabSwitcher* strip = nullptr;
    std::string calls;
};

TEST_F(TabSwitcherTest, KindsOfGoodsPickTheirTabsAndOthersChangeNothing) {
    struct Case {
        ItemTypeShop type;
        const char* shown;
    };
    // BronzeChest and LuckyKey come straight after ArenaShop, so for them "no change" means that
    // tab 4 is still shown and that `calls` gains no digit.
    const Case cases[] = {{ItemTypeShop::Gem, "3"},       {ItemTypeShop::Gold, "2"},
                          {ItemTypeShop::Chest, "1"},     {ItemTypeShop::SpecialOffer, "0"},
                          {ItemTypeShop::ArenaShop, "4"}, {ItemTypeShop::BronzeChest, "4"},
                          {ItemTypeShop::LuckyKey, "4"}};
    // No frame runs in this test, so enabling and switching have to take effect within the call.
    shop->SetActive(true);
    for (const Case& c : cases) {
        strip->OnSwitchTabByType(c.type);
        EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.type);
    }
    EXPECT_EQ(calls, "032104"); // the first tab on enabling, then each switch once
}

TEST_F(TabSwitcherTest, EnablingSelectsTheFirstTabOverAnEarlierRequest) {
    strip->OnSwitchTabByType(ItemTypeShop::Gem); // while the shop is still closed
    shop->SetActive(true);
    EXPECT_EQ(Shown(), "0");
    strip->OnSwitchTabByType(ItemTypeShop::Gem);
    EXPECT_EQ(Shown(), "3");
    // Closed and opened again: back on the first tab.
    shop->SetActive(false);
    shop->SetActive(true);
    EXPECT_EQ(Shown(), "0");
    // In order: 3 for the request made while closed, which does fire its callback, 0 on opening, 3
    // for the second request and 0 on reopening. Closing adds nothing.
    EXPECT_EQ(calls, "3030");
}

TEST_F(TabSwitcherTest, ButtonsSwitchAndTheCurrentTabsButtonDoesNothing) {
    shop->SetActive(true);
    // The canvas gets two frames to settle before button positions are read and taps are sent.
    Frames(2);
    auto tap = [&](int tab) {
        const eng::Vector2 at =
            strip->tabs[static_cast<size_t>(tab)].selectBtn->GetComponent<eng::RectTransform>()->position().xy();
        // Press and release go into separate frames, so that the input is seen both down and up.
        eng::Input::InjectPointer(0, at, true);
        Frames();
        eng::Input::InjectPointer(0, at, false);
        Frames();
    };
    tap(2);
    EXPECT_EQ(Shown(), "2");
    tap(2);
    tap(4);
    EXPECT_EQ(Shown(), "4");
    // Tab 0 comes from enabling, 2 from the first tap and 4 from the last. The second tap on tab 2
    // leaves no digit.
    EXPECT_EQ(calls, "024");
}

} // namespace

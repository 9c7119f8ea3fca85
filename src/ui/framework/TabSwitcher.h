#pragma once
// A strip of tabs inside a screen: each tab has a button, a content shown while it is selected and a look
// that marks its button as selected. One tab is shown at a time; enabling the strip (opening its screen)
// selects the first tab.
//
// JSON: {"type": "TabSwitcher", "tabs": [{"selectBtn": "#offersBtn", "tabContent": "#offers",
//        "tabSelected": "#offersOn"}, ...]}
#include <optional>
#include <vector>

#include "core/data/GameConst.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UiEvent.h"

namespace eng {
class Button;
} // namespace eng

namespace game {

class TabSwitcher : public eng::Component {
    ENG_COMPONENT(TabSwitcher)
public:
    struct Tabs {
        eng::Handle<eng::Button> selectBtn;
        eng::Handle<eng::GameObject> tabContent;
        eng::Handle<eng::GameObject> tabSelected;
        // Runs each time the strip switches to this tab (listeners are added by the owning screen).
        eng::UiEvent<> callback;
        static void Reflect(eng::Fields<Tabs>& f);
    };

    std::vector<Tabs> tabs;

    static void Reflect(eng::Fields<TabSwitcher>& f);

    // Switches to the tab that shows the given kind of goods; other kinds change nothing.
    void OnSwitchTabByType(ItemTypeShop typeShop);
    // The tab last switched to; none before the first switch.
    std::optional<size_t> currentTab() const { return currentTab_; }

    void OnEnable() override;
    void Start() override;

private:
    void SwitchTab(size_t index);

    std::optional<size_t> currentTab_;
};

} // namespace game

/*
 * Keeps one tab of a strip selected. Button clicks, enabling the strip and requests by shop type
 * all end in SwitchTab, which turns every tab off, runs the chosen tab's callback and then turns
 * that tab on. currentTab_ remembers the choice and outlives the strip being disabled.
 */
#include "ui/framework/TabSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace game {

namespace {
// The shop's strip lists its tabs as offers, chests, gold, gems, arena.
std::optional<size_t> TabIndexOf(ItemTypeShop type) {
    // These positions must match the order of the tabs in the shop's layout; a type without a tab
    // gives no index.
    switch (type) {
    case ItemTypeShop::Gem: return 3;
    case ItemTypeShop::Gold: return 2;
    case ItemTypeShop::Chest: return 1;
    case ItemTypeShop::SpecialOffer: return 0;
    case ItemTypeShop::ArenaShop: return 4;
    default: return std::nullopt;
    }
}
} // namespace

void TabSwitcher::Tabs::Reflect(eng::Fields<Tabs>& f) {
    f("selectBtn", &Tabs::selectBtn);
    f("tabContent", &Tabs::tabContent);
    f("tabSelected", &Tabs::tabSelected);
}

void TabSwitcher::Reflect(eng::Fields<TabSwitcher>& f) { f("tabs", &TabSwitcher::tabs); }

void TabSwitcher::Start() {
    for (size_t i = 0; i < tabs.size(); ++i)
        if (eng::Button* button = tabs[i].selectBtn.Get())
            button->onClick.AddListener([this, i] { SwitchTab(i); }, this);
}

void TabSwitcher::OnEnable() {
    if (tabs.empty()) {
        eng::Log::Warning("TabSwitcher on \"{}\" has no tabs", name());
        return;
    }
    // Reopening a strip left on tab 2 returns it to tab 0. If it was left on tab 0, SwitchTab
    // returns early and the callback does not run again.
    SwitchTab(0);
}

void TabSwitcher::OnSwitchTabByType(ItemTypeShop typeShop) {
    const std::optional<size_t> index = TabIndexOf(typeShop);
    if (!index) return;
    // The order above assumes five tabs. On a strip with three, Gem asks for index 3 and is
    // refused here, because SwitchTab does not check its index.
    if (*index >= tabs.size()) {
        eng::Log::Warning("TabSwitcher on \"{}\" has no tab {}", name(), *index);
        return;
    }
    SwitchTab(*index);
}

void TabSwitcher::SwitchTab(size_t index) {
    Tabs& tab = tabs[index];
    // Tabs are the same tab when they show the same content.
    if (currentTab_ && tabs[*currentTab_].tabContent == tab.tabContent) return;
    for (Tabs& each : tabs) {
        if (eng::GameObject* content = each.tabContent.Get()) content->SetActive(false);
        if (eng::GameObject* selected = each.tabSelected.Get()) selected->SetActive(false);
    }
    // Runs while all contents are off, so a listener can fill the tab before it appears.
    // currentTab() still gives the previous tab at this point.
    tab.callback.Invoke();
    if (eng::GameObject* content = tab.tabContent.Get()) content->SetActive(true);
    if (eng::GameObject* selected = tab.tabSelected.Get()) selected->SetActive(true);
    currentTab_ = index;
}

ENG_REGISTER_COMPONENT(TabSwitcher, &TabSwitcher::Reflect);

} // namespace game

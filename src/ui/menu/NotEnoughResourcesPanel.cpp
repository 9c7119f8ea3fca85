/*
 * Tells the player which currency is short and leads on to its shop tab. Awake binds the two ways
 * to close once; Setup must run for each shortage, since it sets the texts, the icon and what the
 * action button does. The action hides the panel before it asks ShopRoute for the tab, passing on
 * the flag Setup stored.
 */
#include "ui/menu/NotEnoughResourcesPanel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/menu/ShopRoute.h"

namespace game {

void NotEnoughResourcesPanel::Reflect(eng::Fields<NotEnoughResourcesPanel>& f) {
    ReflectPanel(f);
    f("titleText", &NotEnoughResourcesPanel::titleText);
    f("amountText", &NotEnoughResourcesPanel::amountText);
    f("getMoreBtn", &NotEnoughResourcesPanel::getMoreBtn);
    f("closeBtn", &NotEnoughResourcesPanel::closeBtn);
    f("dimmedBtn", &NotEnoughResourcesPanel::dimmedBtn);
    f("gemGo", &NotEnoughResourcesPanel::gemGo);
    f("goldGo", &NotEnoughResourcesPanel::goldGo);
}

void NotEnoughResourcesPanel::Awake() {
    for (auto* button : {&closeBtn, &dimmedBtn})
        if (eng::Button* b = button->Get()) b->onClick.AddListener([this] { HidePanel(); }, this);
}

void NotEnoughResourcesPanel::Setup(Currency currency, float amount, bool _isShop) {
    isShop = _isShop;
    // Gem is the only case tested; any other currency is presented as gold.
    const bool gem = currency == Currency::Gem;
    if (eng::Text* t = titleText.Get()) t->text = gem ? "NOT ENOUGH GEMS" : "NOT ENOUGH GOLD";
    if (eng::Text* t = amountText.Get()) t->text = fmt::format("{}", amount);
    if (eng::Button* b = getMoreBtn.Get()) {
        // The panel is reused, so the previous action has to go first. Otherwise a gem shortage
        // followed by a gold one would run both actions on a single tap.
        b->onClick.RemoveAllListeners();
        if (gem) b->onClick.AddListener([this] { ShowGemShop(); }, this);
        else b->onClick.AddListener([this] { ShowGoldShop(); }, this);
    }
    if (eng::GameObject* go = gemGo.Get()) go->SetActive(gem);
    if (eng::GameObject* go = goldGo.Get()) go->SetActive(!gem);
}

void NotEnoughResourcesPanel::ShowGemShop() {
    HidePanel();
    ShopRoute::Open(ShopRoute::Tab::Gem, isShop);
}

void NotEnoughResourcesPanel::ShowGoldShop() {
    HidePanel();
    ShopRoute::Open(ShopRoute::Tab::Gold, isShop);
}

ENG_REGISTER_COMPONENT(NotEnoughResourcesPanel, &NotEnoughResourcesPanel::Reflect);

} // namespace game

#pragma once
// Tells the player how many gems or how much gold is missing, with one action that leads to the matching
// shop tab. One panel under the UI root serves every shortage; each set-up dresses it anew.
#include "core/data/GameConst.h"
#include "engine/core/Reflection.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class Text;
} // namespace eng

namespace game {

class NotEnoughResourcesPanel : public BasePanel {
    ENG_COMPONENT(NotEnoughResourcesPanel)
public:
    // ---- editor data
    eng::Handle<eng::Text> titleText, amountText;
    eng::Handle<eng::Button> getMoreBtn, closeBtn, dimmedBtn;
    eng::Button* BackKeyButton() const override { return closeBtn.Get(); }
    eng::Handle<eng::GameObject> gemGo, goldGo;
    // Raised from inside the shop: the shop need not be opened.
    bool isShop = true;

    static void Reflect(eng::Fields<NotEnoughResourcesPanel>& f);

    // `amount`: price minus balance. Callers show the panel with its animation.
    void Setup(Currency currency, float amount, bool isShop);
    void ShowGemShop();
    void ShowGoldShop();

    // Binds the close buttons only; the panel keeps the visibility it has in its layout.
    void Awake() override;
};

} // namespace game

/*
 * Pays the daily gems when the close button is pressed, since that button is bound to Claim and
 * not to a plain hide.
 */
#include "meta/shop/GetGemSubscriptionPopup.h"

#include "core/profile/Config.h"
#include "core/profile/PrefsTransaction.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/ButtonBinding.h"
#include "ui/framework/UIManager.h"

namespace game {

void GetGemSubscriptionPopup::Reflect(eng::Fields<GetGemSubscriptionPopup>& f) {
    ReflectPanel(f);
    f("closeBtn", &GetGemSubscriptionPopup::closeBtn);
}

void GetGemSubscriptionPopup::Awake() {
    BasePanel::Awake();
    BindButton(closeBtn, this, [this] { Claim(); });
}

void GetGemSubscriptionPopup::Claim() {
    // Paid once per showing: the popup goes with the press.
    if (!gameObject().activeSelf()) return;
    UIManager::Instance().PlayGemFX();
    {
        // The gems and the cleared popup flag share one transaction, which closes before the panel
        // hides.
        PrefsTransaction change;
        Config::GEM += kGemsPerDay;
        Config::IS_SHOW_GET_GEM_POPUP = false;
    }
    // Makes the panel inactive, which is what the check at the top relies on to ignore a second
    // press.
    HidePanel();
}

ENG_REGISTER_COMPONENT(GetGemSubscriptionPopup, &GetGemSubscriptionPopup::Reflect);

} // namespace game

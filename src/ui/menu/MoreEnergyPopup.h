#pragma once
// The energy refill popup: energy for a rewarded ad (a few times a day), for gems (a few times a day) or
// the unlimited-energy offer. Refills add on top of the regeneration cap. Each refill is checked against
// its daily limit when it is granted, so an ad that pays after the limit was reached grants nothing.
#include "core/events/EventDispatcher.h"
#include "engine/core/Reflection.h"
#include "services/ads/AdsManager.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class Text;
} // namespace eng

namespace game {

class MoreEnergyPopup : public BasePanel {
    ENG_COMPONENT(MoreEnergyPopup)
public:
    // ---- editor data
    eng::Handle<eng::Button> adBtn, gemBtn, unlimitedEnergyBtn, closeBtn, dimmed;
    int energyGemPrice = 0;
    int energyPerAd = 0;
    int energyPerGem = 0;
    eng::Handle<eng::Text> adLimitTxt, gemLimitTxt, energyWallet;
    eng::Handle<eng::GameObject> watchAdNoti;

    static void Reflect(eng::Fields<MoreEnergyPopup>& f);

    void UpdateLimitText();
    void ShowAdEnergy();
    void AdEnergyCallback(AdsManager::ADS_CALLBACK_STATE state);
    void BuyEnergy();
    void ShowUnlimitedEnergyPack();
    // After any special offer was taken: closes, and every currency header looks at its energy box again.
    void UpdateButton();

    void Start() override;
    void OnEnable() override;

private:
    void ShowOfferBox();
};

} // namespace game

/*
 * Fills one offer card from the catalogue entry whose id was set in the editor and puts it in one
 * of two states: for sale, with a price and live buy buttons, or taken. OnEnable rebuilds the
 * whole card, so a purchase recorded in Config shows at the next enable, while OnBuySuccess
 * switches the card at once. Item lines and price come from the helpers shared with the offer
 * popup, and a click is handed to SpecialOfferManager.
 */
#include "meta/shop/SpecialOfferPack.h"

#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/shop/SpecialOfferManager.h"
#include "meta/shop/SpecialOfferPanel.h"

namespace game {

void SpecialOfferPack::Reflect(eng::Fields<SpecialOfferPack>& f) {
    f("id", &SpecialOfferPack::id);
    f("packName", &SpecialOfferPack::packName);
    f("priceText", &SpecialOfferPack::priceText);
    f("itemsText", &SpecialOfferPack::itemsText);
    f("itemImage", &SpecialOfferPack::itemImage);
    f("bgImage", &SpecialOfferPack::bgImage);
    f("buyBtn", &SpecialOfferPack::buyBtn);
    f("panelBuy", &SpecialOfferPack::panelBuy);
    f("boughtSprite", &SpecialOfferPack::boughtSprite);
}

void SpecialOfferPack::OnEnable() {
    packInfo = AssetsManager::Instance().GetSpecialOfferById(id);
    // Cleared before any return below: otherwise a second enable would stack another BuyPack on
    // each click, and a card whose id is unknown could keep an old one.
    for (auto* button : {&buyBtn, &panelBuy})
        if (eng::Button* b = button->Get()) b->onClick.RemoveAllListeners();
    if (!packInfo) {
        eng::Log::Error("SpecialOfferPack: no offer {} in the catalogue", id);
        return;
    }
    if (eng::Image* image = itemImage.Get()) image->sprite = packInfo->sprite;
    if (eng::Image* bg = bgImage.Get()) bg->sprite = packInfo->bg;
    if (eng::Text* name = packName.Get()) name->text = packInfo->itemName;
    ShowOfferItemLines(*packInfo, itemsText);
    if (Config::GetSpecialOffer(id)) {
        OnBuySuccess();
        return;
    }
    ShowOfferPrice(*packInfo, priceText.Get());
    if (eng::Button* b = buyBtn.Get()) b->interactable = true;
    // The listener captures the id, not packInfo, and looks the offer up at click time, so it
    // holds no pointer into the catalogue.
    const int offerId = id;
    for (auto* button : {&buyBtn, &panelBuy})
        if (eng::Button* b = button->Get())
            b->onClick.AddListener(
                [offerId] {
                    SpecialOfferManager* manager = SpecialOfferManager::Instance.Get();
                    const SpecialOfferSO* offer = AssetsManager::Instance().GetSpecialOfferById(offerId);
                    if (manager && offer) manager->BuyPack(*offer);
                },
                this);
}

void SpecialOfferPack::OnBuySuccess() {
    for (auto* button : {&buyBtn, &panelBuy})
        if (eng::Button* b = button->Get()) b->onClick.RemoveAllListeners();
    if (eng::Button* b = buyBtn.Get()) {
        b->interactable = false;
        // With no boughtSprite set, the button keeps its present picture.
        if (auto* look = b->GetComponent<eng::Image>(); look && !boughtSprite.empty()) look->sprite = boughtSprite;
    }
    if (eng::Text* caption = priceText.Get()) caption->text = kTakenCaption;
    transform().SetAsLastSibling();
}

ENG_REGISTER_COMPONENT(SpecialOfferPack, &SpecialOfferPack::Reflect);

} // namespace game

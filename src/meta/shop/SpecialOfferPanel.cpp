/*
 * Drives the offer popup and holds the two display helpers that the shop cards use as well. Awake
 * wires the ways to close it; Setup then fills it for one offer and can be called again to show
 * another. The buy button passes the offer to SpecialOfferManager, and nothing here closes the
 * popup or marks the offer as taken after that.
 */
#include "meta/shop/SpecialOfferPanel.h"

#include "core/data/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/shop/ShopPurchases.h"
#include "meta/shop/SpecialOfferManager.h"

namespace game {

namespace {
// Switches the whole line, meaning the text's parent with whatever else sits in it; a text without
// a parent is switched by itself.
void ShowLine(eng::Text& text, bool on) {
    eng::Transform* line = text.transform().parent();
    (line ? line->gameObject() : text.gameObject()).SetActive(on);
}
} // namespace

void ShowOfferItemLines(const SpecialOfferSO& offer, const std::vector<eng::Handle<eng::Text>>& lines) {
    if (offer.items.size() > lines.size())
        eng::Log::Warning("Offer {}: {} goods for {} lines; the rest are not listed", offer.id, offer.items.size(),
                          lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        eng::Text* text = lines[i].Get();
        if (!text) continue;
        const bool used = i < offer.items.size();
        ShowLine(*text, used);
        if (used) text->text = SpecialOfferManager::ItemLine(offer.items[i]);
    }
}

void ShowOfferPrice(const SpecialOfferSO& offer, eng::Text* caption) {
    if (!caption) return;
    // An empty price text gives the caption "BUY", so the button is never blank.
    const std::string price = ShopPurchases::PriceText(offer.packID);
    caption->text = price.empty() ? "BUY" : price;
}

void SpecialOfferPanel::Reflect(eng::Fields<SpecialOfferPanel>& f) {
    ReflectPanel(f);
    f("closeBtn", &SpecialOfferPanel::closeBtn);
    f("closePanel", &SpecialOfferPanel::closePanel);
    f("buyBtn", &SpecialOfferPanel::buyBtn);
    f("background", &SpecialOfferPanel::background);
    f("itemImage", &SpecialOfferPanel::itemImage);
    f("itemsText", &SpecialOfferPanel::itemsText);
    f("packName", &SpecialOfferPanel::packName);
    f("priceText", &SpecialOfferPanel::priceText);
}

void SpecialOfferPanel::Awake() {
    BasePanel::Awake();
    for (auto* button : {&closeBtn, &closePanel})
        if (eng::Button* b = button->Get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { HidePanel(); }, this);
        }
}

void SpecialOfferPanel::Setup(const SpecialOfferSO& specialItem) {
    // Only the address is kept, in a static shared by every popup, so the offer must outlive its
    // use here.
    packInfo = &specialItem;
    if (eng::Image* bg = background.Get()) bg->sprite = specialItem.bg;
    if (eng::Image* image = itemImage.Get()) {
        image->sprite = specialItem.sprite;
        image->gameObject().SetActive(true);
    }
    if (eng::Text* name = packName.Get()) name->text = specialItem.itemName;
    ShowOfferItemLines(specialItem, itemsText);
    ShowOfferPrice(specialItem, priceText.Get());
    if (eng::Button* buy = buyBtn.Get()) {
        // Replaces the previous offer's listener; without this, one click after a second Setup
        // would buy both offers.
        buy->onClick.RemoveAllListeners();
        const int id = specialItem.id;
        buy->onClick.AddListener(
            [id] {
                SpecialOfferManager* manager = SpecialOfferManager::Instance.Get();
                const SpecialOfferSO* offer = AssetsManager::Instance().GetSpecialOfferById(id);
                if (manager && offer) manager->BuyPack(*offer);
            },
            this);
    }
}

ENG_REGISTER_COMPONENT(SpecialOfferPanel, &SpecialOfferPanel::Reflect);

} // namespace game

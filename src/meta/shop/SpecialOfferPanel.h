#pragma once
// The special-offer popup: the offer's picture, name, goods and price, and the button that takes it.
#include <vector>

#include "core/data/SpecialOfferSO.h"
#include "engine/core/Reflection.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class Image;
class Text;
} // namespace eng

namespace game {

class SpecialOfferPanel : public BasePanel {
    ENG_COMPONENT(SpecialOfferPanel)
public:
    // ---- editor data
    eng::Handle<eng::Button> closeBtn, closePanel, buyBtn;
    eng::Button* BackKeyButton() const override { return closeBtn.Get(); }
    eng::Handle<eng::Image> background, itemImage;
    std::vector<eng::Handle<eng::Text>> itemsText; // one per goods line; the line is the text's parent
    eng::Handle<eng::Text> packName, priceText;
    static inline const SpecialOfferSO* packInfo = nullptr; // the offer on the popup

    static void Reflect(eng::Fields<SpecialOfferPanel>& f);
    void Awake() override;
    void Setup(const SpecialOfferSO& specialItem);
};

// Shows the goods of an offer on text lines (the line objects are the texts' parents) and hides the rest.
void ShowOfferItemLines(const SpecialOfferSO& offer, const std::vector<eng::Handle<eng::Text>>& lines);
// The store's price of an offer on a caption.
void ShowOfferPrice(const SpecialOfferSO& offer, eng::Text* caption);

} // namespace game

#pragma once
// An offer card of the shop's offers tab: the offer's picture, name, goods and price; once taken its
// button shows the taken state and the card moves to the end of the list.
#include <string>
#include <vector>

#include "core/data/SpecialOfferSO.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {
class Button;
class Image;
class Text;
} // namespace eng

namespace game {

class SpecialOfferPack : public eng::Component {
    ENG_COMPONENT(SpecialOfferPack)
public:
    // ---- editor data
    int id = 0;
    eng::Handle<eng::Text> packName, priceText;
    std::vector<eng::Handle<eng::Text>> itemsText;
    eng::Handle<eng::Image> itemImage, bgImage;
    eng::Handle<eng::Button> buyBtn, panelBuy;
    std::string boughtSprite;
    const SpecialOfferSO* packInfo = nullptr;

    static constexpr const char* kTakenCaption = "OWNED";

    static void Reflect(eng::Fields<SpecialOfferPack>& f);
    void OnEnable() override;
    // The taken state.
    void OnBuySuccess();
};

} // namespace game

#pragma once
// The chest-odds popup: a chest's name, picture and the fragments each tier can give, with the tiers in
// their rarity colours.
#include <string>

#include "core/data/GameConst.h"
#include "engine/core/Reflection.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class Image;
class Text;
} // namespace eng

namespace game {

class ChestInfoShopPanel : public BasePanel {
    ENG_COMPONENT(ChestInfoShopPanel)
public:
    eng::Handle<eng::Image> itemImage;
    eng::Handle<eng::Text> itemNameText, content;
    eng::Handle<eng::Button> closeButton, closePanel;

    static void Reflect(eng::Fields<ChestInfoShopPanel>& f);
    void Awake() override;
    void Setup(ChestType type);
    static std::string GetInfo(ChestType type);
    static std::string GetTierStr(Tier tier);
};

} // namespace game

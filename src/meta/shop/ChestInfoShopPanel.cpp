/*
 * Fills and opens a panel that describes one chest type: its name, its picture and the odds of its
 * fragments by hero tier. Setup is the entry point; it takes the text from GetInfo, which writes
 * one line per tier row and has GetTierStr colour the tier name.
 */
#include "meta/shop/ChestInfoShopPanel.h"

#include <fmt/format.h>

#include "core/data/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBinding.h"

namespace game {

void ChestInfoShopPanel::Reflect(eng::Fields<ChestInfoShopPanel>& f) {
    ReflectPanel(f);
    f("itemImage", &ChestInfoShopPanel::itemImage);
    f("itemNameText", &ChestInfoShopPanel::itemNameText);
    f("content", &ChestInfoShopPanel::content);
    f("closeButton", &ChestInfoShopPanel::closeButton);
    f("closePanel", &ChestInfoShopPanel::closePanel);
}

void ChestInfoShopPanel::Awake() {
    BasePanel::Awake();
    BindButton(closeButton, this, [this] { HidePanel(); });
    BindButton(closePanel, this, [this] { HidePanel(); });
}

void ChestInfoShopPanel::Setup(ChestType type) {
    const ChestInfoSO* info = AssetsManager::Instance().GetChestInfoByType(type);
    // Without data for the type, the name and picture keep their earlier values, and the text is
    // just the opening sentence from GetInfo.
    if (info) {
        if (eng::Text* name = itemNameText.Get()) name->text = info->chestName;
        if (eng::Image* image = itemImage.Get()) image->sprite = info->sprite;
    }
    if (eng::Text* text = content.Get()) text->text = GetInfo(type);
    // Activated last, so the panel appears with its content already filled in.
    gameObject().SetActive(true);
}

std::string ChestInfoShopPanel::GetInfo(ChestType type) {
    std::string text = "everytime you open it you get one of these following fragment:";
    const ChestInfoSO* info = AssetsManager::Instance().GetChestInfoByType(type);
    if (!info) return text;
    for (const TierPercent& row : info->tierPercents) {
        text += "\n";
        // Equal bounds mean a fixed amount, written as one number. A row of 50 percent with 10 and
        // 10 reads "50% 10 fragments", and with 10 and 20 it reads "50% 10 - 20 fragments", each
        // followed by the tier.
        if (row.amount == row.randomAmount)
            text += fmt::format("{}% {} fragments {}", row.percentNum, row.amount, GetTierStr(row.tier));
        else
            text += fmt::format("{}% {} - {} fragments {}", row.percentNum, row.amount, row.randomAmount,
                                GetTierStr(row.tier));
    }
    return text;
}

// The colour tags are rich text markup, so the text component showing them must have rich text
// enabled.
std::string ChestInfoShopPanel::GetTierStr(Tier tier) {
    switch (tier) {
    case Tier::S: return "<color=#F2D63D>hero S</color>";
    case Tier::A: return "<color=#C856F3>hero A</color>";
    case Tier::B: return "<color=#04A3CB>hero B</color>";
    case Tier::C: return "<color=#4FC440>hero C</color>";
    }
    // Reached only by a value outside the four tiers; the line then ends without a tier name.
    return "";
}

ENG_REGISTER_COMPONENT(ChestInfoShopPanel, &ChestInfoShopPanel::Reflect);

} // namespace game

// What the roster reads out of a hero's data: skin sales and the skill description.
#include <gtest/gtest.h>

#include "core/data/ScriptableCharacter.h"
#include "meta/hero/SkillInfoPanel.h"
#include "meta/hero/SkinOffer.h"

namespace {

using game::Currency;
using game::SkinOffer;

// A hero with one skin for each currency and none listed for skin 0. The gold price has a fraction
// so that cutting it off, 3000, can be told from rounding, 3001.
game::ScriptableCharacter Hero() {
    game::ScriptableCharacter hero;
    hero.SkinsPrice = {{1, 3000.9f, Currency::Gold}, {2, 100, Currency::Gem}, {3, 4.99f, Currency::Money}};
    hero.coolDown = 3;
    return hero;
}

TEST(SkinOffer, ThePriceListSaysHowASkinIsSold) {
    struct Case {
        const char* name;
        int skin;
        SkinOffer::Sale sale;
        int gold, gems;                 // what the wallet pays
        // One number in the currency of the price.
        int shortWithNothing;           // missing from an empty wallet
    };
    const Case cases[] = {
        {"gold price, truncated", 1, SkinOffer::Sale::Wallet, 3000, 0, 3000},
        {"gem price", 2, SkinOffer::Sale::Wallet, 0, 100, 100},
        {"money price: only the store sells it", 3, SkinOffer::Sale::Store, 0, 0, 0},
        {"no entry: not for sale, never free", 0, SkinOffer::Sale::NotForSale, 0, 0, 0},
    };
    const game::ScriptableCharacter hero = Hero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SkinOffer offer = game::SkinOfferOf(hero, c.skin);
        EXPECT_EQ(offer.sale, c.sale);
        EXPECT_EQ(offer.goldRequired, c.gold);
        EXPECT_EQ(offer.gemRequired, c.gems);
        // A shortfall of zero does not mean the skin can be bought: store skins and skins not for
        // sale give zero as well, so the kind of sale has to be looked at first.
        EXPECT_EQ(offer.Shortfall(0, 0), c.shortWithNothing);
        // More than enough gives zero and not a negative amount, as with 5000 against a price of
        // 3000.
        EXPECT_EQ(offer.Shortfall(5000, 5000), 0);
    }
}

TEST(SkillInfoText, StrengthReplacesTheMarkAndTheCooldownFollows) {
    struct Case {
        const char* name;
        std::string description;
        float strength;
        std::string shown;
    };
    // The mark is the letter x together with its double quotes, and the quotes vanish with it.
    // Numbers lose needless decimals: 4.0 is shown as 4. An empty description still gets the line
    // break and the cooldown.
    const Case cases[] = {
        {"one mark", "Heals \"x\" HP", 1.5f, "Heals 1.5 HP\nCooldown: 3s"},
        {"every mark", "\"x\" then \"x\"", 3.2f, "3.2 then 3.2\nCooldown: 3s"},
        {"a whole number", "Lasts \"x\" s", 4.0f, "Lasts 4 s\nCooldown: 3s"},
        {"no mark", "Throws a net", 2.0f, "Throws a net\nCooldown: 3s"},
        {"no description", "", 2.0f, "\nCooldown: 3s"},
    };
    game::ScriptableCharacter hero = Hero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero.skillDescription = c.description;
        EXPECT_EQ(game::SkillInfoPanel::Describe(hero, c.strength), c.shown);
    }
    // Without its quotes the x is ordinary text and stays, although a strength is passed in.
    hero.skillDescription = "x";
    hero.coolDown = 12.5f;
    EXPECT_EQ(game::SkillInfoPanel::Describe(hero, 0.6f), "x\nCooldown: 12.5s") << "a bare x is no mark";
}

} // namespace

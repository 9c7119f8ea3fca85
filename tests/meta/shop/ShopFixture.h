#pragma once
// The game's own UI root with the shop's screens, on a fresh profile, plus helpers to reach a card.
#include <string>

#include "../../ui/level/LevelScreensFixture.h"
#include "core/profile/Config.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sdk/BillingStandIn.h"
#include "engine/ui/Button.h"
#include "meta/shop/ShopPanel.h"
#include "meta/shop/ShopPurchases.h"
#include "ui/framework/UIManager.h"

namespace shoptest {

using game::Config;

class ShopTest : public levelscreens::LevelScreensTest {
protected:
    void SetUp() override {
        LevelScreensTest::SetUp();
        eng::Random::InitState(7);
        game::ShopPurchases::ConfigureStandIn(engine, "confirm");
    }
    eng::sdk::BillingStandIn& Store() {
        return dynamic_cast<eng::sdk::BillingStandIn&>(engine.GetService<eng::sdk::BillingService>().billing());
    }
    // The shop shown on the tab of a kind of goods, its cards set up.
    game::ShopPanel& OpenShop(game::ItemTypeShop tab) {
        ui->ShowShopTab(tab);
        Frames(2);
        game::ShopPanel* shop = Screen<game::ShopPanel>();
        EXPECT_NE(shop, nullptr);
        return *shop;
    }
    // The card component of class T on the shown shop whose `key` matches.
    template <class T, class Key> T* Card(Key T::*field, Key key) {
        for (T* card : ui->gameObject().template GetComponentsInChildren<T>(true))
            if (card->*field == key) return card;
        return nullptr;
    }
    static void Click(const eng::Handle<eng::Button>& button) {
        ASSERT_TRUE(button) << "no button";
        button->onClick.Invoke();
    }
};

} // namespace shoptest

// The currency header, the energy popup and the not-enough panel on the game's own screens.
#include <chrono>
#include <string>

#include "../level/LevelScreensFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/menu/LevelSelectPanel.h"
#include "ui/menu/LevelStart.h"
#include "ui/menu/MoreEnergyPopup.h"
#include "ui/menu/NotEnoughResourcesPanel.h"
#include "ui/menu/Wallet.h"

namespace levelscreens {

using game::Config;
using namespace std::chrono_literals;

// Covers how currency and energy are shown and spent, from the header's texts to the popup's
// refills, the start of a level and the panel for a shortage. The tests set balances in Config,
// act through a setter, a panel method or a button, let time pass where a text counts, and compare
// texts with stored values. Both fixtures show their screen in SetUp, so the test bodies begin
// with it already up. Many checks are about what must not change when an action is refused.
class WalletTest : public LevelScreensTest {
protected:
    void SetUp() override {
        LevelScreensTest::SetUp();
        // The header of the level select, which is shown here.
        ui->ShowLevelSelectPanel(false);
        auto* select = Screen<game::LevelSelectPanel>();
        ASSERT_NE(select, nullptr);
        wallet = select->gameObject().GetComponentInChildren<game::Wallet>(true);
        ASSERT_NE(wallet, nullptr);
        Seconds(1.0); // the first count from 0 is over
    }
    // std::stoi throws when the text does not begin with a number, so this suits plain balances
    // such as the gem count.
    int Shown(const eng::Handle<eng::Text>& t) const { return std::stoi(t->text); }
    game::Wallet* wallet = nullptr;
};

TEST_F(WalletTest, BalancesCountToTheirNewValueInHalfASecond) {
    struct Case {
        const char* name;
        int from, to;
    };
    const Case cases[] = {{"a gain counts up", 0, 125}, {"a spend counts down", 200, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config::GEM = c.from;
        // Longer than the half-second count, so the text has settled on the starting value; the
        // second row first has to count from 125 to 200.
        Seconds(0.6);
        ASSERT_EQ(Shown(wallet->gemTxt), c.from);
        Config::GEM = c.to; // the setter posts the wallet update
        Seconds(0.25);
        const int midway = Shown(wallet->gemTxt);
        // Strict bounds on both sides catch a text that has not started as well as one that jumped
        // straight to the end. Taking min and max lets one check serve gains and spends.
        EXPECT_GT(midway, std::min(c.from, c.to));
        EXPECT_LT(midway, std::max(c.from, c.to));
        // Together with the 0.25 above this makes 0.6 seconds, just past the end of the count.
        Seconds(0.35);
        EXPECT_EQ(Shown(wallet->gemTxt), c.to);
        EXPECT_EQ(wallet->tempGem, c.to);
    }
}

TEST_F(WalletTest, EnergyReadsAgainstTheCapWithItsCountdown) {
    Config::ENERGY = 95;
    // Energy may stand above the cap and is not clipped in the text. It is read with no time
    // passing, so it must change at once instead of counting.
    EXPECT_EQ(wallet->energyTxt->text, "95/80");
    struct Case {
        const char* name;
        game::TimeSpan elapsed;
        bool shown;
        const char* text;
    };
    // The countdown is what remains of six minutes: 4:10 gone leaves 01:50, and 5:59 gone leaves
    // 00:01. A span of zero hides it, so that row has no text to compare.
    const Case cases[] = {
        {"4 min 10 s gone", 4min + 10s, true, "01:50"},
        {"5 min 59 s gone", 5min + 59s, true, "00:01"},
        {"energy full", game::TimeSpan::zero(), false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wallet->UpdateEnergyCountdown(c.elapsed);
        EXPECT_EQ(wallet->energyCountdownTxt->gameObject().activeSelf(), c.shown);
        if (c.text) { EXPECT_EQ(wallet->energyCountdownTxt->text, c.text); }
    }
}

TEST_F(WalletTest, TheEnergyBoxHidesWhileEnergyCostsNothing) {
    eng::GameObject& box = wallet->energyTxt->transform().parent()->gameObject();
    struct Case {
        bool infinite, subscribed, shown;
    };
    // Either flag alone is enough to hide the box. The last row clears both and proves that the
    // box comes back.
    for (const Case& c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        Config::INFINITE_ENERGY = c.infinite;
        Config::SUBSCRIBE = c.subscribed;
        wallet->UpdateWallet();
        EXPECT_EQ(box.activeSelf(), c.shown) << c.infinite << c.subscribed;
    }
}

class EnergyPopupTest : public LevelScreensTest {
protected:
    void SetUp() override {
        LevelScreensTest::SetUp();
        popup = Screen<game::MoreEnergyPopup>();
        ASSERT_NE(popup, nullptr);
        // The popup has to be up before a test starts, since one of them checks that a refused
        // purchase closes it.
        ui->ShowMoreEnergyPopup(false);
        Frames(1);
    }
    game::MoreEnergyPopup* popup = nullptr;
};

TEST_F(EnergyPopupTest, RefillsKeepToTheirDailyLimitsAndComeBackOnANewDay) {
    // Starts two below the cap of 80, so refills that stopped at the cap would miss the sum
    // expected below.
    Config::ENERGY = 78;
    // Enough gems that the daily limit, and not the balance, ends the buying.
    Config::GEM = 1000;
    // One call more than the limit allows: the extra one must add nothing, which the exact sums
    // below would reveal.
    for (int i = 0; i < Config::ENERGY_ADS_LIMIT + 1; ++i)
        popup->AdEnergyCallback(game::AdsManager::ADS_CALLBACK_STATE::SUCCESS);
    for (int i = 0; i < Config::ENERGY_GEM_LIMIT + 1; ++i) popup->BuyEnergy();
    const int ads = Config::ENERGY_ADS_LIMIT, gems = Config::ENERGY_GEM_LIMIT;
    EXPECT_EQ(Config::ENERGY, 78 + ads * popup->energyPerAd + gems * popup->energyPerGem) << "no cap on refills";
    EXPECT_EQ(Config::GEM, 1000 - gems * popup->energyGemPrice);
    EXPECT_FALSE(popup->adBtn->interactable);
    EXPECT_FALSE(popup->gemBtn->interactable);
    EXPECT_FALSE(popup->watchAdNoti->activeSelf());
    EXPECT_EQ(popup->adLimitTxt->text, "Available: 0/" + std::to_string(ads));
    EXPECT_EQ(popup->gemLimitTxt->text, "Available: 0/" + std::to_string(gems));
    EXPECT_EQ(popup->energyWallet->text, std::to_string(Config::ENERGY) + "/80");
    popup->AdEnergyCallback(game::AdsManager::ADS_CALLBACK_STATE::FAIL);

    Config::RestartToday();
    // Read after the reset, so the last check measures the new refill alone.
    const int energy = Config::ENERGY;
    // Brings the labels and buttons up to date with the reset counts before they are read.
    popup->UpdateLimitText();
    EXPECT_EQ(popup->adLimitTxt->text, "Available: " + std::to_string(ads) + "/" + std::to_string(ads));
    EXPECT_TRUE(popup->adBtn->interactable);
    popup->AdEnergyCallback(game::AdsManager::ADS_CALLBACK_STATE::SUCCESS);
    EXPECT_EQ(Config::ENERGY, energy + popup->energyPerAd);
}

TEST_F(EnergyPopupTest, TooFewGemsClosesThePopupAndChargesNothing) {
    // One gem short is the closest a purchase can come to the price and still be refused.
    Config::GEM = popup->energyGemPrice - 1;
    const int energy = Config::ENERGY;
    popup->BuyEnergy();
    EXPECT_FALSE(popup->_isActive);
    EXPECT_EQ(Config::ENERGY, energy);
    EXPECT_EQ(Config::GEM, popup->energyGemPrice - 1);
    // A refused purchase must not use up one of the day's refills either.
    EXPECT_EQ(Config::ENERGY_GEM_COUNT, 0);
}

TEST_F(EnergyPopupTest, ALevelStartThatCannotGoChargesNothing) {
    struct Case {
        const char* name;
        int energy;
        float timeScale;
        bool popup;
    };
    // The first row is one energy short. The second has full energy, so only the stopped time
    // scale can be the reason for the refusal.
    const Case cases[] = {
        {"too little energy opens the popup", Config::ENERGY_REQUIRE_TO_PLAY - 1, 1, true},
        {"a second tap while the scene changes", Config::MAX_ENERGY, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp has shown the popup, and the first row opens it again; without hiding it here, the
        // check of _isActive could pass or fail on an old state.
        ui->HideMoreEnergyPopup(false);
        Config::ENERGY = c.energy;
        eng::Time::SetTimeScale(c.timeScale);
        const std::string plays = Config::GetDailyQuest(game::GameConst::DailyQuestType::PlayNum);
        EXPECT_FALSE(game::LevelStart::Play());
        // Restored right after the call, before any check, so the stopped time does not carry over
        // into the next row.
        eng::Time::SetTimeScale(1);
        EXPECT_EQ(Config::ENERGY, c.energy);
        EXPECT_EQ(Config::GetDailyQuest(game::GameConst::DailyQuestType::PlayNum), plays) << "no play is counted";
        EXPECT_EQ(popup->_isActive, c.popup);
    }
    // With no energy at all, only the unlimited flag can make HasEnergy true.
    Config::ENERGY = 0;
    Config::INFINITE_ENERGY = true;
    EXPECT_TRUE(game::LevelStart::HasEnergy()) << "unlimited energy costs nothing";
}

TEST_F(LevelScreensTest, TheNotEnoughPanelIsDressedForEachShortage) {
    auto* panel = Screen<game::NotEnoughResourcesPanel>();
    ASSERT_NE(panel, nullptr);
    struct Case {
        game::Currency currency;
        float amount;
        bool isShop;
        const char* title;
        const char* text;
        bool gem;
    };
    // Amounts print without needless decimals: 30 reads "30", while 12.5 keeps its fraction.
    const Case cases[] = {
        {game::Currency::Gem, 30, false, "NOT ENOUGH GEMS", "30", true},
        {game::Currency::Gold, 500, true, "NOT ENOUGH GOLD", "500", false},
        {game::Currency::Gold, 12.5f, false, "NOT ENOUGH GOLD", "12.5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        panel->Setup(c.currency, c.amount, c.isShop);
        panel->ShowPanel();
        EXPECT_EQ(panel->titleText->text, c.title);
        EXPECT_EQ(panel->amountText->text, c.text);
        // Exactly one of the two pictures shows, so each set-up must also switch off the one left
        // by the row before.
        EXPECT_EQ(panel->gemGo->activeSelf(), c.gem);
        EXPECT_EQ(panel->goldGo->activeSelf(), !c.gem);
        EXPECT_EQ(panel->isShop, c.isShop);
        EXPECT_EQ(panel->getMoreBtn->onClick.listenerCount(), 1) << "each set-up replaces the action";
        // The button has to close the panel whether or not it was set up from the shop.
        panel->getMoreBtn->onClick.Invoke();
        EXPECT_FALSE(panel->gameObject().activeSelf());
    }
}

} // namespace levelscreens

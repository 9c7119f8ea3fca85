// The hero roster on the game's own screens: tiles and buttons by hero state, upgrades, evolution, skin
// payment, the start button and the trials.
#include <cmath>
#include <functional>

#include "RosterFixture.h"
#include "core/data/AssetsManager.h"
#include "core/data/GameConst.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "gameplay/hero/CharacterMixAndMatch.h"
#include "engine/core/Time.h"
#include "meta/hero/UpgradeSuccessPopup.h"
#include "meta/shop/ShopPanel.h"
#include "ui/framework/TabSwitcher.h"
#include "ui/menu/LevelSelectPanel.h"
#include "ui/menu/MoreEnergyPopup.h"

namespace roster {

// Puts one hero through its states and compares the tile in the list with the buttons beside it.
// An evolve mark on the tile and the evolve button go together: both need enough fragments and a
// stage still to reach.
TEST_F(RosterTest, TilesAndButtonsFollowTheHeroState) {
    struct Case {
        const char* name;
        // Writes the state into the profile; it runs after the profile has been cleared and before
        // the hero is selected.
        std::function<void()> state;
        bool locked;
        std::string lockText;
        bool mark; // the tile's evolve mark
        bool upgrades, tryOffered, evolve;
        std::string evolveText;
        // An owned hero shows one star more than its stage: stage 0 has one, stage 4 has five. A
        // locked hero has none.
        int stars;
    };
    // A constant known at compile time, which is what lets the lambdas below use it without
    // capturing it.
    const int hero = 2;
    const Case cases[] = {
        {"locked, short of fragments", [] { Config::SetCharacterFragment(hero, 9); }, true, "9/10", false, false, true,
         false, "", 0},
        {"locked, enough to unlock", [] { Config::SetCharacterFragment(hero, 10); }, true, "10/10", true, false, true,
         true, "Unlock", 0},
        {"owned at stage 0", [] { Own(hero, 0); }, false, "", false, true, false, false, "", 1},
        {"owned at stage 2 with its fragments", [] { Own(hero, 2), Config::SetCharacterFragment(hero, 50); }, false, "",
         true, true, false, true, "Evolve", 3},
        {"the last stage, whatever the fragments", [] { Own(hero, 4), Config::SetCharacterFragment(hero, 999); },
         false, "", false, true, false, false, "", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fragments and ownership from the previous case would otherwise carry over, for example
        // making a hero meant to be locked an owned one.
        Config::Store().DeleteAll();
        c.state();
        // Selecting comes after the profile is written, so the tile and buttons are checked
        // against the new state.
        panel->SelectCharacter(hero);
        eng::GameObject* tile = Tile(hero);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(On(Child(tile, "Locked")), c.locked);
        EXPECT_EQ(On(Child(tile, "Unlocked")), !c.locked);
        if (c.locked) EXPECT_EQ(Label(Child(tile, "Locked")), c.lockText);
        else EXPECT_EQ(StarsOn(Child(Child(tile, "Unlocked"), "UnlockedStars")), c.stars);
        EXPECT_EQ(On(Child(tile, "UpgradeNoti")), c.mark);
        EXPECT_TRUE(On(Child(tile, "Select")));
        EXPECT_EQ(Shown(panel->upgradeDmgBtn) && Shown(panel->upgradeArmorBtn) && Shown(panel->upgradeSkillBtn),
                  c.upgrades);
        EXPECT_EQ(Shown(panel->tryBtn), c.tryOffered);
        EXPECT_EQ(Shown(panel->evolveBtn), c.evolve);
        if (c.evolve) { EXPECT_EQ(Label(&panel->evolveBtn->gameObject()), c.evolveText); }
        EXPECT_EQ(StarsOn(panel->evolveStarGroup.Get()), c.stars);
        EXPECT_FALSE(Shown(panel->startBtn)) << "no start button without the level select";
    }
}

TEST_F(RosterTest, SelectingEquipsOnlyAnOwnedHero) {
    // Two owned heroes, so that falling back to the hero equipped last can be told from falling
    // back to the first one owned.
    Own(1, 0);
    Own(3, 0);
    panel->SelectCharacter(3);
    EXPECT_EQ(Config::EQUIPPED_CHARACTER, 3);
    panel->SelectCharacter(5); // not owned: shown, not equipped
    EXPECT_EQ(panel->selectId, 5);
    EXPECT_EQ(Config::EQUIPPED_CHARACTER, 3);
    EXPECT_TRUE(On(Child(Tile(5), "Select")));
    EXPECT_FALSE(On(Child(Tile(3), "Select")));
    // Showing the roster again reselects the equipped hero.
    ui->HideCharacterSelectPanel(false);
    Open();
    // The preview of hero 5 is forgotten, because the selection comes from the equipped hero and
    // not from the last tile shown.
    EXPECT_EQ(panel->selectId, 3);
}

// Tries each of the three upgrades with just enough, with too little and at the level cap. A
// refusal must give its reason: lack of money opens the panel with the missing amount, the cap
// only sets the notice.
TEST_F(RosterTest, UpgradesChargeTheirCostStopAtTheCapAndExplainARefusal) {
    enum class Stat { HP, Dmg, Skill };
    struct Case {
        const char* name;
        Stat stat;
        int level, gold, gems;
        bool bought;
        std::string notice, missing; // missing: the not-enough panel's amount, empty when it stays shut
    };
    const int hero = 3;
    Own(hero, 0);
    // Costs are read while the hero is at level 0, the level at which the paying and the short
    // cases run.
    const int hpCost = Config::GetUpgradeHPCost(hero), dmgCost = Config::GetUpgradeDmgCost(hero);
    ASSERT_GT(hpCost, 0);
    // The cap cases hold far more money than needed, so only the cap can be the reason for the
    // refusal. At stage 0 the cap is level 9. The short damage case has 100 gold, so it reports
    // the cost less 100.
    const Case cases[] = {
        {"HP with its cost", Stat::HP, 0, hpCost, 0, true, "", ""},
        {"HP one gold short", Stat::HP, 0, hpCost - 1, 0, false, "Insufficient Gold", "1"},
        {"HP at the stage cap", Stat::HP, 9, 100000, 0, false, "Evolve hero to continue upgrading", ""},
        {"damage with its cost", Stat::Dmg, 0, dmgCost, 0, true, "", ""},
        {"damage short, any hero", Stat::Dmg, 0, 100, 0, false, "Insufficient Gold", std::to_string(dmgCost - 100)},
        {"damage at the stage cap", Stat::Dmg, 9, 100000, 0, false, "Evolve hero to continue upgrading", ""},
        {"skill for ten gems", Stat::Skill, 0, 0, 10, true, "", ""},
        {"skill with nine gems", Stat::Skill, 0, 0, 9, false, "Insufficient Gem", "1"},
        {"skill at the stage cap", Stat::Skill, 9, 0, 100, false, "Evolve hero to continue upgrading", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel and the notice keep what the previous case left, so both are cleared before
        // the tap.
        ui->GetNotEnoughResourcesPanel()->HidePanel();
        ui->SetNotice("");
        // Only the stat under test gets the level; the other two stay at 0.
        const int hp = c.stat == Stat::HP ? c.level : 0, dmg = c.stat == Stat::Dmg ? c.level : 0;
        const int skill = c.stat == Stat::Skill ? c.level : 0;
        Own(hero, 0, hp, dmg, skill);
        Config::GOLD = c.gold;
        Config::GEM = c.gems;
        panel->SelectCharacter(hero);
        const eng::Handle<eng::Button>& button =
            c.stat == Stat::HP ? panel->upgradeArmorBtn : c.stat == Stat::Dmg ? panel->upgradeDmgBtn : panel->upgradeSkillBtn;
        // The button shows the price of the next level, the one a tap would buy.
        const int price = c.stat == Stat::HP    ? Config::GetUpgradeHPCost(hero)
                          : c.stat == Stat::Dmg ? Config::GetUpgradeDmgCost(hero)
                                                : 10;
        EXPECT_EQ(Label(Child(&button->gameObject(), "Cost")), std::to_string(price));
        EXPECT_EQ(On(Child(&button->gameObject(), "UpgradeNoti")), c.bought) << "the mark tells a possible upgrade";
        button->onClick.Invoke();
        const int after = c.stat == Stat::HP    ? Config::GetUpgradeLevelHP(hero)
                          : c.stat == Stat::Dmg ? Config::GetUpgradeLevelDmg(hero)
                                                : Config::GetUpgradeLevelSkill(hero);
        EXPECT_EQ(after, c.level + (c.bought ? 1 : 0));
        // Adding the two currencies works because each case fills only one. A purchase starts with
        // exactly the price and ends at zero, so charging too little shows up as well.
        EXPECT_EQ(Config::GOLD + Config::GEM, c.bought ? 0 : c.gold + c.gems) << "paid exactly, or nothing";
        if (!c.bought) { EXPECT_EQ(Notice(), c.notice); }
        EXPECT_EQ(ShortfallShown(), !c.missing.empty());
        if (!c.missing.empty()) { EXPECT_EQ(ShortfallAmount(), c.missing); }
        // Levels are stored from 0 and shown from 1, so stored level 9 reads as 10.
        EXPECT_EQ(Label(&panel->levelArmorTxt->gameObject()),
                  "Lv.<size=32>" + std::to_string(Config::GetUpgradeLevelHP(hero) + 1) + "</size>");
    }
}

// Takes a hero from stage 1 to stage 2 and follows the change through the profile, the roster and
// the popup.
TEST_F(RosterTest, EvolvingRaisesTheStatsByTheStageFactorEquipsAndShowsThePopup) {
    const int hero = 1;
    Own(0, 0, 0, 1); // the guided first steps are over
    Own(hero, 1, 4, 4, 0);
    // Evolving from stage 1 takes 30 fragments, so 35 leave a remainder of 5, which proves that
    // the cost is subtracted and the count is not just cleared.
    Config::SetCharacterFragment(hero, 35);
    Config::SetCurrentSkin(hero, 3); // a skin with its effect
    const game::ScriptableCharacter* asset = game::AssetsManager::Instance().GetCharacterByID(hero);
    ASSERT_NE(asset, nullptr);
    panel->SelectCharacter(hero);
    ASSERT_TRUE(Shown(panel->evolveBtn));
    panel->evolveBtn->onClick.Invoke();
    EXPECT_EQ(Config::GetEvolve(hero), 2);
    EXPECT_EQ(Config::GetCharacterFragment(hero), 5);
    // The factor of 1.3 applies to the base together with the four upgrades, and the fraction is
    // dropped last. With a base of 101 and 10 per upgrade this is 1.3 times 141, or 183.3, so 183.
    EXPECT_EQ(Config::GetUpgradedHP(hero), static_cast<int>(1.3f * static_cast<float>(asset->baseCharacterHP + 4 * asset->HPPerUpgrade)));
    EXPECT_EQ(panel->valueArmorTxt->text, std::to_string(Config::GetUpgradedHP(hero)));
    EXPECT_EQ(Config::EQUIPPED_CHARACTER, hero);
    EXPECT_FALSE(Shown(panel->evolveBtn)) << "5 of 50 fragments for the next stage";
    auto* popup = Screen<game::UpgradeSuccessPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_isActive);
    EXPECT_EQ(popup->characterName->text, asset->characterName);
    // Stage 2 is shown as three stars.
    EXPECT_EQ(StarsOn(popup->starsGroup.Get()), 3);
    // The hero shows off in its skin, the skin's effect included.
    eng::SkeletonGraphic* model = popup->model.Get();
    ASSERT_TRUE(model && model->state());
    const eng::TrackEntryPtr intro = model->state()->GetCurrent(0);
    ASSERT_TRUE(intro && intro->animation());
    EXPECT_EQ(intro->animation()->name, "show-idle");
    // The effect runs on a track of its own beside the intro on track 0, so both animations can be
    // checked at the same moment.
    const eng::TrackEntryPtr effect = model->state()->GetCurrent(game::CharacterMixAndMatch::kMixFXTrack);
    ASSERT_TRUE(effect && effect->animation());
    // The effect list is indexed by skin, so skin 3 set above must play entry 3.
    EXPECT_EQ(effect->animation()->name, asset->mixFX[3]);
}

TEST_F(RosterTest, UnlockingHeroZeroFirstPointsAtTheDamageUpgrade) {
    // Ten fragments are exactly the price of the unlock.
    Config::SetCharacterFragment(0, 10);
    panel->SelectCharacter(0);
    panel->evolveBtn->onClick.Invoke();
    EXPECT_TRUE(Config::CheckOwnedCharacter(0));
    EXPECT_FALSE(Screen<game::UpgradeSuccessPopup>()->_isActive) << "the tutorial goes on instead";
    // The damage button must be visible at once, since the tutorial continues with it.
    EXPECT_TRUE(Shown(panel->upgradeDmgBtn));
}

TEST_F(RosterTest, TheFragmentButtonLeadsToTheChestsAndTakesItsPointerAlong) {
    // No hero yet and too few fragments to unlock hero 0: the pointer sends the player to the chests.
    Config::SetCharacterFragment(0, 5);
    // Hiding and showing the roster again makes it open with the new fragment count.
    ui->HideCharacterSelectPanel(false);
    Open();
    ASSERT_TRUE(Shown(panel->getFragmentBtn));
    ASSERT_TRUE(ui->tutorial->activeSelf());
    panel->getFragmentBtn->onClick.Invoke();
    auto* shop = Screen<game::ShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->_isActive);
    const game::TabSwitcher* tabs = shop->tabSwitcher.Get();
    ASSERT_TRUE(tabs && tabs->currentTab());
    // The current tab is an optional index: the check above makes sure it holds a value before it
    // is used to look up the tab.
    EXPECT_EQ(tabs->tabs[*tabs->currentTab()].tabContent->name(), "ChestsTab");
    // The shop may point the way on itself, never through a hole onto the roster's button under it.
    Seconds(2);
    const eng::Vector3 hole = ui->unmaskTutorial->transform().position();
    const eng::Vector3 button = panel->getFragmentBtn->transform().position();
    // Both positions must agree to within one unit on both axes to count as the same place.
    const bool onButton = std::abs(hole.x - button.x) < 1 && std::abs(hole.y - button.y) < 1;
    // The tutorial may be active or the hole may rest on the old button; only the two together are
    // wrong.
    EXPECT_FALSE(ui->tutorial->activeSelf() && onButton);
}

TEST_F(RosterTest, SkinsSellForTheirCurrencyOnlyWithEnough) {
    // Hero 0's price list: skin 1 for 3000 gold, skin 2 for 100 gems.
    struct Case {
        const char* name;
        int skin, gold, gems;
        bool granted;
        int goldAfter, gemsAfter;
        std::string missing;
    };
    // The currency that is not asked for must stay as it was: 7 gems survive a gold purchase, and
    // 5000 gold do not help with a gem price. With 40 of 100 gems the panel names the missing 60.
    const Case cases[] = {
        {"gold price, one short", 1, 2999, 0, false, 2999, 0, "1"},
        {"gold price, exactly enough", 1, 3000, 7, true, 0, 7, ""},
        {"gem price, short", 2, 5000, 40, false, 5000, 40, "60"},
        {"gem price, exactly enough", 2, 0, 100, true, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A skin bought in an earlier case would still be owned and no longer for sale, so each
        // case starts from an empty profile.
        Config::Store().DeleteAll();
        ui->GetNotEnoughResourcesPanel()->HidePanel();
        // Clearing the profile also removed the hero, so it is given back here before its skins
        // are opened.
        Own(0, 0, 0, 1);
        Config::GOLD = c.gold;
        Config::GEM = c.gems;
        panel->SelectCharacter(0);
        // This only previews the skin: the buy button appears, while the stored choice changes
        // after payment alone.
        panel->SelectCharacterSkin(0, c.skin);
        ASSERT_TRUE(Shown(panel->buySkinBtn));
        EXPECT_TRUE(Shown(panel->trySkinBtn));
        EXPECT_EQ(Config::GetCurrentSkin(0), 0) << "a preview keeps the current skin";
        panel->buySkinBtn->onClick.Invoke();
        EXPECT_EQ(Config::CheckOwnedSkin(0, c.skin), c.granted);
        // Buying also puts the skin on; a refusal leaves skin 0.
        EXPECT_EQ(Config::GetCurrentSkin(0), c.granted ? c.skin : 0);
        EXPECT_EQ(Config::GOLD, c.goldAfter);
        EXPECT_EQ(Config::GEM, c.gemsAfter);
        EXPECT_EQ(ShortfallShown(), !c.missing.empty());
        if (!c.missing.empty()) { EXPECT_EQ(ShortfallAmount(), c.missing); }
    }
}

// Goes the whole way from the level select through the roster into a level, first with too little
// energy and then with enough. A start costs ten energy.
TEST_F(RosterTest, StartIsOfferedOverTheLevelSelectAndActsOncePerTapSequence) {
    Own(0, 0, 0, 1);
    Config::EQUIPPED_CHARACTER = 0;
    ui->HideCharacterSelectPanel(false);
    LoadScene("Main");
    ui->ShowLevelSelectPanel(false);
    Frames(1);
    Screen<game::LevelSelectPanel>()->playBtn->onClick.Invoke();
    Frames(1);
    // The panel is looked up again because the pointer kept since SetUp dates from before the
    // scene was loaded.
    panel = Screen<game::CharacterSelectPanel>();
    ASSERT_TRUE(panel->_isActive) << "play opens the roster";
    ASSERT_TRUE(Shown(panel->startBtn));

    // One below the cost, so the refusal must open the energy popup and take nothing.
    Config::ENERGY = 9;
    panel->startBtn->onClick.Invoke();
    EXPECT_EQ(Notice(), "Insufficient Energy");
    EXPECT_TRUE(Screen<game::MoreEnergyPopup>()->_isActive);
    EXPECT_EQ(Config::ENERGY, 9);

    // Closed by hand, so that the later check on this popup speaks for the second attempt only.
    ui->HideMoreEnergyPopup(false);
    // Enough for two starts, so a double charge would show as 5 instead of being stopped by lack
    // of energy.
    Config::ENERGY = 25;
    const std::string plays = Config::GetDailyQuest(game::GameConst::DailyQuestType::PlayNum);
    panel->startBtn->onClick.Invoke();
    // Two frames separate the taps, so the second arrives while the start is already under way.
    Frames(2);
    panel->startBtn->onClick.Invoke(); // the double tap
    EXPECT_EQ(Config::ENERGY, 15) << "ten energy, once";
    EXPECT_FALSE(Screen<game::MoreEnergyPopup>()->_isActive);
    // Gives the change of scene time to finish before the active scene is read.
    Seconds(3);
    EXPECT_EQ(engine.activeScene()->name(), "Level 0");
    EXPECT_EQ(Config::ENERGY, 15);
}

// A trial borrows the equipped slot: the hero goes in when the ad succeeds, and the previous one
// is back once the trial scene runs.
TEST_F(RosterTest, ATrialPlaysTheHeroAndLeavesTheProfileAsItWas) {
    Own(4, 0);
    Config::EQUIPPED_CHARACTER = 4;
    LoadScene("Main");
    Open();
    panel->SelectCharacter(6);
    // The callback receives only the ad result, so the hero to try is set here in advance.
    panel->tryCharacterID = 6;
    panel->TryCharacter(game::AdsManager::ADS_CALLBACK_STATE::FAIL);
    EXPECT_EQ(Config::TRY_CHARACTER, -1) << "no trial without the ad";
    panel->TryCharacter(game::AdsManager::ADS_CALLBACK_STATE::SUCCESS);
    EXPECT_EQ(Config::EQUIPPED_CHARACTER, 6) << "the trial hero plays";
    Seconds(3);
    ASSERT_EQ(engine.activeScene()->name(), "TryHero");
    // By now the trial mark is back at -1 and hero 4 is equipped again, so the profile no longer
    // shows that a trial is being played.
    EXPECT_EQ(Config::TRY_CHARACTER, -1);
    EXPECT_EQ(Config::EQUIPPED_CHARACTER, 4);
    // Being equipped for the trial must never turn into ownership.
    EXPECT_FALSE(Config::CheckOwnedCharacter(6));
}

} // namespace roster

// The scene transition over the game's own scenes: its steps and clocks (time stops, the cover closes,
// the scene loads by build index, the cover opens, time runs again), the interstitial, the music and the
// menu's pending popup.
#include "LevelFixture.h"

#include "engine/core/Time.h"
#include "gameplay/level/SceneTransition.h"
#include "services/ads/AdsManager.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/LevelSelectPanel.h"

namespace level_test {
namespace {

using game::SceneTransition;

class SceneTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SceneLoader::InstallSceneBuilder(w.engine);
        w.engine.LoadSceneAsync("Splash");
        w.Frames(3);
        ASSERT_EQ(Active(), "Splash");
    }

    std::string Active() { return w.engine.activeScene() ? w.engine.activeScene()->name() : ""; }
    float Mask() { return SceneTransition::Instance().unmask->transform().localScale().x; }
    bool Covered() { return SceneTransition::Instance().splash->activeSelf(); }
    eng::SilentAudioDevice& Device() {
        return dynamic_cast<eng::SilentAudioDevice&>(w.engine.GetService<game::AudioOutput>().device());
    }
    // Runs a whole change to `name` (at most ten seconds).
    void Go(const std::string& name) {
        SceneTransition::Instance().LoadScene(name, 0);
        for (int i = 0; i < 600 && (Covered() || eng::Time::timeScale() == 0); ++i) w.Frames(1);
        ASSERT_FALSE(Covered());
    }

    LevelWorld w;
};

TEST_F(SceneTransitionTest, StopsTimeClosesLoadsOpensAndLetsTimeRunAgain) {
    const double start = eng::Time::realtimeSinceStartup();
    auto since = [&] { return eng::Time::realtimeSinceStartup() - start; };
    SceneTransition::Instance().LoadScene("Main", 0);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(Covered());
    EXPECT_FLOAT_EQ(Mask(), SceneTransition::kOpenScale);

    w.Seconds(0.25);
    EXPECT_GT(Mask(), 0.5f);
    EXPECT_LT(Mask(), 4.5f) << "the cover closes on real time while game time stands";
    EXPECT_EQ(w.Logged("Scene name: "), 0);

    while (w.Logged("Scene name: Main") == 0 && since() < 2) w.Frames(1);
    EXPECT_NEAR(since(), 0.5, 0.05) << "the load starts once the cover is closed";
    EXPECT_FLOAT_EQ(Mask(), 0);
    EXPECT_EQ(w.Logged("Scene index: 1"), 1);

    while (Active() != "Main" && since() < 3) w.Frames(1);
    const double loaded = since();
    EXPECT_EQ(eng::Time::timeScale(), 0) << "the new scene starts while time stands";
    while (eng::Time::timeScale() == 0 && since() < 4) w.Frames(1);
    EXPECT_NEAR(since() - loaded, 0.5, 0.05) << "half a second behind the cover after the load";
    EXPECT_TRUE(Covered());

    w.Seconds(0.55);
    EXPECT_FALSE(Covered()) << "open half a second later";
    EXPECT_FLOAT_EQ(Mask(), SceneTransition::kOpenScale);
}

TEST_F(SceneTransitionTest, OffersAnInterstitialOnLeavingAnySceneButTheStartScene) {
    // The start scene holds the ad manager, which keeps itself for the whole run.
    auto* ads = game::AdsManager::Instance.Get();
    ASSERT_NE(ads, nullptr);
    Config::CURRENT_LEVEL = 5; // past the levels that never show ads
    Go("Main");
    EXPECT_EQ(ads->interstitialRequests, 0) << "leaving the start scene";
    Go("TryHero");
    EXPECT_EQ(ads->interstitialRequests, 1);
    Go("Main");
    EXPECT_EQ(ads->interstitialRequests, 2);
}

TEST_F(SceneTransitionTest, SwitchesTheMusicByTheSceneEntered) {
    struct Step {
        const char* scene;
        const char* music;
        float startSecond;
        bool restarted;
    };
    const Step steps[] = {
        {"Level 0", "Gameplay", 0, true},  // from the start scene: the gameplay music starts
        {"Level 1", "Gameplay", 0, false}, // level to level: it plays on
        {"Main", "Main", 55, true},        // the menu music from 55 s in
        {"Main", "Main", 55, true},        // again, even though it was playing
        {"TryHero", "Gameplay", 0, true},  // from the menu: the gameplay music from its start
        {"Level 2", "Gameplay", 0, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.scene);
        const int startsBefore = Device().MusicStartCount();
        Go(s.scene);
        ASSERT_EQ(Active(), s.scene);
        ASSERT_TRUE(Device().CurrentMusic().has_value());
        EXPECT_EQ(Device().CurrentMusic()->clip, s.music);
        EXPECT_FLOAT_EQ(Device().CurrentMusic()->startSecond, s.startSecond);
        EXPECT_EQ(Device().MusicStartCount() > startsBefore, s.restarted);
    }
}

TEST_F(SceneTransitionTest, ANameMissingFromTheBuildListLoadsTheLastScene) {
    Go("No Such Scene");
    EXPECT_EQ(w.Logged("Scene index: -1"), 1);
    EXPECT_EQ(Active(), w.engine.buildList().back());
}

TEST_F(SceneTransitionTest, LoadLevelCountsLevelsWithinTheCurrentMap) {
    Config::CURRENT_MAP = 2;
    SceneTransition::Instance().LoadLevel(3);
    w.Seconds(0.6);
    EXPECT_EQ(w.Logged("Scene name: Level 23"), 1);
}

TEST_F(SceneTransitionTest, TheLevelSelectReopensOnlyOnEnteringTheMenu) {
    const auto levelSelectShown = [] {
        auto* select = game::UIManager::Instance().gameObject().GetComponentInChildren<game::LevelSelectPanel>(true);
        return select && select->_isActive;
    };
    Config::ContinueLevel = true;
    Go("TryHero");
    EXPECT_TRUE(Config::ContinueLevel) << "kept through a level";
    EXPECT_FALSE(levelSelectShown());
    Go("Main");
    EXPECT_FALSE(Config::ContinueLevel);
    EXPECT_TRUE(levelSelectShown());
}

TEST_F(SceneTransitionTest, ASecondChangeDuringOneKeepsTimeStoppedUntilItEnds) {
    SceneTransition::Instance().LoadScene("Main", 0);
    w.Seconds(0.7);
    SceneTransition::Instance().LoadScene("TryHero", 0);
    // Time stands through the first change's load of the menu and the whole second change, until the
    // cover opens on the trial scene.
    for (int frames = 0; frames < 600 && eng::Time::timeScale() == 0; ++frames) w.Frames(1);
    EXPECT_EQ(Active(), "TryHero");
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(w.Logged("Scene name: "), 2);
}

} // namespace
} // namespace level_test

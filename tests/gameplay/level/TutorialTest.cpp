// The two level tutorials as a player meets them, driven through the game's own HUD with fingers: the
// controls they hide and reveal at their markers, the pointer on the HUD's buttons, the end of each hint
// at the first press, and the skip once their level has been cleared. The tutorial objects are the ones
// the game's level scenes hold.
#include <fstream>

#include "ui/hud/HudFixture.h"

#include "engine/tween/Tween.h"
#include "gameplay/hero/weapons/Character.h"
#include "gameplay/level/Tutorial1.h"
#include "gameplay/level/Tutorial2.h"

namespace hud_test {
namespace {

// The tutorial object of a level scene, as the game's data holds it.
eng::GameObject* FromScene(const std::string& scene, const std::string& name) {
    std::ifstream in(std::string(GAME_SOURCE_DIR "/data/scenes/") + scene + ".json");
    const eng::Json doc = eng::Json::parse(in, nullptr, false);
    if (doc.is_discarded()) return nullptr;
    for (const auto& object : doc["objects"])
        if (object.value("name", "") == name) return eng::SceneLoader::InstantiateJson(object);
    return nullptr;
}

class TutorialWorld : public HudWorld {
public:
    // The level with the hero at x = 0, then the scene's tutorial; runs its first frames.
    eng::GameObject* Start(int unlocked, const std::string& scene, const std::string& name) {
        Config::LEVEL_NORMAL_UNLOCKED = unlocked;
        BuildLevel(0, true);
        eng::GameObject* tutorial = FromScene(scene, name);
        EXPECT_NE(tutorial, nullptr) << name << " in " << scene;
        Frames(2);
        return tutorial;
    }
    // The hero put level with a marker of the tutorial (found by name among its children).
    void WalkTo(eng::GameObject& tutorial, const char* marker) {
        eng::Transform* at = tutorial.transform().Find(marker);
        ASSERT_NE(at, nullptr) << marker;
        body->transform().SetPosition({at->position().x + 0.01f, 0.05f, 0});
        Frames(2);
    }
    bool Shown(const eng::Component* c) const { return c && c->gameObject().activeInHierarchy(); }
    bool HintShown(eng::GameObject& tutorial, const char* hint) const {
        eng::Transform* t = tutorial.transform().Find(hint);
        return t && t->gameObject().activeSelf();
    }
    bool OverlayOn() { return Ui().tutorial && Ui().tutorial->activeInHierarchy(); }
    // Once the window has opened: the pointer's window stands on the HUD child at `path`.
    void ExpectPointerOn(const char* path) {
        Seconds(game::UIManager::kTutorialDelay + game::UIManager::kTutorialMove + 0.1);
        ASSERT_TRUE(OverlayOn()) << path;
        eng::Transform* target = Hud().transform().Find(path);
        ASSERT_NE(target, nullptr) << path;
        const eng::Vector3 window = Ui().unmaskTutorial->transform().position();
        EXPECT_NEAR(window.x, target->position().x, 0.5f) << path;
        EXPECT_NEAR(window.y, target->position().y, 0.5f) << path;
    }
    // Which of the eight controls show, in the order left, right, jump, big jump, attack, grenade, skill,
    // auto-fire.
    std::string Controls() {
        game::GameplayUI& h = Hud();
        std::string shown;
        for (const auto* b : {&h.leftBtn, &h.rightBtn, &h.jumpBtn, &h.jumpBigBtn, &h.attackBtn, &h.grenadeBtn,
                              &h.skillBtn, &h.autofireBtn})
            shown += Shown(b->Get()) ? '1' : '0';
        return shown;
    }
};

TEST(Tutorials, RunOnlyUntilTheirLevelHasBeenCleared) {
    struct Case {
        int unlocked;
        const char* scene;
        const char* name;
        bool runs;
    } cases[] = {
        {0, "Level 0", "Tutorial1", true},  {1, "Level 0", "Tutorial1", false},
        {0, "Level 1", "Tutorial2", true},  {1, "Level 1", "Tutorial2", true},
        {2, "Level 1", "Tutorial2", false},
    };
    for (const Case& c : cases) {
        TutorialWorld w;
        eng::GameObject* tutorial = w.Start(c.unlocked, c.scene, c.name);
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->activeSelf(), c.runs) << c.name << " with " << c.unlocked << " cleared";
        // A skipped tutorial leaves the HUD and auto-fire alone.
        if (!c.runs) {
            EXPECT_TRUE(Config::AutoAttack) << c.name;
            EXPECT_FALSE(w.OverlayOn()) << c.name;
        }
    }
}

TEST(Tutorials, FirstLevelRevealsMoveThenJumpAndEndsEachPointerAtTheFirstPress) {
    TutorialWorld w;
    Config::AutoAttack = false; // so that the move marker is seen switching it on
    eng::GameObject* t = w.Start(0, "Level 0", "Tutorial1");
    ASSERT_NE(t, nullptr);
    game::GameplayUI& hud = w.Hud();
    EXPECT_EQ(w.Controls(), "11000000") << "only the move buttons";
    w.ExpectPointerOn("MoveArrows/MoveRight");

    // The first move press ends the pointer.
    w.Tap(hud.rightBtn.Get());
    EXPECT_FALSE(w.OverlayOn());

    // Past the move marker: auto-fire on, the move hint gone.
    w.WalkTo(*t, "Move Destination");
    EXPECT_TRUE(Config::AutoAttack);
    EXPECT_FALSE(w.HintShown(*t, "Move Hint"));
    EXPECT_EQ(w.Controls(), "11000000");

    // Past the jump marker: the big jump (auto-fire is on) and the pointer on it; holding move does not
    // end this pointer, the first jump press does.
    w.WalkTo(*t, "Jump Destination");
    EXPECT_EQ(w.Controls(), "11010000");
    w.ExpectPointerOn("JumpBig");
    w.Touch(1, hud.rightBtn.Get(), true);
    w.Frames(5);
    w.Touch(1, hud.rightBtn.Get(), false);
    w.Frames();
    EXPECT_TRUE(w.OverlayOn()) << "a held move button ends only the first pointer";
    w.Tap(hud.jumpBigBtn.Get());
    EXPECT_FALSE(w.OverlayOn());

    // Past the attack marker: the shooting hint for three seconds.
    EXPECT_FALSE(w.HintShown(*t, "Attack Hint"));
    w.WalkTo(*t, "Attack Destination");
    EXPECT_TRUE(w.HintShown(*t, "Attack Hint"));
    w.Seconds(game::Tutorial1::kAttackHintSeconds + 0.1);
    EXPECT_FALSE(w.HintShown(*t, "Attack Hint"));
    EXPECT_EQ(w.Controls(), "11010000") << "grenade and skill wait for the second level";
}

TEST(Tutorials, SecondLevelRevealsGrenadeThenSkillAndTheSkillGivesAutoFireBack) {
    TutorialWorld w;
    eng::GameObject* t = w.Start(1, "Level 1", "Tutorial2");
    ASSERT_NE(t, nullptr);
    game::GameplayUI& hud = w.Hud();
    EXPECT_FALSE(Config::AutoAttack);
    EXPECT_EQ(w.Controls(), "11010000") << "move and the jump that auto-fire chose before it went off";

    // Past the grenade marker: its button, the pointer on it; the first throw ends the pointer.
    w.WalkTo(*t, "Grenade Destination");
    EXPECT_EQ(w.Controls(), "11010100");
    w.ExpectPointerOn("Grenade");
    w.Tap(hud.grenadeBtn.Get());
    EXPECT_FALSE(w.OverlayOn());
    w.Seconds(game::Tutorial2::kGrenadeHintSeconds);
    EXPECT_FALSE(w.HintShown(*t, "Grenade Hint"));

    // Past the last marker: the skill button a moment later, with the pointer.
    w.WalkTo(*t, "Last Destination");
    EXPECT_EQ(w.Controls(), "11010100");
    w.Seconds(game::Tutorial2::kSkillButtonDelay + 0.05);
    EXPECT_EQ(w.Controls(), "11010110");
    w.ExpectPointerOn("Skill");

    // The first skill press: the switch and the pointer's end at once, auto-fire a moment later.
    w.Tap(hud.skillBtn.Get());
    EXPECT_FALSE(w.OverlayOn());
    EXPECT_FALSE(w.HintShown(*t, "Skill Hint"));
    EXPECT_EQ(w.Controls(), "11010111");
    EXPECT_FALSE(Config::AutoAttack);
    w.Seconds(game::Tutorial2::kAutoFireDelay + 0.1);
    EXPECT_TRUE(Config::AutoAttack);
}

TEST(Tutorials, ASkillBeforeItsMarkerEndsTheGrenadePointerAndTheSkillLesson) {
    TutorialWorld w;
    eng::GameObject* t = w.Start(1, "Level 1", "Tutorial2");
    ASSERT_NE(t, nullptr);
    w.WalkTo(*t, "Grenade Destination");
    w.ExpectPointerOn("Grenade");
    // The skill key, before the skill button has been shown.
    game::Character* gun = w.body->GetComponentInChildren<game::Character>();
    ASSERT_NE(gun, nullptr);
    gun->OnButtonSkill();
    w.Frames();
    EXPECT_FALSE(w.OverlayOn());
    EXPECT_EQ(w.Controls(), "11010101") << "the auto-fire switch shows at once";
    w.Seconds(game::Tutorial2::kAutoFireDelay + 0.1);
    EXPECT_TRUE(Config::AutoAttack);
}

TEST(Tutorials, LeavingTheSecondLevelBeforeTheSkillRestoresAutoFire) {
    // Left at the start, and left between the skill press and the moment auto-fire would come back.
    for (const bool pressSkill : {false, true}) {
        {
            TutorialWorld w;
            eng::GameObject* t = w.Start(1, "Level 1", "Tutorial2");
            ASSERT_NE(t, nullptr);
            if (pressSkill) {
                w.WalkTo(*t, "Last Destination");
                w.Seconds(game::Tutorial2::kSkillButtonDelay + 0.1);
                w.Tap(w.Hud().skillBtn.Get());
            }
            EXPECT_FALSE(Config::AutoAttack);
            eng::Engine::Get().Destroy(t);
            w.Frames(2);
            EXPECT_TRUE(Config::AutoAttack) << (pressSkill ? "after the skill press" : "before any press");
            // Nothing switches it later.
            Config::AutoAttack = false;
            w.Seconds(game::Tutorial2::kAutoFireDelay + 0.5);
            EXPECT_FALSE(Config::AutoAttack);
        }
    }
}

} // namespace
} // namespace hud_test

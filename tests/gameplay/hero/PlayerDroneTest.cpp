// The companion drone in a small level: the game's drone prefab switched on beside the hero, with the
// game's enemies or plain aim points around it. Its warm-up, its choice of target within reach, and the
// final dive into its target (or back to the hero).
#include "gameplay/level/LevelFixture.h"

#include "core/pool/ObjectPooler.h"
#include "enemies/common/EnemyBase.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/PlayerDrone.h"

namespace level_test {
namespace {

using game::PlayerDrone;

class DroneWorld : public LevelWorld {
public:
    // The drone prefab at `at`, switched on; it hovers at `post`.
    PlayerDrone& SwitchOn(eng::Vector3 at, eng::Vector3 post = {0, 3, 0}) {
        eng::GameObject* go = eng::SceneLoader::Instantiate("PlayerDrone", nullptr, at);
        EXPECT_NE(go, nullptr);
        postObject = eng::Engine::Get().CreateGameObject("Drone Post");
        postObject->transform().SetPosition(post);
        drone = go->GetComponent<PlayerDrone>();
        drone->droneDesiredPos = postObject;
        go->SetActive(true);
        return *drone;
    }
    // A plain aim point announced on the bus, as an enemy's coming into view is.
    eng::GameObject* AimPoint(eng::Vector3 at) {
        eng::GameObject* go = eng::Engine::Get().CreateGameObject("Aim");
        go->transform().SetPosition(at);
        game::EventDispatcher::Instance().PostEvent(EventID::TargetAppeared, &go->transform());
        return go;
    }
    game::EnemyBase* Enemy(eng::Vector3 at) {
        eng::GameObject* go = eng::SceneLoader::Instantiate("EnemyNormal", nullptr, at);
        return go ? go->GetComponent<game::EnemyBase>() : nullptr;
    }
    int BulletsFlying() const {
        int n = 0;
        for (const auto& b : drone->GetComponent<game::ObjectPooler>()->pooledObjects)
            n += b.Get() && b->activeSelf() ? 1 : 0;
        return n;
    }

    PlayerDrone* drone = nullptr;
    eng::GameObject* postObject = nullptr;
};

TEST(PlayerDrone, StaysStillAndSilentThroughItsWarmUpThenShootsAtTheTarget) {
    DroneWorld w;
    w.Build();
    game::EnemyBase* enemy = w.Enemy({-14, 0.5f, 0});
    ASSERT_NE(enemy, nullptr);
    w.Frames(2);
    PlayerDrone& d = w.SwitchOn({-8, 3, 0});
    ASSERT_EQ(d.targets.size(), 1u) << "the enemy's aim point, listed at the switch-on";
    const eng::Vector3 start = d.transform().position();
    w.Seconds(d.warmupTime - 0.1);
    EXPECT_EQ(w.BulletsFlying(), 0);
    EXPECT_EQ(d.transform().position(), start);
    EXPECT_FALSE(d.target) << "no target chosen while warming up";
    w.Seconds(0.3);
    EXPECT_EQ(d.target.Get(), &enemy->transform().Find("Center")->gameObject());
    EXPECT_GT(w.BulletsFlying(), 0);
    EXPECT_LT(d.transform().right().x, 0) << "it faces the enemy on its left";
}

TEST(PlayerDrone, ChoosesTheNearestTargetWithinFifteenUnits) {
    struct Case {
        std::vector<float> distances; // of aim points to the right of the drone, in the order they appear
        int chosen;                   // index, or -1 for none
    } cases[] = {
        {{15.0f}, 0},
        {{15.5f}, -1},
        {{15.5f, 9.0f, 4.0f}, 2},
        {{6.0f, 6.0f}, 0}, // a tie: the earlier one
    };
    for (const Case& c : cases) {
        DroneWorld w;
        w.Build();
        PlayerDrone& d = w.SwitchOn({-10, 5, 0}, {-10, 5, 0});
        w.Frames(1); // its first run: it hears the bus from here on
        std::vector<eng::GameObject*> points;
        for (size_t i = 0; i < c.distances.size(); ++i)
            points.push_back(w.AimPoint({-10 + c.distances[i], 5.0f, 0}));
        w.Seconds(d.warmupTime + 0.1);
        EXPECT_EQ(d.targets.size(), c.distances.size()) << "every announced point stays listed";
        EXPECT_EQ(d.target.Get(), c.chosen < 0 ? nullptr : points[static_cast<size_t>(c.chosen)])
            << "first distance " << c.distances[0];
    }
}

TEST(PlayerDrone, DivesWhenItsTimeIsUpIntoItsTargetOrBackToTheHero) {
    for (const bool withEnemy : {true, false}) {
        DroneWorld w;
        w.Build();
        game::EnemyBase* enemy = withEnemy ? w.Enemy({-16, 0.5f, 0}) : nullptr;
        w.Frames(2);
        PlayerDrone& d = w.SwitchOn({-8, 3, 0});
        d.SetDmg(10);
        d.SetDuration(1);
        d.shootRate = 100; // no shots: only the dive hurts
        const int hpBefore = enemy ? enemy->currentHP : 0;
        w.Seconds(d.warmupTime + 1 - 0.3);
        EXPECT_TRUE(d.gameObject().activeSelf()) << "still fighting" << (withEnemy ? " the enemy" : " alone");
        // The dive: 15 units a second, so well under two seconds from here.
        for (int frame = 0; frame < 120 && d.gameObject().activeSelf(); ++frame) w.Frames(1);
        EXPECT_FALSE(d.gameObject().activeSelf()) << (withEnemy ? "into the enemy" : "back to the hero");
        if (withEnemy) {
            EXPECT_EQ(enemy->currentHP, hpBefore - 3 * 10) << "triple damage, once";
            EXPECT_TRUE(d.explodeFX->isPlaying());
        } else {
            const eng::Vector3 hero = w.body->transform().position();
            EXPECT_LT(eng::Vector3::Distance(d.transform().position(), hero), PlayerDrone::kArriveDistance + 0.01f);
            EXPECT_FALSE(d.explodeFX->isPlaying());
        }
    }
}

} // namespace
} // namespace level_test

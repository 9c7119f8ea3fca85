// The bosses that come in from beyond the right edge of the view end their entrance standing in sight,
// clear of the wall a boss room keeps at the edge of the view, where the hero can see and reach them.
#include "BossFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace enemy_test {
namespace {

using BossEntranceViewTest = BossFixture;

// A boss room's wall stands this wide inside the view's edge.
constexpr float kRoomWall = 1;

TEST_F(BossEntranceViewTest, TheEntranceEndsInSightClearOfTheRoomsWall) {
    BuildLevel();
    const eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    const float left = cam->ViewportToWorldPoint({0, 0, 0}).x;
    const float right = cam->ViewportToWorldPoint({1, 0, 0}).x;
    for (const char* prefab : {"Boss_Lizard", "Boss_Train", "Boss_Yeti"}) {
        SCOPED_TRACE(prefab);
        MoveHero({0, 0.05f, 0});
        // No attack; once in, it stands where the entrance left it (the train walks in at its own speed).
        BossBase* boss = SpawnBoss(prefab, {{"attackRange", 0},
                                            {"FirstSkillData", {{"cooldownTime", 1e6}}},
                                            {"SecondSkillData", {{"cooldownTime", 1e6}}},
                                            {"ThirdSkillData", {{"cooldownTime", 1e6}}}});
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(AfterEntrance(*boss));
        boss->moveSpeed = 0;
        Seconds(1.5); // down on the floor
        const auto* box = boss->GetComponent<eng::Collider>();
        ASSERT_NE(box, nullptr);
        const eng::Rect b = box->bounds();
        EXPECT_GE(b.x, left);
        EXPECT_LE(b.x + b.width, right - kRoomWall) << "its body stands clear of the wall at the edge";
        EXPECT_NEAR(b.y, 0, 0.1f) << "on the floor";
        eng::Engine::Get().DestroyImmediate(&boss->gameObject());
    }
}

} // namespace
} // namespace enemy_test

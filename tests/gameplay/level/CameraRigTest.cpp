// The camera rig's window height and its bus event, and the small visual components.
#include "LevelFixture.h"

#include "engine/camera/CameraWindow.h"
#include "gameplay/level/CameraController.h"

namespace level_test {
namespace {

using game::CameraController;

TEST(CameraRig, AHeightChangeStartsFromWhereTheWindowIsSoItNeverJumps) {
    LevelWorld w;
    eng::GameObject* rig = eng::SceneLoader::InstantiateJson(eng::Json::parse(
        R"({"name": "Rig", "components": [{"type": "CameraWindow", "cameraWindowRect": [0, 0, 2, 2]},
                                          {"type": "CameraController"}]})"));
    w.Frames(1);
    auto* window = rig->GetComponent<eng::CameraWindow>();
    game::EventDispatcher::Instance().PostEvent(EventID::SetCamHeight, game::EventPayload(4.0f));
    w.Seconds(0.5);
    // The bounds ask only that the move from 0 to 4 is under way, whatever its easing.
    const float midway = window->cameraWindowRect.y;
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 3.9f);

    // The first height came over the event bus, this one comes by a direct call; both drive the
    // same tween, so the newer replaces the older.
    rig->GetComponent<CameraController>()->SetCamHeight(-2);
    w.Frames(1);
    EXPECT_NEAR(window->cameraWindowRect.y, midway, 0.25f) << "no jump back to the first start";
    // Just over one second in all, enough for the new tween to land exactly on its target.
    w.Seconds(1.05);
    EXPECT_FLOAT_EQ(window->cameraWindowRect.y, -2);
    w.Seconds(1);
    EXPECT_FLOAT_EQ(window->cameraWindowRect.y, -2) << "the first tween was stopped, not left to finish";
}

TEST(CameraRig, AnInvulnerableHeroEnteringTheKillZoneTakesNoDamage) {
    LevelWorld w;
    w.Build();
    w.AddPitAndKillZone();
    // Set by hand instead of through a hit, so HP is still full and the comparison below can be
    // exact.
    w.stats->invulnerableTimer = 30;
    w.Frames(1);
    w.body->transform().SetPosition({22, -11, 0}); // straight into the kill zone
    w.Frames(3);
    EXPECT_FALSE(w.stats->Dead());
    EXPECT_EQ(w.stats->CurrentHP(), w.stats->MaxHP());
}

TEST(VisualComponents, ThunderFxHidesItselfASecondAfterEachShow) {
    LevelWorld w;
    eng::GameObject* fx =
        eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"name": "Fx", "components": [{"type": "ThunderFx"}]})"));
    w.Seconds(0.5);
    fx->SetActive(false);
    fx->SetActive(true); // a new wait; the old one ended with the disable
    // Counted from the first show this is 1.2 s, so the old wait would have hidden the object
    // already. Counted from the second it is 0.7 s, and the next wait brings it to 1.05 s.
    w.Seconds(0.7);
    EXPECT_TRUE(fx->activeSelf());
    w.Seconds(0.35);
    EXPECT_FALSE(fx->activeSelf());
}

TEST(VisualComponents, FacingComponentsKeepTheirObjectUprightUnderATurningParent) {
    for (const char* type : {"AlwaysFaceCam", "FreezeRotation"}) {
        SCOPED_TRACE(type);
        LevelWorld w;
        eng::Json j =
            eng::Json::parse(R"({"name": "Parent", "rotation": [0, 180, 0], "children": [{"name": "Label"}]})");
        // The component goes on the child, so the parent turns freely and the label has to correct
        // itself.
        j["children"][0]["components"] = {{{"type", type}}};
        eng::GameObject* parent = eng::SceneLoader::InstantiateJson(j);
        eng::Transform* label = parent->transform().Find("Label");
        w.Frames(1);
        // The parent's half turn about y would leave this at -1 without the correction.
        EXPECT_NEAR(label->right().x, 1, 1e-4f);
        parent->transform().SetLocalEulerAngles({0, 0, 90});
        w.Frames(1);
        // With the parent tipped by 90 degrees about z, an uncorrected label would have an up.y of
        // 0.
        EXPECT_NEAR(label->up().y, 1, 1e-4f);
    }
}

} // namespace
} // namespace level_test

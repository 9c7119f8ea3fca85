// A figure's parts keep their turn and are mirrored whenever the skeleton or its object is: pictures are not
// symmetric, so a hero facing left must show its art the other way round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Each mirror turns an angle a into 180 - a, so the arm's 30 degrees become 150, and a second
// mirror brings it back to 30. A quarter turn of the object about z only adds to the angle, 30 +
// 90 = 120, and mirrors nothing.
TEST(FigureMirror, PartsTurnAndMirrorWithTheSkeletonAndTheirObject) {
    eng::Engine engine{eng::EngineOptions{.headless = true, .dataDir = GAME_SOURCE_DIR "/data"}};
    struct Case {
        const char* what;
        bool flipX;
        eng::Vector3 euler, scale;
        float rotation;
        // True when exactly one mirror is in force, whether it comes from the skeleton's flip, the
        // object's half turn about y or its negative x scale.
        bool mirrored;
    } cases[] = {
        {"as drawn", false, {0, 0, 0}, {1, 1, 1}, 30, false},
        {"skeleton flipped", true, {0, 0, 0}, {1, 1, 1}, 150, true},
        {"object turned about y", false, {0, 180, 0}, {1, 1, 1}, 150, true},
        {"object scaled -1 on x", false, {0, 0, 0}, {-1, 1, 1}, 150, true},
        {"object turned a quarter", false, {0, 0, 90}, {1, 1, 1}, 120, false},
        {"flipped twice", true, {0, 180, 0}, {1, 1, 1}, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::GameObject* go = engine.CreateGameObject("Figure");
        go->transform().SetLocalEulerAngles(c.euler);
        go->transform().SetLocalScale(c.scale);
        auto* anim = go->AddComponent<eng::SkeletonAnimation>();
        ASSERT_TRUE(anim->SetSkeletonData("Mannequin"));
        anim->skeleton()->SetFlipX(c.flipX);
        anim->skeleton()->FindBone("arm")->rotation = 30;
        // The flip and the bone's rotation are set before this call, so the world transforms the
        // figure is built from include both.
        anim->skeleton()->UpdateWorldTransform();
        const eng::SkeletonFigure figure = anim->BuildFigure();
        auto arm = std::find_if(figure.shapes.begin(), figure.shapes.end(),
                                [](const eng::FigureShape& s) { return s.slot == "arm"; });
        ASSERT_NE(arm, figure.shapes.end());
        // The remainder folds the difference into -180 to 180, so angles a whole turn apart count
        // as equal.
        EXPECT_NEAR(std::remainder(arm->rotation - c.rotation, 360.0f), 0, 1e-3f);
        EXPECT_EQ(arm->mirrored, c.mirrored);
        engine.DestroyImmediate(go);
    }
}

} // namespace

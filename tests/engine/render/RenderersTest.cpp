/*
 * Components are built from scene JSON and their bounds compared with values worked out by hand
 * from points, width, scale and text. Trails need frames to run, since their points appear and age
 * with time, while the bounds of lines, shapes and text are read straight after a field changes.
 * The last two tests cover loading: bad fields must yield no object, and the splash scene must
 * come up with its title in view.
 */
#include "RenderFixture.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

using namespace rendertest;

namespace {

TEST_F(RenderTest, TrailsLeavePointsThatExpireAndCanBeCleared) {
    auto* go = Build(
        R"({"name": "Shell", "components": [{"type": "TrailRenderer", "time": 0.1, "width": 0.2, "minVertexDistance": 0.1}]})");
    auto* trail = go->GetComponent<eng::TrailRenderer>();
    // Each step of 1 unit exceeds minVertexDistance, so every frame leaves a point. The move comes
    // before the frame, which puts the first point at x 1, not at the start position.
    for (int i = 0; i < 4; ++i) {
        go->transform().Translate({1, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(trail->positionCount(), 4);
    eng::Rect b = trail->bounds();
    // The points run from x 1 to 4 and the bounds grow by half the width, 0.1, on each side: 0.9
    // to 4.1, a width of 3.2.
    EXPECT_NEAR(b.x, 1 - 0.1f, 1e-4f);
    EXPECT_NEAR(b.width, 3 + 0.2f, 1e-4f);
    // A frame lasts 0.02 s. The first point was already three frames old, so three more bring it
    // to 0.12 s.
    Frames(3); // standing still: no new point, and the oldest ages past 0.1 s
    EXPECT_LT(trail->positionCount(), 4);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_EQ(trail->bounds().width, 0);
}

TEST_F(RenderTest, LinesShapesAndTextCoverTheirOutlines) {
    auto* line = Build(R"({"name": "Beam", "position": [10, 0, 0], "components": [{"type": "LineRenderer",
        "positions": [[0, 0, 0], [4, 2, 0]], "width": 0.5, "color": "#FF0000"}]})")
                     ->GetComponent<eng::LineRenderer>();
    EXPECT_EQ(line->startColor, eng::Color::Red());
    eng::Rect b = line->bounds();
    EXPECT_NEAR(b.x, -0.25f, 1e-4f) << "world positions ignore the object's place";
    // The line rises 2 units and half its width, 0.25, is added above and below.
    EXPECT_NEAR(b.height, 2.5f, 1e-4f);
    line->useWorldSpace = false;
    // In local space the object's x of 10 now counts: 10 - 0.25.
    EXPECT_NEAR(line->bounds().x, 9.75f, 1e-4f);
    line->SetPosition(5, {1, 1, 1}); // outside: logged and ignored
    EXPECT_EQ(line->positionCount(), 2);

    auto* cover =
        Build(R"({"name": "Cover", "position": [1, 1, 0], "scale": 2, "components": [{"type": "SpriteShapeRenderer",
        "color": [0, 0, 0, 0.8], "points": [[0, 0], [3, 0], [3, 1], [1, 1], [1, 3], [0, 3]]}]})")
            ->GetComponent<eng::SpriteShapeRenderer>();
    b = cover->bounds();
    // The L-shaped outline is 3 by 3 from its own origin. Scale 2 makes it 6 by 6, and its left
    // side stays at the object's x of 1.
    EXPECT_NEAR(b.x, 1, 1e-4f);
    EXPECT_NEAR(b.width, 6, 1e-4f);
    EXPECT_NEAR(b.height, 6, 1e-4f);

    auto* text =
        Build(
            R"({"name": "Damage", "components": [{"type": "TextMesh", "text": "123", "size": 1, "alignment": "Left"}]})")
            ->GetComponent<eng::TextMesh>();
    b = text->bounds();
    EXPECT_NEAR(b.x, 0, 1e-4f) << "left-aligned text starts at the object";
    EXPECT_NEAR(b.height, 1, 1e-4f);
    EXPECT_GT(b.width, 1.0f);
    text->text = "123\n4";
    // Each line is as high as the text size, so the line break turns 1 into 2. No frame runs in
    // between: bounds follow the field directly.
    EXPECT_NEAR(text->bounds().height, 2, 1e-4f);
}

TEST_F(RenderTest, BadRendererFieldsAreLoadErrors) {
    LogCapture log;
    const char* bad[] = {
        R"({"name": "A", "components": [{"type": "TextMesh", "alignment": "Middle"}]})",
        R"({"name": "B", "components": [{"type": "ParticleSystem", "main": {"startSize": "big"}}]})",
        R"({"name": "C", "components": [{"type": "SpriteRenderer", "sprite": 3}]})",
    };
    // One bad field refuses the whole object; it is not built with a default in its place.
    for (const char* json : bad) EXPECT_EQ(Build(json), nullptr) << json;
}

} // namespace

namespace {

TEST_F(RenderTest, TheSplashSceneShowsTheTitle) {
    std::string error;
    ASSERT_TRUE(eng::SceneLoader::LoadBuildList(engine, error)) << error;
    eng::SceneLoader::InstallSceneBuilder(engine);
    auto load = engine.LoadSceneAsync("Splash");
    // The load advances with the frames. The limit of ten makes a load that never ends fail at the
    // next check instead of hanging.
    for (int i = 0; i < 10 && !load->isDone; ++i) Frames(1);
    ASSERT_TRUE(load->isDone && !load->failed);
    // Visibility is settled by rendering, so a frame has to run with the loaded scene before
    // isVisible means anything.
    Frames(1);
    ASSERT_NE(eng::Camera::main(), nullptr);
    auto* title = engine.Find("Title");
    ASSERT_NE(title, nullptr);
    auto* text = title->GetComponent<eng::TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Platform Shooter");
    EXPECT_TRUE(text->isVisible());
}

} // namespace

// What a hit shows: the figure flashes and comes back to its own colours, and the damage number rises,
// fades and goes back to the level's pool, which later hits reuse.
#include <gtest/gtest.h>

#include <functional>

#include "LevelFixture.h"
#include "core/pool/ObjectPooler.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "gameplay/level/HitFlash.h"
#include "gameplay/world/SupplyCrate.h"

namespace {

using level_test::LevelWorld;

// Compares exactly on purpose: a flash that ends a rounding step away from the stored colour would
// drift further with each hit.
bool Same(eng::Color a, eng::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(HitFeedback, AHitFigureFlashesAndComesBackToItsOwnColours) {
    LevelWorld w;
    w.Build();
    eng::GameObject* crate = eng::SceneLoader::Instantiate("SupplyCrate", nullptr, eng::Vector3{5, 0.5f, 0});
    ASSERT_NE(crate, nullptr);
    auto* model = w.body->GetComponentInChildren<eng::SkeletonAnimation>();
    ASSERT_NE(model, nullptr);
    // Colours of their own that the flash must give back, not white.
    model->tint = {0.9f, 1, 0.8f, 0.7f};
    crate->GetComponent<eng::SpriteRenderer>()->color = {1, 0.9f, 0.7f, 1};

    struct Case {
        const char* what;
        // Returns a reference, so each call reads the colour as it is at that moment.
        std::function<eng::Color&()> colour; // the colour the flash works on
        std::function<void()> hit;
        int hits; // a second hit lands in the middle of the first one's flash
    } cases[] = {
        {"the hero's skeleton", [&]() -> eng::Color& { return model->tint; },
         [&] { w.stats->GetHit(w.body->transform().position(), 10, 0, 0, false, level_test::Cause::Unidentified); }, 1},
        {"a crate's sprite, hit twice",
         [&]() -> eng::Color& { return crate->GetComponent<eng::SpriteRenderer>()->color; },
         [&] { crate->GetComponent<game::SupplyCrate>()->TakeDmg(10, 1, false); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, taken before the hit. A reference would change along with the flash and make the
        // comparisons below meaningless.
        const eng::Color own = c.colour();
        c.hit();
        // The flash shows as a loss of green. The crate's own 0.9 must fall below 0.54, the hero's
        // 1 below 0.6.
        EXPECT_LT(c.colour().g, own.g * 0.6f) << "no flash";
        EXPECT_NEAR(c.colour().a, own.a, 1e-5f); // a tint, not a fade
        if (c.hits > 1) {
            // Three frames are 0.05 seconds, well inside the flash. If the second hit took the
            // half-faded colour for the figure's own, the exact comparison at the end would fail.
            w.Frames(3);
            c.hit();
            EXPECT_LT(c.colour().g, own.g * 0.6f) << "the second hit flashes from the start again";
        }
        // Timed from the last hit: after 6 frames the colour must still differ, and after 12 more,
        // 0.3 seconds in all, it must be back.
        w.Seconds(0.1);
        EXPECT_FALSE(Same(c.colour(), own)) << "still fading back";
        w.Seconds(0.2);
        EXPECT_TRUE(Same(c.colour(), own)) << c.colour().r << " " << c.colour().g << " " << c.colour().b;
    }
}

TEST(HitFeedback, DamageNumbersRiseFadeAndReuseTheirPool) {
    LevelWorld w;
    w.Build();
    game::ObjectPooler* pool = w.gm->objectPooler.Get();
    ASSERT_NE(pool, nullptr);
    // Finds the numbers in use by looking through the pool for active objects with the popup's
    // tag, so an empty result means that all of them have gone back.
    auto shown = [&] {
        std::vector<eng::GameObject*> out;
        for (auto& h : pool->pooledObjects)
            if (eng::GameObject* go = h.Get(); go && go->activeSelf() && go->tag() == "DmgPopup") out.push_back(go);
        return out;
    };
    // Taken before the first round, so the last check fails if either round makes the pool grow.
    const size_t made = pool->pooledObjects.size();
    const eng::Vector3 at{3, 2, 0};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // All ten are asked for in the same frame, so none can be reused within a round. The
        // amount is 40 and then 41, which shows that a reused number gets new text.
        for (int i = 0; i < 10; ++i) w.gm->PlayDmgPopup(at, 40 + round);
        std::vector<eng::GameObject*> numbers = shown();
        ASSERT_EQ(numbers.size(), 10u);
        for (eng::GameObject* n : numbers) {
            auto* text = n->GetComponentInChildren<eng::TextMesh>();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text, std::to_string(40 + round));
            EXPECT_FLOAT_EQ(text->color.a, 1.0f) << "a reused number starts at full colour";
        }
        // Halfway through, the numbers are still out and have both risen and faded. Another 0.3
        // seconds must return them.
        w.Seconds(0.3);
        for (eng::GameObject* n : numbers) {
            EXPECT_GT(n->transform().position().y, at.y + 0.3f) << "rises";
            EXPECT_LT(n->GetComponentInChildren<eng::TextMesh>()->color.a, 1.0f) << "fades";
        }
        w.Seconds(0.3);
        EXPECT_TRUE(shown().empty()) << "back in the pool";
    }
    EXPECT_EQ(pool->pooledObjects.size(), made) << "the second round of hits made nothing new";
}

} // namespace

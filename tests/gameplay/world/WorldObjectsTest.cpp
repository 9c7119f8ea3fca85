// The rope, the spring, the hidden room and the destructible, from the game's own data on the hero
// fixture.
#include <gtest/gtest.h>

#include <algorithm>

#include "../hero/HeroFixture.h"
#include "enemies/common/ITakeDamage.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "gameplay/hero/projectiles/Bullet.h"
#include "gameplay/world/Destroyable.h"
#include "gameplay/world/Rope.h"
#include "gameplay/world/Spring.h"
#include "gameplay/world/Weight.h"

namespace hero_test {
namespace {

// The level is built and settled before each test, so the hero is at rest when a test reads its
// position or moves it.
class WorldObjects : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        BuildLevel();
        Settle();
    }
};

// A rope of `links` links from the game's link, hook above the weight.
eng::GameObject* MakeRope(int links) {
    // The # names point to ids in the same tree, which is how the rope finds its hook, weight and
    // connect point. The hook is kinematic, so it stays put under the load. The connect point sits
    // 0.45 above the weight's centre, and the weight's hinge anchor comes from it.
    eng::Json j = eng::Json::parse(R"({"name": "RopeRoot", "children": [
        {"name": "Chain", "position": [0, 8, 0], "components": [
            {"type": "Rope", "hook": "#hook", "linkTemplate": "RopeLink", "weight": "#weight", "connectPoint": "#connect"}],
         "children": [{"name": "Hook", "id": "hook", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"}]}]},
        {"name": "Weight", "id": "weight", "position": [0, 6, 0], "components": [
            {"type": "Rigidbody2D", "mass": 3}, {"type": "Weight"}],
         "children": [{"name": "Connect", "id": "connect", "position": [0, 0.45, 0]}]}]})");
    // Written into the Rope component of the Chain before anything is instantiated, since the
    // links are already there when InstantiateJson returns.
    j["children"][0]["components"][0]["links"] = links;
    return eng::SceneLoader::InstantiateJson(j);
}

TEST_F(WorldObjects, RopeLinksHingeInAChainAndCarryTheWeight) {
    // Seven is an ordinary chain, one makes the same link both first and last, and zero leaves the
    // weight without a link to hang from.
    for (int links : {7, 1, 0}) {
        SCOPED_TRACE(links);
        eng::GameObject* rope = MakeRope(links);
        ASSERT_NE(rope, nullptr);
        eng::Transform& chain = *rope->transform().Find("Chain");
        ASSERT_EQ(chain.childCount(), links + 1) << "the hook and the links";
        const auto* hook = chain.GetChild(0)->gameObject().GetComponent<eng::Rigidbody2D>();
        // Walks down the chain with the loop: link 1 must hang from the hook, and each later link
        // from the one above it. After the loop it holds the last link, which the weight must hang
        // from.
        const eng::Rigidbody2D* previous = hook;
        for (int i = 1; i <= links; ++i) {
            eng::GameObject& link = chain.GetChild(i)->gameObject();
            const auto* joint = link.GetComponent<eng::HingeJoint2D>();
            EXPECT_EQ(joint->connectedBody(), previous) << "link " << i;
            EXPECT_TRUE(joint->useLimits());
            // The last link swings within 30 degrees either way and the others within 80. With a
            // single link the last-link rule wins, so it gets 30.
            EXPECT_FLOAT_EQ(joint->limits().max, i == links ? 30.0f : 80.0f) << "link " << i;
            EXPECT_FLOAT_EQ(joint->limits().min, -joint->limits().max);
            // The first link sits at the hook's height of 8 and each next one 0.15 lower, so link
            // 7 is at 8 - 0.15 x 6 = 7.1.
            EXPECT_NEAR(link.transform().position().y, 8 - 0.15f * static_cast<float>(i - 1), 1e-4f);
            previous = link.GetComponent<eng::Rigidbody2D>();
        }
        const auto* hinge = rope->transform().Find("Weight")->gameObject().GetComponent<eng::HingeJoint2D>();
        if (links == 0) {
            EXPECT_EQ(hinge, nullptr) << "nothing to hang from";
            continue;
        }
        ASSERT_NE(hinge, nullptr);
        EXPECT_EQ(hinge->connectedBody(), previous);
        // With automatic configuration on, the engine would work out the connected anchor itself
        // and replace the -0.6 checked below.
        EXPECT_FALSE(hinge->autoConfigureConnectedAnchor());
        EXPECT_NEAR(hinge->anchor().y, 0.45f, 1e-4f);
        EXPECT_NEAR(hinge->connectedAnchor().y, -0.6f, 1e-4f);
        // Removed at once, so that the next rope does not start among the bodies of this one.
        eng::Engine::Get().DestroyImmediate(rope);
    }
}

TEST_F(WorldObjects, SpringThrowsTheHeroUpToItsTargetHoweverItLands) {
    // The speed that just reaches a height h is the square root of 2gh: for 6 units at 9.81 that
    // is about 10.85.
    EXPECT_NEAR(game::Spring::LaunchSpeed(6, 9.81f), std::sqrt(2 * 6 * 9.81f), 1e-4f);
    eng::GameObject* spring = eng::SceneLoader::Instantiate("Spring", nullptr, eng::Vector3{10, 0, 0});
    ASSERT_NE(spring, nullptr);
    Frames(1);
    float peaks[2] = {};
    // A soft landing and a much harder one. If the spring added to the landing speed instead of
    // setting it, the second peak would differ.
    const float drops[2] = {1.5f, 12.0f};
    for (int i = 0; i < 2; ++i) {
        body->transform().SetPosition({10, drops[i], 0});
        // Clears the speed left from the previous throw, so both drops start from rest.
        rb->SetVelocity({0, 0});
        float peak = -1e9f;
        bool launched = false;
        for (int f = 0; f < 400; ++f) {
            engine.RunFrame();
            launched = launched || rb->velocity().y > 5;
            // The peak counts only after the launch. Otherwise the second drop's starting height
            // of 12 would be taken for the top of the throw.
            if (launched) peak = std::max(peak, body->transform().position().y);
            // Falling again after the launch means the top has been passed. Stopping here keeps a
            // second bounce out of the measurement.
            if (launched && rb->velocity().y < -1) break;
        }
        ASSERT_TRUE(launched) << "drop from " << drops[i];
        peaks[i] = peak;
    }
    // The hero's feet leave at the spring's top and rise the distance to the target.
    EXPECT_NEAR(peaks[0], 6, 0.5f);
    EXPECT_NEAR(peaks[1], peaks[0], 0.1f) << "a hard landing gives no higher throw";
}

TEST_F(WorldObjects, HiddenRoomFadeTurnsBackFromWhereItIs) {
    const eng::Vector3 at = body->transform().position();
    // Thirty units away, so the hero starts outside and the cover is first seen opaque.
    eng::GameObject* room = eng::SceneLoader::Instantiate("HiddenRoom", nullptr, at + eng::Vector3{30, 1, 0});
    room->transform().SetLocalScale({6, 4, 1});
    auto* cover = room->GetComponent<eng::SpriteShapeRenderer>();
    Frames(1);
    EXPECT_FLOAT_EQ(cover->color.a, 1);
    body->transform().SetPosition(at + eng::Vector3{30, 0.05f, 0});
    Seconds(0.25f); // half of the 0.5 s fade, on the tweens' default ease-out: three quarters of the way
    const float reached = cover->color.a;
    EXPECT_NEAR(reached, 0.25f, 0.1f);
    body->transform().SetPosition(at);
    // Half of the way back. With alpha at 0.25 the return takes 0.5 x 0.75 = 0.375 s, so this
    // waits about 0.19 s and must find the cover between the two ends.
    Seconds(0.5f * (1 - reached) * 0.5f);
    EXPECT_GT(cover->color.a, reached);
    EXPECT_LT(cover->color.a, 1);
    // The other half and a small margin, about 0.43 s since turning back. A return that took the
    // full 0.5 s would not be finished yet.
    Seconds(0.5f * (1 - reached) * 0.5f + 0.05f);
    EXPECT_FLOAT_EQ(cover->color.a, 1) << "back in (1 - alpha) x fadeTime";
}

TEST_F(WorldObjects, DestroyableCountsHitsAndShotsPassItBy) {
    eng::GameObject* box = eng::SceneLoader::Instantiate("Destroyable", nullptr, eng::Vector3{20, 0.5f, 0});
    Frames(1);
    EXPECT_EQ(game::ITakeDamage::Find(box), nullptr) << "no shot or blast damages it";
    eng::GameObject* shot = eng::SceneLoader::Instantiate("Bullet_Pistol", nullptr, eng::Vector3{19, 0.5f, 0});
    ASSERT_NE(shot, nullptr);
    // The contact is delivered by hand, so the test does not depend on the bullet's flight. The
    // box must outlast it.
    shot->GetComponent<game::Bullet>()->OnTriggerEnter2D(*box->GetComponent<eng::Collider>());
    Frames(1);
    eng::Handle<eng::GameObject> kept(box);
    ASSERT_TRUE(kept.Get());
    // One call can carry several hits, and going past the count still destroys the box. The handle
    // then gives null.
    box->GetComponent<game::Destroyable>()->Hit(3); // more than the two it takes
    Frames(1);
    EXPECT_FALSE(kept.Get());
}

} // namespace
} // namespace hero_test

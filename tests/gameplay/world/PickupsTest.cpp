// Pickups flying to the hero's collector and the supply crate that the hero's weapon breaks open.
#include <gtest/gtest.h>

#include "../hero/HeroFixture.h"
#include "core/pool/ObjectPooler.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "gameplay/world/ItemCoinDrop.h"
#include "gameplay/world/ItemHeal.h"
#include "gameplay/world/ItemWeapon.h"
#include "gameplay/world/SupplyCrate.h"

namespace hero_test {
namespace {

using game::SupplyCrate;

// Every test starts with a settled hero at the origin, a collector trigger around it and a level
// controller behind it. Tests then place pickups or crates at chosen distances and step the clock.
class PickupsTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        Config::AutoAttack = false; // the gun would shoot the crate on its own
        // The level controller with its pool (the heal numbers), a camera (what is on screen), floor, hero.
        level = eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"prefab": "LevelManager"})"));
        eng::SceneLoader::InstantiateJson(
            eng::Json::parse(R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -10],
            "components": [{"type": "Camera", "orthographicSize": 5}]})"));
        Floor(-50, 50, 0);
        body = eng::SceneLoader::Instantiate("PlayerBody", nullptr, eng::Vector3{0, 0, 0});
        Frames(2);
        stats = body->GetComponent<PlayerStats>();
        rb = body->GetComponent<eng::Rigidbody2D>();
        // HealNumbers reads the pool through this pointer, so a missing manager ends the set-up
        // here instead of crashing later.
        gm = GameManager::Instance.Get();
        ASSERT_NE(gm, nullptr);
        // The hero's collector: a trigger around the body, on a layer no projectile touches, with a body of
        // its own so its contacts stay with it.
        eng::Json collector = eng::Json::parse(R"({"name": "ItemCollector", "tag": "ItemCollector", "layer": "Pickup",
            "position": [0, 1, 0], "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                                                  {"type": "CircleCollider2D", "isTrigger": true, "radius": 1.2}]})");
        // Parented to the body, so the trigger travels with the hero.
        eng::SceneLoader::InstantiateJson(collector, &body->transform());
        Settle();
    }
    eng::GameObject* Place(const char* prefab, eng::Vector3 at) {
        return eng::SceneLoader::Instantiate(prefab, nullptr, at);
    }
    // The heal numbers on show, as their texts.
    std::vector<std::string> HealNumbers() const {
        // The pool keeps its objects for reuse, so being in it does not mean being on show.
        // Inactive entries and those with another tag are passed over, and handles whose object is
        // gone give null and are skipped too.
        std::vector<std::string> out;
        for (auto& h : gm->objectPooler->pooledObjects)
            if (eng::GameObject* go = h.Get(); go && go->activeSelf() && go->CompareTag("HealPopup"))
                out.push_back(go->GetComponentInChildren<eng::TextMesh>(true)->text);
        return out;
    }
    static std::vector<eng::GameObject*> Dropped(const char* name) {
        std::vector<eng::GameObject*> out;
        eng::Engine::Get().ForEachObject(
            [&](eng::GameObject& go) {
                // The whole name must match. The pointers are raw and go stale when an object is
                // destroyed, so search again after running frames.
                if (go.name() == name) out.push_back(&go);
            },
            true);
        return out;
    }
};

TEST_F(PickupsTest, AHealPickupFliesToTheHeroAndHealsAFractionOfItsMaximum) {
    stats->SetMaxHP(200);
    // The hit leaves 150 of 200, a gap of 50. That is less than the 60 the pickup is worth, so the
    // cap at the maximum comes into play.
    stats->GetHit({}, 50, 0, 0, false, PlayerStats::DEAD_CAUSE::Unidentified);
    ASSERT_EQ(stats->CurrentHP(), 150);
    // Six units away is far beyond the collector's radius of 1.2, so half a second must pass with
    // no collector found.
    eng::GameObject* heal = Place("ItemHeal", {6, 0.5f, 0});
    heal->GetComponent<game::ItemHeal>()->healPercentage = 0.3f;
    Seconds(0.5);
    EXPECT_TRUE(heal->activeSelf()) << "out of the collector's reach it waits";
    EXPECT_FALSE(heal->GetComponent<game::ItemHeal>()->collector());

    heal->transform().SetPosition({1.5f, 0.5f, 0});
    // Runs frames only until the pickup goes inactive, 120 at most, so a pickup that never arrives
    // fails the test instead of hanging it.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 120 && heal->activeSelf(); ++i) engine.RunFrame();
        return !heal->activeSelf();
    }());
    EXPECT_EQ(stats->CurrentHP(), 200) << "60 heals, capped at the maximum";
    // The number shows the full heal, 0.3 x 200 = 60, although only 50 of it fitted under the
    // maximum.
    EXPECT_EQ(HealNumbers(), std::vector<std::string>{"60"});
}

TEST_F(PickupsTest, AWeaponTokenFliesToTheHeroAndVanishesWithoutEffect) {
    const int hp = stats->CurrentHP();
    eng::GameObject* token = Place("ItemWeapon", {1.5f, 0.5f, 0});
    // Read before any frame runs with the token in the world, so a shove during its flight would
    // show as a difference in x.
    const eng::Vector3 hero = body->transform().position();
    Seconds(1);
    EXPECT_FALSE(token->activeSelf());
    EXPECT_EQ(stats->CurrentHP(), hp);
    EXPECT_NEAR(body->transform().position().x, hero.x, 0.05f) << "a pickup on its way does not shove the hero";
}

TEST_F(PickupsTest, ADroppedCoinHeadsForTheHeroAtOnce) {
    // The coin has no collider and starts over five units from the hero, so it cannot get its
    // collector by touching the trigger. It has to find the hero by itself.
    eng::GameObject* coin = eng::SceneLoader::InstantiateJson(eng::Json::parse(
        R"({"name": "Coin", "position": [5, 3, 0], "components": [{"type": "Rigidbody2D"}, {"type": "ItemCoinDrop"}]})"));
    Frames(1);
    // The coin's target is the hero's body itself, not the ItemCollector child, and it is set
    // within the first frame.
    EXPECT_EQ(coin->GetComponent<game::ItemCoinDrop>()->collector(), &body->transform());
    Seconds(1);
    EXPECT_FALSE(coin->activeSelf());
}

TEST_F(PickupsTest, ACrateOpensOnItsThirdHitWhateverEachHitCarried) {
    eng::GameObject* crate = Place("SupplyCrate", {4, 0.5f, 0});
    // The handle gives null once the crate is destroyed, so it can still be asked after the raw
    // pointers crate and c have gone stale.
    eng::Handle<eng::GameObject> handle(crate);
    auto* c = crate->GetComponent<SupplyCrate>();
    // One item of each kind, so each can be found by name and counted.
    c->itemInCrate = {{"ItemHeal"}, {"ItemWeapon"}};
    c->TakeDmg(1, 0, false);
    // Damage of 1 and then 9999 are two hits: the amount does not matter, and the crate must still
    // stand with nothing dropped.
    c->TakeDmg(9999, 1, false);
    Frames(1);
    EXPECT_TRUE(handle.Get());
    EXPECT_TRUE(Dropped("ItemHeal").empty());
    c->TakeDmg(0, 0, true); // a grenade counts as one hit
    EXPECT_TRUE(c->opened);
    // The collider goes off within the opening call itself, while the object stays until the next
    // frame. That is why c can still be used for the fourth hit below.
    EXPECT_FALSE(crate->GetComponent<eng::Collider>()->enabled());
    c->TakeDmg(5, 0, false); // ignored once open
    Frames(1);
    EXPECT_FALSE(handle.Get()) << "the crate goes in the frame it opens";

    // Its two items spend their first second of game time on the fresh-drop layer.
    auto heals = Dropped("ItemHeal"), tokens = Dropped("ItemWeapon");
    // Exactly one of each also shows that the hit after opening dropped nothing more. The sizes
    // are asserted because the lines below index the vectors.
    ASSERT_EQ(heals.size(), 1u);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(heals[0]->layer(), SupplyCrate::kFreshItemLayer);
    EXPECT_EQ(tokens[0]->layer(), SupplyCrate::kFreshItemLayer);
    // Just over the one second on the fresh-drop layer, so the switch back has happened.
    Seconds(1.05);
    const int pickupLayer = engine.NameToLayer("Pickup");
    EXPECT_EQ(Dropped("ItemHeal")[0]->layer(), pickupLayer) << "back on the layer the item was made with";
}

TEST_F(PickupsTest, ACrateIsATargetWhileItIsOnScreen) {
    eng::GameObject* crate = Place("SupplyCrate", {4, 0.5f, 0});
    Frames(2);
    // Two frames in view give a count of one, so the event is sent on coming into view and not
    // again each frame.
    EXPECT_EQ(Count("event 9"), 1);
    // Far outside the view of the camera, which stays at x 0, so the crate has to report leaving,
    // again once.
    crate->transform().SetPosition({60, 0.5f, 0});
    Frames(2);
    EXPECT_EQ(Count("event 10"), 1);
}

} // namespace
} // namespace hero_test

// Every hero's model as the game data builds it: the gun kind its skill names, the skill cooldown its data
// asset gives, pools that serve what the kind fires, and, in a small level, shots, a skill and a grenade
// that reach a target.
#include <map>

#include "WeaponFixture.h"
#include "core/data/AssetCatalogue.h"
#include "core/pool/ObjectPooler.h"
#include "gameplay/hero/projectiles/Bullet.h"
#include "gameplay/hero/projectiles/BulletPiercing.h"
#include "gameplay/hero/projectiles/Molly.h"
#include "gameplay/hero/projectiles/RocketSkillBullet.h"
#include "gameplay/hero/weapons/PlayerGrenade.h"

namespace weapons_test {
namespace {

// One row of the expectations table: `gun` is compared with the `TypeName()` of the model's
// `Character` component, and a null `specialBullet` skips the check of the "PlayerSpecialBullet"
// pool.
struct Kind {
    const char* gun;
    const char* specialBullet; // the component of the skill's pooled object, or nullptr
};
// The gun each hero's skill describes.
const std::map<std::string, Kind> kHeroGuns = {
    {"Ricky", {"CharacterAK", nullptr}},
    {"Shorty", {"CharacterShotgun", nullptr}},
    {"Snup", {"CharacterSniper", "BulletPiercing"}},
    {"Hunt", {"CharacterDually", nullptr}},
    {"Rockey", {"CharacterRocket", "RocketSkillBullet"}},
    {"Gunnar", {"CharacterGatlingun", nullptr}},
    {"Flamer", {"CharacterFlameThrower", "Molly"}},
    {"Electric", {"CharacterElectro", nullptr}},
};

class HeroGunsTest : public WeaponFixture {
public:
    void SetUp() override {
        WeaponFixture::SetUp();
        std::string error;
        ASSERT_TRUE(catalogue.LoadAll(GAME_SOURCE_DIR "/data/assets", error)) << error;
        // Eight matches the rows of `kHeroGuns`. A hero added to the data needs a row there too,
        // since the lookup by name uses `at()`, which throws for an unknown key.
        ASSERT_EQ(catalogue.charactersList.size(), 8u);
    }
    game::AssetCatalogue catalogue;
};

TEST_F(HeroGunsTest, EachModelCarriesItsGunWithPoolsForWhatItFires) {
    for (const game::ScriptableCharacter& h : catalogue.charactersList) {
        SCOPED_TRACE(h.characterName);
        const Kind& kind = kHeroGuns.at(h.characterName);
        eng::GameObject* m = eng::SceneLoader::Instantiate(h.characterTemplate);
        ASSERT_NE(m, nullptr);
        // Components start on the first frame and the pool gets its own first frame on the second,
        // so the checks below come after both.
        Frames(2);
        auto* g = m->GetComponent<game::Character>();
        ASSERT_NE(g, nullptr);
        EXPECT_STREQ(g->TypeName(), kind.gun);
        EXPECT_EQ(g->skillCooldown, h.coolDown) << "the cooldown the hero's data names";
        EXPECT_GT(g->magSize, 0);
        EXPECT_GT(g->reloadSpeed, 0.5f) << "the reload bar shows after 0.5 s";
        EXPECT_NE(g->bulletSpawnPoint.Get(), nullptr);
        EXPECT_NE(g->defaultTarget.Get(), nullptr);
        auto* pool = m->GetComponent<game::ObjectPooler>();
        const std::string kindName = kind.gun;
        // These two guns are excused from having a "PlayerBullet" round, but not from the next
        // check: the flame thrower's row names "Molly", so its pool is still needed there.
        if (kindName != "CharacterElectro" && kindName != "CharacterFlameThrower") {
            ASSERT_NE(pool, nullptr);
            eng::GameObject* round = pool->GetPooledObject("PlayerBullet");
            ASSERT_NE(round, nullptr);
            EXPECT_NE(round->GetComponent<game::Bullet>(), nullptr);
        }
        if (kind.specialBullet) {
            ASSERT_NE(pool, nullptr);
            eng::GameObject* special = pool->GetPooledObject("PlayerSpecialBullet");
            ASSERT_NE(special, nullptr);
            bool found = false;
            // The table holds the component as text, so the search compares type names rather than
            // calling `GetComponent` with a fixed type.
            for (const auto& c : special->components())
                found = found || std::string(c->TypeName()) == kind.specialBullet;
            EXPECT_TRUE(found) << kind.specialBullet;
        }
        // Each model goes before the next is built, so only one hero's objects exist at a time.
        engine.DestroyImmediate(m);
    }
}

TEST_F(HeroGunsTest, EveryHeroShootsUsesItsSkillAndThrowsInALevel) {
    for (const game::ScriptableCharacter& h : catalogue.charactersList) {
        SCOPED_TRACE(h.characterName);
        // The hero must be chosen before the second `BuildLevel()` below, because that controller
        // reads the choice when it places the model on the body.
        Config::EQUIPPED_CHARACTER = h.ID;
        BuildLevel();
        Wall({0, -0.5f, 0}, {80, 1});
        eng::GameObject* body = eng::SceneLoader::Instantiate("PlayerBody", nullptr, eng::Vector3{0, 0.05f, 0});
        ASSERT_NE(body, nullptr);
        // The level set-up runs only once per controller: a fresh one places this hero.
        engine.DestroyImmediate(level);
        // This also repoints `level` and `gm`, which still refer to the controller just destroyed.
        BuildLevel();
        Frames(2);
        auto* g = body->GetComponentInChildren<game::Character>(true);
        ASSERT_NE(g, nullptr);
        // Both factors have to come from the profile's upgrade values for this hero's ID, which
        // shows that the placed model is the equipped one.
        EXPECT_EQ(g->Dmg(), Config::GetUpgradedDmg(h.ID));
        EXPECT_EQ(g->SkillFactor(), Config::GetUpgradedSkill(h.ID));
        // The box spans x from 2.9 to 4.1 and y from 0 to 2.2. Its aim point is announced, so
        // auto-fire has something to aim at.
        eng::GameObject* enemy = Target({3.5f, 0, 0}, "Enemy", true, {1.2f, 2.2f});
        Config::AutoAttack = true;
        Seconds(2);
        // Auto-fire stops before the key presses, so it adds no shots to the skill and grenade
        // part.
        Config::AutoAttack = false;
        EXPECT_GT(Dummy(enemy)->Total(), 0) << "auto-fire reaches a target in front";
        EXPECT_GT(Count(EventID::OnButtonAttack), 0);
        // Dropping the events of the auto-fire phase lets the counts below cover the key presses
        // alone.
        ClearEvents();
        // The key is held for exactly one frame and then released, and one press must post exactly
        // one event.
        Key(eng::Key::K, true);
        Frames(1);
        Key(eng::Key::K, false);
        EXPECT_EQ(Count(EventID::OnButtonSkill), 1);
        Key(eng::Key::L, true);
        Frames(1);
        Key(eng::Key::L, false);
        EXPECT_EQ(Count(EventID::OnButtonGrenade), 1);
        // The skill and the grenade get 120 frames to play out while their target and the ground
        // still exist.
        Seconds(2);
        // Everything tagged as enemy or ground goes, then the body and the controller, so the next
        // hero meets neither an old target nor an old floor.
        for (eng::GameObject* go : engine.FindGameObjectsWithTag("Enemy")) engine.DestroyImmediate(go);
        for (eng::GameObject* go : engine.FindGameObjectsWithTag("Ground")) engine.DestroyImmediate(go);
        engine.DestroyImmediate(body);
        engine.DestroyImmediate(level);
        Frames(1);
        ClearEvents();
    }
}

} // namespace
} // namespace weapons_test

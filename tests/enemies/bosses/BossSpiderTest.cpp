// The spider boss on the small test level: hits count only while it rests, its pairs of turns and how a
// hit in a rest changes the next pair, its shots, fan and rockets hurting and going back to the pool.
#include <cmath>

#include "BossFixture.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/bosses/spider/BossSpider.h"
#include "enemies/bosses/spider/SpiderBullet.h"

namespace enemy_test {
namespace {

using game::BossSpider;

class BossSpiderTest : public BossFixture {
protected:
    BossSpider* Spider(eng::Json extra = eng::Json::object(), float x = 9) {
        eng::Json fields = {{"maxHP", 1000}, {"RestDuration", 2.0}};
        for (const auto& [key, value] : extra.items()) fields[key] = value;
        auto* spider = SpawnBoss<BossSpider>("Boss_Spider", fields, {x, 0, 0});
        EXPECT_NE(spider, nullptr);
        if (spider) {
            EXPECT_TRUE(AfterEntrance(*spider));
        }
        return spider;
    }
    bool UntilRest(BossSpider& spider, double limit = 12) {
        return RunUntil([&] { return spider.isResting() && spider.restTime > 0; }, limit);
    }
    static int Active(const game::ObjectPooler& pool, const std::string& tag) {
        int n = 0;
        for (const auto& h : pool.pooledObjects)
            if (eng::GameObject* go = h.Get(); go && go->activeSelf() && go->CompareTag(tag)) ++n;
        return n;
    }
};

TEST(BossSpiderShots, MagazineRoundsUpAndTheFanSpreadsByTheRecoil) {
    for (auto [magazine, count] : {std::pair{2.5f, 3}, {1.0f, 1}, {0.0f, 0}, {-1.0f, 0}, {0.2f, 1}}) {
        SCOPED_TRACE(magazine);
        EXPECT_EQ(BossSpider::MagazineCount(magazine), count);
    }
    for (int k : {-1, 0, 1}) {
        const eng::Vector3 d = BossSpider::FanDirection({0, 0, 0}, {-10, 0, 0}, k, 15);
        EXPECT_NEAR(std::atan2(d.y, d.x) * eng::kRad2Deg, 180.0f + 15.0f * static_cast<float>(k) - (k > 0 ? 360 : 0),
                    1e-3f);
        EXPECT_NEAR(d.Magnitude(), 1.0f, 1e-5f);
    }
    EXPECT_EQ(BossSpider::FanDirection({1, 1, 0}, {1, 1, 0}, 1, 15).Magnitude(), 0.0f);
}

TEST_F(BossSpiderTest, HitsCountOnlyWhileItRests) {
    BuildLevel();
    BossSpider* spider = Spider({{"NormalAttackData", {{"dmg", 0}}}, {"FirstSkillData", {{"dmg", 0}}}});
    ASSERT_NE(spider, nullptr);
    ASSERT_TRUE(RunUntil([&] { return spider->Attacking(); }, 8));
    spider->TakeDmg(50, 0, false);
    EXPECT_EQ(spider->currentHP, 1000) << "attacking";
    ASSERT_TRUE(UntilRest(*spider));
    spider->TakeDmg(50, 0, false);
    EXPECT_EQ(spider->currentHP, 950) << "resting";
    ASSERT_TRUE(RunUntil([&] { return !spider->isResting(); }, 4));
    spider->TakeDmg(50, 0, false);
    EXPECT_EQ(spider->currentHP, 950) << "back on the hunt";
}

TEST_F(BossSpiderTest, AHitInARestPicksTheNextTurns) {
    // Phase 2 below 60 % (600), the second threshold 30 % (300).
    struct Case {
        int hp; // after the hit in the first rest
        std::vector<std::string> next;
    };
    const Case cases[] = {
        {1000, {"attack", "skill1"}},           // no hit: the next pair
        {700, {"skill1", "attack", "skill1"}},  // still Phase1: the fan, a rest, then the pair
        {500, {"skill2", "skill1", "skill2"}},  // Phase2: the rockets, a rest, then the new pair
        {200, {"attack", "skill1"}},            // past both at once: nothing changes
    };
    BuildLevel();
    const eng::Json harmless = {{"dmg", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        BossSpider* spider = Spider({{"NormalAttackData", harmless}, {"FirstSkillData", harmless},
                                     {"SecondSkillData", harmless}});
        ASSERT_NE(spider, nullptr);
        // The fight opens with a pair's second turn, then the first rest.
        EXPECT_EQ(Turns(1.5), std::vector<std::string>{"skill1"});
        ASSERT_TRUE(UntilRest(*spider));
        if (c.hp < 1000) SetHP(*spider, c.hp);
        std::vector<std::string> turns = Turns(10);
        turns.resize(std::min(turns.size(), c.next.size()));
        EXPECT_EQ(turns, c.next);
        eng::Engine::Get().DestroyImmediate(&spider->gameObject());
    }
}

TEST_F(BossSpiderTest, ShotsFanAndRocketsHurtAndGoBackToThePool) {
    BuildLevel();
    BossSpider* spider = Spider({{"attackDelay", 1e6}, {"NormalAttackMagazine", 2.5}}, 8);
    ASSERT_NE(spider, nullptr);
    spider->delayTimer = 1e6f; // no turns of its own
    game::ObjectPooler& pool = *spider->objectPooler.Get();
    const size_t copies = pool.pooledObjects.size();

    // A straight shot of three bullets on one line, each hurting the hero.
    spider->lockedTarget = body->transform().position();
    int before = HeroHP();
    spider->NormalAttack();
    EXPECT_EQ(Active(pool, "EnemyBullet"), 3);
    ASSERT_TRUE(RunUntil([&] { return HeroHP() != before; }, 2));
    EXPECT_EQ(before - HeroHP(), spider->NormalAttackData.dmg);
    EXPECT_TRUE(RunUntil([&] { return Active(pool, "EnemyBullet") == 0; }, 3));

    // The fan: three bullets, all back in the pool once they hit or leave the view.
    Seconds(1.2);
    spider->lockedTarget = body->transform().position();
    before = HeroHP();
    spider->FirstSkill();
    EXPECT_EQ(Active(pool, "EnemyBullet"), 3);
    ASSERT_TRUE(RunUntil([&] { return HeroHP() != before; }, 2));
    EXPECT_EQ(before - HeroHP(), spider->FirstSkillData.dmg);
    EXPECT_TRUE(RunUntil([&] { return Active(pool, "EnemyBullet") == 0; }, 4));

    // A volley: rocket k starts at spawn point 2, 3, 4 and a fourth at 2 again; each marks its landing.
    const eng::Handle<eng::GameObject> points[] = {spider->bulletSpawnPoint2, spider->bulletSpawnPoint3,
                                                   spider->bulletSpawnPoint4, spider->bulletSpawnPoint2};
    spider->skill2Count = 0;
    for (int k = 0; k < 4; ++k) {
        spider->SecondSkill(spider->skill2Count);
        bool found = false;
        for (const auto& h : pool.pooledObjects)
            if (auto* b = h->GetComponent<game::SpiderBullet>(); b && h->activeSelf() &&
                b->bulletType == game::SpiderBulletType::SecondSkill &&
                eng::Vector3::Distance(b->startPos, points[k]->transform().position()) < 1e-4f)
                found = true;
        EXPECT_TRUE(found) << "rocket " << k;
    }
    EXPECT_EQ(Active(pool, BossSpider::kMarkerTag), 4);
    // Each bursts into six pellets; pellets, rockets and markers all end.
    EXPECT_TRUE(RunUntil([&] { return Active(pool, "EnemyBullet2") > 0; }, 2));
    EXPECT_TRUE(RunUntil(
        [&] {
            return Active(pool, "EnemyBullet") + Active(pool, "EnemyBullet2") + Active(pool, BossSpider::kMarkerTag) ==
                0;
        },
        6));
    EXPECT_GE(Count("sound SpiderRocketExplode"), 4);
    EXPECT_EQ(pool.pooledObjects.size(), copies);
}

TEST_F(BossSpiderTest, ARocketThatOverflysItsBurstBandBurstsWhereItLands) {
    BuildLevel();
    BossSpider* spider = Spider({{"attackDelay", 1e6}});
    ASSERT_NE(spider, nullptr);
    spider->delayTimer = 1e6f;
    game::ObjectPooler& pool = *spider->objectPooler.Get();
    spider->SecondSkill(0);
    game::SpiderBullet* rocket = nullptr;
    for (const auto& h : pool.pooledObjects)
        if (auto* b = h->GetComponent<game::SpiderBullet>(); b && h->activeSelf()) rocket = b;
    ASSERT_NE(rocket, nullptr);
    // One long step lands it at once, past the band near the top of its arc.
    rocket->transform().SetPosition(rocket->startPos);
    EXPECT_TRUE(rocket->RocketStep(10));
    EXPECT_FALSE(rocket->gameObject().activeSelf());
    EXPECT_EQ(Active(pool, "EnemyBullet2"), 6);
}

} // namespace
} // namespace enemy_test

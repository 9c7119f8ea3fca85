// Ten minutes of game time of a boss fight on the small test level, the hero kept alive and the boss
// never hit: every projectile goes back to its pool, so no pool grows and none is ever drained of a tag. The
// largest count each pool reached is printed.
#include <cstdio>
#include <map>

#include "BossFixture.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/bosses/spider/BossSpider.h"

namespace enemy_test {
namespace {

class BossPoolSoakTest : public BossFixture {
protected:
    BossPoolSoakTest() : BossFixture(1.0 / 20.0) {}
};

TEST_F(BossPoolSoakTest, TenMinutesOfFightKeepEveryPoolBounded) {
    constexpr double kSoakSeconds = 600;
    BuildLevel();
    struct Fight {
        const char* prefab;
        void (*setUp)(BossBase&); // puts the boss where every projectile of its own is in use
    };
    const Fight fights[] = {
        {"Boss_Flower", [](BossBase&) {}},
        // The second phase's pair: the fan and the rocket volley with its pellets and markers.
        {"Boss_Spider",
         [](BossBase& b) {
             auto& spider = dynamic_cast<game::BossSpider&>(b);
             spider.currentSkill1 = &spider.FirstSkillData;
             spider.currentSkill2 = &spider.SecondSkillData;
             spider.currentSkill = spider.currentSkill1;
         }},
    };
    for (const Fight& fight : fights) {
        const char* prefab = fight.prefab;
        SCOPED_TRACE(prefab);
        MoveHero({0, 0.05f, 0});
        BossBase* boss = SpawnBoss(prefab, eng::Json::object(), {9, 0, 0});
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(AfterEntrance(*boss));
        fight.setUp(*boss);
        game::ObjectPooler& pool = *boss->objectPooler.Get();
        const size_t copies = pool.pooledObjects.size();
        std::map<std::string, int> total, busiest;
        for (const auto& h : pool.pooledObjects) ++total[h->tag()];
        for (int frame = 0; frame < static_cast<int>(kSoakSeconds / frameStep); ++frame) {
            engine.RunFrame();
            stats->Heal(stats->MaxHP());
            std::map<std::string, int> active;
            for (const auto& h : pool.pooledObjects)
                if (h->activeSelf()) ++active[h->tag()];
            for (const auto& [tag, n] : active) busiest[tag] = std::max(busiest[tag], n);
        }
        for (const auto& [tag, n] : total) {
            std::printf("%s pool \"%s\": %d copies, at most %d in flight\n", prefab, tag.c_str(), n, busiest[tag]);
            EXPECT_GT(busiest[tag], 0) << tag << " was used";
            EXPECT_LT(busiest[tag], n) << tag << " never ran dry";
        }
        EXPECT_EQ(pool.pooledObjects.size(), copies) << "no pool grows";
        EXPECT_FALSE(boss->Dead());
        eng::Engine::Get().DestroyImmediate(&boss->gameObject());
    }
}

} // namespace
} // namespace enemy_test

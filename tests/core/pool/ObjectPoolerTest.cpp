/*
 * Checks how a pool fills itself with inactive copies of templates, hands out free ones by tag and
 * grows when its data allows. The fixture writes small prefab files to a temporary folder, starts
 * a headless engine on it and builds pools from scene JSON, so loading and validation are
 * exercised as well. A pool is empty until a frame has run, so tests call RunFrame before
 * requesting copies. Whether a copy is free depends on its active state: callers activate what
 * they receive and deactivate it to give it back.
 */
#include "core/pool/ObjectPooler.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A designer data folder of its own with the templates the pools copy.
class PoolTest : public ::testing::Test {
protected:
    // mkdtemp rewrites the XXXXXX in place, so the pattern has to be a mutable string. Bullet and
    // BigBullet share a tag on purpose, and GoldCoin sets no tag of its own, so the one it ends up
    // with must come from the Coin prefab.
    static fs::path MakeDataDir() {
        std::string pattern = (fs::temp_directory_path() / "pool-test-XXXXXX").string();
        fs::path dir = mkdtemp(pattern.data());
        fs::create_directories(dir / "prefabs");
        const std::pair<const char*, const char*> prefabs[] = {
            {"Bullet", R"({"name": "Bullet", "tag": "PlayerBullet", "position": [5, 1]})"},
            {"BigBullet", R"({"name": "BigBullet", "tag": "PlayerBullet"})"},
            {"Coin", R"({"name": "Coin", "tag": "Coin"})"},
            {"GoldCoin", R"({"prefab": "Coin", "name": "GoldCoin"})"},
        };
        // The temporary stream closes at the end of the statement, so each file is complete on
        // disk before the engine starts.
        for (const auto& [name, json] : prefabs) std::ofstream(dir / "prefabs" / (std::string(name) + ".json")) << json;
        return dir;
    }

    // Runs before the members are destroyed, so the engine outlives its data folder and must not
    // need it while shutting down.
    void TearDown() override { fs::remove_all(dataDir); }

    // A pool owner as scene data gives it; items are {template, amount, expand}.
    ObjectPooler& MakePool(const std::string& items) {
        // Items must be a complete JSON array that the loader accepts, because the owner is
        // dereferenced below. The owner stands at -3 so that a copy placed relative to it would
        // show a wrong position.
        auto json = eng::Json::parse(R"({"name": "Owner", "position": [-3, 0],
            "components": [{"type": "ObjectPooler", "itemsToPool": )" +
                                     items + "}]}");
        eng::GameObject* owner = eng::SceneLoader::InstantiateJson(json);
        EXPECT_NE(owner, nullptr);
        return *owner->GetComponent<ObjectPooler>();
    }

    // Item("Coin", 1, false) gives {"objectToPool": "Coin", "amountToPool": 1, "shouldExpand":
    // false}. The prefab name is inserted unescaped, so it must not contain quotes.
    static std::string Item(const char* prefab, int amount, bool expand) {
        return std::string(R"({"objectToPool": ")") + prefab + R"(", "amountToPool": )" + std::to_string(amount) +
            R"(, "shouldExpand": )" + (expand ? "true" : "false") + "}";
    }

    // Entries are handles that test false once their object is destroyed; such an entry shows up
    // as "<gone>" instead of being dereferenced.
    static std::vector<std::string> Names(const ObjectPooler& pool) {
        std::vector<std::string> names;
        for (const auto& copy : pool.pooledObjects) names.push_back(copy ? copy->name() : "<gone>");
        return names;
    }

    // Must stay declared before the engine: members are initialised in declaration order, and the
    // engine's options read this path.
    fs::path dataDir = MakeDataDir();
    eng::Engine engine{{.headless = true, .dataDir = dataDir.string()}};
};

TEST_F(PoolTest, FillsOnItsFirstFrameAndHasNothingBefore) {
    ObjectPooler& pool = MakePool("[" + Item("Bullet", 2, true) + ", " + Item("Coin", 1, false) + "]");

    // Created, not yet run: the list exists and a request is answered with nothing, even for a tag that may expand.
    EXPECT_TRUE(pool.pooledObjects.empty());
    EXPECT_EQ(pool.GetPooledObject("PlayerBullet"), nullptr);
    EXPECT_TRUE(pool.pooledObjects.empty());

    engine.RunFrame();
    ASSERT_TRUE(pool.IsFilled());
    // Filling follows the item list, and an item's copies stand together: two from the first
    // entry, then one from the second.
    EXPECT_EQ(Names(pool), (std::vector<std::string>{"Bullet", "Bullet", "Coin"}));
    for (const auto& copy : pool.pooledObjects) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform().parent(), nullptr); // not moved along with its owner
    }
    EXPECT_EQ(pool.pooledObjects[0]->transform().position(), (eng::Vector3{5, 1, 0})); // the template's own place
    EXPECT_EQ(pool.pooledObjects[2]->tag(), "Coin");
}

TEST_F(PoolTest, ExhaustedTagGrowsOnlyWhereAllowed) {
    // One row per setting: whether a fourth request succeeds after three copies are taken, and how
    // many copies the pool then holds.
    struct Case {
        bool expand;
        bool fourthGiven;
        std::size_t copiesAfter;
    };
    // Both rounds share one engine, so the second pool is filled while the first still has its
    // copies; each pool must count its own alone.
    for (const Case c : {Case{false, false, 3}, Case{true, true, 4}}) {
        SCOPED_TRACE(c.expand ? "expanding" : "fixed");
        ObjectPooler& pool = MakePool("[" + Item("Bullet", 3, c.expand) + "]");
        engine.RunFrame();
        std::vector<eng::GameObject*> inUse;
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* copy = pool.GetPooledObject("PlayerBullet");
            ASSERT_NE(copy, nullptr);
            EXPECT_FALSE(copy->activeSelf()); // handed out inactive; the caller activates it
            // Activation is what marks a copy as taken. Without it the next request would return
            // the same copy again and the pool would never run out.
            copy->SetActive(true);
            inUse.push_back(copy);
        }
        eng::GameObject* fourth = pool.GetPooledObject("PlayerBullet");
        EXPECT_EQ(fourth != nullptr, c.fourthGiven);
        if (fourth) {
            EXPECT_FALSE(fourth->activeSelf());
            // Growth appends, so the new copy is the last entry of the list.
            EXPECT_EQ(fourth, pool.pooledObjects.back().Get());
        }
        EXPECT_EQ(pool.pooledObjects.size(), c.copiesAfter);

        // The pool never shrinks: returning everything keeps every copy.
        for (eng::GameObject* copy : inUse) copy->SetActive(false);
        engine.RunFrame();
        EXPECT_EQ(pool.pooledObjects.size(), c.copiesAfter);
    }
}

TEST_F(PoolTest, DeactivatedCopyIsHandedOutBeforeANewOne) {
    ObjectPooler& pool = MakePool("[" + Item("Bullet", 2, true) + "]");
    engine.RunFrame();
    eng::GameObject* first = pool.GetPooledObject("PlayerBullet");
    first->SetActive(true);
    eng::GameObject* second = pool.GetPooledObject("PlayerBullet");
    second->SetActive(true);
    EXPECT_NE(first, second);

    second->SetActive(false);
    // The first copy is still active, so the search has to pass over it, and although the item may
    // expand, a returned copy is preferred to a new one.
    EXPECT_EQ(pool.GetPooledObject("PlayerBullet"), second);

    // Inactive in the hierarchy counts as free too: a copy whose parent was switched off is returned.
    eng::GameObject* holder = engine.CreateGameObject("Holder");
    second->SetActive(true);
    second->transform().SetParent(&holder->transform(), true);
    holder->SetActive(false);
    // The copy's own flag stays true, so a pool that looked at activeSelf alone would treat it as
    // taken and grow to three.
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(pool.GetPooledObject("PlayerBullet"), second);
    EXPECT_EQ(pool.pooledObjects.size(), 2u);
}

TEST_F(PoolTest, SharedTagFillsFromEveryItemAndGrowsFromTheFirstThatMay) {
    // The last item has amount 0: it adds no copies at filling, yet it may expand for the same
    // tag, which makes it a rival to BigBullet when the pool grows.
    ObjectPooler& pool = MakePool("[" + Item("Bullet", 1, false) + ", " + Item("BigBullet", 1, true) + ", " +
                                  Item("Bullet", 0, true) + "]");
    engine.RunFrame();
    EXPECT_EQ(Names(pool), (std::vector<std::string>{"Bullet", "BigBullet"}));

    // Free copies go in creation order, whichever item made them.
    eng::GameObject* a = pool.GetPooledObject("PlayerBullet");
    EXPECT_EQ(a->name(), "Bullet");
    a->SetActive(true);
    eng::GameObject* b = pool.GetPooledObject("PlayerBullet");
    EXPECT_EQ(b->name(), "BigBullet");
    b->SetActive(true);

    // All in use: growth copies the first expandable item in list order (BigBullet, not the later Bullet).
    eng::GameObject* grown = pool.GetPooledObject("PlayerBullet");
    // Both copies are active by now, so a non-null result has to be a newly made one.
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->name(), "BigBullet");
}

TEST_F(PoolTest, UnservedTagsAndBrokenTemplatesGiveNothing) {
    // Three awkward items: a template without a file, a nested prefab, and a negative amount,
    // which loads without error and adds no copies.
    ObjectPooler& pool = MakePool("[" + Item("Missing", 2, true) + ", " + Item("GoldCoin", 1, false) + ", " +
                                  Item("Coin", -4, false) + "]");
    engine.RunFrame();
    // The missing template makes no copies; the nested prefab takes the tag of the prefab it places.
    EXPECT_EQ(Names(pool), (std::vector<std::string>{"GoldCoin"}));
    // Lookup goes by tag, not by name: GoldCoin answers to "Coin".
    EXPECT_EQ(pool.GetPooledObject("Coin")->name(), "GoldCoin");
    EXPECT_EQ(pool.GetPooledObject("Enemy"), nullptr);
    EXPECT_EQ(pool.GetPooledObject(""), nullptr);
    // Requests that found nothing must not have added a copy.
    EXPECT_EQ(pool.pooledObjects.size(), 1u);
}

TEST_F(PoolTest, APoolPastTheStatedMaximumIsADataError) {
    std::vector<std::string> lines;
    // The sink lambda captures nothing and reaches the list through the user pointer. Each message
    // is copied into a string, as a string_view does not own its text.
    eng::Log::SetSink(
        [](eng::LogLevel, std::string_view m, void* u) { static_cast<std::vector<std::string>*>(u)->emplace_back(m); },
        &lines);
    // Built by hand because MakePool expects an owner, while here the loader must refuse the whole
    // object.
    const auto json = eng::Json::parse(R"({"name": "Owner", "components": [{"type": "ObjectPooler", "itemsToPool": [)" +
                                       Item("Coin", ObjectPoolItem::kMaxAmountToPool + 1, false) + "]}]}");
    EXPECT_EQ(eng::SceneLoader::InstantiateJson(json), nullptr);
    // Detached before the assertions, since a failing ASSERT returns at once and would leave the
    // sink pointing at a destroyed list.
    eng::Log::SetSink(nullptr, nullptr);
    ASSERT_FALSE(lines.empty());
    // The last logged message has to name the offending field and say that its value is out of
    // range, so a designer can find it.
    EXPECT_NE(lines.back().find("amountToPool"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("outside"), std::string::npos) << lines.back();
    // The maximum itself is allowed.
    ObjectPooler& pool = MakePool("[" + Item("Coin", ObjectPoolItem::kMaxAmountToPool, false) + "]");
    engine.RunFrame();
    EXPECT_EQ(pool.pooledObjects.size(), static_cast<size_t>(ObjectPoolItem::kMaxAmountToPool));
}

} // namespace
} // namespace game

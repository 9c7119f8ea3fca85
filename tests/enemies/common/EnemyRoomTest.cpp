// Rooms and their waves on the simulated clock: entries appearing after their delays, kills counted
// per wave, the camera lock and the blockers, the final room's clear, and the room's own-kills rule.
#include <gtest/gtest.h>

#include <map>

#include "../EnemyFixture.h"
#include "enemies/common/EnemyRoom.h"
#include "enemies/regular/EnemyNormal.h"
#include "engine/camera/FollowCamera.h"
#include "engine/physics/Collider.h"

namespace enemy_test {

// An enemy that counts as a boss for the rooms (the boss framework makes its own entrance).
class TestBoss : public game::EnemyNormal {
    // The macro comes from the engine's component system, and the registration below relies on it
    // so that scene data can name this class as a component type.
    ENG_COMPONENT(TestBoss)
public:
    // Set in the constructor, so an instance already counts as a boss before any field from the
    // scene data reaches it.
    TestBoss() { isBoss_ = true; }
};
// Passing just the shared enemy fields is enough for the boss room test, whose JSON sets maxHP on
// this component.
ENG_REGISTER_COMPONENT(TestBoss, [](eng::Fields<TestBoss>& f) { EnemyBase::ReflectEnemy(f); });

namespace {

using game::EnemyNormal;
using game::EnemyRoom;

// Builds rooms from plain lists of waves and plays them on the simulated clock. Enemies are looked
// up by their child name under the room, and progress is read from the room's public counters, the
// camera and the event trace.
class EnemyRoomTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        BuildLevel({-40, 0.05f, 0}); // far from the room: its enemies stay dormant
        // CameraLocked reads this component, so it has to be on the camera before a room is
        // entered.
        camera->AddComponent<eng::FollowCamera>();
    }

    // A room at x = 10 whose waves list enemies by name ("a", "b", ...) with their delays; every name
    // becomes a walker under the room.
    EnemyRoom* BuildRoom(const std::vector<std::vector<std::pair<std::string, float>>>& waves, bool finalRoom = false,
                         const std::string& name = "Room", float x = 10) {
        eng::Json children = eng::Json::array();
        // The blockers start inactive, so a test that finds them active knows the room switched
        // them on.
        children.push_back({{"name", "Blockers"}, {"id", "blockers"}, {"active", false}});
        eng::Json wavesJson = eng::Json::array();
        // Remembers which names already have a child, so an enemy listed in several entries still
        // becomes one object.
        std::map<std::string, bool> made;
        float slot = 0;
        for (const auto& wave : waves) {
            eng::Json entries = eng::Json::array();
            for (const auto& [enemy, delay] : wave) {
                // The leading # makes the entry refer to the child by the id given to it below.
                entries.push_back({{"enemy", "#" + enemy}, {"delay", delay}});
                // Looking up a new name inserts false, so the first mention falls through and
                // creates the child.
                if (made[enemy]) continue;
                made[enemy] = true;
                children.push_back(
                    {{"prefab", "EnemyNormal"}, {"name", enemy}, {"id", enemy}, {"position", {2 + slot, 0, 0}}});
                // Walkers stand side by side, 1.5 units apart: the first at 2 from the room, then
                // 3.5, then 5.
                slot += 1.5f;
            }
            // A wave without entries is still written, as an empty list, so the room receives it
            // and has to deal with it.
            wavesJson.push_back({{"enemies", entries}});
        }
        // The trigger is the entrance, the camera room gives the area to lock to, and the
        // EnemyRoom ties the waves to the blockers by id.
        eng::Json room = {
            {"name", name},
            {"position", {x, 0, 0}},
            {"children", children},
            {"components",
             {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {1, 6}}, {"offset", {0, 3}}},
              {{"type", "CameraRooms"}, {"rooms", {{{"id", "fight"}, {"dimensions", {-2, -1, 20, 10}}}}}},
              {{"type", "EnemyRoom"}, {"finalRoom", finalRoom}, {"blockers", "#blockers"}, {"waves", wavesJson}}}}};
        eng::GameObject* go = eng::SceneLoader::InstantiateJson(room);
        EXPECT_NE(go, nullptr);
        // One frame lets the new room and its enemies start up before a test reads or activates
        // them.
        Frames(1);
        return go->GetComponent<EnemyRoom>();
    }

    // The result of Find is used unchecked, so the name must be one that was given to BuildRoom
    // and its enemy must still be under the room.
    eng::GameObject* Enemy(EnemyRoom* room, const std::string& name) {
        return &room->transform().Find(name)->gameObject();
    }
    EnemyBase* Base(EnemyRoom* room, const std::string& name) { return Enemy(room, name)->GetComponent<EnemyBase>(); }
    bool Shown(EnemyRoom* room, const std::string& name) { return Enemy(room, name)->activeSelf(); }
    // Kills an enemy that has appeared, once its spawn protection is over.
    void Kill(EnemyRoom* room, const std::string& name) {
        EnemyBase* e = Base(room, name);
        ASSERT_NE(e, nullptr) << name;
        // The flag is cleared by hand, so the hit does not depend on how much of the protection is
        // left. The damage equals the current HP, which makes one hit enough.
        e->isInvulnerable = false;
        e->TakeDmg(e->currentHP, 0, false);
    }
    bool CameraLocked() { return camera->GetComponent<eng::FollowCamera>()->confined(); }
};

// The delays are listed out of order (3, 0, 1) to show that each counts from the start of the wave
// and not from the entry before it.
TEST_F(EnemyRoomTest, EntriesAppearOnceTheirDelayHasPassedSinceTheWaveBegan) {
    EnemyRoom* room = BuildRoom({{{"a", 3}, {"b", 0}, {"c", 1}}});
    for (const char* n : {"a", "b", "c"}) EXPECT_FALSE(Shown(room, n)) << "waiting for the wave";
    EXPECT_EQ(room->GetTotalEnemy(), 3);

    room->ActiveRoom();
    EXPECT_FALSE(Shown(room, "b")) << "the first look comes a frame after the wave began";
    Frames(1);
    EXPECT_TRUE(Shown(room, "b"));
    EXPECT_FALSE(Shown(room, "c"));
    // This counter holds the enemies still to appear: 3 before the wave, 2 once b is out, 0 when a
    // has come last.
    EXPECT_EQ(room->GetTotalEnemy(), 2);
    // With the frame already run this stops just short of one second, and the next 0.1 s carries
    // the clock past it, which brackets the delay of c from both sides.
    Seconds(0.95);
    EXPECT_FALSE(Shown(room, "c"));
    Seconds(0.1);
    EXPECT_TRUE(Shown(room, "c"));
    EXPECT_FALSE(Shown(room, "a"));
    Seconds(2.0);
    EXPECT_TRUE(Shown(room, "a"));
    EXPECT_EQ(room->GetTotalEnemy(), 0);
    // Nobody has been killed, so the remaining count is still 3 although nothing is left to
    // appear.
    EXPECT_EQ(room->GetRemainingEnemy(), 3);
}

TEST_F(EnemyRoomTest, TheHeroWalkingInLocksTheFightUntilTheLastWaveIsKilled) {
    EnemyRoom* room = BuildRoom({{{"a", 0}, {"b", 0}}, {{"c", 0}}});
    eng::GameObject* blockers = room->blockers.Get();
    EXPECT_FALSE(CameraLocked());

    // The room's own x, which is the middle of its one unit wide trigger.
    MoveHero({10, 0.05f, 0});
    Frames(2);
    EXPECT_TRUE(room->roomEntered);
    EXPECT_FALSE(room->collider2d->enabled()) << "the entrance works once";
    EXPECT_TRUE(CameraLocked());
    EXPECT_TRUE(blockers->activeSelf());
    // Entering also moves the checkpoint to the room.
    EXPECT_EQ(gm->checkpointPos, room->transform().position());
    // The hero leaves again so the walkers stay dormant. The fight stays locked without the hero
    // inside, as the later checks show.
    MoveHero({-40, 0.05f, 0});

    Seconds(0.5);
    Kill(room, "a");
    Frames(1);
    // The count spans all waves: a, b and the still hidden c make 3, and the death of a leaves 2.
    EXPECT_EQ(room->GetRemainingEnemy(), 2) << "the kill drops out at the end of its frame";
    EXPECT_EQ(room->waveIndex, 0);
    Kill(room, "b");
    // No frame runs between the kill and this check, so the wave must advance inside the kill
    // itself. The next wave's enemy needs frames to appear.
    EXPECT_EQ(room->waveIndex, 1);
    Frames(2);
    EXPECT_TRUE(Shown(room, "c"));
    EXPECT_TRUE(CameraLocked());

    Seconds(0.5);
    Kill(room, "c");
    // The release, too, happens within the last kill, before another frame runs.
    EXPECT_FALSE(CameraLocked());
    EXPECT_FALSE(blockers->activeSelf());
    EXPECT_EQ(Count("event LevelClear"), 0) << "not the final room";
    EXPECT_EQ(Count("sound Win"), 0);
}

TEST_F(EnemyRoomTest, TheFinalRoomClearsTheLevelOnceAndStopsListening) {
    EnemyRoom* room = BuildRoom({{{"a", 0}}}, true);
    // Taken after the room was built, so the room's own listener is part of the number and its
    // leaving shows as one less.
    const size_t listeners = game::EventDispatcher::Instance().ChainLength(EventID::KilledEnemy);
    room->ActiveRoom();
    Seconds(0.5);
    Kill(room, "a");
    EXPECT_EQ(Traced("sound Win").size(), 1u);
    EXPECT_EQ(Count("event LevelClear"), 1);
    EXPECT_EQ(game::EventDispatcher::Instance().ChainLength(EventID::KilledEnemy), listeners - 1);
}

// Kill events reach both rooms through one dispatcher, so each room must decide from the event
// whose enemy died.
TEST_F(EnemyRoomTest, ARoomCountsOnlyTheDeathsOfItsOwnWaveEnemies) {
    EnemyRoom* room = BuildRoom({{{"a", 0}, {"b", 0}}}, true);
    // This room is not final, so the single LevelClear expected at the end can come from the first
    // room alone.
    EnemyRoom* other = BuildRoom({{{"x", 0}}}, false, "Other", 30);
    EnemyNormal* stray = Spawn<EnemyNormal>("EnemyNormal", {-20, 0, 0});
    room->ActiveRoom();
    other->ActiveRoom();
    Seconds(0.5);

    Kill(other, "x");              // another room's enemy
    stray->isInvulnerable = false; // an enemy of no room
    stray->TakeDmg(stray->currentHP, 0, false);
    game::EventDispatcher::Instance().PostEvent(EventID::KilledEnemy); // a kill that names nobody
    // Three kills have been announced, none from this wave, so both of its enemies still count.
    EXPECT_EQ(room->enemiesCount, 2);
    EXPECT_TRUE(room->blockers->activeSelf());

    Kill(room, "a");
    EXPECT_EQ(room->enemiesCount, 1);
    Kill(room, "b");
    EXPECT_EQ(Count("event LevelClear"), 1);
}

// Killing what is on screen must not end a wave while an entry is still waiting for its delay.
TEST_F(EnemyRoomTest, AWaveEndsOnlyWhenItsLateEntriesHaveAppearedAndDied) {
    EnemyRoom* room = BuildRoom({{{"a", 0}, {"late", 4}}, {{"c", 0}}});
    room->ActiveRoom();
    Seconds(0.5);
    Kill(room, "a");
    EXPECT_EQ(room->waveIndex, 0) << "the late entry still belongs to the wave";
    Frames(2);
    EXPECT_FALSE(Shown(room, "c"));
    // Together with the time already run this is a little over 4.5 s since the wave began, past
    // the late entry's delay of 4.
    Seconds(4);
    ASSERT_TRUE(Shown(room, "late"));
    Seconds(0.5);
    Kill(room, "late");
    EXPECT_EQ(room->waveIndex, 1);
    Frames(2);
    EXPECT_TRUE(Shown(room, "c"));
}

TEST_F(EnemyRoomTest, AnEmptyWaveIsPassedOver) {
    // The middle wave's only entry names no enemy: it is dropped, and the wave with it.
    EnemyRoom* room = BuildRoom({{{"a", 0}}, {}, {{"c", 0}}}, true);
    room->ActiveRoom();
    Seconds(0.5);
    Kill(room, "a");
    // The index goes from 0 straight to 2 within the kill, without stopping at the wave that has
    // nobody to fight.
    EXPECT_EQ(room->waveIndex, 2);
    Frames(2);
    EXPECT_TRUE(Shown(room, "c"));

    // A room of empty waves only lets go as soon as it is entered.
    EnemyRoom* empty = BuildRoom({{}, {}}, true, "Empty", 40);
    empty->ActiveRoom();
    // The first room is final as well, but its c is still alive, so this one clear belongs to the
    // empty room and came from within ActiveRoom.
    EXPECT_EQ(Count("event LevelClear"), 1);
}

TEST_F(EnemyRoomTest, AFinalRoomClearedWhileTheHeroLiesDeadWinsWhenTheHeroRevives) {
    EnemyRoom* room = BuildRoom({{{"a", 0}}}, true);
    room->ActiveRoom();
    Seconds(0.5);
    // The flag is set directly instead of dealing damage, so the test decides when the hero is
    // dead and when it is back.
    stats->dead = true; // dead, the revive on its way
    Kill(room, "a");
    Seconds(1);
    // The win waits for as long as the hero is dead, a full second here, while the room itself
    // already counts as beaten.
    EXPECT_EQ(Count("event LevelClear"), 0);
    EXPECT_FALSE(CameraLocked()) << "the camera and the blockers let go at once";
    stats->dead = false;
    Frames(2);
    EXPECT_EQ(Count("event LevelClear"), 1);
    EXPECT_EQ(Count("sound Win"), 1);
    // One more second shows that the delayed win is not repeated on later frames.
    Seconds(1);
    EXPECT_EQ(Count("event LevelClear"), 1);
}

TEST_F(EnemyRoomTest, ABossAppearsTwoSecondsIntoItsWaveWithoutASpawnEffect) {
    // Written out by hand because BuildRoom makes walkers from a prefab and cannot place a
    // TestBoss.
    eng::Json j = eng::Json::parse(R"({"name": "BossRoom", "position": [50, 0, 0], "components": [
        {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 6]},
        {"type": "CameraRooms", "rooms": [{"id": "fight", "dimensions": [-2, -1, 20, 10]}]},
        {"type": "EnemyRoom", "waves": [{"enemies": [{"enemy": "#boss", "delay": 7}, {"enemy": "#minion", "delay": 0}]}]}],
      "children": [
        {"name": "Boss", "id": "boss", "position": [4, 0, 0], "components": [
           {"type": "Rigidbody2D"}, {"type": "BoxCollider2D"},
           {"type": "SkeletonAnimation", "skeletonData": "Enemy_Normal"}, {"type": "EnemyState"},
           {"type": "TestBoss", "maxHP": 100}]},
        {"prefab": "EnemyNormal", "name": "Minion", "id": "minion", "position": [2, 0, 0]}]})");
    EnemyRoom* bossRoom = eng::SceneLoader::InstantiateJson(j)->GetComponent<EnemyRoom>();
    Frames(1);
    // The JSON does not set this flag; the room finds out for itself that one of its entries is a
    // boss.
    EXPECT_TRUE(bossRoom->bossRoom);
    eng::GameObject* boss = &bossRoom->transform().Find("Boss")->gameObject();
    EXPECT_FALSE(boss->activeSelf());
    bossRoom->ActiveRoom();
    // The entry asks for a delay of 7, yet the boss is absent at 1.95 s and present at 2.05 s, so
    // its own delay is not what decides.
    Seconds(1.95);
    EXPECT_FALSE(boss->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(boss->activeSelf());
    // Full scale and ground height right after appearing show that neither a growing nor a
    // dropping entrance is running.
    EXPECT_EQ(boss->transform().localScale(), eng::Vector3::One());
    EXPECT_NEAR(boss->transform().position().y, 0, 1.0f) << "no drop from above";
}

} // namespace
} // namespace enemy_test

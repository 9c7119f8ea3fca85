#pragma once
// A fight area of a level. Its trigger marks the entrance; when the hero walks in, the camera is held
// in the area, the blockers close it, the hero's revive point moves here and the waves are released:
// each wave's enemies appear (with a short spawn effect) once their delay has passed since the wave
// began, and when every one of them has died the next wave begins. After the last wave the camera and
// the blockers let go; the final room of a level then plays the win sound and clears the level.
//
// The waves' enemies are the room's children, kept inactive until they appear. A room counts only the
// deaths of its own wave enemies: the kill event names the enemy that died.
#include <vector>

#include "core/events/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace eng {
class CameraRooms;
class Collider;
} // namespace eng

namespace game {

class EnemyBase;

class EnemyRoom : public eng::Component {
    ENG_COMPONENT(EnemyRoom)
public:
    // A boss appears this long after its wave began, whatever its delay says.
    static constexpr float kBossDelay = 2.0f;
    // The spawn effects: a drop from this high, or a grow from nothing, over this long.
    static constexpr float kSpawnDropHeight = 50;
    static constexpr float kSpawnEffectSeconds = 0.5f;

    struct EnemyToSpawn {
        eng::Handle<EnemyBase> enemy; // an enemy of the scene, normally a child of the room
        float delay = 0;              // seconds after the wave begins
        bool operator==(const EnemyToSpawn& o) const { return enemy == o.enemy && delay == o.delay; }
        static void Reflect(eng::Fields<EnemyToSpawn>& f) {
            f("enemy", &EnemyToSpawn::enemy);
            f("delay", &EnemyToSpawn::delay);
        }
    };
    // The entries still to appear: each is removed as its enemy appears.
    struct SpawnWave {
        std::vector<EnemyToSpawn> enemies;
        static void Reflect(eng::Fields<SpawnWave>& f) { f("enemies", &SpawnWave::enemies); }
    };

    bool finalRoom = false; // editor: clearing it wins the level
    bool bossRoom = false;
    eng::Handle<eng::CameraRooms> room; // the camera area, on this object
    std::vector<SpawnWave> waves;       // editor
    int waveIndex = 0;
    eng::Handle<eng::Collider> collider2d; // the entrance trigger, on this object
    int enemiesCount = 0;                  // deaths still needed to end the current wave
    bool roomEntered = false;
    eng::Handle<eng::GameObject> blockers; // editor: shown while the fight lasts
    EventCallback _killedEnemyRef;

    // The entries of all waves not yet appeared.
    int GetTotalEnemy() const;
    // The enemies under the room, inactive ones included; a killed one drops out at the end of its frame.
    int GetRemainingEnemy() const;

    void ActiveRoom();
    void KilledEnemy(const EventPayload& payload);
    eng::Routine BeginWave(int _waveIndex);
    void ExitRoom();

    void Start() override;
    void OnTriggerEnter2D(eng::Collider& other) override;
    void OnDestroy() override;

private:
    struct Member {
        eng::Handle<EnemyBase> enemy;
        eng::Handle<eng::GameObject> object;
    };
    // Starts the wave `w`, passing over waves that have nobody in them.
    void StartWave(int w);
    // Every member of the current wave still standing (not dead, not destroyed).
    int StandingMembers() const;
    void PlaySpawnEffect(EnemyBase& enemy);
    void ClearLevel();
    eng::Routine ClearLevelWhenHeroRevives();

    std::vector<std::vector<Member>> members_; // per wave, its distinct enemies
    bool listening_ = false;
};

} // namespace game

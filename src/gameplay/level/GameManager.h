#pragma once
// The controller of one level run (one per level scene, and in the hero-trial scene). It puts the
// played hero under the hero body, counts the stars from the level's star quests, shows the intro
// banner, runs the win sequence when the level is cleared and the lose sequence when the hero dies
// (free trap revives, the level's one revive offer, the lose screen), shows floating numbers, drops
// visual coins and shakes the camera. The rest of the level reads its state.
//
// It has no per-frame work: the level runs on bus events and on calls from other objects. Its set-up
// must run before the hero body starts, so level scenes list it before the body.
#include <string>
#include <vector>

#include "core/data/LevelStarQuest.h"
#include "core/events/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "gameplay/hero/PlayerStats.h"

namespace eng {
class FollowCamera;
struct ShakePresetRef;
} // namespace eng

namespace game {

class ObjectPooler;

// RUNNING: an auto-run level (the hero runs right by itself, only the jump buttons show).
enum class GameMode { NORMAL = 0, RUNNING = 1 };

class GameManager : public eng::Component {
    ENG_COMPONENT(GameManager)
public:
    // Seconds (unscaled) from the clear to the win screen; the last level of a map waits longer.
    static constexpr float kWinHandOverDelay = 1.5f;
    static constexpr float kLastLevelWinHandOverDelay = 4.0f;
    // Real-time milliseconds before a free trap revive.
    static constexpr int kFreeReviveDelayMs = 1000;
    // The physics layer of a freshly dropped coin, for its first second of game time.
    static constexpr int kDroppedCoinLayer = 12;

    GameMode m_GameMode = GameMode::NORMAL; // editor, per level scene
    eng::Vector3 checkpointPos;             // where the hero revives
    eng::Handle<eng::FollowCamera> mainCam; // the level's follow camera (the main camera's)
    bool disableInput = false;              // every hero input is refused while set
    eng::Handle<eng::GameObject> player;    // the hero body; empty when the hero set-up failed
    eng::Handle<PlayerStats> playerStats;
    int heroId = -1;                        // the hero the set-up put in place (a trial's hero); -1 before
    eng::Handle<ObjectPooler> objectPooler; // editor: "DmgPopup", "HealPopup", "CoinDropInGame"
    static inline eng::Handle<GameManager> Instance;
    // The hero the level is played with. The level's set-up clears a trial's keys, so from then on the profile
    // names the equipped hero again; the set-up kept the one it put in place. Before it, the profile's answer.
    static int PlayedHero();
    int starCount = 0;
    bool levelClear = false;
    const LevelStarQuest* currentQuest = nullptr;
    std::vector<QuestDetail> questDetails; // at most one condition per quest type
    int enemyKilled = 0;
    int enemyKilledWithGrenade = 0;
    float startTime = 0;     // game time of the set-up
    bool revived = false;    // the level's revive offer has been made
    bool isReviving = false; // during the three seconds of a revive
    // The cause of the latest death; kept from level to level.
    static inline PlayerStats::DEAD_CAUSE deadCause = PlayerStats::DEAD_CAUSE::Unidentified;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The win sequence: counts the stars, clears the regular enemies and hands over to the win screen.
    void SetLevelWin(int _starCount);
    // The lose sequence: a free trap revive, the revive offer or the lose screen.
    void SetLevelLose();
    // Runs the hero's revive as a routine of this controller.
    void RevivePlayer();
    // Floating numbers over a point of the world.
    void PlayDmgPopup(eng::Vector3 _pos, int _dmg);
    void PlayHealPopup(eng::Vector3 _pos, int _heal);
    // Plays a shake preset on the follow camera.
    void PlayCameraShake(const eng::ShakePresetRef& _shakeProfile);
    // Makes the follow camera follow only `target`.
    void SetCamTarget(eng::Transform& target);

    // Test hooks: a clear with a boxed star count, and a fail.
    void TestLevelClear();
    void TestLevelFail();

private:
    void OnSceneLoaded();
    void SetUpHero();
    void OnLevelClearEvent();
    void OnLevelFailEvent();
    void OnDropCoinEvent(const EventPayload& payload);
    void OnKilledEnemyEvent();
    void OnKilledEnemyWithGrenadeEvent();
    void OnKillBossEvent();
    const QuestDetail* FindQuest(QuestType type) const;
    void HandOverToWinScreen(int stars);
    void PlayNumberPopup(const std::string& tag, eng::Vector3 _pos, int number);
    eng::Task<void> LoseSequence();
    eng::Routine CoinDropRoutine(eng::Vector3 p);

    EventCallback onLevelClear_, onLevelFail_, onDropCoin_, onKilledEnemy_, onKilledEnemyWithGrenade_, onKillBoss_;
    bool killRegistered_ = false, grenadeKillRegistered_ = false, bossKillRegistered_ = false;
    bool registered_ = false;
    int sceneLoadedToken_ = 0;
};

} // namespace game

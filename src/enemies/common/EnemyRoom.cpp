#include "enemies/common/EnemyRoom.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/util/Random.h"
#include "enemies/common/EnemyBase.h"
#include "engine/camera/CameraRooms.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "gameplay/level/GameManager.h"
#include "ui/framework/UIManager.h"

namespace game {

ENG_REGISTER_COMPONENT(EnemyRoom, [](eng::Fields<EnemyRoom>& f) {
    f("finalRoom", &EnemyRoom::finalRoom);
    f("waves", &EnemyRoom::waves);
    f("blockers", &EnemyRoom::blockers);
});

namespace {
// Three spawns in ten drop from above; the rest grow from nothing.
constexpr int kSpawnDraws = 10;
constexpr int kDropAbove = 6;
} // namespace

// ---------------------------------------------------------------- first run and end

void EnemyRoom::Start() {
    collider2d = GetComponent<eng::Collider>();
    room = GetComponent<eng::CameraRooms>();
    if (!collider2d) eng::Log::Warning("Room {}: no entrance trigger", gameObject().name());
    if (!room) eng::Log::Warning("Room {}: no camera area", gameObject().name());
    // Largest delay first: the wave routine works from the back, where the next to appear waits.
    members_.assign(waves.size(), {});
    for (size_t w = 0; w < waves.size(); ++w) {
        std::vector<EnemyToSpawn>& entries = waves[w].enemies;
        std::stable_sort(entries.begin(), entries.end(),
                         [](const EnemyToSpawn& a, const EnemyToSpawn& b) { return a.delay < b.delay; });
        std::reverse(entries.begin(), entries.end());
        const size_t before = entries.size();
        entries.erase(std::remove_if(entries.begin(), entries.end(), [](const EnemyToSpawn& e) { return !e.enemy; }),
                      entries.end());
        if (entries.size() != before)
            eng::Log::Warning("Room {}: wave {} lists {} entries without an enemy", gameObject().name(), w,
                              before - entries.size());
        for (EnemyToSpawn& entry : entries) {
            EnemyBase* enemy = entry.enemy.Get();
            enemy->gameObject().SetActive(false);
            if (enemy->IsBoss()) {
                entry.delay = kBossDelay;
                bossRoom = true;
            }
            std::vector<Member>& members = members_[w];
            const bool known =
                std::any_of(members.begin(), members.end(), [enemy](const Member& m) { return m.enemy == enemy; });
            if (!known) members.push_back({enemy, &enemy->gameObject()});
        }
    }
    _killedEnemyRef = EventCallback::Bind(this, &EnemyRoom::KilledEnemy);
    EventDispatcher::Instance().RegisterListener(EventID::KilledEnemy, _killedEnemyRef);
    listening_ = true;
}

void EnemyRoom::OnDestroy() {
    roomEntered = false;
    if (!listening_) return;
    listening_ = false;
    if (EventDispatcher* bus = EventDispatcher::TryInstance())
        bus->RemoveListener(EventID::KilledEnemy, _killedEnemyRef);
}

// ---------------------------------------------------------------- entrance

void EnemyRoom::OnTriggerEnter2D(eng::Collider& other) {
    // The hero's body has several colliders; the first of them opens the room.
    if (roomEntered || !other.CompareTag("Player")) return;
    if (eng::Collider* entrance = collider2d.Get()) entrance->SetEnabled(false);
    ActiveRoom();
}

void EnemyRoom::ActiveRoom() {
    if (eng::CameraRooms* area = room.Get()) area->EnterRoom(0, true, false);
    roomEntered = true;
    if (eng::Collider* entrance = collider2d.Get()) entrance->SetEnabled(false);
    if (eng::GameObject* b = blockers.Get()) b->SetActive(true);
    if (bossRoom) UIManager::Instance().PlayBossFight();
    if (GameManager* level = GameManager::Instance.Get()) level->checkpointPos = transform().position();
    StartWave(waveIndex);
}

// ---------------------------------------------------------------- waves

void EnemyRoom::StartWave(int w) {
    // A wave with nobody in it would wait for a kill that never comes; it is passed over.
    while (w < static_cast<int>(waves.size()) && members_[static_cast<size_t>(w)].empty()) ++w;
    waveIndex = w;
    if (w >= static_cast<int>(waves.size())) {
        ExitRoom();
        return;
    }
    StartCoroutine(BeginWave(w));
}

eng::Routine EnemyRoom::BeginWave(int _waveIndex) {
    const double start = eng::Time::time();
    const size_t w = static_cast<size_t>(_waveIndex);
    enemiesCount = static_cast<int>(members_[w].size());
    co_await eng::NextFrame();
    // From the back: the smallest delay waits there.
    std::vector<EnemyToSpawn>& entries = waves[w].enemies;
    while (!entries.empty()) {
        const double elapsed = eng::Time::time() - start;
        for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
            const EnemyToSpawn entry = entries[static_cast<size_t>(i)];
            if (elapsed < entry.delay) break;
            entries.erase(entries.begin() + i);
            EnemyBase* enemy = entry.enemy.Get();
            if (!enemy) continue; // destroyed while it waited
            enemy->gameObject().SetActive(true);
            // A boss makes its own entrance.
            if (enemy->IsBoss()) break;
            PlaySpawnEffect(*enemy);
        }
        co_await eng::NextFrame();
    }
}

void EnemyRoom::PlaySpawnEffect(EnemyBase& enemy) {
    eng::Transform& t = enemy.transform();
    if (Random::Range(0, kSpawnDraws) > kDropAbove) {
        eng::Handle<eng::Rigidbody2D> body(enemy.rigidbody2D.Get());
        if (eng::Rigidbody2D* b = body.Get()) b->SetSimulated(false);
        t.SetPosition(t.position() + eng::Vector3{0, kSpawnDropHeight, 0});
        eng::Tween::BlendableMoveBy(t, {0, -kSpawnDropHeight, 0}, kSpawnEffectSeconds).OnComplete([body] {
            if (eng::Rigidbody2D* b = body.Get()) b->SetSimulated(true);
        });
    } else {
        t.SetLocalScale({0, 0, 0});
        eng::Tween::Scale(t, 1.0f, kSpawnEffectSeconds);
    }
}

int EnemyRoom::StandingMembers() const {
    if (waveIndex < 0 || waveIndex >= static_cast<int>(members_.size())) return 0;
    int n = 0;
    for (const Member& m : members_[static_cast<size_t>(waveIndex)])
        if (EnemyBase* e = m.enemy.Get(); e && !e->Dead()) ++n;
    return n;
}

void EnemyRoom::KilledEnemy(const EventPayload& payload) {
    if (!roomEntered || waveIndex >= static_cast<int>(members_.size())) return;
    // Only the current wave's own enemies count; kills elsewhere in the level never clear it.
    eng::Transform* killed = payload.AsTransform();
    const std::vector<Member>& members = members_[static_cast<size_t>(waveIndex)];
    const bool own = killed && std::any_of(members.begin(), members.end(), [killed](const Member& m) {
                         return m.object.Get() == &killed->gameObject();
                     });
    if (!own) return;
    // Counted from who still stands, so a wave enemy that left the level without dying does not hold it.
    enemiesCount = StandingMembers();
    if (enemiesCount > 0) return;
    StartWave(waveIndex + 1);
}

// ---------------------------------------------------------------- release

void EnemyRoom::ExitRoom() {
    if (eng::CameraRooms* area = room.Get()) area->ExitRoom();
    if (eng::GameObject* b = blockers.Get()) b->SetActive(false);
    // Stop counting kills before the win, so the clear cannot be counted twice.
    if (listening_) {
        listening_ = false;
        EventDispatcher::Instance().RemoveListener(EventID::KilledEnemy, _killedEnemyRef);
    }
    if (!finalRoom) return;
    GameManager* level = GameManager::Instance.Get();
    PlayerStats* hero = level ? level->playerStats.Get() : nullptr;
    if (hero && hero->Dead()) {
        // Cleared while the hero lies dead: the level is won once the hero is back on its feet.
        StartCoroutine(ClearLevelWhenHeroRevives());
        return;
    }
    ClearLevel();
}

void EnemyRoom::ClearLevel() {
    AudioManager::Instance().PlaySound2D("Win", 1);
    EventDispatcher::Instance().PostEvent(EventID::LevelClear);
}

eng::Routine EnemyRoom::ClearLevelWhenHeroRevives() {
    GameManager* level = GameManager::Instance.Get();
    eng::Handle<PlayerStats> hero(level ? level->playerStats.Get() : nullptr);
    // Named, not a temporary of the await: the wait keeps its condition while it is suspended.
    eng::WaitUntil revived{[hero] {
        PlayerStats* stats = hero.Get();
        return !stats || !stats->Dead();
    }};
    co_await revived;
    if (hero.Get()) ClearLevel();
}

// ---------------------------------------------------------------- counts

int EnemyRoom::GetTotalEnemy() const {
    int n = 0;
    for (const SpawnWave& w : waves) n += static_cast<int>(w.enemies.size());
    return n;
}

int EnemyRoom::GetRemainingEnemy() const {
    return static_cast<int>(gameObject().GetComponentsInChildren<EnemyBase>(true).size());
}

} // namespace game

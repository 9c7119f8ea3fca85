/*
 * Runs a level from set-up to its end. Awake claims `Instance`, Start builds the hero and
 * registers the listeners, and from then on events drive the work. Kill events raise `starCount`;
 * LevelClear leads through SetLevelWin and a delay to the win screen, while LevelFail starts
 * LoseSequence, which revives the hero, offers a revive or shows the lose screen. `levelClear` and
 * `revived` let the win and the offer happen once. Coins and popup numbers come from
 * `objectPooler` and are skipped when it gives none.
 */
#include "gameplay/level/GameManager.h"

#include <cmath>

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPooler.h"
#include "core/profile/Config.h"
#include "core/util/Random.h"
#include "enemies/common/EnemyBase.h"
#include "engine/camera/CameraForwardFocus.h"
#include "engine/camera/CameraNumericBoundaries.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/CameraWindow.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "gameplay/hero/weapons/Character.h"
#include "gameplay/hero/CharacterMixAndMatch.h"
#include "gameplay/hero/weapons/TargetController.h"
#include "gameplay/level/FloatingNumber.h"
#include "core/data/AssetsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/GameplayUI.h"
#include "ui/framework/UIManager.h"
#include "ui/level/LosePanel.h"
#include "ui/level/WinPanel.h"

namespace game {

namespace {

constexpr float kStartSoundDelay = 1.0f; // unscaled seconds
constexpr float kCamVerticalOffset = 0.3f;
constexpr float kWinOrthographicSize = 2.0f;
constexpr float kWinZoomSeconds = 0.5f;
constexpr float kCoinMass = 3.0f;
constexpr float kCoinGravityScale = 3.0f;
constexpr float kCoinImpulse = 25.0f;
constexpr float kCoinShowSeconds = 1.0f; // game time
constexpr int kLastLevelOfMap = 9;
// This and the next value are compared with level % 10, the place within a map of ten levels.
constexpr int kRunLevel = 3;
constexpr int kKillAllLevel = 7;

// The 1-based global number of the current level.
int GlobalLevelNumber() { return Config::CalculateCurrentLevel() + 1; }

// A screen of the registry, found among its children (inactive ones included).
template <class T> T* FindScreen() {
    T* screen = UIManager::Instance().gameObject().GetComponentInChildren<T>(true);
    if (!screen) eng::Log::Error("Level: no {} under the screen registry", ShortTypeName(typeid(T)));
    return screen;
}

} // namespace

// ---------------------------------------------------------------- creation and end

void GameManager::Awake() {
    // A second manager removes its own object and returns before it claims `Instance` or adds a
    // scene listener, so the first one stays in charge.
    if (GameManager* live = Instance.Get(); live && live != this) {
        eng::Engine::Get().Destroy(&gameObject());
        return;
    }
    Instance = this;
    // The listener holds a handle rather than `this`, so a call after the manager's end does
    // nothing.
    eng::Handle<GameManager> self(this);
    sceneLoadedToken_ = eng::Engine::Get().AddSceneLoadedListener([self](eng::Scene&) {
        if (GameManager* gm = self.Get()) gm->OnSceneLoaded();
    });
}

// Points `mainCam` and `player` at the objects of the loaded scene; `player` becomes null when the
// scene has no hero. `playerStats` is not touched here, as SetUpHero fills it.
void GameManager::OnSceneLoaded() {
    mainCam = eng::FollowCamera::Main();
    PlayerStats* stats = eng::Engine::Get().FindObjectOfType<PlayerStats>();
    player = stats ? &stats->gameObject() : nullptr;
    disableInput = false;
}

void GameManager::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the live manager's entry.
    if (Instance.Get() == this) Instance.Reset();
    if (sceneLoadedToken_) eng::Engine::Get().RemoveSceneLoadedListener(sceneLoadedToken_);
    // `registered_` is set in Start, so a manager that never started has nothing to remove from
    // the bus.
    if (!registered_ || !EventDispatcher::HasInstance()) return;
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveListener(EventID::LevelClear, onLevelClear_);
    bus.RemoveListener(EventID::LevelFail, onLevelFail_);
    bus.RemoveListener(EventID::DropCoin, onDropCoin_);
    // The three kill listeners have flags of their own, because a level registers them only for
    // quests it has and drops each one as soon as its star is earned.
    if (killRegistered_) bus.RemoveListener(EventID::KilledEnemy, onKilledEnemy_);
    if (grenadeKillRegistered_) bus.RemoveListener(EventID::KilledEnemyWithGrenade, onKilledEnemyWithGrenade_);
    if (bossKillRegistered_) bus.RemoveListener(EventID::KillBoss, onKillBoss_);
}

// ---------------------------------------------------------------- set-up

void GameManager::Start() {
    EventDispatcher& bus = EventDispatcher::Instance();

    // Camera, start sound and the HUD of an auto-run level.
    if (!mainCam) mainCam = eng::FollowCamera::Main();
    if (eng::FollowCamera* follow = eng::FollowCamera::Main()) follow->offsetY = kCamVerticalOffset;
    eng::Tween::DelayedCall(kStartSoundDelay, [] { AudioManager::Instance().PlaySound2D("Start"); }).SetTarget(this);
    if (m_GameMode == GameMode::RUNNING)
        if (GameplayUI* hud = UIManager::Instance().GetMainPanel<GameplayUI>()) hud->CheckGameMode();
    // The hero, then the level's end.
    SetUpHero();
    disableInput = false;
    onLevelClear_ = EventCallback::Bind(this, &GameManager::OnLevelClearEvent);
    onLevelFail_ = EventCallback::Bind(this, &GameManager::OnLevelFailEvent);
    bus.RegisterListener(EventID::LevelClear, onLevelClear_);
    bus.RegisterListener(EventID::LevelFail, onLevelFail_);
    registered_ = true;
    // The star quests of this level; clearing it is always worth the first star.
    starCount = 1;
    questDetails.clear();
    currentQuest = AssetsManager::Instance().GetCurrentQuestSet();
    // This logs the zero-based number, one less than the analytics calls send for the same level.
    if (!currentQuest) eng::Log::Warning("Level: no star quests for level {}", GlobalLevelNumber() - 1);
    // One condition per quest type, its listener first.
    for (QuestType type : {QuestType::KillZombies, QuestType::KillWithGrenade, QuestType::ClearWithHP,
                           QuestType::KillBoss, QuestType::ClearInTime}) {
        if (!currentQuest) break;
        const QuestDetail* found = nullptr;
        // The first quest of a type counts and further ones of that type are ignored, so a type
        // can add at most one entry to `questDetails`.
        for (const QuestDetail& q : currentQuest->questDetails)
            if (q.questType == type) {
                found = &q;
                break;
            }
        if (!found) continue;
        // ClearWithHP and ClearInTime need no listener: SetLevelWin checks them once, at the
        // moment of the win.
        if (type == QuestType::KillZombies) {
            onKilledEnemy_ = EventCallback::Bind(this, &GameManager::OnKilledEnemyEvent);
            bus.RegisterListener(EventID::KilledEnemy, onKilledEnemy_);
            killRegistered_ = true;
        } else if (type == QuestType::KillWithGrenade) {
            onKilledEnemyWithGrenade_ = EventCallback::Bind(this, &GameManager::OnKilledEnemyWithGrenadeEvent);
            bus.RegisterListener(EventID::KilledEnemyWithGrenade, onKilledEnemyWithGrenade_);
            grenadeKillRegistered_ = true;
        } else if (type == QuestType::KillBoss) {
            onKillBoss_ = EventCallback::Bind(this, &GameManager::OnKillBossEvent);
            bus.RegisterListener(EventID::KillBoss, onKillBoss_);
            bossKillRegistered_ = true;
        }
        questDetails.push_back(*found);
    }
    // The clock of the clear-in-time quest, and coin drops.
    startTime = static_cast<float>(eng::Time::time());
    onDropCoin_ = EventCallback::Bind(this, &GameManager::OnDropCoinEvent);
    bus.RegisterListener(EventID::DropCoin, onDropCoin_);
    // A trial lasts one level start.
    Config::TRY_SKIN = -1;
    Config::TRY_CHARACTER = -1;
    // The intro banner by the level's place in its map.
    const int level = Config::CURRENT_LEVEL;
    const int map = Config::CURRENT_MAP;
    UIManager& ui = UIManager::Instance();
    // Level 13 on map 1 gives 13 % 10 = 3 and the run banner; the same place on map 0 falls
    // through to the mission start. Place 9 gets no banner here.
    if (level % 10 == kRunLevel && map >= 1) ui.PlayRun();
    else if (level % 10 == kKillAllLevel && map >= 1) ui.PlayKillAll();
    else if (level % 10 != kLastLevelOfMap) ui.PlayMissionStart();
    AnalyticsManager::Instance().LogLevelStart(GlobalLevelNumber());
}

// Puts the chosen hero's model under the scene's hero body, then gives it HP, damage, skill and
// skin. A failure clears `player` but undoes nothing else: `playerStats`, `heroId` and a model
// already made stay as they are.
void GameManager::SetUpHero() {
    // Any missing piece leaves the level without a playable hero; the rest of the set-up goes on.
    auto fail = [this](const std::string& why) {
        eng::Log::Warning("Level: the hero could not be set up: {}", why);
        player.Reset();
    };
    PlayerStats* stats = eng::Engine::Get().FindObjectOfType<PlayerStats>();
    if (!stats) return fail("no hero body in the scene");
    player = &stats->gameObject();
    playerStats = stats;
    const int id = Config::EQUIPPED_CHARACTER;
    heroId = id; // kept for the HUD and the win screen: the trial keys are cleared below
    const ScriptableCharacter* hero = AssetsManager::Instance().GetCharacterByID(id);
    if (!hero) return fail(fmt::format("no hero {}", id));
    // The model becomes a child of the body, and the searches below for the gun and the skin
    // composer start at the body, so they can find these parts only after this step.
    eng::GameObject* model = eng::SceneLoader::Instantiate(hero->characterTemplate, &stats->transform());
    if (!model) return fail(fmt::format("no model \"{}\"", hero->characterTemplate));
    if (TargetController* aim = model->GetComponentInChildren<TargetController>(true)) stats->m_TargetController = aim;
    stats->SetMaxHP(Config::GetUpgradedHP(id));
    // A model without its gun still stands, moves, jumps and dies.
    if (Character* gun = player->GetComponentInChildren<Character>(true)) {
        gun->SetDmg(Config::GetUpgradedDmg(id));
        gun->SetSkillFactor(Config::GetUpgradedSkill(id));
    }
    CharacterMixAndMatch* skins = player->GetComponentInChildren<CharacterMixAndMatch>(true);
    if (!skins) return fail("the model has no skin composer");
    skins->characterSkins = hero->characterSkins;
    skins->gunSkins = hero->gunSkins;
    // A trial skin counts from 1 up; both the cleared value -1 and skin 0 lead to the saved skin.
    const int skin = Config::TRY_SKIN >= 1 ? static_cast<int>(Config::TRY_SKIN) : Config::GetCurrentSkin(id);
    // The skin is used as an index into `mixFX`, so with three entries only 0 to 2 pass.
    if (skin < 0 || skin >= static_cast<int>(hero->mixFX.size())) return fail(fmt::format("no skin {}", skin));
    skins->UpdateCharacterSkin(skin, Config::GetEvolve(id), hero->mixFX[static_cast<size_t>(skin)]);
}

// ---------------------------------------------------------------- stars

const QuestDetail* GameManager::FindQuest(QuestType type) const {
    // Null means that the level has no such quest. The result points into `questDetails`, so it
    // must not be kept across a change of that list.
    for (const QuestDetail& q : questDetails)
        if (q.questType == type) return &q;
    return nullptr;
}

// Counts a kill and gives the star once the count reaches the quest's number: with a goal of 20, a
// count of 19 does nothing and 20 raises `starCount` by one.
void GameManager::OnKilledEnemyEvent() {
    ++enemyKilled;
    const QuestDetail* quest = FindQuest(QuestType::KillZombies);
    if (quest && quest->detail <= static_cast<float>(enemyKilled)) {
        // Without this removal every further kill would add another star. The count stops growing
        // from here on too.
        EventDispatcher::Instance().RemoveListener(EventID::KilledEnemy, onKilledEnemy_);
        killRegistered_ = false;
        ++starCount;
    }
}

// Works as OnKilledEnemyEvent does, with a count, listener and flag of its own, so the two quests
// are earned independently.
void GameManager::OnKilledEnemyWithGrenadeEvent() {
    ++enemyKilledWithGrenade;
    const QuestDetail* quest = FindQuest(QuestType::KillWithGrenade);
    if (quest && quest->detail <= static_cast<float>(enemyKilledWithGrenade)) {
        EventDispatcher::Instance().RemoveListener(EventID::KilledEnemyWithGrenade, onKilledEnemyWithGrenade_);
        grenadeKillRegistered_ = false;
        ++starCount;
    }
}

// The first boss killed earns the star, with no count to reach; the listener goes at once, so a
// second boss adds nothing.
void GameManager::OnKillBossEvent() {
    EventDispatcher::Instance().RemoveListener(EventID::KillBoss, onKillBoss_);
    bossKillRegistered_ = false;
    ++starCount;
}

// ---------------------------------------------------------------- win

void GameManager::OnLevelClearEvent() { SetLevelWin(starCount); }

// Adds the stars that can only be judged at the end to those passed in, clears the field and
// schedules the win screen.
void GameManager::SetLevelWin(int _starCount) {
    // A level is won once; a clear while the hero lies dead belongs to the lose sequence under way.
    if (levelClear) return;
    if (PlayerStats* stats = playerStats.Get(); stats && stats->Dead()) return;

    // Set before the delay below, so that another LevelClear during the wait stops at the first
    // check.
    levelClear = true;
    disableInput = true;
    AnalyticsManager::Instance().LogLevelWin(GlobalLevelNumber());
    // Both comparisons are strict.
    int stars = _starCount;
    // With a limit of 60 seconds, 59.9 earns the star and exactly 60 does not.
    if (const QuestDetail* q = FindQuest(QuestType::ClearInTime))
        if (static_cast<float>(eng::Time::time()) - startTime < q->detail) ++stars;
    // The HP left is compared as a percentage: at a goal of 50, 51 of 100 HP earns the star and 50
    // does not. The casts matter, as integer division would give 0 for any hero below full HP.
    if (const QuestDetail* q = FindQuest(QuestType::ClearWithHP))
        if (PlayerStats* stats = playerStats.Get())
            if (static_cast<float>(stats->CurrentHP()) / static_cast<float>(stats->MaxHP()) * 100.0f > q->detail)
                ++stars;
    // The regular enemies still about go with the clear; bosses stay.
    for (EnemyBase* enemy : eng::Engine::Get().FindObjectsOfType<EnemyBase>())
        if (!enemy->IsBoss()) eng::Destroy(&enemy->gameObject());
    const float delay = Config::CURRENT_LEVEL == kLastLevelOfMap ? kLastLevelWinHandOverDelay : kWinHandOverDelay;
    eng::Handle<GameManager> self(this);
    // `stars` is captured by value, so a kill star earned during the delay no longer changes the
    // result.
    eng::Tween::DelayedCall(delay, [self, stars] {
        if (GameManager* gm = self.Get()) gm->HandOverToWinScreen(stars);
    }).SetTarget(this);
}

// Zooms in, frees the follow camera from its offset and extensions, and opens the win screen.
void GameManager::HandOverToWinScreen(int stars) {
    if (eng::Camera* cam = eng::Camera::main())
        eng::Tween::To([cam] { return cam->orthographicSize; }, [cam](float s) { cam->orthographicSize = s; },
                       kWinOrthographicSize, kWinZoomSeconds)
            .SetTarget(cam);
    if (eng::FollowCamera* follow = mainCam.Get()) {
        follow->offsetY = 0;
        eng::GameObject& rig = follow->gameObject();
        // Each extension is optional on the rig. Switched off, they no longer shape the view
        // during the zoom.
        if (auto* focus = rig.GetComponent<eng::CameraForwardFocus>()) focus->SetEnabled(false);
        if (auto* window = rig.GetComponent<eng::CameraWindow>()) window->SetEnabled(false);
        if (auto* bounds = rig.GetComponent<eng::CameraNumericBoundaries>()) bounds->SetEnabled(false);
    }
    UIManager::Instance().PlayMissionSuccess();
    if (WinPanel* win = FindScreen<WinPanel>()) win->SetLevelWin(stars);
}

// ---------------------------------------------------------------- lose

void GameManager::OnLevelFailEvent() { SetLevelLose(); }

// The sequence runs as a task because a free revive has to wait before it acts.
void GameManager::SetLevelLose() { StartTask(LoseSequence()); }

// Picks one of three outcomes. For a hero whose first deaths are all by lava, the first is revived
// for free, the second brings the revive popup and the third the lose screen.
eng::Task<void> GameManager::LoseSequence() {
    using Cause = PlayerStats::DEAD_CAUSE;
    // The first death ever by each trap kind is revived for free.
    bool freeRevive = false;
    if (deadCause == Cause::Lava && !Config::DEAD_BY_LAVA) {
        Config::DEAD_BY_LAVA = true;
        freeRevive = true;
    } else if (deadCause == Cause::Spike && !Config::DEAD_BY_SPIKE) {
        Config::DEAD_BY_SPIKE = true;
        freeRevive = true;
    } else if (deadCause == Cause::SpinningBlade && !Config::DEAD_BY_SPIN_BLADE) {
        Config::DEAD_BY_SPIN_BLADE = true;
        freeRevive = true;
    }
    // A free revive leaves `revived` alone, so the popup is still to come on a later death.
    if (freeRevive) {
        co_await eng::Delay(kFreeReviveDelayMs);
        RevivePlayer();
        co_return;
    }
    if (revived) {
        if (LosePanel* lose = FindScreen<LosePanel>()) lose->SetLevelLose();
        co_return;
    }
    UIManager::Instance().ShowRevivePopup(true);
    // Marks the offer as made, whether or not the player takes it; the next death without a free
    // revive loses the level.
    revived = true;
}

void GameManager::RevivePlayer() {
    PlayerStats* stats = playerStats.Get();
    if (!stats) {
        eng::Log::Warning("Level: no hero to revive");
        return;
    }
    // Revive is a routine that goes on over time, and this component runs it.
    StartCoroutine(stats->Revive());
}

// ---------------------------------------------------------------- coins and numbers

void GameManager::OnDropCoinEvent(const EventPayload& payload) {
    // Whoever posts DropCoin must send the position as a Vector3, since the payload is read as
    // one.
    StartCoroutine(CoinDropRoutine(payload.As<eng::Vector3>()));
}

// Throws a pooled coin up from just above `p`, then after a second of game time hides its first
// child and puts it back on layer 0.
eng::Routine GameManager::CoinDropRoutine(eng::Vector3 p) {
    ObjectPooler* pool = objectPooler.Get();
    eng::GameObject* coin = pool ? pool->GetPooledObject("CoinDropInGame") : nullptr;
    if (!coin) co_return;
    // The coin may be destroyed during the wait, so it is looked up again through the handle
    // afterwards.
    eng::Handle<eng::GameObject> coinHandle(coin);
    coin->SetLayer(kDroppedCoinLayer);
    // Placed before it is activated, so that a reused coin does not appear where it was last used.
    coin->transform().SetPosition(p + eng::Vector3{0, 1, 0});
    eng::Transform* shine = coin->transform().childCount() > 0 ? coin->transform().GetChild(0) : nullptr;
    if (shine) shine->gameObject().SetActive(true);
    coin->SetActive(true);
    if (auto* body = coin->GetComponent<eng::Rigidbody2D>()) {
        body->SetMass(kCoinMass);
        body->SetBodyType(eng::RigidbodyType2D::Dynamic);
        body->SetGravityScale(kCoinGravityScale);
        const float x = Random::Range(-0.5f, 0.5f);
        // The throw leans at most about 27 degrees to either side. For x = 0.5 the direction is
        // about (0.45, 0.89); the impulse of 25 on a mass of 3 adds a speed of about 8.3 along it.
        const eng::Vector2 dir = eng::Vector2{x, 1}.Normalized();
        body->AddForce(dir * kCoinImpulse, eng::ForceMode2D::Impulse);
    }
    co_await eng::WaitForSeconds(kCoinShowSeconds);
    if (eng::GameObject* still = coinHandle.Get()) {
        if (still->transform().childCount() > 0) still->transform().GetChild(0)->gameObject().SetActive(false);
        still->SetLayer(0);
    }
}

void GameManager::PlayDmgPopup(eng::Vector3 _pos, int _dmg) { PlayNumberPopup("DmgPopup", _pos, _dmg); }

void GameManager::PlayHealPopup(eng::Vector3 _pos, int _heal) { PlayNumberPopup("HealPopup", _pos, _heal); }

void GameManager::PlayNumberPopup(const std::string& tag, eng::Vector3 _pos, int number) {
    ObjectPooler* pool = objectPooler.Get();
    eng::GameObject* popup = pool ? pool->GetPooledObject(tag) : nullptr;
    if (!popup) return;
    // The position has to be set before Show, as the number's move is relative to where it stands.
    popup->transform().SetPosition(_pos);
    // Up by a, sideways by b; the number rises, fades and goes back to the pool by itself.
    const float up = Random::Range(0.5f, 1.0f);
    // The move follows the popup's own axes: for an unrotated one, 0.8 up and -0.5 sideways give a
    // drift of (-0.5, 0.8).
    const eng::Vector3 by = popup->transform().up() * up + popup->transform().right() * Random::Range(-1.0f, 1.0f);
    if (auto* floating = popup->GetComponent<FloatingNumber>()) floating->Show(number, by);
    else eng::Log::Warning("{}: the pooled number has no FloatingNumber; nothing shown", tag);
}

// ---------------------------------------------------------------- camera

void GameManager::PlayCameraShake(const eng::ShakePresetRef& _shakeProfile) {
    // Without a follow camera, or without a shake component on it, the request is dropped
    // silently.
    eng::FollowCamera* follow = mainCam.Get();
    if (!follow) return;
    if (auto* shake = follow->GetComponent<eng::CameraShake>()) shake->Shake(_shakeProfile);
}

void GameManager::SetCamTarget(eng::Transform& target) {
    eng::FollowCamera* follow = mainCam.Get();
    if (!follow) return;
    // The old targets go first, or the camera would go on following them beside the new one. To
    // return to the hero, call this again with its transform.
    follow->RemoveAllCameraTargets();
    follow->AddCameraTarget(target, 1, 1, 0, {});
}

// ---------------------------------------------------------------- test hooks

void GameManager::TestLevelClear() {
    // Goes over the bus as a real clear does, so other listeners hear it too. This class's own
    // handler ignores the payload and reads `starCount` itself.
    EventDispatcher::Instance().PostEvent(EventID::LevelClear, EventPayload(starCount));
}

void GameManager::TestLevelFail() { EventDispatcher::Instance().PostEvent(EventID::LevelFail); }

// Prefers the hero the running level was set up with, because Start clears the trial keys after
// set-up. Without a level, or before its hero is chosen, the equipped one is returned.
int GameManager::PlayedHero() {
    const GameManager* level = Instance.Get();
    return level && level->heroId >= 0 ? level->heroId : static_cast<int>(Config::EQUIPPED_CHARACTER);
}

// The game mode and the pool are the registered fields; the rest of the state is filled in while
// the level runs.
ENG_REGISTER_COMPONENT(GameManager, [](eng::Fields<GameManager>& f) {
    f("m_GameMode", &GameManager::m_GameMode);
    f("objectPooler", &GameManager::objectPooler);
});

} // namespace game

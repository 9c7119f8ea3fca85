/*
 * Runs the in-level HUD: it passes presses on to the hero, displays values that arrive as events,
 * and keeps a clock or a count of enemies left. Awake subscribes to the event bus and binds the
 * buttons; OnEnable then resets the displays for each show, and Update refreshes the clock label.
 * Event handlers only unpack their payload and call the matching setter. The auto-fire setting
 * lives in Config and decides which jump button shows and whether the fire button does. The hero
 * is never stored here but reached through GameManager each time.
 */
#include "ui/hud/GameplayUI.h"

#include <cmath>
#include <string>

#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "enemies/common/EnemyBase.h"
#include "enemies/common/EnemyRoom.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/UiTween.h"
#include "gameplay/hero/CharacterMixAndMatch.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/hero/PlayerMovement.h"
#include "gameplay/hero/weapons/Character.h"
#include "gameplay/hero/weapons/PlayerGrenade.h"
#include "gameplay/level/GameManager.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {
// Compared with the last digit of a zero-based level index, so 7 is the level that the HUD's label
// shows as 8.
constexpr int kKillAllLevel = 7;
// The pause button shows from the third level on, the controls leave the tutorials' hands from the fourth.
constexpr int kPauseFromUnlocked = 1;
// Both limits are the last value at which the gate stays closed: with 2 unlocked ControlGate still
// returns early, with 3 it goes on to show the controls.
constexpr int kControlsFromUnlocked = 2;

// Switches the whole game object, not just the component. An empty handle is passed over, so a
// layout may lack any of these elements.
template <class T> void SetShown(const eng::Handle<T>& handle, bool shown) {
    if (T* c = handle.Get()) c->gameObject().SetActive(shown);
}

// Gives null for a missing parent, path or component alike, so the result of a handle's Get can be
// passed in unchecked.
template <class T> T* ChildComponent(const eng::Component* parent, const char* path) {
    if (!parent) return nullptr;
    eng::Transform* t = parent->transform().Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

void SetFill(const eng::Handle<eng::Image>& image, float value) {
    if (eng::Image* i = image.Get()) i->fillAmount = value;
}

// Null when there is no GameManager and also when the manager has no player. The getters of the
// hero's parts pass that null on, and a press then does nothing.
eng::GameObject* Hero() {
    GameManager* level = GameManager::Instance.Get();
    return level ? level->player.Get() : nullptr;
}
} // namespace

// The base panel's fields come first. The reload, skill and grenade fills are not listed, because
// Awake finds them under their buttons.
void GameplayUI::Reflect(eng::Fields<GameplayUI>& f) {
    BasePanel::ReflectPanel(f);
    f("model", &GameplayUI::model);
    f("HPFill", &GameplayUI::HPFill);
    f("leftBtn", &GameplayUI::leftBtn);
    f("rightBtn", &GameplayUI::rightBtn);
    f("jumpBtn", &GameplayUI::jumpBtn);
    f("jumpBigBtn", &GameplayUI::jumpBigBtn);
    f("attackBtn", &GameplayUI::attackBtn);
    f("skillBtn", &GameplayUI::skillBtn);
    f("grenadeBtn", &GameplayUI::grenadeBtn);
    f("autofireBtn", &GameplayUI::autofireBtn);
    f("skillCooldownTxt", &GameplayUI::skillCooldownTxt);
    f("grenadeCooldownTxt", &GameplayUI::grenadeCooldownTxt);
    f("ammoTxt", &GameplayUI::ammoTxt);
    f("ammoAutoTxt", &GameplayUI::ammoAutoTxt);
    f("pauseBtn", &GameplayUI::pauseBtn);
    f("questsText", &GameplayUI::questsText);
    f("framesQuest", &GameplayUI::framesQuest);
    f("starPanelBtn", &GameplayUI::starPanelBtn);
    f("clockIcon", &GameplayUI::clockIcon);
    f("bossIcon", &GameplayUI::bossIcon);
    f("time", &GameplayUI::time);
    f("level", &GameplayUI::level);
}

// The first map has no such level. On later maps the indices 7 and 17 qualify, shown to the player
// as 8 and 18.
bool GameplayUI::IsKillAllLevel() { return Config::CURRENT_MAP > 0 && Config::CURRENT_LEVEL % 10 == kKillAllLevel; }

// ---------------------------------------------------------------- the hero's parts

PlayerMovement* GameplayUI::Movement() {
    eng::GameObject* hero = Hero();
    return hero ? hero->GetComponent<PlayerMovement>() : nullptr;
}

PlayerJump* GameplayUI::Jump() {
    eng::GameObject* hero = Hero();
    return hero ? hero->GetComponent<PlayerJump>() : nullptr;
}

// Searches the hero and the objects below it, as Grenade does, whereas Movement and Jump ask the
// hero object alone.
Character* GameplayUI::Gun() {
    eng::GameObject* hero = Hero();
    return hero ? hero->GetComponentInChildren<Character>() : nullptr;
}

PlayerGrenade* GameplayUI::Grenade() {
    eng::GameObject* hero = Hero();
    return hero ? hero->GetComponentInChildren<PlayerGrenade>() : nullptr;
}

// ---------------------------------------------------------------- creation

void GameplayUI::Awake() {
    // The listeners.
    RegisterListeners();
    // The bindings.
    BindButtons();
    // The fills under their buttons.
    if (eng::Image* fill = ChildComponent<eng::Image>(attackBtn.Get(), "Reload")) reloadFill = fill;
    // The fills are found by child path. If such a child is renamed in the layout, the handle
    // stays empty and SetFill quietly does nothing.
    if (eng::Image* fill = ChildComponent<eng::Image>(skillBtn.Get(), "Mask/Cooldown")) skillFill = fill;
    if (eng::Image* fill = ChildComponent<eng::Image>(grenadeBtn.Get(), "Cooldown")) grenadeFill = fill;
    // Brings the jump and fire buttons into line with the current setting, which may already be on
    // when the HUD is created.
    CheckAutoFire();
}

// The callbacks are kept in members because OnDestroy has to hand the same ones back to the bus. A
// listener added here needs its counterpart there.
void GameplayUI::RegisterListeners() {
    EventDispatcher& bus = EventDispatcher::Instance();
    _updateHPRef = EventCallback::Bind(this, &GameplayUI::OnUpdateHP);
    _updateAmmoRef = EventCallback::Bind(this, &GameplayUI::OnUpdateAmmo);
    _setSkillCooldownRef = EventCallback::Bind(this, &GameplayUI::OnSkillCooldown);
    _setSkillCooldownTimerRef = EventCallback::Bind(this, &GameplayUI::OnSkillCooldownTimer);
    _setReloadRef = EventCallback::Bind(this, &GameplayUI::OnReload);
    _setGrenadeCooldownRef = EventCallback::Bind(this, &GameplayUI::OnGrenadeCooldown);
    _setGrenadeCooldownTimerRef = EventCallback::Bind(this, &GameplayUI::OnGrenadeCooldownTimer);
    bus.RegisterListener(EventID::UpdateHP, _updateHPRef);
    bus.RegisterListener(EventID::UpdateAmmo, _updateAmmoRef);
    bus.RegisterListener(EventID::SkillCooldown, _setSkillCooldownRef);
    bus.RegisterListener(EventID::SkillCooldownTimer, _setSkillCooldownTimerRef);
    bus.RegisterListener(EventID::Reload, _setReloadRef);
    bus.RegisterListener(EventID::GrenadeCooldown, _setGrenadeCooldownRef);
    bus.RegisterListener(EventID::GrenadeCooldownTimer, _setGrenadeCooldownTimerRef);
    registered_ = true;
}

void GameplayUI::BindButtons() {
    // Each press looks the hero up again: the HUD outlives every level. The hero's operations do their own
    // refusals (dead, stunned, input locked, cooling down, empty magazine).
    if (eng::TouchButton* b = leftBtn.Get()) {
        // The lambdas capture nothing: Movement and the other part getters are static and find the
        // hero at the moment of the press.
        b->onPressed.AddListener(
            [] {
                if (PlayerMovement* m = Movement()) m->RegisterDirection(-1);
            },
            this);
        // The release names the direction it ends, so lifting the left button withdraws only -1
        // and says nothing about a right button still held.
        b->onReleased.AddListener(
            [] {
                if (PlayerMovement* m = Movement()) m->UnregisterDirection(-1);
            },
            this);
    }
    if (eng::TouchButton* b = rightBtn.Get()) {
        b->onPressed.AddListener(
            [] {
                if (PlayerMovement* m = Movement()) m->RegisterDirection(1);
            },
            this);
        b->onReleased.AddListener(
            [] {
                if (PlayerMovement* m = Movement()) m->UnregisterDirection(1);
            },
            this);
    }
    // Both jump buttons get the same action, since CheckAutoFire shows one and hides the other
    // according to the setting.
    for (const eng::Handle<eng::TouchButton>* jump : {&jumpBtn, &jumpBigBtn})
        if (eng::TouchButton* b = jump->Get())
            b->onPressedFirstTime.AddListener(
                [] {
                    if (PlayerJump* j = Jump()) j->OnButtonJump();
                },
                this);
    // Firing, like moving, needs the release as well as the press. Jump, skill and grenade are
    // bound to the first press alone.
    if (eng::TouchButton* b = attackBtn.Get()) {
        b->onPressed.AddListener(
            [] {
                if (Character* c = Gun()) c->OnButtonAttack();
            },
            this);
        b->onReleased.AddListener(
            [] {
                if (Character* c = Gun()) c->OnButtonUpAttack();
            },
            this);
    }
    if (eng::TouchButton* b = skillBtn.Get())
        b->onPressedFirstTime.AddListener(
            [] {
                if (Character* c = Gun()) c->OnButtonSkill();
            },
            this);
    if (eng::TouchButton* b = grenadeBtn.Get())
        b->onPressedFirstTime.AddListener(
            [] {
                if (PlayerGrenade* g = Grenade()) g->OnButtonGrenade();
            },
            this);
    if (eng::TouchButton* b = autofireBtn.Get()) b->onPressedFirstTime.AddListener([this] { TriggerAutoFire(); }, this);
    if (eng::Button* b = pauseBtn.Get()) b->onClick.AddListener([this] { OnPauseClicked(); }, this);
}

void GameplayUI::OnPauseClicked() {
    // The win sequence runs on real time and pays on its own; a pause then could not hold it, and leaving
    // through the pause popup would come too late to keep the level unfinished.
    if (GameManager* lvl = GameManager::Instance.Get(); lvl && lvl->levelClear) return;
    UIManager::Instance().ShowPausePopup(true);
}

void GameplayUI::OnDestroy() {
    // Stands before the early return, so the pending hide is cancelled even if no listener was
    // ever registered.
    hideQuestCall_.Kill();
    // At shutdown the dispatcher may be gone before the HUD; then there is nothing left to
    // unsubscribe from, and Instance is not called.
    if (!registered_ || !EventDispatcher::HasInstance()) return;
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveListener(EventID::UpdateHP, _updateHPRef);
    bus.RemoveListener(EventID::UpdateAmmo, _updateAmmoRef);
    bus.RemoveListener(EventID::SkillCooldown, _setSkillCooldownRef);
    bus.RemoveListener(EventID::SkillCooldownTimer, _setSkillCooldownTimerRef);
    bus.RemoveListener(EventID::Reload, _setReloadRef);
    bus.RemoveListener(EventID::GrenadeCooldown, _setGrenadeCooldownRef);
    bus.RemoveListener(EventID::GrenadeCooldownTimer, _setGrenadeCooldownTimerRef);
    registered_ = false;
}

// ---------------------------------------------------------------- each show

void GameplayUI::OnEnable() {
    ControlGate();
    SetUpIconsAndRoom();
    // Zero empties the three fills and, in the timer calls below, hides both cooldown texts, so
    // nothing of an earlier level's cooldowns stays on screen.
    SetReload(0);
    SetSkillCooldown(0);
    SetGrenadeCooldown(0);
    SetSkillCooldownTimer(0);
    SetGrenadeCooldownTimer(0);
    // The hero played: a trial's hero too, also once the level's set-up has cleared the trial.
    const int heroId = GameManager::PlayedHero();
    SetUpSkillIcon(heroId);
    SetUpPortrait(heroId);
    SetShown(pauseBtn, Config::LEVEL_NORMAL_UNLOCKED > kPauseFromUnlocked);
    // ShowOrHideQuest toggles, so the flag is cleared first. Otherwise a sheet left open at the
    // last show would be closed here instead of opened.
    isShowQuest = false;
    LoadQuest();
    ShowOrHideQuest();
    // A hide still pending from an earlier show would close the new sheet too soon, so it is
    // cancelled before the next one is scheduled.
    hideQuestCall_.Kill();
    eng::Handle<GameplayUI> self(this);
    // The last argument is false, so the delay runs on game time and a pause holds it. The
    // callback goes through a handle and does nothing once the HUD is destroyed.
    hideQuestCall_ = eng::Tween::DelayedCall(
                         kQuestShowSeconds,
                         [self] {
                             if (GameplayUI* hud = self.Get()) hud->HideQuest();
                         },
                         false)
                         .SetTarget(this);
    timeElapsed = 0;
    // Map and level are stored from zero and shown from one: map 0 with level 7 reads "Lv: 1 - 8".
    if (eng::Text* t = level.Get())
        t->text = eng::TextFormat::Format("Lv: {0} - {1}", Config::CURRENT_MAP + 1, Config::CURRENT_LEVEL + 1);
}

// ControlGate changes nothing while there is no GameManager, so this second call covers a first
// OnEnable that ran before the manager was there.
void GameplayUI::Start() { ControlGate(); }

// Each early return leaves the buttons exactly as they were. Outside the running mode this method
// only switches controls on; hiding them is the work of CheckAutoFire and TurnOffAllControl.
void GameplayUI::ControlGate() {
    GameManager* lvl = GameManager::Instance.Get();
    if (!lvl) return;
    if (lvl->m_GameMode == GameMode::RUNNING) {
        // The hero runs by itself and fires by itself: only the jump buttons stay as they are.
        for (const auto* b : {&leftBtn, &rightBtn, &attackBtn, &grenadeBtn, &skillBtn, &autofireBtn})
            SetShown(*b, false);
        return;
    }
    // Before that, the tutorials reveal the controls themselves.
    if (Config::LEVEL_NORMAL_UNLOCKED <= kControlsFromUnlocked) return;
    SetShown(autofireBtn, true);
    TurnOnMoveBtns();
    TurnOnJumpBtn();
    // With auto-fire off the plain jump shows, and so must the fire button a tutorial may have hidden.
    if (!Config::AutoAttack) SetShown(attackBtn, true);
    SetShown(grenadeBtn, true);
    SetShown(skillBtn, true);
}

void GameplayUI::SetUpIconsAndRoom() {
    // Without a level both icons keep their last state.
    if (!GameManager::Instance.Get()) return;
    const bool killAll = IsKillAllLevel();
    SetShown(bossIcon, killAll);
    SetShown(clockIcon, !killAll);
    if (!killAll) return;
    EnemyRoom* room = eng::Engine::Get().FindObjectOfType<EnemyRoom>();
    enemyRoom = room;
    if (!room) {
        eng::Log::Warning("HUD: a kill-all level without an enemy room; the counter stays blank");
        totalEnemyCount = 0;
        return;
    }
    // The total is taken once per show, while DisplayTime asks the room for the remaining number
    // each time it runs.
    totalEnemyCount = static_cast<float>(room->GetTotalEnemy());
}

void GameplayUI::SetUpSkillIcon(int heroId) {
    const ScriptableCharacter* hero = AssetsManager::Instance().GetCharacterByID(heroId);
    if (!hero) {
        eng::Log::Warning("HUD: no hero {}; the skill icon and portrait stay as they are", heroId);
        return;
    }
    // The icon and the cooldown fill above it share one sprite, so the fill covers the same shape
    // as the icon.
    for (const char* path : {"Mask/Icon", "Mask/Cooldown"})
        if (eng::Image* image = ChildComponent<eng::Image>(skillBtn.Get(), path)) image->sprite = hero->skillSprite;
}

void GameplayUI::SetUpPortrait(int heroId) {
    const ScriptableCharacter* hero = AssetsManager::Instance().GetCharacterByID(heroId);
    eng::SkeletonGraphic* portrait = model.Get();
    if (!hero || !portrait) return;
    portrait->skeletonDataName = hero->skeletalData;
    // The skeleton is rebuilt from the name set just before. The skins have to come after this, as
    // they apply to the new skeleton.
    portrait->Initialize(true);
    auto* skins = portrait->GetComponent<CharacterMixAndMatch>();
    if (!skins) return;
    skins->characterSkins = hero->characterSkins;
    skins->gunSkins = hero->gunSkins;
    const int skin = Config::GetCurrentSkin(heroId);
    // The range is tested before the cast: a skin of -1 would turn into a huge index, and a skin
    // of 2 with two entries would read past the end.
    const std::string mixFX =
        skin >= 0 && skin < static_cast<int>(hero->mixFX.size()) ? hero->mixFX[static_cast<size_t>(skin)] : "";
    skins->UpdateCharacterSkin(skin, Config::GetEvolve(heroId), mixFX);
}

// ---------------------------------------------------------------- each frame

void GameplayUI::Update() {
    // Game time: the clock stands still while the game is paused or a scene is changing.
    timeElapsed += eng::Time::deltaTime();
    DisplayTime(timeElapsed);
}

void GameplayUI::DisplayTime(float timeToDisplay) {
    // Between scenes there is no level to time.
    GameManager* lvl = GameManager::Instance.Get();
    eng::Text* label = time.Get();
    if (!lvl || !label) return;
    // After the win the label keeps its last numbers, although Update goes on adding to
    // timeElapsed.
    if (lvl->levelClear) return;
    if (IsKillAllLevel()) {
        EnemyRoom* room = enemyRoom.Get();
        if (!room) return;
        currentEnemyLeft = static_cast<float>(room->GetRemainingEnemy());
        ShowNumbers(*label, kEnemiesLeftFormat, static_cast<int>(currentEnemyLeft), static_cast<int>(totalEnemyCount));
        return;
    }
    // For 125.7 seconds, 125.7 / 60 floors to 2 minutes and the remainder of 5.7 floors to 5
    // seconds. Minutes do not roll over into hours, so 3600 seconds give 60 and 0.
    const int minutes = static_cast<int>(std::floor(timeToDisplay / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(timeToDisplay, 60.0f)));
    ShowNumbers(*label, kClockFormat, minutes, seconds);
}

void GameplayUI::ShowNumbers(eng::Text& label, const char* format, int first, int second) {
    // The clock changes once a second: the frames between write nothing.
    const ShownNumbers now{&label, format, first, second};
    // The label and the format belong to the compared record along with the numbers, so going from
    // clock to enemy counter is not mistaken for an unchanged display. Text written to the label
    // from elsewhere would go unnoticed here.
    if (now == shownNumbers_) return;
    shownNumbers_ = now;
    label.text = eng::TextFormat::Format(format, first, second);
}

// ---------------------------------------------------------------- auto-fire and the tutorials

void GameplayUI::CheckGameMode() {
    // Auto-fire is on afterwards in either case: if it was on already, only the buttons are
    // refreshed; if it was off, the toggle turns it on.
    if (Config::AutoAttack) CheckAutoFire();
    else TriggerAutoFire();
}

void GameplayUI::TriggerAutoFire() {
    Config::AutoAttack = !Config::AutoAttack;
    CheckAutoFire();
}

// Turns the setting into buttons: the big jump button and the lit marker when on, the plain jump
// and fire buttons when off. It does not consult ControlGate, so a call after TurnOffAllControl
// brings the matching jump button back.
void GameplayUI::CheckAutoFire() {
    const bool on = Config::AutoAttack;
    SetShown(jumpBigBtn, on);
    if (eng::TouchButton* b = autofireBtn.Get())
        if (eng::Transform* lit = b->transform().Find("Active")) lit->gameObject().SetActive(on);
    SetShown(jumpBtn, !on);
    SetShown(attackBtn, !on);
}

// Hides the buttons but leaves the auto-fire setting alone, so TurnOnJumpBtn can still choose the
// right jump button later.
void GameplayUI::TurnOffAllControl() {
    for (const auto* b : {&leftBtn, &rightBtn, &jumpBtn, &jumpBigBtn, &grenadeBtn, &skillBtn, &attackBtn, &autofireBtn})
        SetShown(*b, false);
}

void GameplayUI::TurnOnMoveBtns() {
    SetShown(leftBtn, true);
    SetShown(rightBtn, true);
}

void GameplayUI::TurnOnJumpBtn() {
    if (Config::AutoAttack) SetShown(jumpBigBtn, true);
    else SetShown(jumpBtn, true);
}

void GameplayUI::TurnOnGrenadeBtns() { SetShown(grenadeBtn, true); }
void GameplayUI::TurnOnSkillBtns() { SetShown(skillBtn, true); }
void GameplayUI::TurnOnAutoBtns() { SetShown(autofireBtn, true); }

// ---------------------------------------------------------------- displays

void GameplayUI::UpdateHPBar(float value) { SetFill(HPFill, value); }
void GameplayUI::SetReload(float value) { SetFill(reloadFill, value); }
void GameplayUI::SetSkillCooldown(float value) { SetFill(skillFill, value); }
void GameplayUI::SetGrenadeCooldown(float value) { SetFill(grenadeFill, value); }

void GameplayUI::ShowCooldownTimer(eng::Text* text, float value) {
    if (!text) return;
    // Zero or less hides the text. It is written all the same, so 2.54 shows as 2.5 plus the
    // suffix, while 0 leaves a hidden 0.0.
    text->gameObject().SetActive(value > 0);
    // Written over the text already there: a short number and the suffix fit the memory it has.
    const std::string seconds = eng::TextFormat::ToString(value, "0.0");
    text->text.assign(seconds).append(kSecondsSuffix);
}

void GameplayUI::SetSkillCooldownTimer(float value) { ShowCooldownTimer(skillCooldownTxt.Get(), value); }
void GameplayUI::SetGrenadeCooldownTimer(float value) { ShowCooldownTimer(grenadeCooldownTxt.Get(), value); }

// Both labels are written whichever of them is visible, so neither holds an old count when it
// comes into view.
void GameplayUI::UpdateAmmo(int value) {
    const std::string shots = std::to_string(value);
    if (eng::Text* t = ammoTxt.Get()) t->text = shots;
    if (eng::Text* t = ammoAutoTxt.Get()) t->text = shots;
}

// The type read must be the type the sender put in: an int for the ammo count, a float for health,
// fills and timers.
void GameplayUI::OnUpdateHP(const EventPayload& payload) { UpdateHPBar(payload.As<float>()); }
void GameplayUI::OnUpdateAmmo(const EventPayload& payload) { UpdateAmmo(payload.As<int>()); }
void GameplayUI::OnSkillCooldown(const EventPayload& payload) { SetSkillCooldown(payload.As<float>()); }
void GameplayUI::OnSkillCooldownTimer(const EventPayload& payload) { SetSkillCooldownTimer(payload.As<float>()); }
void GameplayUI::OnReload(const EventPayload& payload) { SetReload(payload.As<float>()); }
void GameplayUI::OnGrenadeCooldown(const EventPayload& payload) { SetGrenadeCooldown(payload.As<float>()); }
void GameplayUI::OnGrenadeCooldownTimer(const EventPayload& payload) { SetGrenadeCooldownTimer(payload.As<float>()); }

// ---------------------------------------------------------------- star conditions

void GameplayUI::LoadQuest() {
    eng::Button* button = starPanelBtn.Get();
    if (button) {
        // This runs at every show, so the listener of the previous one must go first. With two of
        // them, one click would toggle the sheet twice and leave it as it was.
        button->onClick.RemoveAllListeners();
        button->gameObject().SetActive(true);
    }
    const LevelStarQuest* quests = AssetsManager::Instance().GetCurrentQuestSet();
    if (!quests) {
        if (button) button->gameObject().SetActive(false);
        return;
    }
    // Stops at the shorter list: with two conditions and three labels, the third label keeps its
    // earlier text.
    for (size_t i = 0; i < quests->questDetails.size() && i < questsText.size(); ++i)
        if (eng::Text* t = questsText[i].Get()) t->text = quests->questDetails[i].questDetail();
    if (button) button->onClick.AddListener([this] { ShowOrHideQuest(); }, this);
}

void GameplayUI::TweenQuestFrames(float fill) {
    eng::Handle<GameplayUI> self(this);
    // The tweens belong to the frames, not to the HUD, so their callback reaches the HUD through a
    // handle that may have become empty.
    auto texts = [self] {
        if (GameplayUI* hud = self.Get()) hud->ShowQuestTexts();
    };
    for (const eng::Handle<eng::Image>& handle : framesQuest) {
        eng::Image* frame = handle.Get();
        if (!frame) continue;
        // The latest open or close takes over from one still running.
        eng::Tween::KillTarget(frame);
        // The same check runs at every step and once more on completion, so the labels end up
        // matching the final fill.
        eng::UiTween::FillAmount(*frame, fill, kQuestTweenSeconds).OnUpdate(texts).OnComplete(texts);
    }
}

void GameplayUI::ShowQuestTexts() {
    // A frame's fill does not clip its text: the text shows while its frame is more open than closed.
    for (size_t i = 0; i < framesQuest.size() && i < questsText.size(); ++i) {
        eng::Image* frame = framesQuest[i].Get();
        eng::Text* text = questsText[i].Get();
        // The comparison is strict, so a frame at exactly 0.5 counts as closed. Frames and texts
        // are paired by index, and an incomplete pair is skipped.
        if (frame && text) text->gameObject().SetActive(frame->fillAmount > 0.5f);
    }
}

void GameplayUI::ShowOrHideQuest() {
    isShowQuest = !isShowQuest;
    TweenQuestFrames(isShowQuest ? 1.0f : kQuestClosedFill);
}

// Sets the state instead of toggling it, so the timer from OnEnable cannot reopen a sheet the
// player has already closed with the button.
void GameplayUI::HideQuest() {
    isShowQuest = false;
    TweenQuestFrames(kQuestClosedFill);
}

// Hands the engine the component type together with Reflect, which supplies its list of named
// fields.
ENG_REGISTER_COMPONENT(GameplayUI, &GameplayUI::Reflect);

} // namespace game

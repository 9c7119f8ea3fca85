#pragma once
// The in-level HUD: the touch controls that drive the hero (move, jump, fire, skill, grenade, the
// auto-fire switch), the hero's HP, ammunition, reload and cooldowns as the hero reports them on the bus,
// the level clock (or the enemies left in a kill-all level), the level label, the hero's portrait, the
// level's star conditions and the pause button. It is the main screen of every level scene under the UI
// root and lives for the whole run; each show sets it up for the level just loaded.
//
// The tutorials find controls by path under the HUD: "MoveArrows/MoveRight", "JumpBig", "Grenade" and
// "Skill". Between scenes there may be no level controller or hero: the controls and the
// clock then do nothing.
#include <vector>

#include "core/events/EventDispatcher.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
class Image;
class SkeletonGraphic;
class Text;
class TouchButton;
} // namespace eng

namespace game {

class Character;
class EnemyRoom;
class PlayerGrenade;
class PlayerJump;
class PlayerMovement;

class GameplayUI : public BasePanel {
    ENG_COMPONENT(GameplayUI)
public:
    // A closed star-condition frame keeps this much of its fill, opened and closed over kQuestTweenSeconds.
    static constexpr float kQuestClosedFill = 0.07f;
    static constexpr float kQuestTweenSeconds = 0.5f;
    // The star conditions close by themselves this long (game time) after each show.
    static constexpr float kQuestShowSeconds = 3.0f;
    // Behind the cooldown seconds, a smaller "s".
    static constexpr const char* kSecondsSuffix = "<size=32>s</size>";
    // The level clock, or the enemies left of a kill-all level.
    static constexpr const char* kClockFormat = "{0:00}:{1:00}";
    static constexpr const char* kEnemiesLeftFormat = "{0}/{1}";

    // ---- editor data
    eng::Handle<eng::SkeletonGraphic> model;
    eng::Handle<eng::Image> HPFill;
    eng::Handle<eng::TouchButton> leftBtn, rightBtn;
    eng::Handle<eng::TouchButton> jumpBtn, jumpBigBtn;
    eng::Handle<eng::TouchButton> attackBtn;
    eng::Handle<eng::TouchButton> skillBtn, grenadeBtn;
    eng::Handle<eng::TouchButton> autofireBtn;
    eng::Handle<eng::Text> skillCooldownTxt, grenadeCooldownTxt;
    eng::Handle<eng::Text> ammoTxt, ammoAutoTxt;
    eng::Handle<eng::Button> pauseBtn;
    std::vector<eng::Handle<eng::Text>> questsText;
    std::vector<eng::Handle<eng::Image>> framesQuest;
    eng::Handle<eng::Button> starPanelBtn;
    eng::Handle<eng::Image> clockIcon, bossIcon;
    eng::Handle<eng::Text> time;
    eng::Handle<eng::Text> level;

    // ---- found under the buttons when the HUD is created
    eng::Handle<eng::Image> reloadFill;  // "Reload" under the attack button
    eng::Handle<eng::Image> skillFill;   // "Mask/Cooldown" under the skill button
    eng::Handle<eng::Image> grenadeFill; // "Cooldown" under the grenade button

    // ---- state
    EventCallback _updateHPRef, _updateAmmoRef, _setSkillCooldownRef, _setSkillCooldownTimerRef, _setReloadRef,
        _setGrenadeCooldownRef, _setGrenadeCooldownTimerRef;
    bool isShowQuest = false;
    float timeElapsed = 0; // seconds of game time since the show
    float totalEnemyCount = 0;
    float currentEnemyLeft = 0;
    eng::Handle<EnemyRoom> enemyRoom; // the counted room of a kill-all level
    // What the clock label shows now.
    struct ShownNumbers {
        const eng::Text* label = nullptr;
        const char* format = nullptr;
        int first = 0, second = 0;
        bool operator==(const ShownNumbers&) const = default;
    };
    ShownNumbers shownNumbers_;

    static void Reflect(eng::Fields<GameplayUI>& f);

    // ---- auto-fire
    // Auto-run levels: auto-fire on, and the controls showing so.
    void CheckGameMode();
    // The switch: flips auto-fire.
    void TriggerAutoFire();
    // Big jump and the switch's lit state while auto-fire is on; plain jump and fire while it is off.
    void CheckAutoFire();

    // ---- the tutorials reveal the controls one by one
    void TurnOffAllControl();
    void TurnOnMoveBtns();
    void TurnOnJumpBtn();
    void TurnOnGrenadeBtns();
    void TurnOnSkillBtns();
    void TurnOnAutoBtns();

    // ---- displays
    // The clock "mm:ss", or "left/total" enemies in a kill-all level; stands still once the level is won.
    void DisplayTime(float timeToDisplay);
    void UpdateHPBar(float value);
    void SetReload(float value);
    void SetSkillCooldown(float value);
    void SetGrenadeCooldown(float value);
    // Seconds left with one decimal and a small "s"; hidden at 0 or below.
    void SetSkillCooldownTimer(float value);
    void SetGrenadeCooldownTimer(float value);
    void UpdateAmmo(int value);

    // ---- star conditions
    void LoadQuest();
    void ShowOrHideQuest();
    void HideQuest();

    // Creation: the bus listeners, the bindings and the fills.
    void Awake() override;
    // Each show: the set-up for the level just loaded.
    void OnEnable() override;
    // The first show runs the control gate once more.
    void Start() override;
    // The clock.
    void Update() override;
    void OnDestroy() override;

    // A kill-all level: the eighth level of every map but the first.
    static bool IsKillAllLevel();

private:
    // The controls the level allows: none but jump in an auto-run level, all once the tutorials are past.
    void ControlGate();
    void SetUpIconsAndRoom();
    void SetUpSkillIcon(int heroId);
    void SetUpPortrait(int heroId);
    void ShowCooldownTimer(eng::Text* text, float value);
    // Two numbers written into `label` through `format`, only when they differ from those it shows.
    void ShowNumbers(eng::Text& label, const char* format, int first, int second);
    // Tweens every star-condition frame's fill to `fill`.
    void TweenQuestFrames(float fill);
    void ShowQuestTexts();
    void BindButtons();
    void RegisterListeners();

    // The hero's parts a control drives; null between scenes or when the hero has none.
    static PlayerMovement* Movement();
    static PlayerJump* Jump();
    static Character* Gun();
    static PlayerGrenade* Grenade();

    // Hero events from the bus.
    void OnUpdateHP(const EventPayload& payload);
    void OnUpdateAmmo(const EventPayload& payload);
    void OnSkillCooldown(const EventPayload& payload);
    void OnSkillCooldownTimer(const EventPayload& payload);
    void OnReload(const EventPayload& payload);
    void OnGrenadeCooldown(const EventPayload& payload);
    void OnGrenadeCooldownTimer(const EventPayload& payload);

    void OnPauseClicked();

    bool registered_ = false;
    eng::Tween hideQuestCall_; // the pending close of this show's star conditions
};

} // namespace game

/*
 * Gives each bus event a fixed integer id, with zero standing for None, and declares the lookup
 * from an id to a C string.
 */
#pragma once
// The bus events; the number is the id the bus keys on.

namespace game {

// Each value is written out, so adding or moving an entry leaves the other ids alone. The compiler
// accepts a repeated number, so check that a new one is free.
enum class EventID : int {
    None = 0,
    SignIn = 1,
    SignOut = 2,
    OnButtonAttack = 3,
    OnButtonUpAttack = 4,
    OnButtonMove = 5,
    OnButtonJump = 6,
    OnButtonSkill = 7,
    OnButtonGrenade = 8,
    TargetAppeared = 9,
    TargetDisappeared = 10,
    UpdateAmmo = 11,
    SkillCooldown = 12,
    SkillCooldownTimer = 13,
    Reload = 14,
    GrenadeCooldown = 15,
    GrenadeCooldownTimer = 16,
    UpdateHP = 17,
    DropCoin = 18,
    KilledEnemy = 19,
    KilledEnemyWithGrenade = 20,
    KillBoss = 21,
    UpdateWallet = 22,
    UpdateEnergy = 23,
    EnergyCountdown = 24,
    LevelClear = 25,
    LevelFail = 26,
    LoginDate = 27,
    UpdateKey = 28,
    DoneQuest = 29,
    SetCamHeight = 30,
    OpenChest = 31,
    TutorialUnlockCharacter = 32,
    TutorialStart = 33,
    TutorialOpenChest = 34,
    ClaimFreeShop = 35,
    BuySpecialOffer = 36,
};

const char* EventName(EventID id);

} // namespace game

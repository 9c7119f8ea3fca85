#include "core/events/EventDispatcher.h"

#include <algorithm>

#include "engine/core/Reflection.h"

namespace game {

void EventDispatcher::RegisterListener(EventID eventID, EventCallback callback) {
    auto& chain = _listeners[eventID];
    if (callback) chain.push_back(std::move(callback));
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback) {
    auto it = _listeners.find(eventID);
    if (it == _listeners.end()) return;
    auto& chain = it->second;
    for (auto r = chain.rbegin(); r != chain.rend(); ++r) {
        if (*r == callback) {
            chain.erase(std::next(r).base());
            return;
        }
    }
}

void EventDispatcher::PostEvent(EventID eventID, const EventPayload& param) {
    auto it = _listeners.find(eventID);
    if (it == _listeners.end()) return;
    // Listeners whose object is gone are dropped before the emptiness test.
    std::erase_if(it->second, [](const EventCallback& cb) { return !cb.Alive(); });
    if (it->second.empty()) {
        _listeners.erase(it);
        return;
    }
    // The chain as it stood when the post began.
    const std::vector<EventCallback> chain = it->second;
    for (const EventCallback& cb : chain)
        if (cb.Alive()) cb(param);
}

void EventDispatcher::ClearAllListener() { _listeners.clear(); }

size_t EventDispatcher::ChainLength(EventID eventID) const {
    auto it = _listeners.find(eventID);
    return it == _listeners.end() ? 0 : it->second.size();
}

void EventDispatcher::OnDestroy() {
    _listeners.clear();
    Singleton<EventDispatcher>::OnDestroy();
}

const char* EventName(EventID id) {
    static const char* names[] = {"None", "SignIn", "SignOut", "OnButtonAttack", "OnButtonUpAttack", "OnButtonMove",
        "OnButtonJump", "OnButtonSkill", "OnButtonGrenade", "TargetAppeared", "TargetDisappeared", "UpdateAmmo",
        "SkillCooldown", "SkillCooldownTimer", "Reload", "GrenadeCooldown", "GrenadeCooldownTimer", "UpdateHP", "DropCoin",
        "KilledEnemy", "KilledEnemyWithGrenade", "KillBoss", "UpdateWallet", "UpdateEnergy", "EnergyCountdown",
        "LevelClear", "LevelFail", "LoginDate", "UpdateKey", "DoneQuest", "SetCamHeight", "OpenChest",
        "TutorialUnlockCharacter", "TutorialStart", "TutorialOpenChest", "ClaimFreeShop", "BuySpecialOffer"};
    int i = static_cast<int>(id);
    return i >= 0 && i < static_cast<int>(std::size(names)) ? names[i] : "?";
}

ENG_REGISTER_COMPONENT(EventDispatcher, nullptr);

} // namespace game


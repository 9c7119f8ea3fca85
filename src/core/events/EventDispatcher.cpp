/*
 * Keeps the listener chains and runs them when an event is posted. A removal stamps its entry from
 * a shared counter, and a post compares that stamp with its own start to decide whether to call
 * the entry. Entries are physically erased by Compact only while the chain is not posting, so
 * running loops keep their indexes and references.
 */
#include "core/events/EventDispatcher.h"

#include <algorithm>

#include "engine/core/Reflection.h"

namespace game {

void EventDispatcher::RegisterListener(EventID eventID, EventCallback callback) {
    // The chain is created even for an empty callback, so HasId reports true until a post finds
    // the chain empty and erases it.
    auto& chain = _listeners[eventID];
    if (callback) chain.entries.push_back({std::move(callback), 0});
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback) {
    auto it = _listeners.find(eventID);
    if (it == _listeners.end()) return;
    Chain& chain = it->second;
    // Searches from the newest entry and removes one per call: a callback registered twice needs
    // two removals, and the later registration goes first.
    for (auto r = chain.entries.rbegin(); r != chain.entries.rend(); ++r) {
        if (r->removedAt == 0 && r->callback == callback) {
            // Stamps start at 1, since 0 marks an entry that is still registered.
            r->removedAt = ++clock_;
            chain.hasRemoved = true;
            if (chain.posting == 0) Compact(chain);
            return;
        }
    }
}

void EventDispatcher::Compact(Chain& chain) {
    // Skips the erase when nothing was removed and all owners are alive.
    if (!chain.hasRemoved &&
        std::all_of(chain.entries.begin(), chain.entries.end(), [](const Entry& e) { return e.callback.Alive(); }))
        return;
    std::erase_if(chain.entries, [](const Entry& e) { return e.removedAt != 0 || !e.callback.Alive(); });
    chain.hasRemoved = false;
}

void EventDispatcher::PostEvent(EventID eventID, const EventPayload& param) {
    auto it = _listeners.find(eventID);
    if (it == _listeners.end()) return;
    Chain& chain = it->second;
    // Listeners whose object is gone are dropped before the emptiness test.
    if (chain.posting == 0) Compact(chain);
    if (chain.entries.empty()) {
        // An outer post may still hold a reference to this chain, so it is erased only when none
        // is running.
        if (chain.posting == 0) _listeners.erase(it);
        return;
    }
    // The chain as it stood when the post began: later registrations wait for the next post, and
    // removals made during this post do not stop this post from calling them.
    const uint64_t began = ++clock_;
    const size_t count = chain.entries.size();
    // The chain is marked as posting until the post ends, however it ends: a failing callback ends the
    // post and reaches the poster, and the chain must still compact and an emptied id still leave.
    struct PostingMark {
        EventDispatcher& bus;
        Chain& chain;
        ~PostingMark() {
            // Nested posts of the same id share the count, so only the outermost one compacts.
            if (--chain.posting == 0) bus.Compact(chain);
        }
    };
    ++chain.posting;
    PostingMark mark{*this, chain};
    for (size_t i = 0; i < count; ++i) {
        const Entry& e = chain.entries[i];
        if (e.removedAt != 0 && e.removedAt < began) continue;
        // Checked just before the call, because an earlier callback in this post may have
        // destroyed the owner.
        if (!e.callback.Alive()) continue;
        e.callback(param); // entries live in a deque: a registration during the call moves nothing
    }
}

void EventDispatcher::ClearAllListener() { _listeners.clear(); }

// Entries whose owner is destroyed still count until the chain is compacted.
size_t EventDispatcher::ChainLength(EventID eventID) const {
    auto it = _listeners.find(eventID);
    if (it == _listeners.end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.entries.begin(), it->second.entries.end(),
                                             [](const Entry& e) { return e.removedAt == 0; }));
}

void EventDispatcher::OnDestroy() {
    _listeners.clear();
    Singleton<EventDispatcher>::OnDestroy();
}

// The table is indexed by the EventID number, so its order must follow that enum; 0 gives "None"
// and 36 "BuySpecialOffer".
const char* EventName(EventID id) {
    static const char* names[] = {"None",
                                  "SignIn",
                                  "SignOut",
                                  "OnButtonAttack",
                                  "OnButtonUpAttack",
                                  "OnButtonMove",
                                  "OnButtonJump",
                                  "OnButtonSkill",
                                  "OnButtonGrenade",
                                  "TargetAppeared",
                                  "TargetDisappeared",
                                  "UpdateAmmo",
                                  "SkillCooldown",
                                  "SkillCooldownTimer",
                                  "Reload",
                                  "GrenadeCooldown",
                                  "GrenadeCooldownTimer",
                                  "UpdateHP",
                                  "DropCoin",
                                  "KilledEnemy",
                                  "KilledEnemyWithGrenade",
                                  "KillBoss",
                                  "UpdateWallet",
                                  "UpdateEnergy",
                                  "EnergyCountdown",
                                  "LevelClear",
                                  "LevelFail",
                                  "LoginDate",
                                  "UpdateKey",
                                  "DoneQuest",
                                  "SetCamHeight",
                                  "OpenChest",
                                  "TutorialUnlockCharacter",
                                  "TutorialStart",
                                  "TutorialOpenChest",
                                  "ClaimFreeShop",
                                  "BuySpecialOffer"};
    int i = static_cast<int>(id);
    return i >= 0 && i < static_cast<int>(std::size(names)) ? names[i] : "?";
}

ENG_REGISTER_COMPONENT(EventDispatcher, nullptr);

} // namespace game

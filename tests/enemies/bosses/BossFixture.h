#pragma once
// The enemy test level with a boss from its prefab: helpers to let its entrance run out, to record the
// animation of each attack turn, and a listener for the boss kill.
#include <string>
#include <vector>

#include "../EnemyFixture.h"
#include "enemies/bosses/BossBase.h"
#include "enemies/bosses/BossState.h"

namespace enemy_test {

using game::BossBase;
using game::BossPhase;
using game::BossState;

class BossFixture : public EnemyFixture {
protected:
    BossFixture() = default;
    explicit BossFixture(double step) : EnemyFixture(step) {}

    void ListenForBossKill() {
        game::EventDispatcher::Instance().RegisterListener(
            EventID::KillBoss,
            game::EventCallback::Lambda(this, [this](const game::EventPayload&) { Note("event KillBoss"); }));
    }

    template <class T = BossBase> T* SpawnBoss(const std::string& prefab, const eng::Json& fields = eng::Json::object(),
                                               eng::Vector3 at = {6, 0, 0}) {
        // The prefab "Boss_Golem" carries the component "BossGolem".
        eng::Json j = {{"prefab", prefab}, {"position", {at.x, at.y, at.z}}};
        if (!fields.empty()) {
            eng::Json c = fields;
            c["type"] = "Boss" + prefab.substr(prefab.find('_') + 1);
            j["components"] = eng::Json::array({c});
        }
        eng::GameObject* go = eng::SceneLoader::InstantiateJson(j);
        EXPECT_NE(go, nullptr);
        T* boss = go ? go->GetComponent<T>() : nullptr;
        if (boss) handle = boss;
        return boss;
    }
    // Runs until the boss can be hit (its entrance over); false when it never could within `limit`.
    bool AfterEntrance(BossBase& boss, double limit = 8) {
        return RunUntil([&] { return boss.isVulnerable && !boss.isIntro(); }, limit);
    }
    // The animations of the attack turns that start within `seconds`, in order.
    std::vector<std::string> Turns(double seconds) {
        std::vector<std::string> turns;
        bool was = false;
        for (int i = 0; i < static_cast<int>(seconds / frameStep); ++i) {
            engine.RunFrame();
            BossBase* boss = handle.Get();
            if (!boss) break;
            const bool now = boss->Attacking();
            if (now && !was)
                if (BossState* st = boss->bossState.Get()) turns.push_back(st->currentAtkAnim.name);
            was = now;
        }
        return turns;
    }
    // A hit that puts the boss at `hp`.
    void SetHP(BossBase& boss, int hp) {
        boss.currentHP = hp + 1;
        boss.TakeDmg(1, 0, false);
    }
    int HeroHP() const { return stats->CurrentHP(); }

    eng::Handle<BossBase> handle;
};

} // namespace enemy_test

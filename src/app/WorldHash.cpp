/*
 * Folds the state of the running world and the profile into one 64-bit number, and reports it as
 * game time moves on. WorldHash feeds the objects first, then the profile entries, through a
 * single running Fnv, so the result depends on the visiting order as well as on the values.
 * WorldHashReporter calls it from a render-stage hook that it holds until its destructor.
 */
#include "app/WorldHash.h"

#include <cmath>
#include <string>

#include "core/profile/Config.h"
#include "enemies/common/EnemyBase.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/hero/weapons/Character.h"

namespace game {

namespace {

// FNV-1a over the bytes of every value fed in; floats go in bit for bit.
class Fnv {
public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value_ ^= p[i];
            value_ *= 0x100000001b3ULL;
        }
    }
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    void Float(float v) { Bytes(&v, sizeof v); }
    // The length goes in first so that neighbouring texts can't run together: "ab", "c" and "a",
    // "bc" feed different bytes.
    void Text(const std::string& s) {
        Int(static_cast<int64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    void Vector(eng::Vector3 v) {
        Float(v.x);
        Float(v.y);
        Float(v.z);
    }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 0xcbf29ce484222325ULL;
};

} // namespace

uint64_t WorldHash(eng::Engine& engine) {
    Fnv h;
    engine.ForEachObject(
        [&h](eng::GameObject& go) {
            h.Text(go.name());
            h.Vector(go.transform().position());
            h.Vector(go.transform().eulerAngles());
            h.Vector(go.transform().localScale());
            if (const auto* stats = go.GetComponent<PlayerStats>()) h.Int(stats->CurrentHP());
            if (const auto* gun = go.GetComponent<Character>()) h.Int(gun->AmmoInMag());
            if (const auto* enemy = go.GetComponent<EnemyBase>()) h.Int(enemy->currentHP);
        },
        false);
    const eng::PreferenceStore& profile = Config::Store();
    for (const std::string& key : profile.Keys()) {
        h.Text(key);
        if (profile.GetKind(key) == eng::PreferenceKind::Int) h.Int(profile.GetInt(key));
        else h.Text(profile.GetString(key));
    }
    return h.value();
}

WorldHashReporter::WorldHashReporter(eng::Engine& engine, Report report) : engine_(engine), report_(std::move(report)) {
    // The render stage is the frame's last: everything this frame does has happened.
    hook_ = engine_.AddStageHook(eng::FrameStage::Render, [this] {
        const int second = static_cast<int>(std::floor(engine_.clocks().time));
        // reported_ starts at 0, so second 0 is not reported; a frame that jumps from 1.9 to 4.2
        // reports 4 alone, skipping 2 and 3.
        if (second <= reported_) return;
        reported_ = second;
        if (report_) report_(second, WorldHash(engine_));
    });
}

WorldHashReporter::~WorldHashReporter() {
    // The engine may be gone before the reporter, so engine_ is used only while it is still the
    // current one.
    if (eng::Engine::TryGet() == &engine_) engine_.RemoveStageHook(hook_);
}

} // namespace game

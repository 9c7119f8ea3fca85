#include "engine/camera/CameraShake.h"

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {

// The presets of data/camera_shakes.json, read on first use.
class ShakePresetLibrary : public Engine::Service {
public:
    ShakePresetLibrary() {
        std::string path = Engine::Get().dataDir() + "/camera_shakes.json";
        std::ifstream in(path);
        if (!in) {
            Log::Error("Camera shake presets not found ({})", path);
            return;
        }
        Json doc = Json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("presets") || !doc["presets"].is_array()) {
            Log::Error("{}: expected {{\"presets\": [...]}}", path);
            return;
        }
        LoadContext ctx;
        ctx.file = path;
        for (size_t i = 0; i < doc["presets"].size(); ++i) {
            ShakePreset p;
            std::string error;
            // A broken preset is left out; the others still load.
            if (!ReadField(doc["presets"][i], p, ctx, error)) Log::Error("{}: presets[{}]: {}", path, i, error);
            else if (p.name.empty()) Log::Error("{}: presets[{}]: needs a name", path, i);
            else presets.push_back(std::move(p));
        }
    }
    std::vector<ShakePreset> presets;
};

} // namespace

void ShakePreset::Reflect(Fields<ShakePreset>& f) {
    f("name", &ShakePreset::name);
    f("strength", &ShakePreset::strength);
    f("duration", &ShakePreset::duration);
    f("vibrato", &ShakePreset::vibrato);
    f("randomness", &ShakePreset::randomness);
    f("decay", &ShakePreset::decay);
    f("ignoreTimeScale", &ShakePreset::ignoreTimeScale);
}

const ShakePreset* ShakePreset::Find(const std::string& name) {
    auto& library = Engine::Get().GetService<ShakePresetLibrary>();
    for (const ShakePreset& p : library.presets)
        if (p.name == name) return &p;
    Log::Warning("Camera shake preset \"{}\" not found", name);
    return nullptr;
}

bool FieldCodec<ShakePresetRef>::Read(const Json& j, ShakePresetRef& v, LoadContext&, std::string& e) {
    if (j.is_null()) {
        v.name.clear();
        return true;
    }
    if (!j.is_string()) {
        e = "expected a shake preset name";
        return false;
    }
    v.name = j.get<std::string>();
    return true;
}

bool CameraShake::Shake(const std::string& presetName) {
    const ShakePreset* p = ShakePreset::Find(presetName);
    if (!p) return false;
    Shake(*p);
    return true;
}

void CameraShake::Shake(const ShakePreset& preset) {
    if (preset.duration <= 0) return;
    Running r;
    r.path = MakeShakePath({preset.strength.x, preset.strength.y, 0}, preset.duration, preset.vibrato,
                           preset.randomness, false, ShakeRandomness::Full, TweenManager::Get().random());
    // Decay shrinks the swings toward the end; the path's ends stay at rest.
    const size_t swings = r.path.points.size() - 2;
    for (size_t k = 1; k + 1 < r.path.points.size(); ++k)
        r.path.points[k] *= 1.0f - Clamp01(preset.decay) * static_cast<float>(k - 1) / static_cast<float>(swings);
    r.duration = preset.duration;
    r.unscaled = preset.ignoreTimeScale;
    shakes_.push_back(std::move(r));
}

void CameraShake::StopShaking() { shakes_.clear(); }

Vector2 CameraShake::Step() {
    const Clocks& clocks = Engine::Get().clocks();
    if (steppedFrame_ == clocks.frameCount) return frameOffset_;
    steppedFrame_ = clocks.frameCount;
    Vector2 sum{};
    for (Running& r : shakes_) {
        r.elapsed += r.unscaled ? clocks.unscaledDeltaTime : clocks.deltaTime;
        sum += r.path.Sample(r.elapsed / r.duration).xy();
    }
    std::erase_if(shakes_, [](const Running& r) { return r.elapsed >= r.duration; });
    frameOffset_ = sum;
    return sum;
}

void CameraShake::LateUpdate() {
    if (auto* follow = GetComponent<FollowCamera>(); follow && follow->isActiveAndEnabled()) return;
    if (shakes_.empty() && applied_ == Vector2{}) return;
    Vector2 offset = Step();
    transform().SetPosition(transform().position() + Vector3{offset.x - applied_.x, offset.y - applied_.y, 0});
    applied_ = offset;
}

ENG_REGISTER_COMPONENT(CameraShake, nullptr);

} // namespace eng

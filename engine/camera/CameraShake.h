#pragma once
// Follow camera extension: shakes by named presets from data/camera_shakes.json.
#include <string>
#include <vector>

#include "engine/camera/FollowCamera.h"
#include "engine/tween/Vibration.h"

namespace eng {

// A named shake from data/camera_shakes.json.
struct ShakePreset {
    std::string name;
    Vector2 strength{0.3f, 0.3f}; // world units on each axis
    float duration = 0.3f;
    int vibrato = 20;      // swings per second
    float randomness = 90; // degrees of turn between swings
    float decay = 1;       // 0: even to the end; 1: fades to nothing at the end
    bool ignoreTimeScale = false;
    static void Reflect(Fields<ShakePreset>& f);

    // The presets of the data folder, read once per engine; null (with a log line) for an unknown name.
    static const ShakePreset* Find(const std::string& name);
};

// A shake preset named in data (an empty name is "none").
struct ShakePresetRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
};
template <> struct FieldCodec<ShakePresetRef> {
    static bool Read(const Json& j, ShakePresetRef& v, LoadContext&, std::string& e);
};

// Shakes the camera by presets; shakes overlap and add up, and each comes back to rest.
class CameraShake : public Component {
    ENG_COMPONENT(CameraShake)
public:
    // Plays a preset by name; false when there is no such preset.
    bool Shake(const std::string& presetName);
    bool Shake(const ShakePresetRef& preset) { return Shake(preset.name); }
    void Shake(const ShakePreset& preset);
    void StopShaking();
    bool isShaking() const { return !shakes_.empty(); }

    // The offset of this frame (each shake on its own clock); finished shakes are dropped. Once a frame.
    Vector2 Step();
    // Without a follow camera on the object, the shake moves the object itself.
    void LateUpdate() override;

private:
    struct Running {
        VibrationPath path;
        float duration;
        float elapsed = 0;
        bool unscaled;
    };
    std::vector<Running> shakes_;
    Vector2 applied_{};
    int steppedFrame_ = -1;
    Vector2 frameOffset_{};
};

} // namespace eng

#pragma once
// Skeleton data read from data/skeletons/<name>.json: bones, slots, skins of named attachments, event
// definitions and animations (a duration and named events at times).
//
// {
//   "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 0, "y": 0.8}, {"name": "gun", "parent": "body", "x": 0.4}],
//   "slots": [{"name": "body", "bone": "body"}, {"name": "weapon", "bone": "gun"}],
//   "skins": {"default": {"body": {"shape": "box", "width": 0.6, "height": 1, "color": "#808080"}},
//             "Weapon/weapon1": {"weapon": {"name": "pistol", "shape": "box", "width": 0.5, "height": 0.15, "color": "#333333"}}},
//   "events": {"attack": {"int": 0, "float": 0, "string": ""}},
//   "animations": {"idle": {"duration": 1}, "attack": {"duration": 0.6, "events": [{"name": "attack", "time": 0.3}]}}
// }
//
// A skin maps a slot name to the attachment shown there; "default" fills slots other skins leave out.
// Attachments are placeholder shapes ("box" or "circle") with an offset from their bone, a size and a colour,
// or pictures: "picture": "hero/torso" draws data/art/hero/torso.svg at that place and size, tinted by the
// colour (white when none is given).
//
// An animation may carry timelines besides its events; one without any leaves the pose alone:
//
//   "run": {"duration": 0.6,
//           "bones": {"legL": {"rotate": [{"time": 0, "angle": 30, "curve": "bezier", "c": [0.3, 0, 0.7, 1]},
//                                         {"time": 0.3, "angle": -30}, {"time": 0.6, "angle": 30}],
//                              "translate": [{"time": 0, "x": 0, "y": 0.1, "curve": "stepped"}],
//                              "scale": [{"time": 0, "x": 1, "y": 1}]}},
//           "slots": {"flash": {"attachment": [{"time": 0, "name": null}, {"time": 0.1, "name": "flash"}],
//                               "color": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 0.2, "color": "#FFFFFF00"}]}}}
//
// Keys are in time order. Rotation keys are degrees and translation keys offsets from the bone's setup
// pose; scale keys multiply it. "curve" shapes the way from a key to the next: "linear" (the default),
// "stepped" (holds the key's value) or "bezier" with control points "c": [x1, y1, x2, y2] in 0..1. Before
// the first key the first key's value holds, after the last the last one's. An attachment key names the
// attachment the slot shows from then on (null hides it): the current skin's for that slot when the name
// matches, else the first skin's attachment for that slot of that name.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {

struct BoneData {
    std::string name;
    int parent = -1; // index into the bones; the first bone is the root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color{};
};

enum class AttachmentShape { Box, Circle };

struct Attachment {
    std::string name;
    AttachmentShape shape = AttachmentShape::Box;
    Color color{};
    float x = 0, y = 0; // offset from the bone
    float width = 0.5f, height = 0.5f;
    float rotation = 0; // degrees
    std::string picture; // an SVG part under data/art/ (no extension); empty: the placeholder shape
};

// A set of named attachments, one per slot. Skins can be built and combined at run time.
class Skin {
public:
    explicit Skin(std::string name = "") : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void SetAttachment(const std::string& slot, Attachment attachment) { attachments_[slot] = std::move(attachment); }
    const Attachment* GetAttachment(const std::string& slot) const;
    void RemoveAttachment(const std::string& slot) { attachments_.erase(slot); }
    // Copies every attachment of `other`; where both have one for a slot, `other`'s wins.
    void AddSkin(const Skin& other);
    void Clear() { attachments_.clear(); }
    const std::map<std::string, Attachment>& attachments() const { return attachments_; }

private:
    std::string name_;
    std::map<std::string, Attachment> attachments_;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// A named event at a time of an animation (and, when fired, what a listener receives).
struct AnimationEvent {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    const std::string& name() const {
        static const std::string none;
        return data ? data->name : none;
    }
};

enum class CurveType { Linear, Stepped, Bezier };

// How a timeline moves from one key to the next.
struct Curve {
    CurveType type = CurveType::Linear;
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1; // bezier control points, the key at (0, 0) and the next at (1, 1)
    // The share (0..1) of the way to the next key at a share `t` (0..1) of the time between them.
    float Evaluate(float t) const;
};

enum class BoneProperty { Rotate, Translate, Scale };

struct BoneKey {
    float time = 0;
    float a = 0, b = 0; // angle (a), or x (a) and y (b)
    Curve curve;
};

struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::Rotate;
    std::vector<BoneKey> keys; // by time
};

struct AttachmentKey {
    float time = 0;
    bool hidden = false;
    std::string name;
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct ColorKey {
    float time = 0;
    Color color{};
    Curve curve;
};

struct ColorTimeline {
    int slot = 0;
    std::vector<ColorKey> keys;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<AnimationEvent> events; // by time; a name may repeat
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
    std::vector<ColorTimeline> colors;
    bool HasTimelines() const { return !bones.empty() || !attachments.empty() || !colors.empty(); }
    bool Keys(int bone, BoneProperty property) const;
};

class SkeletonData {
public:
    // Parses a skeleton document; null with `error` set when it is malformed.
    static std::shared_ptr<const SkeletonData> FromJson(const Json& doc, const std::string& name, std::string& error);
    // data/skeletons/<name>.json, parsed once per engine; null (with a log line) when missing or malformed.
    static std::shared_ptr<const SkeletonData> Load(const std::string& name);

    const std::string& name() const { return name_; }
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    int FindBoneIndex(const std::string& name) const;
    int FindSlotIndex(const std::string& name) const;
    const Skin* FindSkin(const std::string& name) const;
    const Skin* defaultSkin() const { return FindSkin("default"); }
    const std::deque<Skin>& skins() const { return skins_; }
    const EventData* FindEvent(const std::string& name) const;
    const Animation* FindAnimation(const std::string& name) const;
    const std::deque<Animation>& animations() const { return animations_; }
    // True when some animation has timelines (poses are then applied each frame).
    bool animated() const { return animated_; }

private:
    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::deque<Skin> skins_; // deques keep element addresses stable
    std::deque<EventData> events_;
    std::deque<Animation> animations_;
    bool animated_ = false;
};

// The parsed skeleton files of one engine.
class SkeletonDataCache : public Engine::Service {
public:
    std::map<std::string, std::shared_ptr<const SkeletonData>> loaded;
};

} // namespace eng

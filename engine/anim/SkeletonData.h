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
// Attachments are placeholder shapes ("box" or "circle") with an offset from their bone, a size and a colour.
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

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<AnimationEvent> events; // by time; a name may repeat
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

private:
    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::deque<Skin> skins_; // deques keep element addresses stable
    std::deque<EventData> events_;
    std::deque<Animation> animations_;
};

// The parsed skeleton files of one engine.
class SkeletonDataCache : public Engine::Service {
public:
    std::map<std::string, std::shared_ptr<const SkeletonData>> loaded;
};

} // namespace eng

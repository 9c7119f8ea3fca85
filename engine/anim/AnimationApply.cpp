// Posing a skeleton from the timelines of the animations playing on an AnimationState.
#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"

namespace eng {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The short way round between two angles in degrees.
float LerpAngle(float a, float b, float t) {
    float diff = std::fmod(b - a, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    return a + diff * t;
}
Color LerpColor(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The key at or before `time` and the curved share of the way to the next one.
template <class Key> void Locate(const std::vector<Key>& keys, float time, size_t& index, float& share) {
    share = 0;
    if (time <= keys.front().time) {
        index = 0;
        return;
    }
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    index = static_cast<size_t>(after - keys.begin()) - 1;
    if (after == keys.end()) return;
    const Key& k = keys[index];
    float span = after->time - k.time;
    share = span > 0 ? k.curve.Evaluate((time - k.time) / span) : 1.0f;
}

void SetBone(Bone& bone, BoneProperty property, float a, float b, float alpha) {
    const BoneData& setup = bone.data();
    switch (property) {
    case BoneProperty::Rotate: bone.rotation = LerpAngle(bone.rotation, setup.rotation + a, alpha); break;
    case BoneProperty::Translate:
        bone.x = Lerp(bone.x, setup.x + a, alpha);
        bone.y = Lerp(bone.y, setup.y + b, alpha);
        break;
    case BoneProperty::Scale:
        bone.scaleX = Lerp(bone.scaleX, setup.scaleX * a, alpha);
        bone.scaleY = Lerp(bone.scaleY, setup.scaleY * b, alpha);
        break;
    }
}

// The attachment an attachment key names for a slot: the skin's own when the name matches, else the first
// skin of the data with an attachment of that name for the slot.
const Attachment* NamedAttachment(const Skeleton& skeleton, const std::string& slot, const std::string& name) {
    if (const Attachment* a = skeleton.GetSetupAttachment(slot); a && a->name == name) return a;
    for (const Skin& skin : skeleton.data().skins())
        if (const Attachment* a = skin.GetAttachment(slot); a && a->name == name) return a;
    return nullptr;
}

// Applies one animation at `time` with weight `alpha`. While it mixes out under `next`, what `next` does
// not key fades by the share of the mix left, so the pose beneath comes back.
void ApplyTimelines(const Animation& anim, float time, float alpha, bool attachments, const Animation* next,
                    float nextMix, Skeleton& skeleton) {
    auto& bones = skeleton.bones();
    auto& slots = skeleton.slots();
    auto weight = [&](bool keyedByNext) { return next && !keyedByNext ? alpha * (1 - nextMix) : alpha; };
    size_t i = 0;
    float share = 0;
    for (const BoneTimeline& t : anim.bones) {
        Locate(t.keys, time, i, share);
        const BoneKey& k = t.keys[i];
        const BoneKey& n = t.keys[std::min(i + 1, t.keys.size() - 1)];
        float a = t.property == BoneProperty::Rotate ? LerpAngle(k.a, n.a, share) : Lerp(k.a, n.a, share);
        SetBone(bones[static_cast<size_t>(t.bone)], t.property, a, Lerp(k.b, n.b, share),
                weight(next && next->Keys(t.bone, t.property)));
    }
    for (const ColorTimeline& t : anim.colors) {
        Locate(t.keys, time, i, share);
        Color c = LerpColor(t.keys[i].color, t.keys[std::min(i + 1, t.keys.size() - 1)].color, share);
        Slot& slot = slots[static_cast<size_t>(t.slot)];
        bool keyed = next && std::any_of(next->colors.begin(), next->colors.end(),
                                         [&](const ColorTimeline& o) { return o.slot == t.slot; });
        slot.color = LerpColor(slot.color, c, weight(keyed));
    }
    if (!attachments) return;
    for (const AttachmentTimeline& t : anim.attachments) {
        if (time < t.keys.front().time) continue;
        auto after = std::upper_bound(t.keys.begin(), t.keys.end(), time,
                                      [](float v, const AttachmentKey& k) { return v < k.time; });
        const AttachmentKey& k = *(after - 1);
        Slot& slot = slots[static_cast<size_t>(t.slot)];
        const Attachment* a = k.hidden ? nullptr : NamedAttachment(skeleton, slot.data->name, k.name);
        if (a) slot.attachment = *a;
        else slot.attachment.reset();
    }
}

// An entry's pose: the entry it replaces first, then this one faded in over it by the mix.
void ApplyEntry(const TrackEntry& e, bool attachments, const Animation* next, float nextMix, Skeleton& skeleton) {
    const Animation* anim = e.animation();
    if (!anim) return;
    float alpha = 1;
    if (const TrackEntryPtr& from = e.mixingFrom(); from && from->animation()) {
        alpha = e.mixFraction();
        ApplyEntry(*from, attachments && alpha < from->attachmentThreshold, anim, alpha, skeleton);
    }
    ApplyTimelines(*anim, e.animationTime(), alpha, attachments, next, nextMix, skeleton);
}

} // namespace

void AnimationState::Apply(Skeleton& skeleton) const {
    if (!data_ || !data_->animated() || &skeleton.data() != data_.get()) return;
    // Everything some animation keys starts from the setup pose, so what an interrupted animation moved
    // does not stay moved.
    for (const Animation& a : data_->animations()) {
        for (const BoneTimeline& t : a.bones) {
            Bone& bone = skeleton.bones()[static_cast<size_t>(t.bone)];
            SetBone(bone, t.property, t.property == BoneProperty::Scale ? 1.0f : 0.0f,
                    t.property == BoneProperty::Scale ? 1.0f : 0.0f, 1);
        }
        for (const ColorTimeline& t : a.colors) {
            Slot& slot = skeleton.slots()[static_cast<size_t>(t.slot)];
            slot.color = slot.data->color;
        }
        for (const AttachmentTimeline& t : a.attachments) {
            Slot& slot = skeleton.slots()[static_cast<size_t>(t.slot)];
            const Attachment* setup = skeleton.GetSetupAttachment(slot.data->name);
            if (setup) slot.attachment = *setup;
            else slot.attachment.reset();
        }
    }
    for (const TrackEntryPtr& entry : tracks_)
        if (entry) ApplyEntry(*entry, true, nullptr, 0, skeleton);
}

} // namespace eng

#pragma once
// A posed instance of skeleton data: bones with local and world positions, slots showing attachments,
// the current skin, and the skeleton-wide scale (a negative scale flips).
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace eng {

class Bone {
public:
    Bone(const BoneData& data, int parent) : data_(&data), parent_(parent) { SetToSetupPose(); }
    const BoneData& data() const { return *data_; }
    int parentIndex() const { return parent_; }

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1; // local, relative to the parent bone

    Vector2 GetLocalPosition() const { return {x, y}; }
    // Moves the bone relative to its parent (aiming bones follow a target this way).
    void SetLocalPosition(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    void SetToSetupPose();

    // In the skeleton's space, after Skeleton::UpdateWorldTransform.
    Vector2 worldPosition() const { return {worldX_, worldY_}; }
    float worldRotation() const; // degrees
    float worldScaleX() const { return std::hypot(a_, c_); }
    float worldScaleY() const { return std::hypot(b_, d_); }
    // The bone's world matrix [a b; c d] (columns: its x and y axes in the skeleton's space).
    float a() const { return a_; }
    float b() const { return b_; }
    float c() const { return c_; }
    float d() const { return d_; }
    Vector2 LocalToWorld(Vector2 local) const {
        return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
    }

private:
    friend class Skeleton;
    const BoneData* data_;
    int parent_;
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
};

struct Slot {
    const SlotData* data = nullptr;
    int bone = 0;
    Color color{};
    std::optional<Attachment> attachment; // what the slot shows now
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Bone* FindBone(const std::string& name);
    Slot* FindSlot(const std::string& name);

    // The current skin; null shows the data's default skin only.
    const Skin* skin() const { return skin_ ? &*skin_ : nullptr; }
    // A skin of the data by name; false (the skin unchanged) when the data has none by that name.
    bool SetSkin(const std::string& name);
    // A skin made at run time (copied). Slots showing an attachment take the new skin's one for their slot;
    // call SetSlotsToSetupPose to show every attachment of the new skin at once.
    void SetSkin(const Skin& skin);
    // The attachment a slot shows in the setup pose: the current skin's, else the default skin's.
    const Attachment* GetSetupAttachment(const std::string& slot) const;

    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }

    // Skeleton-wide scale; a negative scale mirrors the skeleton on that axis.
    float scaleX = 1, scaleY = 1;
    bool flipX() const { return scaleX < 0; }
    bool flipY() const { return scaleY < 0; }
    void SetFlipX(bool flip) { scaleX = flip ? -std::abs(scaleX) : std::abs(scaleX); }
    void SetFlipY(bool flip) { scaleY = flip ? -std::abs(scaleY) : std::abs(scaleY); }

    // Computes every bone's position in the skeleton's space from the local poses, the scale and flips.
    void UpdateWorldTransform();

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::optional<Skin> skin_;
};

} // namespace eng

/*
 * Holds the posed copy of a skeleton. The constructor builds bones and slots from the shared data,
 * puts them in the setup pose and computes world matrices. Later changes to local values, scale or
 * flips show in world positions only after UpdateWorldTransform runs again. A skin set here is a
 * copy, and it is asked before the data's default skin when a slot's setup attachment is looked
 * up.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

// The angle of the bone's x axis, flips included: an unrotated root with scaleX -1 has a -1 and c
// 0, which gives 180.
float Bone::worldRotation() const { return std::atan2(c_, a_) * kRad2Deg; }

// Bones and slots keep pointers into the data, so data_ must stay alive as long as they do.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    const auto& boneData = data_->bones();
    bones_.reserve(boneData.size());
    for (const BoneData& b : boneData) bones_.emplace_back(b, b.parent);
    for (const SlotData& s : data_->slots()) {
        Slot slot;
        slot.data = &s;
        slot.bone = s.bone;
        slot.color = s.color;
        slots_.push_back(std::move(slot));
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& name) {
    for (Bone& b : bones_)
        if (b.data().name == name) return &b;
    return nullptr;
}

Slot* Skeleton::FindSlot(const std::string& name) {
    for (Slot& s : slots_)
        if (s.data->name == name) return &s;
    return nullptr;
}

const Attachment* Skeleton::GetSetupAttachment(const std::string& slot) const {
    if (skin_)
        if (const Attachment* a = skin_->GetAttachment(slot)) return a;
    if (const Skin* d = data_->defaultSkin()) return d->GetAttachment(slot);
    return nullptr;
}

bool Skeleton::SetSkin(const std::string& name) {
    const Skin* s = data_->FindSkin(name);
    if (!s) {
        Log::Warning("Skeleton \"{}\" has no skin \"{}\"", data_->name(), name);
        return false;
    }
    SetSkin(*s);
    return true;
}

void Skeleton::SetSkin(const Skin& skin) {
    bool hadSkin = skin_.has_value();
    skin_ = skin;
    if (!hadSkin) {
        // The first skin shows everything it has, as the setup pose would.
        SetSlotsToSetupPose();
        return;
    }
    // Hidden slots stay hidden, and a slot the new skin lacks keeps its old attachment.
    for (Slot& slot : slots_)
        if (slot.attachment)
            if (const Attachment* a = skin_->GetAttachment(slot.data->name)) slot.attachment = *a;
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : slots_) {
        slot.color = slot.data->color;
        const Attachment* a = GetSetupAttachment(slot.data->name);
        if (a) slot.attachment = *a;
        else slot.attachment.reset();
    }
}

void Skeleton::UpdateWorldTransform() {
    // One forward pass is enough because a parent stands before its children, so its matrix is
    // already up to date.
    for (Bone& b : bones_) {
        float r = b.rotation * kDeg2Rad;
        float la = std::cos(r) * b.scaleX, lb = -std::sin(r) * b.scaleY;
        float lc = std::sin(r) * b.scaleX, ld = std::cos(r) * b.scaleY;
        if (b.parent_ < 0) {
            // The root takes the skeleton's scale; flips mirror everything below it.
            b.a_ = la * scaleX;
            b.b_ = lb * scaleX;
            b.c_ = lc * scaleY;
            b.d_ = ld * scaleY;
            b.worldX_ = b.x * scaleX;
            b.worldY_ = b.y * scaleY;
            continue;
        }
        const Bone& p = bones_[static_cast<size_t>(b.parent_)];
        // Under a parent at (5, 0) turned 90 degrees (a 0, b -1, c 1, d 0), a child at x 10 lands
        // at (5, 10).
        b.worldX_ = p.a_ * b.x + p.b_ * b.y + p.worldX_;
        b.worldY_ = p.c_ * b.x + p.d_ * b.y + p.worldY_;
        b.a_ = p.a_ * la + p.b_ * lc;
        b.b_ = p.a_ * lb + p.b_ * ld;
        b.c_ = p.c_ * la + p.d_ * lc;
        b.d_ = p.c_ * lb + p.d_ * ld;
    }
}

} // namespace eng

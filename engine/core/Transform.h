#pragma once
// Position, rotation and scale of a scene object relative to its parent.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    // Re-parents this object; with worldPositionStays the world pose is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_[static_cast<size_t>(index)]; }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Finds a descendant by a "/"-separated path of names, inactive objects included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    Transform* root();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        if (p.x == localPosition_.x && p.y == localPosition_.y && p.z == localPosition_.z) return;
        localPosition_ = p;
        MarkWorldDirty();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        hasEulerHint_ = false;
        if (q == localRotation_) return;
        localRotation_ = q;
        MarkWorldDirty();
    }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (s.x == localScale_.x && s.y == localScale_.y && s.z == localScale_.z) return;
        localScale_ = s;
        MarkWorldDirty();
    }

    Vector3 position() const {
        UpdateWorld();
        return world_.position;
    }
    void SetPosition(Vector3 p);
    Quaternion rotation() const {
        UpdateWorld();
        return world_.rotation;
    }
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 lossyScale() const {
        UpdateWorld();
        return world_.scale;
    }

    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    Vector3 forward() const { return rotation() * Vector3::Forward(); }

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }
    Vector3 TransformPoint(Vector3 local) const {
        UpdateWorld();
        const World& w = world_;
        return {w.position.x + w.axisX.x * local.x + w.axisY.x * local.y + w.axisZ.x * local.z,
                w.position.y + w.axisX.y * local.x + w.axisY.y * local.y + w.axisZ.y * local.z,
                w.position.z + w.axisX.z * local.x + w.axisY.z * local.y + w.axisZ.z * local.z};
    }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

    // Internal, for the engine and loaders: links without moving ownership or running hooks.
    void AttachChild(Transform* child, int index = -1);
    void DetachChild(Transform* child);

private:
    // The world pose, kept until this transform or one above it changes.
    struct World {
        Vector3 axisX, axisY, axisZ; // the local unit axes as seen in the world (rotation and scale)
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
    };
    void UpdateWorld() const {
        if (worldDirty_) RebuildWorld();
    }
    void RebuildWorld() const;
    // Marks this transform and everything under it for a fresh world pose on the next read.
    void MarkWorldDirty();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localEuler_{};
    bool hasEulerHint_ = true;
    Vector3 localScale_{1, 1, 1};
    mutable World world_;
    mutable bool worldDirty_ = true;
};

} // namespace eng

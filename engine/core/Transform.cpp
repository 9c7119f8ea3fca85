/*
 * Keeps a tree of local positions, rotations and scales and derives the world values on demand. A
 * local change marks the subtree dirty, and RebuildWorld later combines the parent's cached world
 * values with the local ones. World setters first convert into the parent's space and then store a
 * local value. SetParent also involves the scene: it moves the object between child list and root
 * list, hands its subtree to another scene where needed, and passes on a changed active state.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

// The hint returns angles as they were set: 370 reads back as 370, while the quaternion could
// yield a different triple for the same rotation.
Vector3 Transform::localEulerAngles() const { return hasEulerHint_ ? localEuler_ : localRotation_.EulerAngles(); }

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localRotation_ = Quaternion::Euler(degrees);
    localEuler_ = degrees;
    hasEulerHint_ = true;
    MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
    // A clean transform always has clean parents, so a dirty one already has a dirty subtree.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkWorldDirty();
}

void Transform::RebuildWorld() const {
    World local;
    local.axisX = localRotation_ * Vector3{localScale_.x, 0, 0};
    local.axisY = localRotation_ * Vector3{0, localScale_.y, 0};
    local.axisZ = localRotation_ * Vector3{0, 0, localScale_.z};
    local.position = localPosition_;
    local.rotation = localRotation_;
    local.scale = localScale_;
    if (parent_) {
        // Updating the parent first keeps the rule that a clean transform has clean parents, on
        // which the early return in MarkWorldDirty depends.
        parent_->UpdateWorld();
        const World& p = parent_->world_;
        // The axes carry rotation and scale together. For an unrotated parent at x 10 with scale
        // 2, axisX is (2, 0, 0), so a child at local x 1 lands at 10 + 2 = 12.
        auto linear = [&p](Vector3 v) { return p.axisX * v.x + p.axisY * v.y + p.axisZ * v.z; };
        world_.axisX = linear(local.axisX);
        world_.axisY = linear(local.axisY);
        world_.axisZ = linear(local.axisZ);
        world_.position = p.position + linear(local.position);
        world_.rotation = p.rotation * local.rotation;
        world_.scale = Vector3::Scale(p.scale, local.scale);
    } else {
        world_ = local;
    }
    worldDirty_ = false;
}

// Converts through the ancestors from the root down, undoing offset, rotation and scale in turn.
// With a parent at x 10 and scale 2 and this transform at local x 1, unscaled, world x 14 becomes
// (14 - 10) / 2 = 2 in the parent and 2 - 1 = 1 here. An axis with zero scale gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 v = localRotation_.Inverse() * (inParent - localPosition_);
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

// World rotation is parent times local, so the parent's inverse has to be applied on the left.
void Transform::SetRotation(Quaternion q) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q); }

Vector3 Transform::eulerAngles() const { return parent_ ? rotation().EulerAngles() : localEulerAngles(); }

void Transform::SetEulerAngles(Vector3 degrees) {
    if (!parent_) SetLocalEulerAngles(degrees);
    else SetRotation(Quaternion::Euler(degrees));
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
    if (parent_) return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    Scene* s = owner_.scene();
    if (!s) return 0;
    for (size_t i = 0; i < s->roots().size(); ++i)
        if (s->roots()[i] == &owner_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the removal: of three children two are left in the list, so index 5 becomes 2,
    // the end. SetAsLastSibling can therefore pass the full child count.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

// Follows one name per level: "Arm/Hand" looks for a direct child Arm, then for Hand among its
// children. Of equal names the first child is taken, without trying the others if the rest of the
// path fails. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->owner_.name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

// A transform counts as its own child here, which is how SetParent also rejects itself as the new
// parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Leaves an earlier parent's list untouched, so the child must be detached first. An index outside
// 0 to childCount appends.
void Transform::AttachChild(Transform* child, int index) {
    if (index < 0 || index > childCount()) children_.push_back(child);
    else children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    child->MarkWorldDirty();
}

void Transform::DetachChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    child->parent_ = nullptr;
    child->MarkWorldDirty();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return; // would make a cycle
    // The world values are read before the detach, because afterwards the old parent no longer
    // contributes to them.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = owner_.activeInHierarchy();

    Scene* oldScene = owner_.scene();
    if (parent_) parent_->DetachChild(this);
    else if (oldScene) oldScene->RemoveRoot(&owner_);

    if (newParent) {
        newParent->AttachChild(this);
        Scene* target = newParent->owner_.scene();
        if (target && target != oldScene && oldScene) {
            // Move ownership of this subtree into the parent's scene.
            owner_.ForEachInSubtree([&](GameObject& go) { target->Adopt(oldScene->Release(&go)); });
        }
    } else if (oldScene) {
        oldScene->AddRoot(&owner_);
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        if (parent_) {
            Vector3 ps = parent_->lossyScale();
            // Divides the parent's scale out: world scale 4 under a parent of 2 gives local 2.
            // Under a zero parent scale no local value could restore it, so the world value is
            // stored as it is.
            auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
            SetLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
        } else {
            SetLocalScale(worldScale);
        }
    }
    // The move can change the effective state without touching the object's own flag, so it is
    // compared with the state before the detach and passed on only if it differs.
    bool nowActive = owner_.activeInHierarchy();
    if (wasActive != nowActive) owner_.PropagateActive(nowActive);
}

} // namespace eng

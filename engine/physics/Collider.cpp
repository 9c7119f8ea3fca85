/*
 * Ties a collider component to the physics world. Enabling adds it to the world, and disabling or
 * destroying removes it if world_ is set; setters store their value either way and notify the
 * world only when there is one. Shape, offset and trigger changes go through ShapeChanged, while
 * friction and bounciness take the separate ApplyMaterial path. Geometry questions are passed to
 * Physics2D, except the bounding box, which is read from the fixtures.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <limits>

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

Collider::~Collider() {
    if (world_) world_->RemoveCollider(*this, false);
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    // Set even outside the world, where no rebuild is asked for.
    shapeDirty_ = true;
    if (world_) world_->RebuildShapes(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::SetOffset(Vector2 value) {
    if (offset_ == value) return;
    offset_ = value;
    ShapeChanged();
}

void Collider::SetFriction(float value) {
    friction_ = std::max(0.0f, value);
    if (world_) world_->ApplyMaterial(*this);
}

void Collider::SetBounciness(float value) {
    bounciness_ = std::max(0.0f, value);
    if (world_) world_->ApplyMaterial(*this);
}

Rigidbody2D* Collider::attachedRigidbody() const {
    // In the simulation the stored body is the answer; otherwise the object and its parents are
    // searched, passing over bodies that are disabled or marked as leaving.
    if (world_) return attached_;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>();
        if (rb && rb->enabled() && !rb->leaving_) return rb;
    }
    return nullptr;
}

Rect Collider::bounds() const {
    if (!world_ || fixtures_.empty()) {
        Vector3 p = transform().position();
        return {p.x, p.y, 0, 0};
    }
    constexpr float kBig = std::numeric_limits<float>::max();
    // Starts as an inside-out box, so the first point replaces both corners.
    b2Vec2 lo(kBig, kBig), hi(-kBig, -kBig);
    const b2Transform& xf = body_->GetTransform();
    // Widens the box by a circle about p: at (2, 3) with r 0.5 it takes in (1.5, 2.5) to (2.5,
    // 3.5).
    auto grow = [&](b2Vec2 p, float r) {
        lo = b2Min(lo, p - b2Vec2(r, r));
        hi = b2Max(hi, p + b2Vec2(r, r));
    };
    for (const b2Fixture* f : fixtures_) {
        const b2Shape* shape = f->GetShape();
        switch (shape->GetType()) {
        case b2Shape::e_circle: {
            auto* c = static_cast<const b2CircleShape*>(shape);
            grow(b2Mul(xf, c->m_p), c->m_radius);
            break;
        }
        case b2Shape::e_polygon: {
            auto* p = static_cast<const b2PolygonShape*>(shape);
            // Box2D's own thin skin around polygons is left out, hence radius 0.
            for (int32 i = 0; i < p->m_count; ++i) grow(b2Mul(xf, p->m_vertices[i]), 0);
            break;
        }
        case b2Shape::e_chain: {
            auto* c = static_cast<const b2ChainShape*>(shape);
            for (int32 i = 0; i < c->m_count; ++i) grow(b2Mul(xf, c->m_vertices[i]), 0);
            break;
        }
        case b2Shape::e_edge: {
            auto* e = static_cast<const b2EdgeShape*>(shape);
            grow(b2Mul(xf, e->m_vertex1), 0);
            grow(b2Mul(xf, e->m_vertex2), 0);
            break;
        }
        default: break;
        }
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 Collider::ClosestPoint(Vector2 point) const { return Physics2D::ClosestPoint(point, *this); }
bool Collider::OverlapPoint(Vector2 point) const { return Physics2D::OverlapPoint(point, *this); }
ColliderDistance2D Collider::Distance(const Collider& other) const { return Physics2D::Distance(*this, other); }

} // namespace eng

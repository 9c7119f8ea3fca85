/*
 * Converts points between world, viewport and screen-pixel space for an orthographic view, and
 * keeps the camera listed with the render service while it is enabled. Viewport space is the hub:
 * world-to-screen and screen-to-world both pass through it. Each conversion reads the transform
 * and screen size afresh, since nothing is cached here.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderService.h"

namespace eng {

ENG_REGISTER_COMPONENT(Camera, [](Fields<Camera>& f) {
    // Half the view's height in world units; 0 would leave nothing on screen and no size to divide by.
    f("orthographicSize", &Camera::orthographicSize, Camera::kMinOrthographicSize, Camera::kMaxOrthographicSize);
    f("backgroundColor", &Camera::backgroundColor);
    f("nearClipPlane", &Camera::nearClipPlane);
    f("farClipPlane", &Camera::farClipPlane);
});

namespace {
// Without an engine a 1920 by 1080 screen is assumed, so the conversions still give finite
// results.
Vector2 ScreenSize() {
    Engine* e = Engine::TryGet();
    if (!e) return {1920, 1080};
    return e->GetService<RenderService>().screenSize();
}
} // namespace

Camera* Camera::main() {
    Engine* e = Engine::TryGet();
    return e ? e->GetService<RenderService>().mainCamera() : nullptr;
}

float Camera::aspect() const {
    Vector2 s = ScreenSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

int Camera::pixelWidth() const { return static_cast<int>(ScreenSize().x); }
int Camera::pixelHeight() const { return static_cast<int>(ScreenSize().y); }

// Walks from the camera's position along its rotated axes. With size 5, viewport y = 1 gives (1 -
// 0.5) * 2 * 5 = 5 units up; z is already in world units and is not scaled.
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform& t = transform();
    Quaternion q = t.rotation();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return t.position() + q * Vector3::Right() * ((v.x - 0.5f) * 2 * halfW) +
        q * Vector3::Up() * ((v.y - 0.5f) * 2 * halfH) + q * Vector3::Forward() * v.z;
}

// Inverse of ViewportToWorldPoint: dot products with the rotated axes recover the offsets, which
// works because those axes are perpendicular and of unit length. A view with no width or height
// maps to the centre, 0.5, instead of dividing by zero.
Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    const Transform& t = transform();
    Quaternion q = t.rotation();
    Vector3 d = w - t.position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    float x = halfW != 0 ? Vector3::Dot(d, q * Vector3::Right()) / (2 * halfW) + 0.5f : 0.5f;
    float y = halfH != 0 ? Vector3::Dot(d, q * Vector3::Up()) / (2 * halfH) + 0.5f : 0.5f;
    return {x, y, Vector3::Dot(d, q * Vector3::Forward())};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Vector2 size = ScreenSize();
    return {size.x > 0 ? s.x / size.x : 0, size.y > 0 ? s.y / size.y : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Vector2 size = ScreenSize();
    return {v.x * size.x, v.y * size.y, v.z};
}

// Takes the bounds of all four corners because a rolled camera's view is no longer aligned with
// the world axes; the box then also covers areas outside the view.
Rect Camera::ViewRect() const {
    Vector3 corners[4] = {ViewportToWorldPoint({0, 0, 0}), ViewportToWorldPoint({1, 0, 0}),
                          ViewportToWorldPoint({0, 1, 0}), ViewportToWorldPoint({1, 1, 0})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Camera::OnEnable() { Engine::Get().GetService<RenderService>().AddCamera(*this); }

void Camera::OnDisable() {
    // The service may already be gone here, and then there is no list to leave.
    if (auto* s = Engine::Get().FindService<RenderService>()) s->RemoveCamera(*this);
}

} // namespace eng

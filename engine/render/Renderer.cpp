/*
 * Turns a camera into the frame's world-to-screen mapping, lists enabled renderers with the render
 * service and works out world boxes. A View is a snapshot, so a camera moved later does not affect
 * it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"

namespace eng {

View View::Of(const Camera& camera, Vector2 screenSize) {
    View v;
    const Transform& t = camera.transform();
    Quaternion q = t.rotation();
    v.position = t.position();
    v.right = q * Vector3::Right();
    v.up = q * Vector3::Up();
    v.screen = screenSize;
    // The floor keeps later divisions finite at size 0, and a negative size counts as positive. A
    // size of 5 on 1920 x 1080 gives a half width of 8.89.
    v.halfHeight = std::max(std::fabs(camera.orthographicSize), 1e-4f);
    v.halfWidth = v.halfHeight * (screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f);
    v.worldRect = camera.ViewRect();
    return v;
}

float View::ScreenAngle(Vector3 direction) const {
    float x = Vector3::Dot(direction, right) / halfWidth * screen.x;
    float y = Vector3::Dot(direction, up) / halfHeight * screen.y;
    return std::atan2(y, x) * kRad2Deg;
}

Rect Renderer::bounds() const {
    Rect r;
    if (ComputeBounds(r)) return r;
    Vector3 p = transform().position();
    return {p.x, p.y, 0, 0};
}

void Renderer::OnEnable() { Engine::Get().GetService<RenderService>().AddRenderer(*this); }

void Renderer::OnDisable() {
    // Looked up without making it: with no service there is no list to leave.
    if (auto* s = Engine::Get().FindService<RenderService>()) s->RemoveRenderer(*this);
}

Rect TransformedBox(const Transform& t, Vector2 c, Vector2 size) {
    Vector3 p = t.position();
    Quaternion q = t.rotation();
    Vector3 s = t.lossyScale();
    Vector3 ax = q * Vector3{s.x * size.x * 0.5f, 0, 0};
    Vector3 ay = q * Vector3{0, s.y * size.y * 0.5f, 0};
    Vector3 center = p + q * Vector3{s.x * c.x, s.y * c.y, 0};
    // Summing both half axes' absolute parts encloses any rotation: a 2 x 2 box turned 45 degrees
    // becomes 2.83 wide.
    float ex = std::fabs(ax.x) + std::fabs(ay.x), ey = std::fabs(ax.y) + std::fabs(ay.y);
    return {center.x - ex, center.y - ey, 2 * ex, 2 * ey};
}

} // namespace eng

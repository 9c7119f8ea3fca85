#pragma once
// The orthographic world camera. It looks along its forward axis (+z at rotation 0) from its transform's
// position; orthographicSize is half the view's height in world units; the aspect is the screen's.
//
// Viewport points run from (0, 0) at the bottom-left of the view to (1, 1) at the top-right; screen points
// are pixels with the same corners; the z of either is the depth in front of the camera, so the world point
// of viewport (x, y, nearClipPlane) lies on the near plane.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {

class Camera : public Component {
    ENG_COMPONENT(Camera)
public:
    // The sizes data may give (world units).
    static constexpr float kMinOrthographicSize = 0.01f;
    static constexpr float kMaxOrthographicSize = 1000.0f;
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when there is none.
    static Camera* main();

    float aspect() const; // screen width / height
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The world box (x, y) the camera sees now.
    Rect ViewRect() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace eng

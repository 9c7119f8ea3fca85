#include "engine/camera/CameraWindow.h"

#include <cmath>

namespace eng {

Vector2 CameraWindow::Keep(Vector2 followed, Vector2 point) const {
    const Rect& r = cameraWindowRect;
    Vector2 center = followed + Vector2{r.x, r.y};
    Vector2 half{std::abs(r.width) * 0.5f, std::abs(r.height) * 0.5f};
    Vector2 goal = followed;
    if (point.x > center.x + half.x) goal.x += point.x - (center.x + half.x);
    else if (point.x < center.x - half.x) goal.x -= (center.x - half.x) - point.x;
    if (point.y > center.y + half.y) goal.y += point.y - (center.y + half.y);
    else if (point.y < center.y - half.y) goal.y -= (center.y - half.y) - point.y;
    return goal;
}

ENG_REGISTER_COMPONENT(CameraWindow,
                       [](Fields<CameraWindow>& f) { f("cameraWindowRect", &CameraWindow::cameraWindowRect); });

} // namespace eng

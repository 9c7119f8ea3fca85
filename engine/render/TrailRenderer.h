#pragma once
// A fading strip behind a moving object: a point is left every minVertexDistance units and lives `time`
// seconds of game time; width and colour go from the start values at the object to the end values at the
// trail's tail.
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class TrailRenderer : public Renderer {
    ENG_COMPONENT(TrailRenderer)
public:
    float time = 5;
    float startWidth = 0.1f, endWidth = 0.0f;
    Color startColor = Color::White(), endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    TrailRenderer() { advances_ = true; }
    // Removes every point of the trail.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void Advance(float dt) override;
    void Draw(RenderContext& context) override;
    bool ComputeBounds(Rect& out) const override;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::vector<Point> points_; // oldest first
};

} // namespace eng

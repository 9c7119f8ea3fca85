#pragma once
// A polyline through its positions (world points, or the object's local points when useWorldSpace is off),
// its width and colour going from the start values to the end values along it.
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
    ENG_COMPONENT(LineRenderer)
public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(static_cast<size_t>(count < 0 ? 0 : count)); }
    // Out-of-range indices are ignored (read as the origin).
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    void SetWidth(float w) { startWidth = endWidth = w; }
    void SetColor(Color c) { startColor = endColor = c; }

    void Draw(RenderContext& context) override;
    bool ComputeBounds(Rect& out) const override;

private:
    Vector3 World(size_t i) const;
};

// Draws a strip through world points with a width and colour per point (shared with trails).
void DrawStrip(RenderContext& ctx, const std::vector<Vector3>& points, const std::vector<float>& widths,
               const std::vector<Color>& colors);

} // namespace eng

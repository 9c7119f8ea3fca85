#pragma once
// What the renderers (and the UI and overlays) draw with: filled shapes and text in screen pixels, origin at
// the bottom-left corner, y up. The SDL back end draws them; the headless one only counts them.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

struct Picture;

struct PaintStats {
    int shapes = 0;
    int texts = 0;
    int pictures = 0;
    int drawCalls = 0; // batches sent to the GPU (0 headless)
};

class Painter {
public:
    virtual ~Painter() = default;

    // False for the headless back end: callers may skip building what would not be drawn.
    virtual bool drawsPixels() const = 0;
    virtual Vector2 size() const = 0;

    virtual void Clear(Color color) = 0;
    // A convex polygon, its points in order (either winding).
    virtual void FillConvex(std::span<const Vector2> points, Color color) = 0;
    // Triangles, three points each.
    virtual void FillTriangles(std::span<const Vector2> points, Color color) = 0;
    // Text with lines of lineHeight pixels; pivot (0..1, 0..1) is the point of the text's box placed at
    // `at`; rotation in degrees, counter-clockwise about `at`.
    virtual void DrawText(std::string_view text, Vector2 at, float lineHeight, Color color,
                          Vector2 pivot = {0.5f, 0.5f}, TextAlign align = TextAlign::Center, float rotation = 0) = 0;
    // A picture with SVG art on a quad (its corners bottom-left, bottom-right, top-right, top-left), tinted.
    // False when there is no texture for it: the caller then draws its shape.
    virtual bool DrawPicture(const Picture& picture, std::span<const Vector2> quad, Color tint) {
        (void)picture, (void)quad, (void)tint;
        return false;
    }
    // Part of a picture's art on a convex polygon: `uv` places each point in the art, (0, 0) its bottom-left
    // and (1, 1) its top-right corner; `pixels` is how large the whole art shows (its longer side). False
    // when there is no texture for it: the caller then draws its shape.
    virtual bool DrawPicturePart(const Picture& picture, std::span<const Vector2> points, std::span<const Vector2> uv,
                                 float pixels, Color tint) {
        (void)picture, (void)points, (void)uv, (void)pixels, (void)tint;
        return false;
    }
    // Limits drawing to a rectangle (nested clips intersect) until the matching PopClip.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;

    const PaintStats& stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }

    // ---- shapes built from the primitives
    void FillRect(const Rect& r, Color color);
    void FillRoundedRect(const Rect& r, float radius, Color color);
    void FillEllipse(Vector2 center, Vector2 radii, Color color);
    // A straight line `width` pixels wide.
    void DrawLine(Vector2 a, Vector2 b, float width, Color color);
    void StrokeRect(const Rect& r, float width, Color color);

protected:
    PaintStats stats_;
};

// Outline points of shapes in a unit box [-0.5, 0.5]^2, for building world-space shapes.
namespace shapes {
// Corner-rounded box of width w, height h; radius clamped to half the shorter side.
void RoundedBox(float w, float h, float radius, std::vector<Vector2>& out);
void Ellipse(float w, float h, int segments, std::vector<Vector2>& out);
// Five-pointed star filling a box of width w, height h, one point up; the outline is not convex.
void Star(float w, float h, std::vector<Vector2>& out);
// Splits a simple polygon (convex or not, either winding) into triangles; false if it is degenerate.
bool Triangulate(std::span<const Vector2> polygon, std::vector<Vector2>& triangles);
} // namespace shapes

} // namespace eng

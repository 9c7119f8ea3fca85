#pragma once
// A frame's drawing target: the SDL renderer of a window (or of an off-screen surface), or nothing at all.
#include "engine/render/Painter.h"

namespace eng {

class RenderBackend : public Painter {
public:
    virtual void BeginFrame(Color clear) = 0;
    // Shows the frame.
    virtual void EndFrame() = 0;
};

// Draws nothing; only counts what would have been drawn. Its size is the headless screen resolution.
class HeadlessBackend : public RenderBackend {
public:
    bool drawsPixels() const override { return false; }
    Vector2 size() const override { return size_; }
    void SetSize(Vector2 s) { size_ = s; }
    void BeginFrame(Color) override { ResetStats(); }
    void EndFrame() override {}
    void Clear(Color) override {}
    void FillConvex(std::span<const Vector2>, Color) override { ++stats_.shapes; }
    void FillTriangles(std::span<const Vector2>, Color) override { ++stats_.shapes; }
    void DrawText(std::string_view, Vector2, float, Color, Vector2, TextAlign, float) override { ++stats_.texts; }
    bool DrawPicture(const Picture&, std::span<const Vector2>, Color) override {
        ++stats_.pictures;
        return true;
    }
    bool DrawPicturePart(const Picture&, std::span<const Vector2>, std::span<const Vector2>, float, Color) override {
        ++stats_.pictures;
        return true;
    }
    void PushClip(const Rect&) override {}
    void PopClip() override {}

private:
    Vector2 size_{1920, 1080};
};

} // namespace eng

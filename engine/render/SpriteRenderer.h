#pragma once
// Draws the picture it names (see Pictures.h) at its object's pose: a coloured shape with an optional label,
// tinted by `color` (its alpha fades it), its art stretched or tiled. An empty picture name draws nothing.
#include <string>

#include "engine/render/Renderer.h"

namespace eng {

struct Picture;

class SpriteRenderer : public Renderer {
    ENG_COMPONENT(SpriteRenderer)
public:
    std::string sprite;           // picture name
    Color color = Color::White(); // tint and alpha
    bool flipX = false;
    bool flipY = false;
    // Art repeated across the sprite instead of stretched: the world size of one copy (0 on an axis: one
    // copy across). Copies are evened out to fill the sprite exactly.
    Vector2 tileSize{};

    // The picture drawn (the magenta stand-in for an unknown name); null when `sprite` is empty.
    const Picture* picture() const;
    // The picture's size in world units at scale 1.
    Vector2 size() const;

    void Draw(RenderContext& context) override;
    bool ComputeBounds(Rect& out) const override;

private:
    mutable const Picture* resolved_ = nullptr;
    mutable std::string resolvedName_;
};

} // namespace eng

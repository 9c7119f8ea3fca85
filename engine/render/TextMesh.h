#pragma once
// Text placed in the world (damage numbers, signs): lines of `size` world units, centred vertically on the
// object and aligned to it horizontally by `alignment`. Never drawn mirrored.
#include <string>

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace eng {

class TextMesh : public Renderer {
    ENG_COMPONENT(TextMesh)
public:
    std::string text;
    float size = 0.5f; // line height in world units at scale 1
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;

    // Width and height of the text in world units at scale 1.
    Vector2 TextSize() const;

    void Draw(RenderContext& context) override;
    bool ComputeBounds(Rect& out) const override;

private:
    mutable std::string measured_ = "\x01";
    mutable Vector2 perLine_; // measured width per line height, and line count
};

} // namespace eng

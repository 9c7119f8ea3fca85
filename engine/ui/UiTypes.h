#pragma once
// Small shared types of the UI: alignment anchors of text and layout, padding.
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UiFields.h"

namespace eng {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Where an anchor sits along each axis: x 0 left .. 1 right; y 0 bottom .. 1 top.
inline Vector2 AnchorFraction(TextAnchor a) {
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

template <class S, class B> void TextAnchorField(Fields<S>& f, const std::string& name, TextAnchor B::*member) {
    EnumField(f, name, member,
              {{"UpperLeft", TextAnchor::UpperLeft},
               {"UpperCenter", TextAnchor::UpperCenter},
               {"UpperRight", TextAnchor::UpperRight},
               {"MiddleLeft", TextAnchor::MiddleLeft},
               {"MiddleCenter", TextAnchor::MiddleCenter},
               {"MiddleRight", TextAnchor::MiddleRight},
               {"LowerLeft", TextAnchor::LowerLeft},
               {"LowerCenter", TextAnchor::LowerCenter},
               {"LowerRight", TextAnchor::LowerRight}});
}

// Inner margins of a layout group, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    static void Reflect(Fields<RectOffset>& f) {
        f("left", &RectOffset::left)("right", &RectOffset::right)("top", &RectOffset::top)("bottom",
                                                                                           &RectOffset::bottom);
    }
};

} // namespace eng

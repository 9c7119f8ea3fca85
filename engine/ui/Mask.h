#pragma once
// Masks. A Mask limits what its children draw, and where they can be touched, to its own rectangle (the box
// around it on screen). An InverseMask does the opposite for its parent's graphic: it cuts its own shape out
// of it (the shape of its Image's picture, else its rectangle), so what lies beneath shows, and can be
// touched, through the hole — the tutorial's cut-out over a button, the window of a scene transition.
//
// JSON: {"type": "Mask", "showMaskGraphic": true}   {"type": "InverseMask", "showGraphic": false}
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {

struct UiDrawContext;

class Mask : public Component {
    ENG_COMPONENT(Mask)
public:
    // Whether the mask's own graphic is drawn.
    bool showMaskGraphic = true;
    static void Reflect(Fields<Mask>& f);
    void Awake() override;
};

class InverseMask : public Component {
    ENG_COMPONENT(InverseMask)
public:
    // Whether the cut-out's own graphic is drawn (and touched); by default it is only a hole.
    bool showGraphic = false;
    static void Reflect(Fields<InverseMask>& f);
    void Awake() override;

    // The hole's outline in screen space (convex).
    void ScreenOutline(const UiDrawContext* context, std::vector<Vector2>& out);
};

} // namespace eng

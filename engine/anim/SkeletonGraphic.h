#pragma once
// The skeletal animation of a UI element (hero portraits, banners, reward models). Its figure is placed in
// the element's own space; the UI's canvas pass paints it with PaintSkeletonFigure.
#include "engine/anim/SkeletonPlayer.h"

namespace eng {

class SkeletonGraphic : public Component, public SkeletonPlayer {
    ENG_COMPONENT(SkeletonGraphic)
public:
    bool IsUI() const override { return true; }

    void Awake() override { Initialize(false); }
    void Update() override { StepAnimation(); }

protected:
    const Component& ownerComponent() const override { return *this; }
};

} // namespace eng

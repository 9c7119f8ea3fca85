#pragma once
// The skeletal animation of a world object. It is the object's renderer: the engine reports when it comes
// into and leaves the main camera's view.
#include "engine/anim/SkeletonPlayer.h"
#include "engine/render/Renderer.h"

namespace eng {

class SkeletonAnimation : public Renderer, public SkeletonPlayer {
    ENG_COMPONENT(SkeletonAnimation)
public:
    bool IsUI() const override { return false; }

    void Awake() override { Initialize(false); }
    void Update() override { StepAnimation(); }
    void Draw(RenderContext& context) override;
    bool ComputeBounds(Rect& out) const override { return FigureBounds(out); }

protected:
    const Component& ownerComponent() const override { return *this; }
};

} // namespace eng

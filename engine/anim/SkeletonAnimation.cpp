/*
 * Draws the current figure by mapping its points through the world view at depth 0, and registers
 * the component with the reflected fields of both the renderer and the player.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/render/Painter.h"

namespace eng {

void SkeletonAnimation::Draw(RenderContext& ctx) {
    const SkeletonFigure& figure = CurrentFigure();
    const View& view = ctx.view;
    PaintSkeletonFigure(
        ctx.painter, figure,
        [&view](Vector2 p) {
            return view.ToScreen(Vector3{p.x, p.y, 0});
        },
        view.pixelsPerUnit(), ctx.scratch, ctx.scratch2);
}

ENG_REGISTER_COMPONENT(SkeletonAnimation, [](Fields<SkeletonAnimation>& f) {
    Renderer::ReflectRenderer(f);
    SkeletonPlayer::ReflectPlayer(f);
});

} // namespace eng

#pragma once
// Tween shortcuts for the UI, on the generic value tweens: colours and alpha of images, texts and canvas
// groups, fill amounts, sizes and anchored positions. The component is the tween's target, so
// Tween::KillTarget(&image) stops it and it ends quietly with the component.
//
//   eng::UiTween::Fade(*group, 0, 0.3f).SetUpdate(true);
//   eng::UiTween::FillAmount(*frame, 0.07f, 0.5f);
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTween {
public:
    static Tween ColorTo(Graphic& graphic, Color end, float duration);
    static Tween Fade(Graphic& graphic, float endAlpha, float duration);
    static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
    static Tween FillAmount(Image& image, float end, float duration);
    static Tween SizeDelta(RectTransform& rect, Vector2 end, float duration);
    static Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
    static Tween AnchorPosX(RectTransform& rect, float end, float duration);
    static Tween AnchorPosY(RectTransform& rect, float end, float duration);
};

} // namespace eng

#pragma once
// Tween shortcuts for the world renderers and the camera: colour and alpha of sprites and world text,
// and the camera's orthographic size. Each tween's target is the component it drives.
#include "engine/tween/Tween.h"

namespace eng {

class Camera;
class SpriteRenderer;
class TextMesh;

Tween TweenColor(SpriteRenderer& sprite, Color end, float duration);
Tween TweenFade(SpriteRenderer& sprite, float endAlpha, float duration);
Tween TweenColor(TextMesh& text, Color end, float duration);
Tween TweenFade(TextMesh& text, float endAlpha, float duration);
// Zooms by the half height of the view, in world units.
Tween TweenOrthoSize(Camera& camera, float end, float duration);

} // namespace eng

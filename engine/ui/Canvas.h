#pragma once
// Canvases: the roots the UI is drawn from, and the groups that fade or mute parts of it.
//
// A screen-space canvas covers the screen: its root rectangle is the screen divided by the scale factor
// (from a CanvasScaler on the same object, else 1), recomputed whenever the screen changes size; its
// elements are drawn depth-first in child order, after the world, and receive touches. Canvases draw in
// rising sortingOrder (then in the order they were enabled). A world-space canvas is placed by its own
// Transform (its rectangle is its sizeDelta, in world units times its scale); it draws over the world
// through the main camera, below every screen-space canvas, and takes no touches (bars and numbers over
// objects). A canvas inside another canvas is part of the outer one.
//
// JSON: {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 0}
//       {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0}
//       {"type": "CanvasGroup", "alpha": 1, "interactable": true, "blocksRaycasts": true}
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {

class RectTransform;

class Canvas : public Component {
    ENG_COMPONENT(Canvas)
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    // ScreenSpaceCamera is drawn like ScreenSpaceOverlay (there is one screen).
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    static void Reflect(Fields<Canvas>& f);

    bool isScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
    // Canvas units to screen pixels, as last computed (screen-space root canvases).
    float scaleFactor() const { return scaleFactor_; }
    // True when no canvas is above this one.
    bool isRootCanvas() const;
    // The outermost canvas this one belongs to (itself for a root).
    Canvas* rootCanvas();
    RectTransform& rectTransform();

    // Brings every canvas's size, layout and element positions up to date now.
    static void ForceUpdateCanvases();

    // Sizes and places a screen-space root for a screen of this many pixels.
    void FitScreen(Vector2 screen);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
};

// How a screen-space canvas scales with the screen: by default to a 1920 x 1080 reference, matching the
// width (matchWidthOrHeight 0) or the height (1).
class CanvasScaler : public Component {
    ENG_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0: scale by the width, 1: by the height, between: a blend (geometric).
    float matchWidthOrHeight = 0;
    float scaleFactor = 1; // ConstantPixelSize
    static void Reflect(Fields<CanvasScaler>& f);

    // Canvas units to pixels on a screen of this size.
    float ScaleFor(Vector2 screen) const;
};

// Fades everything under it and decides whether that part of the UI takes touches and is interactable.
class CanvasGroup : public Component {
    ENG_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Groups above this one no longer apply below it.
    bool ignoreParentGroups = false;
    static void Reflect(Fields<CanvasGroup>& f);
};

// The combined effect of the canvas groups above an object (itself included).
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& go);

} // namespace eng

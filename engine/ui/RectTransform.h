#pragma once
// The layout rectangle of a UI object, placed in its parent's rectangle by anchors, pivot, anchored position
// and size. It drives the object's Transform: the local position is written from the layout values, while
// scale and rotation stay the Transform's own (so a scaled or turned element draws and hit-tests scaled
// or turned). A move made through the Transform (SetPosition, a position tween) is taken back into the
// anchored position the next time the layout is applied, so both ways of moving an element agree.
//
// Units are canvas units; in a screen-space canvas the world position of an element is its screen position
// in pixels (origin bottom-left, y up), so Transform::position() of a button is where it is on screen.
//
// A RectTransform whose parent has none is a root rectangle: its size is sizeDelta and its position is left
// to its Transform (world-space canvases are placed that way). The root of a screen-space canvas is sized
// and placed by its Canvas.
//
// JSON: {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
//        "anchoredPosition": [0, 0], "sizeDelta": [100, 100]}
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace eng {

class RectTransform : public Component {
    ENG_COMPONENT(RectTransform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    static void Reflect(Fields<RectTransform>& f);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition();
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Sets anchors, anchored position and size together (layout groups drive their children so).
    void SetRectValues(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta);
    // The same without writing any Transform: for the layout pass, which applies the whole tree at its end.
    void SetLayoutValues(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta);

    // The rectangle in the object's own space, relative to the pivot (x, y: its bottom-left corner).
    Rect rect() const;
    Vector2 size() const;
    // Sets the size along one axis as the current anchors allow (sizeDelta takes up the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent at a distance, with a size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // World position of the pivot, with the layout brought up to date first.
    Vector3 position();
    void SetPosition(Vector3 world);
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]);
    // Whether a screen point lies inside the rectangle as drawn (scale and rotation included). An element
    // scaled to nothing along either axis is never hit. For screen-space canvases.
    bool ContainsScreenPoint(Vector2 screenPoint);
    // The screen box around the corners (screen-space canvases).
    Rect ScreenRect();

    // The RectTransform of the parent object, or null.
    RectTransform* parentRect() const;
    // The sizeDelta giving this size along an axis with the current anchors.
    float SizeDeltaFor(Axis axis, float size) const;

    // Writes the Transform from the layout values: this element only, or it and everything under it.
    void Apply();
    // The same for the layout pass, which walks down the tree knowing the parent and its size; returns
    // this element's size.
    Vector2 ApplyWithin(const RectTransform& parent, Vector2 parentSize);
    void ApplySubtree();
    // Applies every ancestor from the top, then this element, so its Transform is current.
    void ApplyChain();

    // Corners (world) from the current Transforms, without applying the layout first.
    void CornersNow(Vector3 corners[4]) const;

private:
    friend class Canvas;
    void AbsorbTransformMove();
    // The local position of the pivot for an anchored position of zero.
    Vector2 AnchorReference() const;
    Vector2 AnchorReferenceIn(const RectTransform& parent, Vector2 parentSize) const;
    Vector2 SizeIn(Vector2 parentSize) const;
    // Takes a move made through the Transform into the anchored position, then writes the Transform.
    void WriteLocal(Vector2 anchorReference);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};

    bool canvasDriven_ = false; // the root of a screen-space canvas
    Vector2 canvasSize_{0, 0};
    bool written_ = false; // the Transform holds lastWritten_ unless something moved it since
    Vector2 lastWritten_{0, 0};
    // The parent's RectTransform as last looked up (checked against the parent and its life).
    mutable const Transform* parentSeen_ = nullptr;
    mutable Handle<RectTransform> parentCache_;
};

// Makes sure an object has a RectTransform (UI components call this when they wake).
RectTransform& RequireRectTransform(GameObject& go);

} // namespace eng

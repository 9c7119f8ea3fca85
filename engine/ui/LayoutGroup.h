#pragma once
// Automatic layout: groups that place their active children in a row, a column or a grid, and a fitter that
// sizes an element to its content. The layout is brought up to date before touches are handled and before
// the UI is drawn each frame; LayoutRebuilder::ForceRebuildLayoutImmediate does it at once for one element
// (after changing a text, to read its new size in the same frame).
//
// Sizes an element asks for: a group, what its children need (with padding and spacing); a text, its
// unwrapped width and its height at the current width; an image with a picture, its native size; anything
// else nothing. A group that controls its children's size (childControlWidth/Height) gives them those
// sizes, stretched to fill when childForceExpand is set; otherwise it places them at the size they have.
// With childScaleWidth/Height the children's scale counts in the space they take. Every flag is off by
// default. Hidden children take no room. A grid sizes its children to cellSize and leaves their scale alone.
//
// JSON: {"type": "HorizontalLayoutGroup", "padding": {"left": 10, "right": 10, "top": 0, "bottom": 0},
//        "spacing": 20, "childAlignment": "MiddleCenter", "childControlWidth": false, "childControlHeight": false,
//        "childForceExpandWidth": false, "childForceExpandHeight": false, "childScaleWidth": false,
//        "childScaleHeight": false, "reverseArrangement": false}
//       {"type": "GridLayoutGroup", "cellSize": [200, 200], "spacing": [10, 10], "startCorner": "UpperLeft",
//        "startAxis": "Horizontal", "constraint": "FixedColumnCount", "constraintCount": 3, "childAlignment": ...}
//       {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "Unconstrained"}
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UiTypes.h"

namespace eng {

class RectTransform;
class LayoutPass;
class UiService;
struct UiRoles;

// Minimum, preferred and flexible size along one axis.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // What the group needs along an axis (0 horizontal, 1 vertical).
    virtual LayoutSizes CalculateLayout(int axis, LayoutPass& pass) = 0;
    // Places (and sizes) the children along an axis.
    virtual void SetLayout(int axis, LayoutPass& pass) = 0;

    void Awake() override;

protected:
    // The active children with a rectangle, in order, into a list the pass lends.
    void LayoutChildren(LayoutPass& pass, std::vector<RectTransform*>& out) const;
    // Where content of this size starts along an axis, by the child alignment (from the left or the top).
    float StartOffset(int axis, float requiredSpace) const;
    float AlignmentOnAxis(int axis) const;
    // Puts a child at `pos` from the left (axis 0) or top (axis 1) edge, with a size (size < 0: its own).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scale);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

    LayoutSizes CalculateLayout(int axis, LayoutPass& pass) override;
    void SetLayout(int axis, LayoutPass& pass) override;

    template <class T> static void ReflectGroup(Fields<T>& f);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void ChildSizes(RectTransform& child, int axis, bool control, bool expand, LayoutPass& pass, float& min,
                    float& preferred, float& flexible) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENG_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void Reflect(Fields<HorizontalLayoutGroup>& f);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENG_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void Reflect(Fields<VerticalLayoutGroup>& f);
};

class GridLayoutGroup : public LayoutGroup {
    ENG_COMPONENT(GridLayoutGroup)
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    static void Reflect(Fields<GridLayoutGroup>& f);

    LayoutSizes CalculateLayout(int axis, LayoutPass& pass) override;
    void SetLayout(int axis, LayoutPass& pass) override;
};

class ContentSizeFitter : public Component {
    ENG_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    static void Reflect(Fields<ContentSizeFitter>& f);

    // Sizes the element along an axis; false when that axis is not fitted.
    bool Fit(int axis, LayoutPass& pass);
    void Awake() override;
};

// Runs of the layout over a part of the UI: sizes are measured once per axis and run. One pass can run
// again and again; it keeps its memory, so a steady frame's layout allocates nothing.
class LayoutPass {
public:
    LayoutPass();
    // Lays out everything under `root` (both axes), then writes the Transforms.
    void Run(RectTransform& root);
    // The sizes an element asks for along an axis.
    LayoutSizes SizesOf(RectTransform& rt, int axis);
    const UiRoles& RolesOf(const GameObject& go);

    // A list lent for the length of one call; groups nest, so each depth has its own.
    class List {
    public:
        explicit List(LayoutPass& pass);
        ~List() { --pass_.listsLent_; }
        List(const List&) = delete;
        List& operator=(const List&) = delete;
        std::vector<RectTransform*>& items;

    private:
        LayoutPass& pass_;
    };

private:
    struct Memo {
        unsigned run = 0; // the axis run it was measured in
        LayoutSizes sizes;
    };
    void SetAxis(RectTransform& rt, const UiRoles& roles, int axis);
    // Writes the Transforms of the elements under `rt`, whose size is `size`.
    void ApplyChildren(RectTransform& rt, Vector2 size);
    void StartRun();
    UiService& ui_;
    unsigned run_ = 0;
    size_t measured_ = 0; // elements measured in the current run
    std::unordered_map<const RectTransform*, Memo> memo_[2];
    std::deque<std::vector<RectTransform*>> lists_;
    size_t listsLent_ = 0;
};

class LayoutRebuilder {
public:
    // Lays out the element and everything under it now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

} // namespace eng

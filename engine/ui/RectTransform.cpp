/*
 * Turns anchors, pivot, anchored position and size into a Transform's local position, and outside
 * moves of that Transform back into an anchored position. The two directions meet in lastWritten_:
 * a local position that differs from it was set by something else. Setters absorb such a move
 * first, then change values and apply them, except SetLayoutValues, which leaves applying to its
 * caller. World-space queries apply the ancestor chain before they read.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiGeometry.h"

namespace eng {

ENG_REGISTER_COMPONENT(RectTransform, &RectTransform::Reflect);

void RectTransform::Reflect(Fields<RectTransform>& f) {
    f("anchorMin", &RectTransform::anchorMin_);
    f("anchorMax", &RectTransform::anchorMax_);
    f("pivot", &RectTransform::pivot_);
    f("anchoredPosition", &RectTransform::anchoredPosition_);
    f("sizeDelta", &RectTransform::sizeDelta_);
}

RectTransform& RequireRectTransform(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
    return *go.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    if (!p) return nullptr;
    // The pointer comparison notices a new parent, the handle a destroyed RectTransform. A parent
    // without one is looked up again on each call, so one added later is found.
    if (p == parentSeen_)
        if (RectTransform* cached = parentCache_.Get()) return cached;
    RectTransform* found = p->gameObject().GetComponent<RectTransform>();
    parentSeen_ = p;
    parentCache_.Reset(found);
    return found;
}

Vector2 RectTransform::size() const {
    if (canvasDriven_) return canvasSize_;
    const RectTransform* p = parentRect();
    return SizeIn(p ? p->size() : Vector2{});
}

Vector2 RectTransform::SizeIn(Vector2 ps) const {
    if (canvasDriven_) return canvasSize_;
    // Anchors 0 and 1 in a parent 800 wide with a sizeDelta of -40 give 760. With equal anchors
    // the parent's size drops out and sizeDelta is the size.
    return {(anchorMax_.x - anchorMin_.x) * ps.x + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * ps.y + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    Vector2 p = canvasDriven_ ? Vector2{0.5f, 0.5f} : pivot_;
    return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    return p ? AnchorReferenceIn(*p, p->size()) : Vector2{};
}

Vector2 RectTransform::AnchorReferenceIn(const RectTransform& parent, Vector2 ps) const {
    const RectTransform* p = &parent;
    Vector2 pp = p->canvasDriven_ ? Vector2{0.5f, 0.5f} : p->pivot_;
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.25 give 0.25. In
    // a parent 800 wide with pivot 0.5 the reference is then (0.25 - 0.5) * 800 = -200.
    Vector2 anchor{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x), Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return {(anchor.x - pp.x) * ps.x, (anchor.y - pp.y) * ps.y};
}

void RectTransform::AbsorbTransformMove() {
    // Before the first write lastWritten_ means nothing, so the Transform's position can't be read
    // as a move.
    if (!written_ || canvasDriven_) return;
    Vector3 lp = transform().localPosition();
    if (lp.x != lastWritten_.x || lp.y != lastWritten_.y) {
        // Moved (or re-parented) through the Transform: the element stays where it was put.
        Vector2 ref = AnchorReference();
        anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
        lastWritten_ = {lp.x, lp.y};
    }
}

Vector2 RectTransform::anchoredPosition() {
    AbsorbTransformMove();
    return anchoredPosition_;
}

void RectTransform::Apply() {
    if (canvasDriven_ || !parentRect()) return; // a root rectangle keeps the position its Transform has
    WriteLocal(AnchorReference());
}

Vector2 RectTransform::ApplyWithin(const RectTransform& parent, Vector2 parentSize) {
    if (canvasDriven_) return canvasSize_;
    WriteLocal(AnchorReferenceIn(parent, parentSize));
    return SizeIn(parentSize);
}

void RectTransform::WriteLocal(Vector2 ref) {
    Vector3 lp = transform().localPosition();
    // With a reference of -200 and an anchored position of 30 the Transform gets -170. If
    // something then moves it to -150, the anchored position becomes 50 and the write below
    // changes nothing.
    if (written_ && (lp.x != lastWritten_.x || lp.y != lastWritten_.y))
        anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y}; // moved through the Transform: it stays there
    Vector2 local{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y};
    if (lp.x != local.x || lp.y != local.y) transform().SetLocalPosition({local.x, local.y, lp.z});
    lastWritten_ = local;
    written_ = true;
}

void RectTransform::ApplySubtree() {
    Apply();
    // The descent stops at a child without a RectTransform; elements below such a child are roots
    // of their own.
    for (Transform* child : transform().children())
        if (auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->ApplySubtree();
}

void RectTransform::ApplyChain() {
    if (RectTransform* p = parentRect()) p->ApplyChain();
    Apply();
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Must come before the anchors change, because the move is converted with the reference they
    // give.
    AbsorbTransformMove();
    anchorMin_ = min;
    anchorMax_ = max;
    ApplySubtree();
}

void RectTransform::SetPivot(Vector2 v) {
    AbsorbTransformMove();
    pivot_ = v;
    // Children are placed relative to this pivot, so they need new positions too. The anchored
    // position is kept, so the rectangle itself shifts.
    ApplySubtree();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Brings lastWritten_ up to date. Otherwise Apply would take an earlier outside move for a new
    // one and overwrite the value set here.
    AbsorbTransformMove();
    anchoredPosition_ = v;
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    AbsorbTransformMove();
    sizeDelta_ = v;
    ApplySubtree();
}

// The Transform stays at its old position until the layout is applied. It still equals
// lastWritten_, so the delay isn't mistaken for a move.
void RectTransform::SetLayoutValues(Vector2 min, Vector2 max, Vector2 position, Vector2 size) {
    AbsorbTransformMove();
    anchorMin_ = min;
    anchorMax_ = max;
    anchoredPosition_ = position;
    sizeDelta_ = size;
}

void RectTransform::SetRectValues(Vector2 min, Vector2 max, Vector2 position, Vector2 size) {
    SetLayoutValues(min, max, position, size);
    ApplySubtree();
}

float RectTransform::SizeDeltaFor(Axis axis, float s) const {
    const RectTransform* p = parentRect();
    Vector2 ps = p ? p->size() : Vector2{};
    // The inverse of SizeIn: a width of 760 in a parent 800 wide with anchors 0 and 1 gives -40.
    return axis == Axis::Horizontal ? s - ps.x * (anchorMax_.x - anchorMin_.x)
                                    : s - ps.y * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
    Vector2 d = sizeDelta_;
    (axis == Axis::Horizontal ? d.x : d.y) = SizeDeltaFor(axis, s);
    SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float s) {
    AbsorbTransformMove();
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchorValue = end ? 1.0f : 0.0f;
    if (axis == 0) {
        anchorMin_.x = anchorMax_.x = anchorValue;
        sizeDelta_.x = s;
        // The pivot's distance from the edge: right edge, inset 10, size 100 and pivot 0.5 give
        // -10 - 50 = -60.
        anchoredPosition_.x = end ? -inset - s * (1 - pivot_.x) : inset + s * pivot_.x;
    } else {
        anchorMin_.y = anchorMax_.y = anchorValue;
        sizeDelta_.y = s;
        anchoredPosition_.y = end ? -inset - s * (1 - pivot_.y) : inset + s * pivot_.y;
    }
    ApplySubtree();
}

Vector3 RectTransform::position() {
    ApplyChain();
    return transform().position();
}

void RectTransform::SetPosition(Vector3 world) {
    // Pending layout is written first, so the world position is converted against current
    // ancestors, and the absorb below then sees just this move.
    ApplyChain();
    transform().SetPosition(world);
    AbsorbTransformMove();
}

void RectTransform::CornersNow(Vector3 corners[4]) const {
    Rect r = rect();
    const Transform& t = transform();
    // Transforms are affine: three points give the other corner.
    corners[0] = t.TransformPoint({r.x, r.y, 0});
    corners[1] = t.TransformPoint({r.x, r.y + r.height, 0});
    corners[3] = t.TransformPoint({r.x + r.width, r.y, 0});
    corners[2] = corners[1] + corners[3] - corners[0];
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) {
    ApplyChain();
    CornersNow(corners);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) {
    Vector3 c[4];
    GetWorldCorners(c);
    return QuadContains(c, screenPoint);
}

Rect RectTransform::ScreenRect() {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // A turned element gets a box larger than itself: a square of 100 turned by 45 degrees gives
    // about 141 each way.
    for (int i = 1; i < 4; ++i) {
        x0 = std::fmin(x0, c[i].x);
        x1 = std::fmax(x1, c[i].x);
        y0 = std::fmin(y0, c[i].y);
        y1 = std::fmax(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace eng

/*
 * Measures and places UI elements in rows, columns and grids, and fits elements to their content.
 * A LayoutPass walks the tree twice, first for widths and then for heights, because wrapped texts
 * and flexible grids need the final width to know their height. Measuring goes through SizesOf,
 * which asks groups, texts and images and remembers the answer for the run; placing goes from
 * parent to child through SetAxis. Groups call back into the pass to measure their children, so
 * nested groups recurse. Rectangles are applied down the tree after both axes are settled.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiService.h"

namespace eng {
namespace {
float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float ScaleAlong(const RectTransform& rt, int axis) {
    Vector3 s = rt.transform().localScale();
    return axis == 0 ? s.x : s.y;
}
} // namespace

// Rows and columns register their fields through this one template, so a field added here is read
// by both.
template <class T> void HorizontalOrVerticalLayoutGroup::ReflectGroup(Fields<T>& f) {
    BaseField(f, "padding", &LayoutGroup::padding);
    TextAnchorField(f, "childAlignment", &LayoutGroup::childAlignment);
    BaseField(f, "spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    BaseField(f, "childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    BaseField(f, "childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    BaseField(f, "childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    BaseField(f, "childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    BaseField(f, "childScaleWidth", &HorizontalOrVerticalLayoutGroup::childScaleWidth);
    BaseField(f, "childScaleHeight", &HorizontalOrVerticalLayoutGroup::childScaleHeight);
    BaseField(f, "reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

void HorizontalLayoutGroup::Reflect(Fields<HorizontalLayoutGroup>& f) { ReflectGroup(f); }
void VerticalLayoutGroup::Reflect(Fields<VerticalLayoutGroup>& f) { ReflectGroup(f); }

void GridLayoutGroup::Reflect(Fields<GridLayoutGroup>& f) {
    BaseField(f, "padding", &LayoutGroup::padding);
    TextAnchorField(f, "childAlignment", &LayoutGroup::childAlignment);
    f("cellSize", &GridLayoutGroup::cellSize);
    f("spacing", &GridLayoutGroup::spacing);
    EnumField(f, "startCorner", &GridLayoutGroup::startCorner,
              {{"UpperLeft", Corner::UpperLeft},
               {"UpperRight", Corner::UpperRight},
               {"LowerLeft", Corner::LowerLeft},
               {"LowerRight", Corner::LowerRight}});
    EnumField(f, "startAxis", &GridLayoutGroup::startAxis,
              {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
    EnumField(f, "constraint", &GridLayoutGroup::constraint,
              {{"Flexible", Constraint::Flexible},
               {"FixedColumnCount", Constraint::FixedColumnCount},
               {"FixedRowCount", Constraint::FixedRowCount}});
    f("constraintCount", &GridLayoutGroup::constraintCount);
}

void ContentSizeFitter::Reflect(Fields<ContentSizeFitter>& f) {
    const std::initializer_list<std::pair<const char*, FitMode>> modes = {{"Unconstrained", FitMode::Unconstrained},
                                                                          {"MinSize", FitMode::MinSize},
                                                                          {"PreferredSize", FitMode::PreferredSize}};
    EnumField(f, "horizontalFit", &ContentSizeFitter::horizontalFit, modes);
    EnumField(f, "verticalFit", &ContentSizeFitter::verticalFit, modes);
}

ENG_REGISTER_COMPONENT(HorizontalLayoutGroup, &HorizontalLayoutGroup::Reflect);
ENG_REGISTER_COMPONENT(VerticalLayoutGroup, &VerticalLayoutGroup::Reflect);
ENG_REGISTER_COMPONENT(GridLayoutGroup, &GridLayoutGroup::Reflect);
ENG_REGISTER_COMPONENT(ContentSizeFitter, &ContentSizeFitter::Reflect);

// ---------------------------------------------------------------- shared group helpers

void LayoutGroup::Awake() { RequireRectTransform(gameObject()); }

// Keeps sibling order, which becomes the placing order. Children without a rectangle are skipped.
// The output is cleared first because the lists lent by the pass are used again.
void LayoutGroup::LayoutChildren(LayoutPass& pass, std::vector<RectTransform*>& out) const {
    out.clear();
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        if (!go.activeSelf()) continue; // hidden children take no room
        if (RectTransform* rt = pass.RolesOf(go).rect) out.push_back(rt);
    }
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The anchor's number is read as a grid of three columns: 5 gives column 2 and row 1, hence
    // 1.0 across and 0.5 down, where 0 is the left or top.
    int i = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

// Takes the content's size without padding and returns where it starts from the left or top edge.
// For a size of 300, padding of 10 on both sides and content of 200, 80 is spare; centred, the
// start is 10 + 40 = 50. Content larger than the room gives a negative spare, so centred content
// sticks out at both ends.
float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    const RectTransform* rt = GetComponent<RectTransform>();
    float available = rt ? Along(rt->size(), axis) : 0;
    float required = requiredSpace + (axis == 0 ? padding.horizontal() : padding.vertical());
    return (axis == 0 ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(axis);
}

// The position counts from the parent's left edge, or downwards from its top. Both anchors are
// pulled onto that edge, which makes sizeDelta the size itself. The other axis keeps its values,
// so widths set in the first run survive the second.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scale) {
    Vector2 amin = child.anchorMin(), amax = child.anchorMax(), ap = child.anchoredPosition(), sd = child.sizeDelta();
    Vector2 pivot = child.pivot();
    // A negative size means the child keeps its own, and it must be read before the anchors
    // change.
    if (size < 0) size = Along(child.size(), axis);
    if (axis == 0) {
        amin.x = amax.x = 0;
        sd.x = size;
        ap.x = pos + size * pivot.x * scale;
    } else {
        amin.y = amax.y = 1;
        sd.y = size;
        // Anchored y grows upwards while positions grow downwards, hence the minus signs: position
        // 20, size 40 and a centred pivot at scale 1 give -40.
        ap.y = -pos - size * (1 - pivot.y) * scale;
    }
    child.SetLayoutValues(amin, amax, ap, sd);
}

// ---------------------------------------------------------------- rows and columns

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool control, bool expand,
                                                 LayoutPass& pass, float& min, float& preferred,
                                                 float& flexible) const {
    // A child whose size the group does not control counts with its present size as both minimum
    // and preferred, so it can neither shrink nor stretch.
    if (!control) {
        min = preferred = Along(child.size(), axis);
        flexible = 0;
    } else {
        LayoutSizes s = pass.SizesOf(child, axis);
        min = s.min;
        preferred = std::max(s.preferred, s.min);
        flexible = s.flexible;
    }
    // Expanding gives even an uncontrolled child a share of the spare room; its slot grows while
    // its own size stays.
    if (expand) flexible = std::max(flexible, 1.0f);
}

// Along the group's direction the children's sizes add up; across it the largest one decides.
// Three children of 50 with spacing 10 and padding of 5 on both sides prefer 10 + 3 * 60 - 10 =
// 180 along the row.
LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis, LayoutPass& pass) {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // True across the group's direction: for a column on the horizontal axis, for a row on the
    // vertical one.
    bool alongOther = vertical_ != (axis == 1);
    LayoutSizes total{combinedPadding, combinedPadding, 0};
    // Measuring a child can enter this method again for a nested group, so every call borrows a
    // list of its own from the pass.
    LayoutPass::List list(pass);
    std::vector<RectTransform*>& children = list.items;
    LayoutChildren(pass, children);
    for (RectTransform* c : children) {
        float min, pref, flex;
        ChildSizes(*c, axis, control, expand, pass, min, pref, flex);
        float scale = useScale ? ScaleAlong(*c, axis) : 1.0f;
        if (alongOther) {
            total.min = std::max(min * scale + combinedPadding, total.min);
            total.preferred = std::max(pref * scale + combinedPadding, total.preferred);
            total.flexible = std::max(flex * scale, total.flexible);
        } else {
            total.min += min * scale + spacing;
            total.preferred += pref * scale + spacing;
            total.flexible += flex * scale;
        }
    }
    if (!alongOther && !children.empty()) {
        // The loop adds a gap after each child, and the one after the last is taken back.
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis, LayoutPass& pass) {
    const RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    float size = Along(self->size(), axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOther = vertical_ != (axis == 1);
    float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    LayoutPass::List list(pass);
    std::vector<RectTransform*>& children = list.items;
    LayoutChildren(pass, children);
    // Reversal changes the order of placing but not the sums, so CalculateLayout below can use the
    // natural order.
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (alongOther) {
        for (RectTransform* c : children) {
            float min, pref, flex;
            ChildSizes(*c, axis, control, expand, pass, min, pref, flex);
            float scale = useScale ? ScaleAlong(*c, axis) : 1.0f;
            // The slot is the inner size, held between the child's minimum and its preferred size,
            // or the group's size if it is flexible. With 200 inside and a preferred 80, a rigid
            // child gets 80 and an expanding one 200.
            float required = Clamp(innerSize, min, flex > 0 ? size : pref);
            float start = StartOffset(axis, required * scale);
            if (control) {
                SetChildAlongAxis(*c, axis, start, required, scale);
            } else {
                float own = Along(c->size(), axis);
                // The child keeps its own size and is aligned within the slot: 80 in a slot of 200
                // moves in by 60 when centred.
                SetChildAlongAxis(*c, axis, start + (required - own) * scale * alignment, -1, scale);
            }
        }
        return;
    }

    // This calls the group's own sums directly; SizesOf would also take in a text or image on the
    // same object.
    LayoutSizes total = CalculateLayout(axis, pass);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    float surplus = size - total.preferred;
    // Spare room goes to flexible children by weight: 120 spare over weights 1 and 3 gives 30 and
    // 90. If no child is flexible, the whole block is aligned instead. The padding is subtracted
    // because StartOffset adds it again.
    if (surplus > 0) {
        if (total.flexible <= 0)
            pos = StartOffset(axis, total.preferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else flexibleMultiplier = surplus / total.flexible;
    }
    float minMaxLerp = 0;
    // Between minimum and preferred, children shrink by the same fraction: a size of 150 between
    // 100 and 200 gives 0.5, halfway for each child. Below the minimum the fraction is held at 0,
    // so children keep their minimum and run past the edge. Equal totals skip the division by
    // zero.
    if (total.min != total.preferred) minMaxLerp = Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* c : children) {
        float min, pref, flex;
        ChildSizes(*c, axis, control, expand, pass, min, pref, flex);
        float scale = useScale ? ScaleAlong(*c, axis) : 1.0f;
        float childSize = Lerp(min, pref, minMaxLerp) + flex * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*c, axis, pos, childSize, scale);
        } else {
            float own = Along(c->size(), axis);
            SetChildAlongAxis(*c, axis, pos + (childSize - own) * alignment, -1, scale);
        }
        // Advances by the slot rather than the child's own size, so an uncontrolled child smaller
        // than its slot does not pull the next one closer.
        pos += childSize * scale + spacing;
    }
}

// ---------------------------------------------------------------- grid

namespace {
// Rounds up with a small tolerance, so a quotient a hair above 2 through float error stays 2,
// while 7 / 3 still gives 3.
int CeilCount(float v) { return static_cast<int>(std::ceil(v - 0.001f)); }
} // namespace

LayoutSizes GridLayoutGroup::CalculateLayout(int axis, LayoutPass& pass) {
    LayoutPass::List list(pass);
    LayoutChildren(pass, list.items);
    int count = static_cast<int>(list.items.size());
    // A count below 1 is raised to 1, as it is used as a divisor.
    int k = std::max(constraintCount, 1);
    if (axis == 0) {
        // Without a constraint the grid can shrink to a single column but prefers a roughly square
        // block: 10 children ask for 4 columns, the square root rounded up.
        int minColumns = 1, preferredColumns = 1;
        if (constraint == Constraint::FixedColumnCount) minColumns = preferredColumns = k;
        else if (constraint == Constraint::FixedRowCount)
            minColumns = preferredColumns = CeilCount(static_cast<float>(count) / static_cast<float>(k));
        else preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        minColumns = std::max(minColumns, 1);
        preferredColumns = std::max(preferredColumns, 1);
        // The gaps number one fewer than the cells: three cells of 100 with spacing 10 take 3 *
        // 110 - 10 = 320, plus padding.
        float min = padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x;
        float pref = padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x;
        return {min, std::max(min, pref), 0};
    }
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) rows = CeilCount(static_cast<float>(count) / static_cast<float>(k));
    else if (constraint == Constraint::FixedRowCount) rows = k;
    else {
        // The rows depend on the width set in the horizontal run, so this must be measured after
        // it. Adding one spacing to the room makes up for the last cell having no gap: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3 in a row, and the 0.001 guards
        // against falling just short.
        const RectTransform* self = GetComponent<RectTransform>();
        float width = self ? self->size().x : 0;
        int perRow = std::max(1,
                              static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                          (cellSize.x + spacing.x))));
        rows = CeilCount(static_cast<float>(count) / static_cast<float>(perRow));
    }
    rows = std::max(rows, 1);
    float min = padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    return {min, min, 0};
}

// The horizontal call writes both dimensions of the cells and parks the children in the top left
// corner; the vertical call computes the rows and columns and places them on both axes.
void GridLayoutGroup::SetLayout(int axis, LayoutPass& pass) {
    LayoutPass::List list(pass);
    std::vector<RectTransform*>& children = list.items;
    LayoutChildren(pass, children);
    if (axis == 0) {
        // Sizes now; both positions once the height is known.
        for (RectTransform* c : children) {
            Vector2 pivot = c->pivot();
            c->SetLayoutValues({0, 1}, {0, 1}, {cellSize.x * pivot.x, -cellSize.y * (1 - pivot.y)}, cellSize);
        }
        return;
    }
    const RectTransform* self = GetComponent<RectTransform>();
    // Leaving early on an empty grid also keeps the clamps below valid, since their upper bound is
    // the child count.
    if (!self || children.empty()) return;
    int count = static_cast<int>(children.size());
    Vector2 size = self->size();
    int k = std::max(constraintCount, 1);
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = k;
        cellsY = count > cellsX ? CeilCount(static_cast<float>(count) / static_cast<float>(cellsX)) : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = k;
        cellsX = count > cellsY ? CeilCount(static_cast<float>(count) / static_cast<float>(cellsY)) : 1;
    } else {
        // When a cell and its gap together take no room, any number would fit, so the count is
        // used and the division avoided.
        cellsX = cellSize.x + spacing.x <= 0
            ? count
            : std::max(1,
                       static_cast<int>(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) /
                                                   (cellSize.x + spacing.x))));
        cellsY = cellSize.y + spacing.y <= 0
            ? count
            : std::max(1,
                       static_cast<int>(
                           std::floor((size.y - padding.vertical() + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
    }
    // An odd corner number fills from the right, and a number of 2 or more fills from the bottom.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = cellsX;
        // Just the columns and rows in use count for alignment: two children in a grid with room
        // for five columns are aligned as a block two wide.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilCount(static_cast<float>(count) / static_cast<float>(perMain)));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilCount(static_cast<float>(count) / static_cast<float>(perMain)));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                     static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With three cells per line, child 5 lands in column 2 of row 1 when rows fill first, and
        // in column 1 of row 2 when columns do.
        int px = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int py = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
        // Mirrors within the used cells, so with three columns the first child goes to column 2
        // and the block itself stays where the alignment put it.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform& c = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(c, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x, 1);
        SetChildAlongAxis(c, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y, 1);
    }
}

// ---------------------------------------------------------------- fitting and the pass

void ContentSizeFitter::Awake() { RequireRectTransform(gameObject()); }

// Returns whether the fitter governs this axis, not whether the size changed. An unconstrained or
// disabled fitter leaves the rectangle alone.
bool ContentSizeFitter::Fit(int axis, LayoutPass& pass) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained || !enabled()) return false;
    RectTransform& rt = RequireRectTransform(gameObject());
    LayoutSizes s = pass.SizesOf(rt, axis);
    float size = mode == FitMode::MinSize ? s.min : std::max(s.min, s.preferred);
    // Differences within rounding are ignored, so an element already at its size is not written
    // again.
    if (std::fabs(Along(rt.size(), axis) - size) > 1e-4f) {
        Vector2 d = rt.sizeDelta();
        (axis == 0 ? d.x : d.y) =
            rt.SizeDeltaFor(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
        rt.SetLayoutValues(rt.anchorMin(), rt.anchorMax(), rt.anchoredPosition(), d);
    }
    return true;
}

LayoutPass::LayoutPass() : ui_(Engine::Get().GetService<UiService>()) {}

// Lists are lent like a stack: the call at a given nesting depth gets the list used there before,
// memory included, and a new one is added when nesting goes deeper than it has so far.
LayoutPass::List::List(LayoutPass& pass)
    : items(pass.listsLent_ < pass.lists_.size() ? pass.lists_[pass.listsLent_] : pass.lists_.emplace_back()),
      pass_(pass) {
    ++pass_.listsLent_;
}

void LayoutPass::StartRun() {
    // Entries of elements gone for a while are dropped now and then; the rest are only out of date.
    constexpr size_t kSlack = 256;
    // After a run that measured 100 elements, a table is pruned once it exceeds 456 entries,
    // losing those untouched for more than 4 runs. Pruning happens here, between runs, because
    // SizesOf holds a reference to its entry while it measures deeper elements.
    for (auto& memo : memo_)
        if (memo.size() > 2 * measured_ + kSlack)
            std::erase_if(memo, [this](const auto& e) { return run_ - e.second.run > 4; });
    // Raising the run number makes every remembered size out of date at once, without clearing the
    // tables.
    ++run_;
    measured_ = 0;
}

const UiRoles& LayoutPass::RolesOf(const GameObject& go) { return ui_.RolesOf(go); }

// Where an object has several sources of size, the largest value of each kind wins: a text
// preferring 80 beside an image preferring 120 gives 120. Repeated questions within a run get the
// remembered answer, so sizes that change during the run are not noticed until the next one.
LayoutSizes LayoutPass::SizesOf(RectTransform& rt, int axis) {
    Memo& memo = memo_[axis][&rt];
    if (memo.run == run_) return memo.sizes;
    const UiRoles& r = RolesOf(rt.gameObject());
    LayoutSizes out;
    auto take = [&out](LayoutSizes s) {
        out.min = std::max(out.min, s.min);
        out.preferred = std::max(out.preferred, s.preferred);
        out.flexible = std::max(out.flexible, s.flexible);
    };
    if (r.layout && r.layout->enabled()) take(r.layout->CalculateLayout(axis, *this));
    // Texts and images offer a preferred size with a minimum of 0, so a group short of room may
    // squeeze them down to nothing.
    if (r.text && r.text->enabled()) take({0, axis == 0 ? r.text->preferredWidth() : r.text->preferredHeight(), 0});
    if (r.image && r.image->enabled() && !r.image->activeSprite().empty()) {
        const Picture& p = Engine::Get().GetService<RenderService>().pictures().Find(r.image->activeSprite());
        take({0, Along(p.size, axis) * Image::kPixelsPerUnit, 0});
    }
    memo.run = run_;
    memo.sizes = out;
    ++measured_;
    return out;
}

// Settles an element before its descendants, since their sizes may depend on it. Its own fitter
// comes first so that its group divides the final size.
void LayoutPass::SetAxis(RectTransform& rt, const UiRoles& r, int axis) {
    if (r.fitter) r.fitter->Fit(axis, *this);
    if (r.layout && r.layout->enabled()) {
        // Children that size themselves do so before the group places them.
        for (Transform* child : rt.transform().children()) {
            GameObject& cg = child->gameObject();
            if (!cg.activeSelf()) continue;
            if (ContentSizeFitter* f = RolesOf(cg).fitter) f->Fit(axis, *this);
        }
        r.layout->SetLayout(axis, *this);
    }
    // The descent reaches each child's fitter again after the group has placed it, so a fitted
    // size wins over the one the group gave. A child without a rectangle ends the descent, and
    // what lies beneath it is not laid out.
    for (Transform* child : rt.transform().children()) {
        GameObject& cg = child->gameObject();
        if (!cg.activeSelf()) continue;
        const UiRoles& cr = RolesOf(cg);
        if (cr.rect) SetAxis(*cr.rect, cr, axis);
    }
}

// Each child's size comes back from ApplyWithin and is handed on to its own children, so parents
// must be applied before them.
void LayoutPass::ApplyChildren(RectTransform& rt, Vector2 size) {
    // Hidden elements too: code may read where they are before they show. Their rectangles are found
    // directly: hidden parts need no entry among the UI roles.
    for (Transform* child : rt.transform().children()) {
        GameObject& cg = child->gameObject();
        if (auto* crt = cg.GetComponent<RectTransform>()) ApplyChildren(*crt, crt->ApplyWithin(rt, size));
    }
}

// The order is fixed: widths for the whole tree, then heights, then applying from the root down,
// once the values of both axes are in place.
void LayoutPass::Run(RectTransform& root) {
    const UiRoles& roles = RolesOf(root.gameObject());
    StartRun();
    SetAxis(root, roles, 0);
    StartRun(); // heights of wrapped texts follow the widths just set
    SetAxis(root, roles, 1);
    root.Apply();
    ApplyChildren(root, root.size());
}

// Runs at once with a pass of its own, so sizes remembered by other passes play no part. Null is
// ignored.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    LayoutPass pass;
    pass.Run(*rect);
}

} // namespace eng

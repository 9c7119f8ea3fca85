/*
 * Checks where UI elements end up, in screen units with y growing upwards, after anchors, canvas
 * scaling, layout groups, fitters and sliders have had their say. Most tests build a small screen
 * from JSON, run Frames() so the layout is applied, and compare screen rectangles with values
 * worked out by hand. A few read results without a frame in between, and there the point is that
 * the call itself must update the rectangles. The expected numbers rest on a 1920 x 1080 screen
 * unless a test sets another.
 */
#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using eng::Rect;
using eng::Vector2;
using eng::Vector3;
using uitest::UiTest;

struct LayoutTest : UiTest {};

// Compares field by field with a small tolerance, since the scales and fractions involved do not
// come out exact in floats. The label tells which element failed.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01) << what;
    EXPECT_NEAR(got.y, want.y, 0.01) << what;
    EXPECT_NEAR(got.width, want.width, 0.01) << what;
    EXPECT_NEAR(got.height, want.height, 0.01) << what;
}

// Shared by three tests, so changing a number here changes expectations in all of them. Elements
// that give no anchors hang from the centre of their parent.
const char* kElements = R"(
  {"name": "Center", "components": [{"type": "RectTransform", "anchoredPosition": [10, 20], "sizeDelta": [200, 100]}]},
  {"name": "TopRight", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
      "anchoredPosition": [-20, -30], "sizeDelta": [100, 50]}]},
  {"name": "Stretch", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -100]}],
   "children": [
     {"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "sizeDelta": [40, 40]}]}]},
  {"name": "Scaled", "scale": [2, 0.5, 1], "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}]},
  {"name": "Turned", "rotation": 90, "components": [{"type": "RectTransform", "pivot": [0, 0.5], "sizeDelta": [100, 20]}]}
)";

TEST_F(LayoutTest, AnchorsPivotScaleAndRotationPlaceElementsOnScreen) {
    eng::GameObject* canvas = Canvas(kElements);
    Frames();
    struct Case {
        const char* path;
        Rect screen;
        Vector2 pivotAt;
    };
    // Center has its pivot at 960 + 10 and 540 + 20, and half its size is taken off to get the
    // corner (870, 510). TopRight measures from the screen's corner: its right edge is 1920 - 20 =
    // 1900 and its left edge 1800. Scaled becomes 200 x 50 about its pivot. Turned swings a 100 x
    // 20 bar about the middle of its left end, so it stands upright from y 540 to 640.
    const std::vector<Case> cases = {
        {"Center", {870, 510, 200, 100}, {970, 560}}, {"TopRight", {1800, 1000, 100, 50}, {1900, 1050}},
        {"Stretch", {50, 50, 1820, 980}, {960, 540}}, {"Stretch/Corner", {50, 50, 40, 40}, {50, 50}},
        {"Scaled", {860, 515, 200, 50}, {960, 540}},  {"Turned", {950, 540, 20, 100}, {960, 540}},
    };
    for (const Case& c : cases) {
        eng::RectTransform* rt = RectOf(canvas, c.path);
        // Stops here on a bad path, as the lines below use the pointer.
        ASSERT_NE(rt, nullptr) << c.path;
        ExpectRect(rt->ScreenRect(), c.screen, c.path);
        Vector3 p = rt->position();
        EXPECT_NEAR(p.x, c.pivotAt.x, 0.01) << c.path;
        EXPECT_NEAR(p.y, c.pivotAt.y, 0.01) << c.path;
    }
    // The local rectangle has its origin at the pivot, here the centre, so it starts at minus half
    // of 1820 x 980 wherever the element is on screen.
    ExpectRect(RectOf(canvas, "Stretch")->rect(), {-910, -490, 1820, 980}, "rect relative to the pivot");
}

TEST_F(LayoutTest, TheCanvasFollowsTheScreenAndItsMatch) {
    struct Case {
        int w, h;
        float match;
        float scale;
        Rect topRight;
    };
    // Match 0 takes the width ratio, 1 the height ratio. For 2400 x 1080 these are 2400 / 1920 =
    // 1.25 and 1080 / 1080 = 1. A match of 0.5 gives the square root of their product, 0.75 for
    // the square screen. Offsets and sizes scale alike, so at 1.25 the corner element starts 120 *
    // 1.25 = 150 from the right edge.
    const std::vector<Case> cases = {
        {1920, 1080, 0, 1, {1800, 1000, 100, 50}},
        {1280, 720, 0, 2.0f / 3, {1280 - 120 * 2.0f / 3, 720 - 80 * 2.0f / 3, 100 * 2.0f / 3, 50 * 2.0f / 3}},
        {2400, 1080, 0, 1.25f, {2400 - 150, 1080 - 100, 125, 62.5f}}, // by width: taller than the screen
        {2400, 1080, 1, 1, {2280, 1000, 100, 50}},                    // by height
        {1080, 1080, 0.5f, std::sqrt(0.5625f * 1), {0, 0, 0, 0}},     // geometric blend of 0.5625 and 1
    };
    eng::GameObject* canvas = Canvas(kElements);
    auto* scaler = canvas->GetComponent<eng::CanvasScaler>();
    for (const Case& c : cases) {
        Screen(c.w, c.h);
        scaler->matchWidthOrHeight = c.match;
        Frames(); // the canvas is recomputed for the new screen
        auto* cv = canvas->GetComponent<eng::Canvas>();
        EXPECT_NEAR(cv->scaleFactor(), c.scale, 1e-4) << c.w << "x" << c.h;
        // The canvas keeps its own units: its size times the scale gives the screen. At 1.25 it is
        // 1920 x 864.
        Vector2 size = cv->rectTransform().size();
        EXPECT_NEAR(size.x, c.w / c.scale, 0.01);
        EXPECT_NEAR(size.y, c.h / c.scale, 0.01);
        // A zero width marks a case that checks only the canvas.
        if (c.topRight.width > 0) { ExpectRect(RectOf(canvas, "TopRight")->ScreenRect(), c.topRight, "TopRight"); }
    }
}

TEST_F(LayoutTest, MovesThroughTheTransformBecomeTheAnchoredPosition) {
    eng::GameObject* canvas = Canvas(kElements);
    Frames();
    eng::RectTransform* center = RectOf(canvas, "Center");
    // Writes the position directly, bypassing the anchors. The layout must take this over as a new
    // anchored position, (-860, -340) from the centre, instead of putting the element back.
    center->transform().SetPosition({100, 200, 0}); // as a position tween would
    Frames();
    EXPECT_NEAR(center->anchoredPosition().x, 100 - 960, 0.01);
    EXPECT_NEAR(center->anchoredPosition().y, 200 - 540, 0.01);
    EXPECT_NEAR(center->position().x, 100, 0.01) << "the layout keeps it there";

    // Re-parented keeping its place on screen, it keeps its place after the layout runs.
    eng::RectTransform* corner = RectOf(canvas, "Stretch/Corner");
    // The true keeps the place on screen. The corner is anchored to the new parent's lower left at
    // (1800, 1000), so staying at (50, 50) means an anchored position of (-1750, -950), which the
    // next layout has to preserve.
    corner->transform().SetParent(&RectOf(canvas, "TopRight")->transform(), true);
    Frames();
    EXPECT_NEAR(corner->position().x, 50, 0.01);
    EXPECT_NEAR(corner->position().y, 50, 0.01);

    // The reverse direction, read with no frame in between.
    center->SetAnchoredPosition({0, 0});
    EXPECT_NEAR(center->transform().position().x, 960, 0.01) << "setters write the Transform at once";
}

TEST_F(LayoutTest, RowsPlaceActiveChildrenWithSpacingPaddingAndScale) {
    eng::GameObject* canvas = Canvas(R"(
      {"name": "Row", "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [1000, 200]},
         {"type": "HorizontalLayoutGroup", "spacing": 10, "padding": {"left": 20, "top": 5}, "childScaleWidth": true}],
       "children": [
         {"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}]},
         {"name": "Hidden", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [500, 50]}]},
         {"name": "B", "scale": [0.5, 1, 1], "components": [{"type": "RectTransform", "sizeDelta": [200, 50]}]},
         {"name": "C", "components": [{"type": "RectTransform", "sizeDelta": [100, 80]}]}]})");
    Frames();
    struct Case {
        const char* path;
        float left;
        float top;
    };
    // Left edges from the row's left; B takes 100 of room at half scale.
    const std::vector<Case> cases = {{"Row/A", 20, 195}, {"Row/B", 130, 195}, {"Row/C", 240, 195}};
    for (const Case& c : cases) {
        Rect r = RectOf(canvas, c.path)->ScreenRect();
        EXPECT_NEAR(r.x, c.left, 0.01) << c.path;
        // The rectangle's y is its lower edge, so the height is added to get the top.
        EXPECT_NEAR(r.y + r.height, c.top, 0.01) << c.path;
    }
    // Showing the hidden child makes room for it.
    Child(canvas, "Row/Hidden")->SetActive(true);
    Frames();
    // Hidden now stands between A and B and pushes B right by its 500 plus one more spacing of 10.
    EXPECT_NEAR(RectOf(canvas, "Row/B")->ScreenRect().x, 640, 0.01);
}

TEST_F(LayoutTest, ColumnsControlAndStretchChildrenAndAFitterSizesTheColumn) {
    eng::GameObject* canvas = Canvas(R"(
      {"name": "Column", "components": [
         {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [300, 10]},
         {"type": "VerticalLayoutGroup", "spacing": 4, "padding": {"top": 10, "bottom": 10, "left": 0, "right": 0},
          "childControlWidth": true, "childForceExpandWidth": true, "childControlHeight": false},
         {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
       "children": [
         {"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [50, 40]}]},
         {"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [80, 60]}]}]})");
    Frames();
    eng::RectTransform* column = RectOf(canvas, "Column");
    // The fitter replaces the authored height of 10 with padding, children and the spacing between
    // them, 124 in all. The pivot is at the top, so the column grows downwards from the screen's
    // upper edge.
    EXPECT_NEAR(column->size().y, 10 + 40 + 4 + 60 + 10, 0.01);
    // The authored widths of 50 and 80 give way to the column's 300, which runs from 960 - 150 =
    // 810. Heights are not controlled and stay as authored.
    ExpectRect(RectOf(canvas, "Column/A")->ScreenRect(), {810, 1080 - 50, 300, 40}, "A stretched to the width");
    ExpectRect(RectOf(canvas, "Column/B")->ScreenRect(), {810, 1080 - 114, 300, 60}, "B under A");
}

TEST_F(LayoutTest, GridFillsRowsFromItsStartCorner) {
    eng::GameObject* canvas = Canvas(R"(
      {"name": "Grid", "components": [
         {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [400, 400]},
         {"type": "GridLayoutGroup", "cellSize": [100, 50], "spacing": [10, 20], "constraint": "FixedColumnCount",
          "constraintCount": 3, "childAlignment": "UpperCenter"}],
       "children": [
         {"name": "0", "components": [{"type": "RectTransform"}]}, {"name": "1", "components": [{"type": "RectTransform"}]},
         {"name": "2", "components": [{"type": "RectTransform"}]}, {"name": "3", "components": [{"type": "RectTransform"}]}]})");
    Frames();
    // Three columns of 100 with 10 between them, centred in 400: the first starts at 40.
    struct Case {
        const char* path;
        Rect screen;
    };
    // The first row's lower edge is 1080 - 50 = 1030. The fourth child wraps to the next row, at
    // 1030 - 20 - 50 = 960, and starts at 40 again: the centring applies to the block of three
    // columns, so a short last row is not centred by itself.
    const std::vector<Case> cases = {
        {"Grid/0", {40, 1030, 100, 50}},
        {"Grid/1", {150, 1030, 100, 50}},
        {"Grid/2", {260, 1030, 100, 50}},
        {"Grid/3", {40, 960, 100, 50}},
    };
    for (const Case& c : cases) ExpectRect(RectOf(canvas, c.path)->ScreenRect(), c.screen, c.path);
}

TEST_F(LayoutTest, ARebuildFitsANewTextAtOnce) {
    eng::GameObject* canvas = Canvas(R"(
      {"name": "Notice", "components": [
         {"type": "RectTransform", "sizeDelta": [10, 10]},
         {"type": "HorizontalLayoutGroup", "padding": {"left": 30, "right": 30, "top": 10, "bottom": 10},
          "childControlWidth": true, "childControlHeight": true},
         {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"}],
       "children": [{"name": "Label", "components": [{"type": "Text", "text": "Hi", "fontSize": 40,
          "horizontalOverflow": "Overflow"}]}]})");
    Frames();
    eng::RectTransform* notice = RectOf(canvas, "Notice");
    auto* label = Child(canvas, "Notice/Label")->GetComponent<eng::Text>();
    float shortWidth = notice->size().x;
    // The expected size is taken from the label's own measurements plus padding of 30 + 30 and 10
    // + 10, so the test does not depend on the font's exact widths.
    EXPECT_NEAR(shortWidth, label->preferredWidth() + 60, 0.01);
    EXPECT_NEAR(notice->size().y, label->preferredHeight() + 20, 0.01);

    label->text = "Insufficient Gold";
    // Assigning the text alone is not relied on to resize anything before the next frame. The
    // rebuild has to measure the new text, size the label and fit the parent in this one call, and
    // the checks follow without Frames().
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(notice);
    EXPECT_GT(notice->size().x, shortWidth * 3);
    EXPECT_NEAR(notice->size().x, label->preferredWidth() + 60, 0.01);
    EXPECT_NEAR(RectOf(canvas, "Notice/Label")->size().x, label->preferredWidth(), 0.01);
}

TEST_F(LayoutTest, ASliderStretchesItsFillToItsValue) {
    eng::GameObject* canvas = Canvas(R"(
      {"name": "Slider", "components": [{"type": "RectTransform", "sizeDelta": [400, 40]},
          {"type": "Slider", "fillRect": "#fill", "handleRect": "#knob", "maxValue": 100, "value": 25}],
       "children": [
         {"name": "Fill", "id": "fill", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]}, {"type": "Image"}]},
         {"name": "Knob", "id": "knob", "components": [{"type": "RectTransform", "sizeDelta": [20, 40]}]}]})");
    auto* slider = Child(canvas, "Slider")->GetComponent<eng::Slider>();
    std::vector<float> heard;
    // Added before the first frame, so a notification for the authored value of 25 would show up
    // in the list checked at the end.
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    Frames();
    struct Case {
        eng::Slider::Direction direction;
        float value;
        bool whole;
        Rect fill;
        float knobX;
    };
    using D = eng::Slider::Direction;
    // The slider spans 760 to 1160 by 520 to 560. A value of 25 out of 100 fills 400 * 0.25 = 100
    // from the starting side, and the knob sits on the fill's moving edge. 49.6 rounds to 50, half
    // the width. For the vertical direction the fill is 20 high at full width, and the knob's x
    // stays at the centre.
    const std::vector<Case> cases = {
        {D::LeftToRight, 25, false, {760, 520, 100, 40}, 860},
        {D::RightToLeft, 25, false, {1060, 520, 100, 40}, 1060},
        {D::LeftToRight, 150, false, {760, 520, 400, 40}, 1160}, // clamped to the maximum
        {D::LeftToRight, 49.6f, true, {760, 520, 200, 40}, 960}, // whole numbers round
        {D::BottomToTop, 50, false, {760, 520, 400, 20}, 960},
    };
    for (const Case& c : cases) {
        slider->direction = c.direction;
        slider->wholeNumbers = c.whole;
        // No frame follows, so this call must place the fill and knob itself. It must do so even
        // when the value is unchanged, as in the second case, where only the direction differs.
        slider->SetValue(c.value);
        ExpectRect(RectOf(canvas, "Slider/Fill")->ScreenRect(), c.fill, "fill");
        EXPECT_NEAR(RectOf(canvas, "Slider/Knob")->position().x, c.knobX, 0.01);
    }
    // 25 is set twice but was already the value, 150 is heard as the clamped 100, and 49.6 as the
    // rounded 50. The last case sets 50 again and adds nothing.
    EXPECT_EQ(heard, (std::vector<float>{100, 50})) << "only changes are heard";
}

} // namespace

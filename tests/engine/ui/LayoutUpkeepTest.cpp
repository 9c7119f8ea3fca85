/*
 * Each test builds a small canvas from JSON, lets a frame run so that the layout settles, then
 * changes something and compares positions, clicks or widths with the new state. The timing is
 * what matters: the badge is read both while hidden and once shown, the button is pressed before
 * any frame has run since the change, and the label is measured one frame after each new text.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using eng::Vector2;
using eng::Vector3;
using uitest::UiTest;

// The layout runs once a frame and keeps what it measured from frame to frame; these check that nothing
// it keeps goes stale: hidden elements, touches in the frame of a change, texts that change.
struct LayoutUpkeepTest : UiTest {};

TEST_F(LayoutUpkeepTest, AHiddenElementIsPlacedForTheCanvasItShowsIn) {
    eng::GameObject* canvas = Canvas(R"(
      {"name": "Badge", "active": false, "components": [{"type": "RectTransform", "anchorMin": [1, 1],
          "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [100, 50]}]})");
    canvas->GetComponent<eng::CanvasScaler>()->matchWidthOrHeight = 1; // by height: a wider screen, a wider canvas
    Frames();
    eng::GameObject* badge = Child(canvas, "Badge");
    struct Case {
        int width;
        float right;
    };
    // Wide, narrow, then between: each width differs from the one before, so a position kept from
    // the last round fails. At height 1080 the canvas scale is 1, which makes the badge's right
    // edge equal the screen width.
    for (const Case& c : std::vector<Case>{{2400, 2400}, {1920, 1920}, {2160, 2160}}) {
        Screen(c.width, 1080);
        Frames();
        Vector3 read = RectOf(canvas, "Badge")->position();
        EXPECT_NEAR(read.x, c.right, 0.01) << "read while hidden, " << c.width;
        badge->SetActive(true);
        Frames();
        EXPECT_NEAR(badge->transform().position().x, c.right, 0.01) << "shown, " << c.width;
        EXPECT_NEAR(badge->transform().position().y, 1080, 0.01) << "shown, " << c.width;
        badge->SetActive(false);
    }
}

TEST_F(LayoutUpkeepTest, ATouchInTheFrameOfAReflowHitsTheButtonWhereItIsNow) {
    eng::GameObject* canvas = Canvas(R"(
      {"name": "Row", "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [1000, 200]},
         {"type": "HorizontalLayoutGroup"}],
       "children": [
         {"name": "Spacer", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [500, 100]}]},
         {"name": "Buy", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image"},
            {"type": "Button"}]}]})");
    int clicks = 0;
    Child(canvas, "Row/Buy")->GetComponent<eng::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    Frames();
    Tap({100, 150});
    EXPECT_EQ(clicks, 1) << "before the reflow";

    // Showing the spacer pushes the button right; the press comes before the frame draws.
    Child(canvas, "Row/Spacer")->SetActive(true);
    // No Frames() may come between SetActive and this tap, or the layout would have settled before
    // the press. The 500 wide spacer moves the 200 wide button from 0..200 to 500..700, so x = 100
    // now misses and x = 600 is its middle.
    Tap({100, 150});
    EXPECT_EQ(clicks, 1) << "where the button was";
    Tap({600, 150});
    EXPECT_EQ(clicks, 2) << "where the button is now";
}

TEST_F(LayoutUpkeepTest, AFittedLabelFollowsItsTextFromFrameToFrame) {
    eng::GameObject* canvas = Canvas(R"(
      {"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]},
         {"type": "Text", "text": "Go", "fontSize": 40, "horizontalOverflow": "Overflow"},
         {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]})");
    auto* label = Child(canvas, "Label")->GetComponent<eng::Text>();
    eng::RectTransform* rect = RectOf(canvas, "Label");
    float widths[3] = {};
    // The short text comes back last because a fitter that only ever grew would pass the first two
    // rounds.
    const char* texts[3] = {"Go", "Game over, try again", "Go"};
    for (int i = 0; i < 3; ++i) {
        label->text = texts[i];
        Frames();
        widths[i] = rect->size().x;
        EXPECT_NEAR(widths[i], label->preferredWidth(), 0.01) << texts[i];
    }
    EXPECT_GT(widths[1], widths[0] * 3);
    EXPECT_NEAR(widths[2], widths[0], 0.01) << "back to the first text";
}

} // namespace

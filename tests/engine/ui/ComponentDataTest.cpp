/*
 * Loads UI screens from JSON through the fixture's Build and checks what reaches the components,
 * or what reaches the log when a name is wrong. Both tests follow one order: route log messages
 * into a local vector, build, put the sink back, then assert. The first expects a large screen to
 * load without errors and samples values from the components it made. The second expects a single
 * bad enum name to make the build return null with a message that helps the author of the screen.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/UIParticle.h"

namespace {

using uitest::UiTest;

struct ComponentDataTest : UiTest {};

// Screens are authored in JSON: every field the headers document reads, by name, and enums by name.
TEST_F(ComponentDataTest, EveryDocumentedFieldReads) {
    std::vector<std::string> errors;
    // The lambda captures nothing, so the vector travels as the user pointer and is cast back
    // inside. The sink holds a raw pointer to a local, which makes the reset after the build part
    // of the contract.
    eng::Log::SetSink(
        [](eng::LogLevel level, std::string_view m, void* u) {
            // Messages below Error are dropped here, so a mere warning during the build does not
            // fail the test.
            if (level >= eng::LogLevel::Error) static_cast<std::vector<std::string>*>(u)->emplace_back(m);
        },
        &errors);
    // References written as "#id" are part of what is tested: the button names its own object
    // "#bg", the slider borrows the same one as its fill, and the attractor finds the particle
    // system by "#fx". The null handleRect checks that a reference may be left empty.
    eng::GameObject* canvas = Build(R"({"name": "Canvas", "components": [
        {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 2},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080],
         "screenMatchMode": "MatchWidthOrHeight", "matchWidthOrHeight": 1, "scaleFactor": 1},
        {"type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": true, "ignoreParentGroups": false}],
      "children": [
        {"name": "Bg", "id": "bg", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
           {"type": "Image", "sprite": "Square", "color": "#FFFFFF", "raycastTarget": true, "preserveAspect": true,
            "imageType": "Filled", "fillMethod": "Vertical", "fillOrigin": 1, "fillAmount": 0.5, "fillClockwise": false},
           {"type": "Button", "interactable": true, "transition": "SpriteSwap", "targetGraphic": "#bg",
            "colors": {"normalColor": "#FFFFFF", "pressedColor": "#C8C8C8", "disabledColor": [0.78, 0.78, 0.78, 0.5],
                       "highlightedColor": "#FFFFFF", "selectedColor": "#FFFFFF", "colorMultiplier": 1},
            "spriteState": {"pressedSprite": "ButtonDown", "disabledSprite": "ButtonGrey", "highlightedSprite": "", "selectedSprite": ""}},
           {"type": "Mask", "showMaskGraphic": true},
           {"type": "HorizontalLayoutGroup", "padding": {"left": 10, "right": 10, "top": 0, "bottom": 0}, "spacing": 20,
            "childAlignment": "MiddleCenter", "childControlWidth": false, "childControlHeight": false, "childForceExpandWidth": false,
            "childForceExpandHeight": false, "childScaleWidth": false, "childScaleHeight": false, "reverseArrangement": false},
           {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "MinSize"}]},
        {"name": "Grid", "components": [{"type": "VerticalLayoutGroup", "spacing": 4},
           {"type": "GridLayoutGroup", "cellSize": [200, 200], "spacing": [10, 10], "startCorner": "LowerRight",
            "startAxis": "Vertical", "constraint": "FixedRowCount", "constraintCount": 3, "childAlignment": "LowerLeft"}]},
        {"name": "Label", "components": [{"type": "Text", "text": "Play", "fontSize": 40, "color": "#FFFFFF", "alignment": "MiddleCenter",
           "supportRichText": true, "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow", "lineSpacing": 1, "raycastTarget": false}]},
        {"name": "Hole", "components": [{"type": "InverseMask", "showGraphic": true}]},
        {"name": "Left", "components": [{"type": "TouchButton", "interactable": true, "key": "Left"}]},
        {"name": "Bar", "components": [{"type": "Slider", "fillRect": "#bg", "handleRect": null, "direction": "TopToBottom",
           "minValue": 0, "maxValue": 10, "wholeNumbers": true, "interactable": false, "value": 3}]},
        {"name": "CoinFX", "id": "fx", "components": [{"type": "UIParticle", "sprite": "Circle", "useUnscaledTime": true, "randomSeed": 3,
           "main": {"startLifetime": [0.8, 1.2], "startSpeed": [300, 600], "startSize": 48}, "emission": {"bursts": [{"time": 0, "count": 12}]},
           "shape": {"kind": "circle", "radius": 20}, "colorOverLifetime": {"enabled": true, "end": [1, 1, 1, 0]}}]},
        {"name": "Gold", "components": [{"type": "UIParticleAttractor", "particleSystem": "#fx", "destinationRadius": 30, "delayRate": 0.3,
           "maxSpeed": 2500, "movement": "Smooth"}]},
        {"name": "World", "components": [{"type": "Canvas", "renderMode": "WorldSpace"}]}
      ]})");
    // This comes before the assertions because a failing ASSERT returns from the test at once,
    // which would leave the log writing into a destroyed vector.
    eng::Log::SetSink(nullptr, nullptr);
    // A null canvas may come with no message, and front() on an empty vector is undefined, hence
    // the test for empty. The next line needs no such guard, since its message is evaluated only
    // when the vector has something in it.
    ASSERT_NE(canvas, nullptr) << (errors.empty() ? "" : errors.front());
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto* image = Child(canvas, "Bg")->GetComponent<eng::Image>();
    EXPECT_EQ(image->type, eng::Image::Type::Filled);
    EXPECT_EQ(image->fillMethod, eng::Image::FillMethod::Vertical);
    // The reference resolves to the Image component on the named object, not to the object itself,
    // so it can be compared with the pointer fetched above.
    EXPECT_EQ(Child(canvas, "Bg")->GetComponent<eng::Button>()->targetGraphic.Get(), image);
    EXPECT_EQ(Child(canvas, "Label")->GetComponent<eng::Text>()->alignment, eng::TextAnchor::MiddleCenter);
    EXPECT_EQ(Child(canvas, "Grid")->GetComponent<eng::GridLayoutGroup>()->startCorner,
              eng::GridLayoutGroup::Corner::LowerRight);
    // 3 lies within 0 to 10 and is already whole, so neither clamping nor rounding can alter what
    // was read.
    EXPECT_FLOAT_EQ(Child(canvas, "Bar")->GetComponent<eng::Slider>()->value(), 3);
    EXPECT_EQ(Child(canvas, "Gold")->GetComponent<eng::UIParticleAttractor>()->movement,
              eng::UIParticleAttractor::Movement::Smooth);
}

TEST_F(ComponentDataTest, AWrongNameIsAnErrorNamingTheField) {
    std::vector<std::string> errors;
    // Unlike the test above, this sink keeps messages of every level, so front() below is the very
    // first thing logged during the build.
    eng::Log::SetSink(
        [](eng::LogLevel, std::string_view m, void* u) { static_cast<std::vector<std::string>*>(u)->emplace_back(m); },
        &errors);
    // "Middle" is close to a real name but is not one. The wrong field sits in one component, yet
    // the whole build yields null instead of an object with a default alignment.
    eng::GameObject* go = Build(R"({"name": "Label", "components": [{"type": "Text", "alignment": "Middle"}]})");
    eng::Log::SetSink(nullptr, nullptr);
    EXPECT_EQ(go, nullptr);
    // This has to be an ASSERT, because the checks after it call front().
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("alignment"), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find("MiddleCenter"), std::string::npos) << "the error lists the names it knows";
}

} // namespace

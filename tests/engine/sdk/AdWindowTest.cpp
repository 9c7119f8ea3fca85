// The shown ad's placeholder takes every touch: nothing beneath it is clicked, and its close button ends
// the ad without clicking what lies under the button either.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/render/RenderService.h"
#include "engine/sdk/AdMediationStandIn.h"
#include "engine/sdk/AdWindow.h"
#include "engine/sdk/SdkServices.h"
#include "engine/ui/Button.h"

namespace {

using eng::Vector2;

TEST(AdWindow, WhileUpItTakesEveryTouchAndOnlyItsCloseButtonAnswers) {
    eng::Engine engine({.headless = true, .dataDir = GAME_SOURCE_DIR "/data"});
    const eng::Rect close = eng::sdk::AdWindow::CloseButtonRect({1920, 1080});
    // A full-screen button under everything, as a screen of the game would have.
    eng::GameObject* canvas = eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"name": "Canvas",
        "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
        "children": [{"name": "Play", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image"}, {"type": "Button"}]}]})"));
    int clicks = 0;
    canvas->transform().Find("Play")->gameObject().GetComponent<eng::Button>()->onClick.AddListener([&] { ++clicks; });
    auto tap = [&](Vector2 at) {
        eng::Input::InjectPointer(0, at, true);
        engine.RunFrame();
        eng::Input::InjectPointer(0, at, false);
        engine.RunFrame();
        engine.RunFrame();
    };

    auto* ads = eng::sdk::SdkServices::Of(engine).adStandIn();
    eng::sdk::AdStandInSettings s;
    s.adSeconds = 60; // long enough that only the button closes it
    ads->SetSettings(s);
    ads->LoadInterstitial("a");
    for (int i = 0; i < 90; ++i) engine.RunFrame();
    tap({960, 540});
    ASSERT_EQ(clicks, 1) << "the button works before the ad";

    ads->ShowInterstitial("a");
    engine.RunFrame();
    tap({960, 540});
    tap({100, 900});
    EXPECT_EQ(clicks, 1) << "no touch reaches the game while the ad is up";
    EXPECT_TRUE(ads->adOnScreen());

    tap(close.Center());
    EXPECT_FALSE(ads->adOnScreen());
    EXPECT_EQ(clicks, 1) << "the close button's touch does not reach the button under it";
    tap({960, 540});
    EXPECT_EQ(clicks, 2) << "and after the ad the game answers again";
}

} // namespace

// Draws the UI through the SDL back end into an off-screen surface (SDL's software renderer needs no display)
// and reads the pixels back.
#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using uitest::UiTest;

// 480 x 270 pixels: a quarter of the reference resolution, so one pixel is four canvas units.
struct UiDrawTest : UiTest {
    // Ownership runs in a chain: the back end draws through sdl, and sdl draws into surface. SetUp
    // creates them in the order surface, renderer, back end, and TearDown releases them the other
    // way round.
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<eng::SdlBackend> backend;

    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 270, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        backend = std::make_unique<eng::SdlBackend>(sdl, render.fonts(), false);
        // The render service gets a plain pointer; the fixture remains the owner and has to take
        // it back before the back end goes.
        render.SetBackend(backend.get());
        render.SetClearColor({0, 0, 0, 1});
    }
    // GoogleTest calls this even when an ASSERT in SetUp has failed, so either pointer may still
    // be null here.
    void TearDown() override {
        render.SetBackend(nullptr);
        backend.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    // The flush completes the queued drawing, so that At reads the finished frame from the
    // surface.
    void Draw() {
        Frames();
        backend->Flush();
    }
    // Takes y upwards from the bottom, as the canvas does, while the surface stores its top row
    // first: y = 0 reads row 269. The pitch is in bytes, and RGBA32 puts red, green, blue and
    // alpha in that byte order. Nothing checks the range, so x must stay within 0..479 and y
    // within 0..269.
    SDL_Color At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Three steps of slack per channel cover rounding in blending; alpha isn't compared.
    bool Near(SDL_Color c, int r, int g, int b) const {
        return std::abs(c.r - r) <= 3 && std::abs(c.g - g) <= 3 && std::abs(c.b - b) <= 3;
    }
    // Counts the pixels whose red is above 128, with x1 and y1 excluded. White text counts; the
    // green bar and the black background don't.
    int Lit(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = y0; y < y1; ++y) n += At(x, y).r > 128 ? 1 : 0;
        return n;
    }
};

TEST_F(UiDrawTest, LaterSiblingsCoverEarlierOnesAndGroupsFade) {
    eng::GameObject* canvas = Canvas(R"(
      {"name": "Red", "components": [{"type": "Image", "color": "#FF0000"}, {"type": "RectTransform", "sizeDelta": [400, 400]}]},
      {"name": "Blue", "components": [{"type": "RectTransform", "anchoredPosition": [200, 0], "sizeDelta": [400, 400]},
          {"type": "Image", "color": "#0000FF"}]},
      {"name": "Faded", "components": [{"type": "RectTransform", "anchoredPosition": [-600, 0], "sizeDelta": [200, 200]},
          {"type": "CanvasGroup", "alpha": 0.5}],
       "children": [{"name": "White", "components": [{"type": "Image"}]}]}
    )");
    (void)canvas;
    Draw();
    // In pixels, red spans 190..290 and blue, moved 200 / 4 = 50 to the right, spans 240..340. So
    // x = 210 is red alone and x = 250 lies in the overlap. The faded group is centred 600 / 4 =
    // 150 to the left, at x = 90.
    EXPECT_TRUE(Near(At(240 - 30, 135), 255, 0, 0)) << "red left of the overlap";
    EXPECT_TRUE(Near(At(240 + 10, 135), 0, 0, 255)) << "blue drawn after red covers it";
    EXPECT_TRUE(Near(At(240 - 150, 135), 128, 128, 128)) << "white at half alpha over black";
    EXPECT_TRUE(Near(At(10, 10), 0, 0, 0));
}

TEST_F(UiDrawTest, CutOutsShowWhatIsBeneath) {
    Canvas(R"(
      {"name": "Cover", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Image", "color": "#FFFF00"}],
       "children": [{"name": "Hole", "components": [{"type": "RectTransform", "anchoredPosition": [-400, 300], "sizeDelta": [200, 200]},
          {"type": "InverseMask"}, {"type": "Image", "sprite": "Circle"}]}]},
      {"name": "Late", "components": [{"type": "RectTransform", "anchoredPosition": [-400, 300], "sizeDelta": [40, 40]},
          {"type": "Image", "color": "#FF00FF"}]}
    )");
    // The hole's centre, (-400, 300) from the middle of the canvas, is at (140, 210) pixels.
    Draw();
    // The late square is 10 pixels wide, so it covers the centre but not the next probe, 18 pixels
    // out. The hole has a radius of 25: 18 is inside, whereas (24, 24) is about 34 from the
    // centre, beyond the circle yet still within its 50 pixel square.
    EXPECT_TRUE(Near(At(140, 210), 255, 0, 255)) << "drawn after the cover";
    EXPECT_TRUE(Near(At(140 + 18, 210), 0, 0, 0)) << "inside the round hole: what lies beneath (nothing)";
    EXPECT_TRUE(Near(At(140 + 24, 210 + 24), 255, 255, 0)) << "outside the circle, in its corner: covered";
    EXPECT_TRUE(Near(At(10, 10), 255, 255, 0));
}

TEST_F(UiDrawTest, MaskClipsItsChildren) {
    Canvas(R"(
      {"name": "Window", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Mask", "showMaskGraphic": false},
          {"type": "Image"}],
       "children": [{"name": "Wide", "components": [{"type": "RectTransform", "sizeDelta": [1600, 100]}, {"type": "Image", "color": "#00FF00"}]}]}
    )");
    Draw();
    // The window is 100 pixels wide, 190..290, and its child 400. The probes at 285 and 295 stand
    // on either side of the right edge, where the child alone would be green at both.
    EXPECT_TRUE(Near(At(240, 135), 0, 255, 0));
    EXPECT_TRUE(Near(At(240 + 45, 135), 0, 255, 0)) << "inside the mask";
    EXPECT_TRUE(Near(At(240 + 55, 135), 0, 0, 0)) << "beyond the mask's edge (50 pixels out)";
    EXPECT_TRUE(Near(At(240 - 100, 140), 0, 0, 0)) << "the mask's own graphic is hidden";
}

TEST_F(UiDrawTest, SkeletonGraphicsDrawInCanvasOrderAndFadeWithTheirGroup) {
    eng::GameObject* canvas = Canvas(R"(
      {"name": "Portrait", "scale": [100, 100, 1], "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
          {"type": "SkeletonGraphic", "skeletonData": "Mannequin", "animationName": "idle"}]},
      {"name": "Cover", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
          "sizeDelta": [0, 0]}, {"type": "Image", "color": "#0000FF"}]}
    )");
    auto nonBlack = [this](int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 135; y < 200; ++y) {
                SDL_Color c = At(x, y);
                // Counts anything visibly lit except the cover's strong blue, so a pixel of the
                // figure is counted and a pixel of the cover is not.
                n += (c.r + c.g + c.b) > 30 && !(c.b > 200 && c.r < 30) ? 1 : 0;
            }
        return n;
    };
    Draw();
    EXPECT_GT(nonBlack(200, 240), 30) << "the figure's left half stands above its pivot";
    // The cover begins at the middle of the screen, x = 240, which is also where the figure's
    // pivot stands.
    EXPECT_EQ(nonBlack(240, 280), 0) << "the cover drawn after it hides its right half";
    Child(canvas, "Portrait")->GetComponent<eng::CanvasGroup>()->alpha = 0;
    // The new alpha reaches the surface only through another frame and flush.
    Draw();
    EXPECT_EQ(nonBlack(200, 240), 0);
}

TEST_F(UiDrawTest, TextIsWrittenWhereItsAlignmentSaysAndWorldCanvasesFollowTheCamera) {
    // The Lit counts need real glyphs, so without a font they would fail for a reason that isn't
    // the layout.
    if (!render.fonts().available()) GTEST_SKIP() << "no font installed";
    auto* camGo = engine.CreateGameObject("Camera");
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<eng::Camera>();
    // The size is half the visible height: 270 pixels / (2 * 5 units) = 27.
    cam->orthographicSize = 5; // 27 pixels per world unit
    cam->backgroundColor = {0, 0, 0, 1};
    Canvas(R"(
      {"name": "Left", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
          "sizeDelta": [0, 200]}, {"type": "Text", "text": "SCORE", "fontSize": 120, "alignment": "MiddleLeft"}]},
      {"name": "Right", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
          "sizeDelta": [0, 200]}, {"type": "Text", "text": "9<size=60>s</size>", "fontSize": 120, "alignment": "MiddleRight"}]}
    )");
    Build(R"({"name": "Bar", "position": [4, 0, 0], "components": [{"type": "Canvas", "renderMode": "WorldSpace"},
        {"type": "RectTransform", "sizeDelta": [2, 0.4]}, {"type": "Image", "color": "#00FF00"}]})");
    Draw();
    // Both text strips are 200 canvas units high, 50 pixels: the top one fills rows 220..269 and
    // the bottom one 0..49. The empty halves are checked too, since text with the wrong alignment
    // would light them.
    EXPECT_GT(Lit(0, 220, 120, 270), 200) << "SCORE at the top left";
    EXPECT_EQ(Lit(240, 220, 480, 270), 0) << "nothing on the top right";
    EXPECT_GT(Lit(430, 0, 480, 50), 50) << "the seconds at the bottom right";
    EXPECT_EQ(Lit(0, 0, 240, 50), 0);
    EXPECT_TRUE(Near(At(240 + 4 * 27, 135), 0, 255, 0)) << "the world bar sits at its object, 4 units right";
    // The bar is 0.4 * 27 = 10.8 pixels tall, so it ends about 5 pixels above its centre and a
    // probe 10 above must be black.
    EXPECT_TRUE(Near(At(240 + 4 * 27, 135 + 10), 0, 0, 0)) << "0.4 units tall";
}

} // namespace

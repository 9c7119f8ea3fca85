// Draws through the SDL back end into an off-screen surface (SDL's software renderer needs no display)
// and reads the pixels back.
#include "RenderFixture.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"

using namespace rendertest;

namespace {

// Connects the fixture's render service to a real SDL renderer that draws into memory. The surface
// carries the renderer and the renderer carries the back end, so they are built in that order and
// released in reverse.
struct SdlDrawTest : RenderTest {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<eng::SdlBackend> backend;

    void SetUp() override {
        // 320 x 180 pixels; with a camera 10 units high that is 18 pixels per unit.
        surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_RGBA32);
        // A failed ASSERT here skips the test body but not TearDown, which is why TearDown checks
        // its pointers.
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        backend = std::make_unique<eng::SdlBackend>(sdl, render.fonts(), false);
        render.SetBackend(backend.get());
    }
    void TearDown() override {
        // The service lets go of the back end first, so that it never holds a pointer to a
        // destroyed one. The back end then goes before the renderer it was given.
        render.SetBackend(nullptr);
        backend.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    // The colour at a screen point (origin bottom-left, like every screen point of the engine).
    SDL_Color At(int x, int y) const {
        // The surface stores its top row first, so y is flipped: y 0 reads row 179. The pitch is
        // the row length in bytes.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
        // RGBA32 means the bytes lie in the order r, g, b, a on every platform, so they can be
        // read one by one.
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    eng::SpriteRenderer* Sprite(const char* picture, eng::Vector3 at, eng::Color tint, int order = 0) {
        auto* go = engine.CreateGameObject(picture);
        go->transform().SetPosition(at);
        auto* sr = go->AddComponent<eng::SpriteRenderer>();
        sr->sprite = picture;
        sr->color = tint;
        sr->sortingOrder = order;
        return sr;
    }
};

// A difference of 2 per channel is allowed for rounding in blending: half white over black may
// come out as 127 or 128. Alpha is not compared.
MATCHER_P3(IsRgb, r, g, b, "") {
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

TEST_F(SdlDrawTest, SpritesLandWhereTheCameraSeesThemInSortingOrder) {
    eng::Camera* cam = MakeCamera({0, 0, -10}, 5);
    cam->backgroundColor = {0, 0, 0, 1};
    Sprite("Square", {0, 0, 0}, {1, 0, 0, 1});        // red, centre of the screen
    Sprite("Square", {-6, 3, 0}, {0, 0, 1, 1});       // blue, up and to the left
    Sprite("Square", {0.4f, 0, 0}, {0, 1, 0, 1}, -1); // green, under the red one
    Sprite("Square", {6, -3, 0}, {1, 1, 1, 0.5f});    // half-transparent white
    Frames(1);
    // SDL may hold back batched draw calls; without the flush the surface could still lack them
    // when At reads it.
    backend->Flush();
    EXPECT_THAT(At(160, 90), IsRgb(255, 0, 0)) << "red on top at the centre";
    // A unit square is 18 pixels wide. Red covers x 151 to 169; green, shifted 0.4 units, covers
    // about 158 to 176. Pixel 174 is thus green only, while the centre lies under both and shows
    // the sorting order.
    EXPECT_THAT(At(160 + 14, 90), IsRgb(0, 255, 0)) << "green shows beside the red square";
    EXPECT_THAT(At(160 - 6 * 18, 90 + 3 * 18), IsRgb(0, 0, 255)) << "y grows upwards";
    EXPECT_THAT(At(160 + 6 * 18, 90 - 3 * 18), IsRgb(128, 128, 128)) << "alpha blends with the background";
    EXPECT_THAT(At(5, 5), IsRgb(0, 0, 0)) << "the camera's background";
    EXPECT_EQ(render.stats().drawn, 4);

    // Blue sits at (-6, 3), so a camera there brings it to the centre.
    cam->transform().SetPosition({-6, 3, -10});
    Frames(1);
    backend->Flush();
    EXPECT_THAT(At(160, 90), IsRgb(0, 0, 255)) << "the camera moved onto the blue square";
}

TEST_F(SdlDrawTest, OverlaysDrawAboveTheWorldAndClip) {
    MakeCamera()->backgroundColor = {0, 0, 0, 1};
    Sprite("Square", {0, 0, 0}, {1, 0, 0, 1});
    // Overlays draw in screen pixels, not world units. The bar spans x 150 to 190 but the clip
    // ends at 165, so 160 shows the bar and 167 shows the red square, which reaches to 169.
    int token = render.AddOverlay(10, [](eng::Painter& p) {
        p.PushClip({0, 0, 165, 180}); // only the left part of the bar shows
        p.FillRect({150, 80, 40, 20}, {1, 1, 0, 1});
        p.PopClip();
    });
    Frames(1);
    backend->Flush();
    EXPECT_THAT(At(160, 90), IsRgb(255, 255, 0));
    EXPECT_THAT(At(167, 90), IsRgb(255, 0, 0)) << "clipped away: the sprite below shows";
    // The token from AddOverlay is what removes it. The next frame is drawn without the bar, so
    // the sprite returns at the same pixel.
    render.RemoveOverlay(token);
    Frames(1);
    backend->Flush();
    EXPECT_THAT(At(160, 90), IsRgb(255, 0, 0));
}

TEST_F(SdlDrawTest, TextIsDrawnAndItsTexturesAreReused) {
    if (!render.fonts().available()) GTEST_SKIP() << "no font installed";
    MakeCamera()->backgroundColor = {0, 0, 0, 1};
    render.AddOverlay(0, [](eng::Painter& p) { p.DrawText("Hello", {160, 90}, 40, eng::Color::White()); });
    Frames(3);
    backend->Flush();
    int lit = 0;
    // Counts bright pixels in a 120 by 40 area around the text's position. The bound is loose
    // because the glyph shapes depend on the font found.
    for (int x = 100; x < 220; ++x)
        for (int y = 70; y < 110; ++y) lit += At(x, y).r > 128 ? 1 : 0;
    EXPECT_GT(lit, 100);
    // Three frames drew the same string, so a single cached text shows that later frames reused
    // the first one's texture.
    EXPECT_EQ(backend->cachedTexts(), 1u);
}

} // namespace

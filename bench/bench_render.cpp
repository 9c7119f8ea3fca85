// Cost of one headless frame with 2,000 sprites: advancing, the visibility test against the main camera and
// its hooks, with the camera still and with it panning (objects entering and leaving the view every frame).
// For comparison, the same frame drawn through the SDL back end into an off-screen 1280 x 720 surface.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kSprites = 2000;

// A visibility hook that does a little work, as an enemy waking up would.
class Watcher : public eng::Component {
public:
    int changes = 0;
    void OnBecameVisible() override { ++changes; }
    void OnBecameInvisible() override { ++changes; }
};

struct World {
    eng::Engine engine{eng::EngineOptions{.headless = true, .dataDir = GAME_SOURCE_DIR "/data"}};
    eng::Camera* camera = nullptr;

    World() {
        auto* cam = engine.CreateGameObject("Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        const char* pictures[] = {"Square", "Circle", "RoundedBox"};
        // A strip of level 200 units long and 10 high: about a tenth of it is in view at a time.
        for (int i = 0; i < kSprites; ++i) {
            auto* go = engine.CreateGameObject("Sprite");
            go->transform().SetPosition(
                {static_cast<float>(i % 400) * 0.5f - 10, static_cast<float>(i / 400) * 2.0f - 4, 0});
            go->transform().SetLocalEulerAngles({0, 0, static_cast<float>(i % 7) * 10});
            auto* sr = go->AddComponent<eng::SpriteRenderer>();
            sr->sprite = pictures[i % 3];
            sr->sortingOrder = i % 5;
            if (i % 4 == 0) go->AddComponent<Watcher>();
        }
        engine.RunFrame();
    }
};

void BM_HeadlessFrame2000Sprites_StillCamera(benchmark::State& state) {
    World world;
    for (auto _ : state) world.engine.RunFrame();
    state.counters["visible"] = world.engine.GetService<eng::RenderService>().stats().visible;
}
BENCHMARK(BM_HeadlessFrame2000Sprites_StillCamera)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrame2000Sprites_PanningCamera(benchmark::State& state) {
    World world;
    float x = 0;
    for (auto _ : state) {
        x = x > 180 ? 0 : x + 0.25f;
        world.camera->transform().SetPosition({x, 0, -10});
        world.engine.RunFrame();
    }
    state.counters["visible"] = world.engine.GetService<eng::RenderService>().stats().visible;
}
BENCHMARK(BM_HeadlessFrame2000Sprites_PanningCamera)->Unit(benchmark::kMicrosecond);

void BM_SoftwareDrawnFrame2000Sprites_AllInView(benchmark::State& state) {
    World world;
    world.camera->orthographicSize = 60; // everything in view, so all 2,000 are drawn
    world.camera->transform().SetPosition({90, 0, -10});
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    auto& render = world.engine.GetService<eng::RenderService>();
    {
        eng::SdlBackend backend(sdl, render.fonts(), false);
        render.SetBackend(&backend);
        for (auto _ : state) world.engine.RunFrame();
        state.counters["drawn"] = render.stats().drawn;
        render.SetBackend(nullptr);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftwareDrawnFrame2000Sprites_AllInView)->Unit(benchmark::kMillisecond);

// The in-level HUD over a fight: move and jump buttons, the fire, skill and grenade dials (two of them
// filling), the HP bar in its frame, the level clock and the stars, as the game's screens lay them out.
std::string HudCanvas() {
    std::string children;
    auto image = [&](const std::string& name, const std::string& sprite, float x, float y, float w, float h,
                     const std::string& extra = "") {
        if (!children.empty()) children += ",";
        children += R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" +
            std::to_string(x) + "," + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + "," +
            std::to_string(h) + R"(]}, {"type": "Image", "sprite": ")" + sprite + R"(")" + extra + "}]}";
    };
    const std::string dial = R"(, "imageType": "Filled", "fillAmount": 0.6)";
    image("Left", "Circle", -780, -380, 190, 190);
    image("Right", "Circle", -560, -380, 190, 190);
    image("Jump", "Circle", 780, -380, 230, 230);
    image("Fire", "RoundedBox", 450, -350, 190, 110);
    image("Grenade", "Circle", 560, -160, 160, 160, dial);
    image("Skill", "Circle", 780, -100, 170, 170, dial);
    image("HpFrame", "RoundedBox", -560, 460, 600, 50);
    image("Hp", "RoundedBox", -560, 460, 580, 36,
          R"(, "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.8)");
    image("Clock", "RoundedBox", 0, 470, 360, 100);
    image("Portrait", "Circle", -860, 420, 180, 180);
    for (int i = 0; i < 3; ++i) image("Star" + std::to_string(i), "StarLit", -860 + i * 50.0f, 290, 48, 48);
    image("Gold", "icon_gold", 860, 480, 70, 70);
    return R"({"name": "Hud", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [)" +
        children + "]}";
}

// A fight on screen: drawn heroes running and shooting among enemies and the level's tiles under the HUD,
// through the SDL back end at 1280 x 720. Argument 1 draws the SVG pictures (rasterised once, from the
// atlas: the heroes and the HUD's buttons, frames and icons), 0 the flat placeholder shapes; the counters give
// the batches sent per frame beside the shapes and pictures in them, the time the frame's cost.
void BM_SoftwareDrawnFightScene(benchmark::State& state) {
    const bool art = state.range(0) == 1;
    eng::Engine engine{eng::EngineOptions{.headless = true, .dataDir = GAME_SOURCE_DIR "/data"}};
    auto& render = engine.GetService<eng::RenderService>();
    std::string error;
    if (art && !render.pictures().LoadArt(GAME_SOURCE_DIR "/data", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto* cam = engine.CreateGameObject("Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 3, -10});
    cam->AddComponent<eng::Camera>()->orthographicSize = 5;
    const char* enemies[] = {"Enemy_Normal", "Enemy_Gunner", "Enemy_Dog", "Enemy_Police"};
    for (int i = 0; i < 22; ++i) {
        auto* go = engine.CreateGameObject("Figure");
        const bool hero = i < 6;
        go->transform().SetPosition({static_cast<float>(i % 11) * 1.6f - 8, i < 11 ? 0.0f : 3.5f, 0});
        auto* anim = go->AddComponent<eng::SkeletonAnimation>();
        anim->SetSkeletonData(hero ? "Ricky_SkeletonData" : enemies[i % 4]);
        if (hero) {
            anim->skeleton()->SetSkin("Skin/skin" + std::to_string(1 + i % 4));
            anim->skeleton()->SetSlotsToSetupPose();
            anim->state()->SetAnimation(0, i % 2 ? "run-forward" : "idle", true);
            anim->state()->SetAnimation(1, "shoot", true);
        } else if (const auto& anims = anim->skeleton()->data().animations(); !anims.empty()) {
            anim->state()->SetAnimation(0, &anims.front(), true);
        }
    }
    for (int i = 0; i < 60; ++i) {
        auto* go = engine.CreateGameObject("Tile");
        go->transform().SetPosition({static_cast<float>(i % 20) - 10, i < 20 ? -0.5f : 2.5f + static_cast<float>(i / 20), 0});
        go->AddComponent<eng::SpriteRenderer>()->sprite = "Square";
    }
    eng::SceneLoader::InstantiateJson(eng::Json::parse(HudCanvas()));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        eng::SdlBackend backend(sdl, render.fonts(), false);
        render.SetBackend(&backend);
        engine.RunFrame(); // the atlas is filled in the first frame
        for (auto _ : state) engine.RunFrame();
        state.counters["drawCalls"] = backend.stats().drawCalls;
        state.counters["pictures"] = backend.stats().pictures;
        state.counters["shapes"] = backend.stats().shapes;
        state.counters["atlasPages"] = backend.atlas().pages();
        render.SetBackend(nullptr);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftwareDrawnFightScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

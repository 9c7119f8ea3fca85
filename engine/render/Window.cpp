/*
 * Opens an SDL window with its renderer and ties both to the engine. Open starts SDL video, makes
 * the window, renderer and backend in that order, then registers the backend and handlers with the
 * render service and PumpEvents with the input service. Close undoes all this and copes with a
 * half-finished Open, which calls it on failure. The registered callbacks hold this, so they must
 * be removed before the window object goes.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlBackend.h"

namespace eng {

namespace {
// SDL starts a stand-in driver when it finds no display; a window on it is never seen.
bool DrawsNowhere() {
    // Needs SDL video already started, since the displays and the current driver are known only
    // then.
    if (SDL_GetNumVideoDisplays() < 1) return true;
    const char* current = SDL_GetCurrentVideoDriver();
    if (!current) return true;
    const std::string_view driver = current;
    if (driver != "offscreen" && driver != "dummy") return false;
    const char* asked = SDL_GetHint("SDL_VIDEODRIVER"); // the hint, else the environment variable
    // The hint may list several drivers, so the name is searched for inside it: "x11,dummy" counts
    // as asking for "dummy".
    return !asked || std::string_view(asked).find(driver) == std::string_view::npos;
}
} // namespace

Window::Window() = default;
Window::~Window() { Close(); }

bool Window::Open(Engine& engine, const WindowOptions& options) {
    // Opening twice keeps the first window; the new options are ignored.
    if (window_) return true;
    noDisplay_ = false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Info("Cannot start the video system: {}", SDL_GetError());
        noDisplay_ = true;
        return false;
    }
    // Noted at once so that Close balances this start with exactly one SDL_QuitSubSystem.
    videoStarted_ = true;
    if (DrawsNowhere()) {
        noDisplay_ = true;
        // Close leaves noDisplay_ alone, so the caller can still read the reason.
        Close();
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        Log::Error("Cannot open the window: {}", SDL_GetError());
        Close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    // Without an accelerated renderer the window falls back to software drawing, where vsync is
    // not requested.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error("Cannot create a renderer: {}", SDL_GetError());
        Close();
        return false;
    }
    // Set only now, so a Close after an earlier failure does not touch the engine's services.
    engine_ = &engine;
    fullScreen_ = options.fullScreen;
    RenderService& render = engine.GetService<RenderService>();
    backend_ = std::make_unique<SdlBackend>(renderer_, render.fonts());
    render.SetBackend(backend_.get());
    render.NoteFullScreen(fullScreen_);
    render.SetFullScreenHandler([this](bool on) { SetFullScreen(on); });
    render.SetResizeHandler([this](int w, int h) {
        // A size asked for during fullscreen is dropped, not kept for later.
        if (w > 0 && h > 0 && !fullScreen_) SDL_SetWindowSize(window_, w, h);
    });
    pumpToken_ = engine.GetService<InputService>().AddEventPump([this] { PumpEvents(); });
    return true;
}

void Window::Close() {
    // The engine may have been destroyed before the window; its services are reached only while it
    // is still the current one.
    if (engine_ && Engine::TryGet() == engine_) {
        if (auto* render = engine_->FindService<RenderService>()) {
            render->SetBackend(nullptr);
            render->SetFullScreenHandler(nullptr);
            render->SetResizeHandler(nullptr);
        }
        if (auto* input = engine_->FindService<InputService>()) input->RemoveEventPump(pumpToken_);
    }
    engine_ = nullptr;
    backend_.reset(); // its text textures belong to the renderer
    // The renderer belongs to the window, so it is destroyed first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted_ = false;
}

Vector2 Window::size() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::SetClearColor(Color c) {
    if (engine_) engine_->GetService<RenderService>().SetClearColor(c);
}

void Window::CaptureNextFrame(const std::string& path) {
    if (backend_) backend_->CaptureNextFrame(path);
}

void Window::SetFullScreen(bool on) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Cannot switch fullscreen {}: {}", on ? "on" : "off", SDL_GetError());
        return;
    }
    // Reached only when SDL has made the switch, so the flag and the render service keep the real
    // state after a failure.
    fullScreen_ = on;
    if (engine_) engine_->GetService<RenderService>().NoteFullScreen(on);
}

void Window::PumpEvents() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // Window units and pixels differ on dense displays, for example 1280 against 2560 across. The
    // translator gets both before this frame's events, in case the window was resized.
    translator_.SetWindowGeometry({static_cast<float>(ww), static_cast<float>(wh)},
                                  {static_cast<float>(pw), static_cast<float>(ph)});
    InputService& input = engine_->GetService<InputService>();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) engine_->RequestQuit();
        // Key repeats are left out, so holding F11 switches once. The key still goes on to the
        // translator.
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            if (e.key.keysym.sym == SDLK_F11) SetFullScreen(!fullScreen_);
        }
        translator_.Translate(e, input);
    }
}

} // namespace eng

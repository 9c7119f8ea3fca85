#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

bool Window::Open(Engine& engine, const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Cannot start the video system: {}", SDL_GetError());
        return false;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error("Cannot open the window: {}", SDL_GetError());
        return false;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error("Cannot create a renderer: {}", SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    engine_ = &engine;
    inputHook_ = engine.AddStageHook(FrameStage::Input, [this] { PumpEvents(); });
    renderHook_ = engine.AddStageHook(FrameStage::Render, [this] { Present(); });
    return true;
}

void Window::Close() {
    if (engine_ && Engine::TryGet() == engine_) {
        engine_->RemoveStageHook(inputHook_);
        engine_->RemoveStageHook(renderHook_);
    }
    engine_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

Vector2 Window::size() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) engine_->RequestQuit();
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) engine_->RequestQuit();
    }
    auto c = [](float v) { return static_cast<Uint8>(v * 255.0f); };
    SDL_SetRenderDrawColor(renderer_, c(clear_.r), c(clear_.g), c(clear_.b), 255);
    SDL_RenderClear(renderer_);
}

void Window::Present() { SDL_RenderPresent(renderer_); }

} // namespace eng

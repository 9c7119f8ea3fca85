#pragma once
// The SDL window and renderer of the desktop build; absent in headless runs.
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class Engine;

struct WindowOptions {
    std::string title = "Game";
    int width = 1280;
    int height = 720;
    bool vsync = true;
};

class Window {
public:
    // Opens the window and hooks event polling and presenting into the engine's frame.
    bool Open(Engine& engine, const WindowOptions& options);
    void Close();
    ~Window() { Close(); }

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* sdlWindow() const { return window_; }
    Vector2 size() const;
    void SetClearColor(Color c) { clear_ = c; }

private:
    void PumpEvents();
    void Present();

    Engine* engine_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Color clear_ = Color::Black();
    int inputHook_ = 0, renderHook_ = 0;
};

} // namespace eng

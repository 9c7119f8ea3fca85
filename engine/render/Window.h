#pragma once
// The SDL window and renderer of the desktop build; absent in headless runs, which never touch SDL video.
// Opening it makes the engine draw through SDL, feeds its events to the input layer and lets F11 switch
// fullscreen on and off.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/SdlInput.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class Engine;
class SdlBackend;

struct WindowOptions {
    std::string title = "Game";
    int width = 1280; // landscape by default
    int height = 720;
    bool vsync = true;
    bool fullScreen = false;
};

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and hooks it into the engine's frame: events in the input stage, drawing in the
    // render stage. False when there is no display (see noDisplay) or the window fails (with a log line).
    bool Open(Engine& engine, const WindowOptions& options);
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    // Set by an Open that found no display to show a window on: none at all, or only SDL's stand-in
    // drivers that draw nowhere ("offscreen", "dummy") when SDL_VIDEODRIVER did not ask for them.
    bool noDisplay() const { return noDisplay_; }

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* sdlWindow() const { return window_; }
    // Drawable size in pixels.
    Vector2 size() const;
    // What shows where no camera draws.
    void SetClearColor(Color c);
    void SetFullScreen(bool on);
    // Saves the next frame drawn to a PNG file.
    void CaptureNextFrame(const std::string& path);
    bool fullScreen() const { return fullScreen_; }

private:
    void PumpEvents();

    Engine* engine_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlBackend> backend_;
    SdlInputTranslator translator_;
    bool fullScreen_ = false;
    bool videoStarted_ = false;
    bool noDisplay_ = false;
    int pumpToken_ = 0;
};

} // namespace eng

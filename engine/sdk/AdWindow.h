#pragma once
// What a shown ad looks like in the window: a full-screen placeholder over everything else, with the
// ad's kind, a countdown and a close button in the top-right corner, and the banner and medium-rectangle
// strips while they are shown. Drawn as render overlays; the close button is read from the input layer's
// pointers (the mouse or a finger), and while the ad is up it takes every touch. Headless runs draw
// nothing but keep the same state.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace eng {
class Painter;
class RenderService;
class InputService;
} // namespace eng

namespace eng::sdk {

class AdWindow {
public:
    // Above the UI and everything else the game draws.
    static constexpr int kOverlayOrder = 100000;

    AdWindow(RenderService& render, InputService& input);
    ~AdWindow();
    AdWindow(const AdWindow&) = delete;
    AdWindow& operator=(const AdWindow&) = delete;

    // Shows the full-screen placeholder; `seconds` is the countdown, read against `now` (real time).
    void Open(std::string title, bool rewarded, double seconds, double now);
    void Close();
    bool isOpen() const { return open_; }
    // Once a frame while open, after the input layer has read the frame's pointers: every finger that is
    // down is taken away from what lies beneath (it ends there as cancelled, so no button under the ad is
    // clicked); returns whether one went down on the close button.
    bool TakePointers();
    // Keeps the countdown's clock.
    void SetTime(double now) { now_ = now; }

    // The banner (bottom centre) and medium rectangle (top left) while shown.
    void SetBannerShown(bool shown) { banner_ = shown; }
    void SetMRecShown(bool shown) { mrec_ = shown; }

    // The close button's rectangle on a screen of this size (pixels, origin bottom-left).
    static Rect CloseButtonRect(Vector2 screen);

private:
    void Draw(Painter& painter);
    void DrawViews(Painter& painter);

    RenderService& render_;
    InputService& input_;
    int overlay_ = 0;
    int viewOverlay_ = 0;
    bool open_ = false;
    bool rewarded_ = false;
    std::string title_;
    double seconds_ = 0;
    double openedAt_ = 0;
    double now_ = 0;
    bool banner_ = false;
    bool mrec_ = false;
};

} // namespace eng::sdk

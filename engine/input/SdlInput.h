#pragma once
// Turns SDL events into the input layer's entry points: keys, fingers (several at once), the left mouse
// button as one more finger, and the window's focus and background changes.
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Math.h"

union SDL_Event;

namespace eng {

class InputService;

class SdlInputTranslator {
public:
    // windowSize: the window in SDL's window coordinates; pixelSize: its drawable size in pixels.
    void SetWindowGeometry(Vector2 windowSize, Vector2 pixelSize) {
        window_ = windowSize;
        pixels_ = pixelSize;
    }
    // Feeds one event to the input layer; returns false for events that are not input.
    bool Translate(const SDL_Event& event, InputService& input);

private:
    Vector2 FromWindow(float x, float y) const; // window coordinates -> screen pixels, y up
    Vector2 FromNormalized(float x, float y) const;
    int Acquire(std::pair<int64_t, int64_t> source);
    int Lookup(std::pair<int64_t, int64_t> source) const;
    void Release(std::pair<int64_t, int64_t> source);

    Vector2 window_{1280, 720};
    Vector2 pixels_{1280, 720};
    std::map<std::pair<int64_t, int64_t>, int> ids_; // (touch device, finger) or the mouse -> pointer id
    std::set<int> used_;
    bool minimized_ = false;
};

} // namespace eng

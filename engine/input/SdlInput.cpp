/*
 * Maps SDL events to calls that queue input on InputService. Each finger, and the mouse while its
 * left button is down, holds a small pointer id from press to lift, and its positions are
 * converted to screen pixels before queuing. SetWindowGeometry has to be kept current for those
 * conversions to be right.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace eng {
namespace {
// The mouse's key in the pointer table; touch devices never have a negative id.
constexpr std::pair<int64_t, int64_t> kMouse{-100, 0};
} // namespace

// Scales by drawable size over window size, then flips y. With a 1280x720 window and 2560x1440
// pixels, (100, 50) becomes (200, 1340). A zero window size falls back to scale 1 to avoid
// dividing by zero.
Vector2 SdlInputTranslator::FromWindow(float x, float y) const {
    float sx = window_.x > 0 ? pixels_.x / window_.x : 1.0f;
    float sy = window_.y > 0 ? pixels_.y / window_.y : 1.0f;
    return {x * sx, pixels_.y - y * sy};
}

// SDL gives finger positions as fractions of the window, so (0.25, 0.25) at 1280x720 pixels
// becomes (320, 540).
Vector2 SdlInputTranslator::FromNormalized(float x, float y) const { return {x * pixels_.x, (1.0f - y) * pixels_.y}; }

// A source that already has an id gets the same one back. Otherwise the lowest free number is
// taken: with 0 and 2 in use, the next finger becomes 1.
int SdlInputTranslator::Acquire(std::pair<int64_t, int64_t> source) {
    if (auto it = ids_.find(source); it != ids_.end()) return it->second;
    int id = 0;
    while (used_.count(id)) ++id;
    used_.insert(id);
    ids_[source] = id;
    return id;
}

int SdlInputTranslator::Lookup(std::pair<int64_t, int64_t> source) const {
    auto it = ids_.find(source);
    return it == ids_.end() ? -1 : it->second;
}

// The id may be reused at once, even within the same frame; InputService makes the new press wait
// until the old pointer has gone.
void SdlInputTranslator::Release(std::pair<int64_t, int64_t> source) {
    auto it = ids_.find(source);
    if (it == ids_.end()) return;
    used_.erase(it->second);
    ids_.erase(it);
}

bool SdlInputTranslator::Translate(const SDL_Event& e, InputService& input) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (e.key.repeat) return true;
        input.QueueKey(e.key.keysym.sym, e.type == SDL_KEYDOWN);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Where the platform also turns mouse clicks into touches, the mouse events already carry them.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
        // Finger ids may coincide on two touch devices, so the device is part of the key.
        std::pair<int64_t, int64_t> source{static_cast<int64_t>(e.tfinger.touchId),
                                           static_cast<int64_t>(e.tfinger.fingerId)};
        Vector2 pos = FromNormalized(e.tfinger.x, e.tfinger.y);
        if (e.type == SDL_FINGERDOWN) {
            input.QueuePointer(Acquire(source), pos, true);
        } else if (e.type == SDL_FINGERMOTION) {
            // A move is queued as another press of the same id. Without the lookup, motion from an
            // unknown finger would start a new pointer.
            if (int id = Lookup(source); id >= 0) input.QueuePointer(id, pos, true);
        } else if (int id = Lookup(source); id >= 0) {
            input.QueuePointer(id, pos, false);
            Release(source);
        }
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as mouse events; the finger events already carry them.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            input.QueuePointer(Acquire(kMouse),
                               FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), true);
        } else if (int id = Lookup(kMouse); id >= 0) {
            input.QueuePointer(id, FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), false);
            Release(kMouse);
        }
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        // The mouse has an id only while the left button is down, so plain hovering queues
        // nothing.
        if (int id = Lookup(kMouse); id >= 0)
            input.QueuePointer(id, FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), true);
        return true;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: input.QueueFocus(true); return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: input.QueueFocus(false); return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            input.QueuePause(true);
            return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Restored also arrives when a maximized window returns to normal size; the flag
            // limits resuming to windows that were minimized.
            if (minimized_) input.QueuePause(false);
            minimized_ = false;
            return true;
        default: return false;
        }
    case SDL_APP_WILLENTERBACKGROUND:
    // Both background events may arrive in turn; the second changes nothing because InputService
    // ignores a repeated pause value.
    case SDL_APP_DIDENTERBACKGROUND: input.QueuePause(true); return true;
    case SDL_APP_DIDENTERFOREGROUND: input.QueuePause(false); return true;
    default: return false;
    }
}

} // namespace eng

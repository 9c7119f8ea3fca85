#pragma once
// Keyboard, pointers (touches, and the mouse as one more finger) and the application's focus and background
// state, per engine. The SDL back end and the tests feed the same entry points (Inject*); what is fed between
// two frames is applied at the start of the next frame's input stage, so a frame sees a stable state.
//
// Screen positions are in pixels with the origin at the bottom-left corner and y up, like the camera's
// screen points.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace eng {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

struct Pointer {
    int id = 0;            // stable while the finger is down; the lowest free number when it lands
    Vector2 position;      // screen pixels
    Vector2 deltaPosition; // movement since the previous frame
    PointerPhase phase = PointerPhase::Began;
};

class InputService : public Engine::Service {
public:
    InputService();
    ~InputService() override;

    // ---- entry points of the back ends and tests (applied at the next input stage)
    void QueueKey(int32_t keycode, bool down);
    // A pointer pressing (down) or lifting; a press of a pointer already down moves it.
    void QueuePointer(int id, Vector2 position, bool down);
    // A pointer that the system took away (e.g. a system gesture); it ends as Canceled.
    void QueuePointerCancel(int id);
    void QueueFocus(bool focused);
    void QueuePause(bool paused);
    // Functions the input stage runs before applying the queue; the window polls its events there.
    int AddEventPump(std::function<void()> pump);
    void RemoveEventPump(int token);

    // ---- state of this frame
    bool GetKey(int32_t keycode) const { return held_.count(keycode) != 0; }
    bool GetKeyDown(int32_t keycode) const { return down_.count(keycode) != 0; }
    bool GetKeyUp(int32_t keycode) const { return up_.count(keycode) != 0; }
    bool anyKey() const { return !held_.empty(); }
    const std::vector<Pointer>& pointers() const { return pointers_; }
    const Pointer* FindPointer(int id) const;
    bool focused() const { return focused_; }
    bool paused() const { return paused_; }

    // ---- notifications, on the main thread during the input stage; a listener with an owner ends with it
    int AddFocusListener(std::function<void(bool focused)> fn, const Object* owner = nullptr);
    int AddPauseListener(std::function<void(bool paused)> fn, const Object* owner = nullptr);
    void RemoveListener(int token);

private:
    struct Event {
        enum class Kind { Key, PointerDown, PointerUp, PointerCancel, Focus, Pause } kind;
        int32_t code = 0; // keycode or pointer id
        Vector2 position;
        bool flag = false; // key down, focus, pause
    };
    struct Listener {
        int token;
        bool pause; // false: focus
        std::function<void(bool)> fn;
        std::shared_ptr<detail::Life> owner;
        bool hasOwner;
    };
    void BeginFrame();
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const Event& e);
    void Notify(bool pauseKind, bool value);
    Pointer* Find(int id);

    int hook_ = 0;
    int nextToken_ = 1;
    std::vector<Event> queue_;
    std::vector<std::pair<int, std::function<void()>>> pumps_;
    std::unordered_set<int32_t> held_, down_, up_;
    std::vector<Pointer> pointers_;
    std::vector<Vector2> frameStart_; // position of each pointer at the start of the frame
    bool focused_ = true;
    bool paused_ = false;
    std::vector<Listener> listeners_;
};

// Convenience access to the running engine's input, as components read it.
class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // By SDL key name ("j", "Space", "Left"); an unknown name reads as not pressed.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKey();

    static int pointerCount();
    // Pointers in the order they went down; index 0..pointerCount()-1.
    static const Pointer& GetPointer(int index);
    // The pointer with this id this frame, or null.
    static const Pointer* FindPointer(int id);

    static bool isFocused();
    static bool isPaused();
    static int AddFocusListener(std::function<void(bool focused)> fn, const Object* owner = nullptr);
    static int AddPauseListener(std::function<void(bool paused)> fn, const Object* owner = nullptr);
    static void RemoveListener(int token);

    // Injection, through the same path the SDL back end uses.
    static void InjectKey(Key key, bool down);
    static void InjectKey(std::string_view name, bool down);
    static void InjectPointer(int id, Vector2 position, bool down);
    static void InjectFocus(bool focused);
    static void InjectPause(bool paused);

    static InputService& service();
};

} // namespace eng

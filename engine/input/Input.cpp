/*
 * Buffers key, pointer, focus and pause events in one queue and turns them into per-frame state
 * during the engine's Input stage. The constructor's stage hook drives it: BeginFrame ends the
 * previous frame's short-lived states, the pumps add new events, and Apply takes the queue in
 * order. An event that would hide an earlier one in the same frame goes back to the queue for the
 * next. Focus and pause changes reach listeners through Notify, and the static Input functions
 * forward to the running engine's service.
 */
#include "engine/input/Input.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <string>

namespace eng {

// Key values are cast straight to SDL keycodes and back, so the build must fail if they drift
// apart. Checking both ends of a run covers the enumerators counted up between them.
static_assert(static_cast<int32_t>(Key::A) == SDLK_a && static_cast<int32_t>(Key::Z) == SDLK_z);
static_assert(static_cast<int32_t>(Key::Alpha9) == SDLK_9 && static_cast<int32_t>(Key::Space) == SDLK_SPACE);
static_assert(static_cast<int32_t>(Key::F1) == SDLK_F1 && static_cast<int32_t>(Key::F12) == SDLK_F12);
static_assert(static_cast<int32_t>(Key::RightArrow) == SDLK_RIGHT && static_cast<int32_t>(Key::UpArrow) == SDLK_UP);
static_assert(static_cast<int32_t>(Key::LeftCtrl) == SDLK_LCTRL && static_cast<int32_t>(Key::LeftAlt) == SDLK_LALT);
static_assert(static_cast<int32_t>(Key::RightCtrl) == SDLK_RCTRL && static_cast<int32_t>(Key::RightAlt) == SDLK_RALT);
static_assert(static_cast<int32_t>(Key::AndroidBack) == SDLK_AC_BACK &&
              static_cast<int32_t>(Key::Escape) == SDLK_ESCAPE);

Key KeyFromName(std::string_view name) {
    // SDL's name table is plain data; reading it needs no SDL subsystem.
    std::string n(name);
    // The copy in n supplies the terminating zero that a string_view need not have. SDL answers an
    // unknown name with keycode 0, which is Key::None.
    return static_cast<Key>(SDL_GetKeyFromName(n.c_str()));
}

const char* KeyName(Key key) {
    if (key == Key::None) return "";
    // SDL may reuse the returned buffer, so a caller that keeps the name past the next call has to
    // copy it.
    return SDL_GetKeyName(static_cast<SDL_Keycode>(key));
}

// ---------------------------------------------------------------- InputService

InputService::InputService() {
    hook_ = Engine::Get().AddStageHook(FrameStage::Input, [this] {
        BeginFrame();
        // The size is read again on each pass, so a pump added by another pump already runs this
        // frame. The index stays valid where an iterator would not if the vector grows.
        for (size_t i = 0; i < pumps_.size(); ++i) {
            auto pump = pumps_[i].second; // a pump may add or remove pumps
            if (pump) pump();
        }
        std::erase_if(pumps_, [](const auto& p) { return !p.second; });
        // Events queued while applying (e.g. by a listener) belong to the next frame.
        std::vector<Event> events;
        // Swapping after the pumps have run lets the events they just queued take effect in this
        // frame.
        events.swap(queue_);
        std::vector<Event> waiting;
        std::unordered_set<int32_t> blockedKeys, blockedPointers;
        for (const Event& e : events) {
            bool isKey = e.kind == Event::Kind::Key;
            bool isPointer = e.kind == Event::Kind::PointerDown || e.kind == Event::Kind::PointerUp ||
                e.kind == Event::Kind::PointerCancel;
            // Once one event of a key or pointer waits, the later ones wait behind it to keep their order.
            bool blocked = (isKey && blockedKeys.count(e.code)) || (isPointer && blockedPointers.count(e.code));
            // For a held key that gets up, down, up in one frame, the first up applies and the
            // down waits. Were the second up not blocked too, it would be swallowed as a release
            // of a key not held, and the delayed down would leave the key stuck.
            if (blocked || !Apply(e)) {
                waiting.push_back(e);
                if (isKey) blockedKeys.insert(e.code);
                if (isPointer) blockedPointers.insert(e.code);
            }
        }
        // Held-back events are older than those queued during Apply, so they go in front.
        waiting.insert(waiting.end(), queue_.begin(), queue_.end());
        queue_.swap(waiting);
    });
}

InputService::~InputService() {
    // The hook captures this and must not outlive the service. If there is no engine, the removal
    // is skipped.
    if (Engine* e = Engine::TryGet()) e->RemoveStageHook(hook_);
}

void InputService::QueueKey(int32_t keycode, bool down) {
    // Code 0 is what an unknown key name maps to, so injecting one does nothing.
    if (keycode == 0) return;
    queue_.push_back({Event::Kind::Key, keycode, {}, down});
}

void InputService::QueuePointer(int id, Vector2 position, bool down) {
    queue_.push_back({down ? Event::Kind::PointerDown : Event::Kind::PointerUp, id, position, false});
}

void InputService::QueuePointerCancel(int id) { queue_.push_back({Event::Kind::PointerCancel, id, {}, false}); }
void InputService::QueueFocus(bool focused) { queue_.push_back({Event::Kind::Focus, 0, {}, focused}); }
void InputService::QueuePause(bool paused) { queue_.push_back({Event::Kind::Pause, 0, {}, paused}); }

int InputService::AddEventPump(std::function<void()> pump) {
    int token = nextToken_++;
    pumps_.emplace_back(token, std::move(pump));
    return token;
}

void InputService::RemoveEventPump(int token) {
    // The entry is only emptied, because a pump may call this while the input stage is walking the
    // list by index. The stage erases it after the loop.
    for (auto& p : pumps_)
        if (p.first == token) p.second = nullptr;
}

// The result points into pointers_, so it must not be kept beyond the next input stage, which may
// add or erase entries.
const Pointer* InputService::FindPointer(int id) const {
    for (const Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

Pointer* InputService::Find(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void InputService::BeginFrame() {
    down_.clear();
    up_.clear();
    for (size_t i = 0; i < pointers_.size();) {
        Pointer& p = pointers_[i];
        if (p.phase == PointerPhase::Ended || p.phase == PointerPhase::Canceled) {
            // An ended pointer stays listed for one whole frame so that readers can see how it
            // ended. Both vectors lose the same index because frameStart_ is matched to pointers_
            // by position.
            pointers_.erase(pointers_.begin() + static_cast<long>(i));
            frameStart_.erase(frameStart_.begin() + static_cast<long>(i));
            continue;
        }
        p.phase = PointerPhase::Stationary;
        p.deltaPosition = {};
        // Movement is measured from here rather than from the last event. A pointer starting at x
        // 10 that moves to 14 and then 20 in one frame reports 10, not 6.
        frameStart_[i] = p.position;
        ++i;
    }
}

// A false return must leave the state untouched, since the same event is applied again next frame.
bool InputService::Apply(const Event& e) {
    switch (e.kind) {
    case Event::Kind::Key:
        if (e.flag) {
            if (held_.count(e.code)) return true; // auto-repeat
            if (up_.count(e.code)) return false;  // released and pressed again within one frame
            held_.insert(e.code);
            down_.insert(e.code);
        } else {
            if (!held_.count(e.code)) return true;
            if (down_.count(e.code)) return false; // a tap shorter than a frame is still held for one frame
            held_.erase(e.code);
            up_.insert(e.code);
        }
        return true;
    case Event::Kind::PointerDown: {
        Pointer* p = Find(e.code);
        if (!p) {
            pointers_.push_back({e.code, e.position, {}, PointerPhase::Began});
            frameStart_.push_back(e.position);
            return true;
        }
        // The finished pointer still holds this id; the new press waits until BeginFrame has
        // removed it.
        if (p->phase == PointerPhase::Ended || p->phase == PointerPhase::Canceled) return false;
        size_t i = static_cast<size_t>(p - pointers_.data());
        if (p->position != e.position) {
            p->position = e.position;
            p->deltaPosition = e.position - frameStart_[i];
            // A finger that moves in its first frame keeps Began, so its landing is not missed;
            // only the position and delta change.
            if (p->phase != PointerPhase::Began) p->phase = PointerPhase::Moved;
        }
        return true;
    }
    case Event::Kind::PointerUp:
    case Event::Kind::PointerCancel: {
        Pointer* p = Find(e.code);
        if (!p || p->phase == PointerPhase::Ended || p->phase == PointerPhase::Canceled) return true;
        if (p->phase == PointerPhase::Began) return false; // every touch is seen beginning before it ends
        // A cancel event carries no position, so the pointer keeps the last one it had.
        if (e.kind == Event::Kind::PointerUp) {
            size_t i = static_cast<size_t>(p - pointers_.data());
            p->position = e.position;
            p->deltaPosition = e.position - frameStart_[i];
            p->phase = PointerPhase::Ended;
        } else {
            p->phase = PointerPhase::Canceled;
        }
        return true;
    }
    case Event::Kind::Focus:
        if (focused_ != e.flag) {
            // The field changes before listeners run, so one that queries the service sees the new
            // value. Repeated events with the same value notify nobody.
            focused_ = e.flag;
            Notify(false, e.flag);
        }
        return true;
    case Event::Kind::Pause:
        if (paused_ != e.flag) {
            paused_ = e.flag;
            // In the background the game stands still, as it does on a phone.
            Engine::Get().HoldPause(this, e.flag);
            Notify(true, e.flag);
        }
        return true;
    }
    return true;
}

int InputService::AddFocusListener(std::function<void(bool)> fn, const Object* owner) {
    int token = nextToken_++;
    // hasOwner is kept beside the life token so that a listener without an owner differs from one
    // whose owner gave no token; Notify drops the latter. Tokens share one counter with the pumps.
    listeners_.push_back({token, false, std::move(fn), owner ? owner->LifeToken() : nullptr, owner != nullptr});
    return token;
}

int InputService::AddPauseListener(std::function<void(bool)> fn, const Object* owner) {
    int token = nextToken_++;
    listeners_.push_back({token, true, std::move(fn), owner ? owner->LifeToken() : nullptr, owner != nullptr});
    return token;
}

void InputService::RemoveListener(int token) {
    // Emptying instead of erasing keeps indices steady if a listener removes itself or another
    // during Notify, which erases the empty entries at its end.
    for (auto& l : listeners_)
        if (l.token == token) l.fn = nullptr;
}

void InputService::Notify(bool pauseKind, bool value) {
    size_t count = listeners_.size(); // listeners added by a listener hear the next change
    for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
        if (listeners_[i].pause != pauseKind || !listeners_[i].fn) continue;
        // Owners need not unregister: a listener whose owner is no longer alive is dropped here,
        // before its function could touch the owner.
        if (listeners_[i].hasOwner && !(listeners_[i].owner && listeners_[i].owner->alive)) {
            listeners_[i].fn = nullptr;
            continue;
        }
        auto fn = listeners_[i].fn; // the call may remove it
        fn(value);
    }
    std::erase_if(listeners_, [](const Listener& l) { return !l.fn; });
}

// ---------------------------------------------------------------- Input

InputService& Input::service() { return Engine::Get().GetService<InputService>(); }

namespace {
int32_t Code(Key key) { return static_cast<int32_t>(key); }
int32_t Code(std::string_view name) { return static_cast<int32_t>(KeyFromName(name)); }
} // namespace

bool Input::GetKey(Key key) { return service().GetKey(Code(key)); }
bool Input::GetKeyDown(Key key) { return service().GetKeyDown(Code(key)); }
bool Input::GetKeyUp(Key key) { return service().GetKeyUp(Code(key)); }
bool Input::GetKey(std::string_view name) {
    int32_t c = Code(name);
    // An unknown name gives 0 and reads as not pressed without a lookup.
    return c && service().GetKey(c);
}
bool Input::GetKeyDown(std::string_view name) {
    int32_t c = Code(name);
    return c && service().GetKeyDown(c);
}
bool Input::GetKeyUp(std::string_view name) {
    int32_t c = Code(name);
    return c && service().GetKeyUp(c);
}
bool Input::anyKey() { return service().anyKey(); }

int Input::pointerCount() { return static_cast<int>(service().pointers().size()); }

const Pointer& Input::GetPointer(int index) {
    // An index out of range yields this static placeholder, so the returned reference stays valid.
    // Its id of -1 and Canceled phase keep it from looking like an active touch.
    static const Pointer none{-1, {}, {}, PointerPhase::Canceled};
    const auto& list = service().pointers();
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return none;
    return list[static_cast<size_t>(index)];
}

const Pointer* Input::FindPointer(int id) { return service().FindPointer(id); }
bool Input::isFocused() { return service().focused(); }
bool Input::isPaused() { return service().paused(); }
int Input::AddFocusListener(std::function<void(bool)> fn, const Object* owner) {
    return service().AddFocusListener(std::move(fn), owner);
}
int Input::AddPauseListener(std::function<void(bool)> fn, const Object* owner) {
    return service().AddPauseListener(std::move(fn), owner);
}
void Input::RemoveListener(int token) { service().RemoveListener(token); }

// Injecting only queues: GetKey called right afterwards still gives the old answer until an input
// stage has applied the event.
void Input::InjectKey(Key key, bool down) { service().QueueKey(Code(key), down); }
void Input::InjectKey(std::string_view name, bool down) { service().QueueKey(Code(name), down); }
void Input::InjectPointer(int id, Vector2 position, bool down) { service().QueuePointer(id, position, down); }
void Input::InjectFocus(bool focused) { service().QueueFocus(focused); }
void Input::InjectPause(bool paused) { service().QueuePause(paused); }

} // namespace eng

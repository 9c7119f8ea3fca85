#pragma once
// Touches on the UI. Each frame, after the input layer has read the window, every pointer (each finger, and
// the mouse as one more finger) that goes down is matched with the topmost graphic under it that is a
// raycast target (drawn last; active and enabled; not under a canvas group that lets touches through;
// inside the masks above it; not in a cut-out). The press goes to the first handler on that object or
// above it; a click is delivered when the same pointer lifts over the same click handler. A full-screen
// raycast target (a popup's backdrop) therefore takes every touch meant for what lies beneath, while an
// overlay whose graphics are not raycast targets (or whose canvas group does not block raycasts) lets
// them through.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class Graphic;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position; // screen pixels, origin bottom-left
    Vector2 pressPosition;
    GameObject* pointerPress = nullptr; // the object the press went to (this frame only)
    GameObject* hitObject = nullptr;    // the graphic's object under the pointer
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // Sent to the object that took the press, wherever the pointer lifts (also when it is taken away).
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
};

class EventSystem {
public:
    // Graphics under a screen point that take touches, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The object of the topmost one, or null.
    static GameObject* Raycast(Vector2 screenPoint);
    // Whether a pointer that is down went down on the UI (any pointer when pointerId < 0).
    static bool IsPointerOverGameObject(int pointerId = -1);
};

} // namespace eng

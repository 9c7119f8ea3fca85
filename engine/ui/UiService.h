#pragma once
// The UI of one engine: its canvases, the frame's layout, touches and drawing.
//
// Each frame: in the input stage (after the input layer) pointers and keys are delivered to buttons and
// touch controls, with the layout brought up to date first when a touch lands, lifts or is lost; in the
// tween stage UI particles move; in the render stage the layout is brought up to date and the UI draws as
// an overlay above the world (order kOverlayOrder: world-space canvases first, then screen-space canvases
// by sorting order). Headless runs do all of it; only the drawing reaches no pixels.
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace eng {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class Image;
class InputService;
class InverseMask;
class LayoutGroup;
class LayoutPass;
class Mask;
class Painter;
class RectTransform;
class RenderService;
class Selectable;
class SkeletonGraphic;
class Slider;
class Text;
class TouchButton;
class UIParticle;
class UIParticleAttractor;
struct Pointer;
struct UiDrawContext;

// The UI parts of one object, looked up once and kept while its components stay the same (the UI passes
// visit every element several times a frame).
struct UiRoles {
    struct Drawn {
        Graphic* graphic = nullptr;
        SkeletonGraphic* skeleton = nullptr;
    };
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    InverseMask* inverseMask = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
    Text* text = nullptr;     // the first
    Image* image = nullptr;   // the first
    std::vector<Drawn> drawn; // in component order
    std::vector<Selectable*> selectables;
    std::vector<Slider*> sliders;
};

class UiService : public Engine::Service {
public:
    // Where the UI sits among the render service's overlays (higher orders draw above it).
    static constexpr int kOverlayOrder = 1000;

    UiService();
    ~UiService() override;

    // ---- registrations (enable and disable hooks of the components)
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddParticle(UIParticle& particle);
    void RemoveParticle(UIParticle& particle);
    void AddAttractor(UIParticleAttractor& attractor);
    void RemoveAttractor(UIParticleAttractor& attractor);
    void AddTouchButton(TouchButton& button);
    void RemoveTouchButton(TouchButton& button);

    // The screen in pixels (the window's, or the headless resolution).
    Vector2 screenSize();
    // Root canvases in drawing order.
    std::vector<Canvas*> RootCanvases();
    // Sizes the canvases for the screen, runs the layout and writes every element's Transform.
    void UpdateCanvases();
    // The layout pass the frame's updates reuse (its memory is kept from frame to frame).
    LayoutPass& layoutPass();

    // The UI parts of an object (valid until its components change).
    const UiRoles& RolesOf(const GameObject& go);

    // Touch targets under a screen point, topmost first (from the current Transforms).
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    bool IsPointerOverUi(int pointerId) const;

    // The frame's steps (also callable from tests).
    void ProcessInput();
    void AdvanceParticles();
    void Draw(Painter& painter);

private:
    struct PointerState {
        Vector2 pressPosition;
        Handle<GameObject> hit;
        Handle<Component> down;  // takes the press and the lift
        Handle<Component> click; // takes the click when the lift is over it again
        bool overUi = false;
    };
    void PointerDown(int id, Vector2 position);
    void PointerUp(int id, Vector2 position, bool canceled);
    // Root canvases in drawing order, into a list kept between frames.
    const std::vector<Canvas*>& SortRootCanvases();

    Engine& engine_;
    InputService* input_ = nullptr;
    RenderService* render_ = nullptr;
    int inputHook_ = 0, tweenHook_ = 0, overlay_ = 0;
    std::vector<Canvas*> canvases_; // in the order they were enabled
    std::vector<UIParticle*> particles_;
    std::vector<UIParticleAttractor*> attractors_;
    std::vector<TouchButton*> touchButtons_;
    std::unordered_map<int, PointerState> pointers_;

    struct CachedRoles {
        std::vector<std::pair<const Component*, const std::type_info*>> key; // the components they came from
        UiRoles roles;
        unsigned lastPass = 0;
    };
    std::unordered_map<const GameObject*, CachedRoles> roles_;
    unsigned pass_ = 0;

    // Lists and buffers of the frame's steps, kept so a steady frame allocates nothing.
    std::unique_ptr<LayoutPass> layout_;
    std::unique_ptr<UiDrawContext> drawContext_;
    std::vector<Canvas*> roots_;
    std::vector<Pointer> pointersNow_;
    std::vector<Handle<TouchButton>> buttonsNow_;
    std::vector<Handle<UIParticle>> particlesNow_;
    std::vector<Handle<UIParticleAttractor>> attractorsNow_;
};

} // namespace eng

#pragma once
// Base of everything drawn in the world: sorting, visibility and bounds. Enabled renderers on active objects
// are listed with the engine's render service; each frame it advances them, tests them against the main
// camera's view (calling OnBecameVisible / OnBecameInvisible on the object's components when that changes)
// and draws the visible ones back to front.
//
// A subclass that overrides OnEnable or OnDisable must call Renderer's.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {

class Camera;
class FontCache;
class Painter;
class PictureTable;

// The main camera's mapping from world points to screen pixels for one frame (orthographic).
struct View {
    Vector3 position;
    Vector3 right{1, 0, 0}, up{0, 1, 0};
    float halfWidth = 1, halfHeight = 1; // world units
    Vector2 screen{1, 1};                // pixels
    Rect worldRect;                      // the world box the view covers (x, y)

    static View Of(const Camera& camera, Vector2 screenSize);
    Vector2 ToScreen(Vector3 world) const {
        Vector3 d = world - position;
        return {(Vector3::Dot(d, right) / halfWidth * 0.5f + 0.5f) * screen.x,
                (Vector3::Dot(d, up) / halfHeight * 0.5f + 0.5f) * screen.y};
    }
    float pixelsPerUnit() const { return screen.y / (2 * halfHeight); }
    // Screen angle (degrees, counter-clockwise) of a world direction seen from this camera.
    float ScreenAngle(Vector3 direction) const;
};

struct RenderContext {
    Painter& painter;
    const View& view;
    FontCache& fonts;
    PictureTable& pictures;
    std::vector<Vector2>& scratch; // reusable point buffers, cleared by each user
    std::vector<Vector2>& scratch2;
};

class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Inside the main camera's view at the last render (false while disabled or inactive).
    bool isVisible() const { return visible_; }
    // The world box the renderer covers now; a zero box at its position when it has nothing to draw.
    Rect bounds() const;

    // Draws into the frame; called only for visible renderers when pixels are drawn.
    virtual void Draw(RenderContext& context) = 0;
    // Moves what changes with time (particles, trails), once a frame in both back ends; dt is game time.
    virtual void Advance(float dt) { (void)dt; }
    // The world box of what would be drawn; false when there is nothing to draw (never visible).
    virtual bool ComputeBounds(Rect& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // The shared fields, for the registration of each renderer type.
    template <class T> static void ReflectRenderer(Fields<T>& f) {
        f("sortingLayer", static_cast<std::string T::*>(&Renderer::sortingLayerName));
        f("sortingOrder", static_cast<int T::*>(&Renderer::sortingOrder));
    }

protected:
    // Renderers that change with time ask to be advanced each frame.
    bool advances_ = false;

private:
    friend class RenderService;
    bool visible_ = false;
    int slot_ = -1;
    unsigned long sequence_ = 0;
    std::string rankedLayer_ = "\x01"; // the layer name layerRank_ was looked up for
    int layerRank_ = 0;
};

// World box of a transformed local box (centre and size in the object's space).
Rect TransformedBox(const Transform& t, Vector2 localCenter, Vector2 localSize);

} // namespace eng

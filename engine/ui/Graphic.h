#pragma once
// Base of everything a canvas draws (images, texts, particles, skeletons): a colour, whether it takes
// touches, and its drawing. Graphics are drawn depth-first in child order; a later one covers an earlier
// one, and the topmost graphic under a touch that is a raycast target receives it.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UiGeometry.h"

namespace eng {

class FontCache;
class Painter;
class PictureTable;
class RectTransform;
class Transform;
class UiService;
struct View;

// An object's local plane (z = 0) as it lands on screen: an affine map for both kinds of canvas.
struct LocalToScreen {
    Vector2 origin, ex, ey; // where the local origin and the unit axes go
    Vector2 operator()(Vector2 p) const { return origin + ex * p.x + ey * p.y; }
    float pixelsPerUnit() const { return ey.Magnitude(); }
    float angle() const; // degrees, counter-clockwise, of the local x axis
};

// What a graphic draws with during one frame's UI pass. The UI keeps one from frame to frame, so its
// buffers keep their memory and a steady frame draws without allocating.
struct UiDrawContext {
    Painter& painter;
    FontCache& fonts;
    PictureTable& pictures;
    UiService* ui = nullptr;    // the objects' UI parts, looked up once
    const View* view = nullptr; // world-space canvases: the main camera's view; null on screen
    float alpha = 1;            // of the canvas groups above
    std::vector<Vector2> points, clipped, scratch;
    uigeo::PolygonList pieces, morePieces;
    uigeo::PolygonList holes;
    // Buffers of the graphics' own drawing (images, particles), apart from those the fills above use.
    std::vector<Vector2> part, uv, spare, triangles, unit;
    uigeo::PolygonList outline, regions;

    Vector2 ToScreen(Vector3 world) const;
    LocalToScreen MapOf(const Transform& t) const;
    // Screen pixels per unit of the object's local y axis.
    float PixelsPerUnit(const Transform& t) const { return MapOf(t).pixelsPerUnit(); }
};

inline Color MultiplyColor(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform& rectTransform();
    const RectTransform& rectTransform() const;

    // Draws into the frame.
    virtual void Draw(UiDrawContext& context) = 0;
    // Whether a screen point touches this graphic: inside its rectangle as drawn and outside its cut-outs.
    virtual bool HitTest(Vector2 screenPoint);
    // The colour drawn: colour x the tint of the button that drives it.
    Color drawColor() const { return MultiplyColor(color, stateTint_); }
    // The tint a button's state gives this graphic (applied at once).
    void CrossFadeColor(Color tint) { stateTint_ = tint; }
    Color stateTint() const { return stateTint_; }

    // A subclass that overrides Awake must call this one.
    void Awake() override;

    template <class T> static void ReflectGraphic(Fields<T>& f) {
        f("color", static_cast<Color T::*>(&Graphic::color));
        f("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget));
    }

protected:
    // Fills a convex polygon given in this object's local space, leaving out the cut-outs of the
    // inverse masks among its children.
    void FillLocal(UiDrawContext& context, std::span<const Vector2> local, Color color);
    // The cut-outs (screen space) of this graphic's inverse-mask children.
    void CollectHoles(const UiDrawContext* context, uigeo::PolygonList& holes);

private:
    Color stateTint_ = Color::White();
    mutable Handle<RectTransform> rect_;
};

} // namespace eng

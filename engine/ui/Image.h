#pragma once
// A picture in the UI: the picture named by `sprite` is looked up in the picture table (data/pictures.json)
// and drawn as its SVG art where it has some (nine-sliced when the picture has a "border"), else as its
// coloured shape, with its label, tinted by `color`; an image without a sprite is a plain rectangle of
// `color`. A Filled image draws only part of itself (bars, cooldown dials).
//
// JSON ("type" names the component, so the image kind is "imageType"):
//       {"type": "Image", "sprite": "Coin", "color": "#FFFFFF", "raycastTarget": true, "preserveAspect": false}
//       {"type": "Image", "sprite": "Bar", "imageType": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0,
//        "fillAmount": 0.5, "fillClockwise": true}
//
// Fill origins: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1; Radial90 BottomLeft 0, TopLeft 1,
// TopRight 2, BottomRight 3; Radial180 Bottom 0, Left 1, Top 2, Right 3; Radial360 Bottom 0, Right 1,
// Top 2, Left 3. Labels are drawn for whole images only, not for filled ones.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng {

struct Picture;

class Image : public Graphic {
    ENG_COMPONENT(Image)
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    // Canvas units per picture unit for SetNativeSize.
    static constexpr float kPixelsPerUnit = 100;

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    static void Reflect(Fields<Image>& f);

    // Sizes the rectangle to the picture's own size (x kPixelsPerUnit).
    void SetNativeSize();
    // The picture drawn instead of `sprite` while set (a button's sprite swap); "" for none.
    void SetOverrideSprite(std::string name) { overrideSprite_ = std::move(name); }
    const std::string& overrideSprite() const { return overrideSprite_; }
    const std::string& activeSprite() const { return overrideSprite_.empty() ? sprite : overrideSprite_; }

    // The picture's outline in the object's local space, fitted in its rectangle (preserveAspect honoured).
    void LocalOutline(PictureTable& pictures, std::vector<Vector2>& out) const;
    // The part of the rectangle a fill shows, as convex pieces in local space; false when it is all of it.
    bool FillRegions(uigeo::PolygonList& regions) const;

    void Draw(UiDrawContext& context) override;

private:
    Rect DrawRect(PictureTable& pictures) const;
    // The art, cut by the fill; false when it has no texture (or cut-outs need the shape path).
    bool DrawArt(UiDrawContext& context, const Picture& picture, Color fill);
    void DrawLabel(UiDrawContext& context, const Picture& picture, Color tint);
    std::string overrideSprite_;
};

} // namespace eng

#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGeometry.h"

namespace {

using eng::Image;
using eng::Vector2;
using uitest::UiTest;

struct ImageTest : UiTest {
    eng::GameObject* canvas =
        Canvas(R"({"name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
        {"type": "Image", "imageType": "Filled"}]})");
    Image* image = Child(canvas, "Bar")->GetComponent<Image>();

    // The share of the rectangle the fill shows, and whether a local point is inside it.
    float Covered() {
        eng::uigeo::PolygonList regions;
        if (!image->FillRegions(regions)) return 1;
        std::vector<Vector2> rect = {{-100, -50}, {100, -50}, {100, 50}, {-100, 50}}, part;
        float area = 0;
        for (const auto& r : regions) {
            eng::uigeo::ClipConvex(rect, r, part);
            area += std::fabs(eng::uigeo::SignedArea2(part)) * 0.5f;
        }
        return area / (200 * 100);
    }
    bool Shows(Vector2 p) {
        eng::uigeo::PolygonList regions;
        if (!image->FillRegions(regions)) return true;
        for (const auto& r : regions)
            if (eng::uigeo::ConvexContains(r, p)) return true;
        return false;
    }
};

TEST_F(ImageTest, FillAmountsShowTheirShareFromTheOrigin) {
    using M = Image::FillMethod;
    struct Case {
        M method;
        int origin;
        bool clockwise;
        float amount;
        float share;
        Vector2 shown, hidden;
    };
    const std::vector<Case> cases = {
        {M::Horizontal, 0, true, 0.25f, 0.25f, {-90, 0}, {0, 0}},
        {M::Horizontal, 1, true, 0.25f, 0.25f, {90, 0}, {0, 0}},
        {M::Vertical, 0, true, 0.5f, 0.5f, {0, -40}, {0, 40}},
        {M::Vertical, 1, true, 0.3f, 0.3f, {0, 40}, {0, -40}},
        {M::Radial360, 0, true, 0.25f, 0.25f, {-50, -40}, {50, -40}},  // from the bottom towards the left
        {M::Radial360, 0, false, 0.25f, 0.25f, {50, -40}, {-50, -40}}, // from the bottom towards the right
        {M::Radial360, 2, true, 0.5f, 0.5f, {50, 0}, {-50, 0}},        // from the top, the right half
        {M::Radial360, 1, true, 0.75f, 0.75f, {-50, 0}, {50, 40}},
        {M::Radial90, 0, true, 0.5f, -1, {-80, 30}, {80, -40}}, // from the bottom-left corner, the top first
        {M::Radial180, 0, true, 0.5f, 0.5f, {-50, 0}, {50, 0}}, // from the bottom edge, left first
        {M::Horizontal, 0, true, 0, 0, {1000, 1000}, {-90, 0}},
        {M::Horizontal, 0, true, 1.5f, 1, {90, 0}, {1000, 1000}}, // clamped to the whole
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
            std::to_string(c.origin) + " amount " + std::to_string(c.amount);
        if (c.share >= 0) { EXPECT_NEAR(Covered(), c.share, 1e-3) << what; }
        if (c.shown.x < 500) { EXPECT_TRUE(Shows(c.shown)) << what; }
        if (c.hidden.x < 500) { EXPECT_FALSE(Shows(c.hidden)) << what; }
    }
}

TEST_F(ImageTest, NativeSizeComesFromThePicture) {
    image->sprite = "SplashBanner"; // 12 x 2.6 units in the picture table
    image->SetNativeSize();
    eng::Vector2 size = image->rectTransform().size();
    EXPECT_NEAR(size.x, 1200, 1e-3);
    EXPECT_NEAR(size.y, 260, 1e-3);
    EXPECT_EQ(image->rectTransform().anchorMin(), image->rectTransform().anchorMax());
}

TEST_F(ImageTest, DrawsOnlyWhatIsActiveEnabledAndVisible) {
    struct Case {
        bool active, enabled;
        float alpha, fill;
        int shapes;
    };
    const std::vector<Case> cases = {
        {true, true, 1, 1, 1}, {false, true, 1, 1, 0}, {true, false, 1, 1, 0},
        {true, true, 0, 1, 0}, {true, true, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Child(canvas, "Bar")->SetActive(c.active);
        image->SetEnabled(c.enabled);
        image->color.a = c.alpha;
        image->fillAmount = c.fill;
        Frames();
        EXPECT_EQ(render.backend().stats().shapes, c.shapes) << c.active << c.enabled << c.alpha << c.fill;
    }
}

} // namespace

namespace {

// Images of pictures with art draw the art, not their stand-in shapes: a picture with a frame ("border",
// the rounded box) goes as the nine cells of its slicing, the frame shrinking on an image too small for
// two of it; a fill cuts the art as it cuts a shape.
TEST_F(UiTest, ImagesOfPicturesWithArtDrawTheArtNineSlicedByTheirFrame) {
    struct Case {
        const char* sprite;
        Vector2 size;
        float fill;
        int pictures, shapes;
    };
    const std::vector<Case> cases = {
        {"RoundedBox", {400, 200}, 1, 9, 0},   // corners, edges and the middle
        {"RoundedBox", {40, 40}, 1, 4, 0},     // only the four corners, each a quarter of the image
        {"RoundedBox", {400, 200}, 0.5f, 6, 0}, // the left half: two columns of three cells (the middle one cut)
        {"icon_gold", {100, 100}, 1, 1, 0},    // no frame: the art stretched over the image
        {"Square", {100, 100}, 1, 0, 1},       // no art: the shape
    };
    for (const Case& c : cases) {
        eng::GameObject* root = Canvas(std::string(R"({"name": "Pic", "components": [{"type": "RectTransform",
            "sizeDelta": [)") + std::to_string(c.size.x) + "," + std::to_string(c.size.y) +
            R"(]}, {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "sprite": ")" + c.sprite +
            R"("}]})");
        Child(root, "Pic")->GetComponent<Image>()->fillAmount = c.fill;
        Frames();
        EXPECT_EQ(render.backend().stats().pictures, c.pictures) << c.sprite << " " << c.size.x << " " << c.fill;
        EXPECT_EQ(render.backend().stats().shapes, c.shapes) << c.sprite << " " << c.size.x << " " << c.fill;
        engine.DestroyImmediate(root);
    }
}

} // namespace

/*
 * Collects shapes and pictures as coloured triangles in one pending batch and sends it to SDL only
 * when something forces it: another texture, a text, a clip change or the frame's end. Shapes
 * sample a white texel of the batch's texture, so they can share a batch with pictures. Text
 * bypasses the batch as one cached white texture per line, coloured when drawn. Callers work in
 * pixels with y up, and the flip to SDL's y down happens here. Drawing belongs between BeginFrame,
 * which resets size and clips, and EndFrame, which flushes, captures, presents and ages the text
 * cache.
 */
#include "engine/render/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/Pictures.h"

namespace eng {
namespace {
// Clamps first, so out-of-range colours do not wrap, then rounds: 0.5 gives 127.5 and so 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
constexpr size_t kTextCacheSoftLimit = 256;
constexpr int kTextUnusedFrames = 120;
} // namespace

SdlBackend::SdlBackend(SDL_Renderer* renderer, FontCache& fonts, bool present)
    : renderer_(renderer), fonts_(fonts), present_(present), atlas_(std::make_unique<PictureAtlas>(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // At least one pixel each way, so code dividing by the size never meets zero.
    size_ = {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

SdlBackend::~SdlBackend() {
    // The text textures belong to this class, the SDL renderer does not; it must outlive this
    // object, since its textures are freed here.
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
}

void SdlBackend::BeginFrame(Color clear) {
    ResetStats();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Read again each frame so a resized window takes effect before anything is placed.
    size_ = {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
    // A clip left pushed by the last frame must not cut into this one.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    Clear(clear);
}

void SdlBackend::EndFrame() {
    Flush();
    // Captured after the flush, so the last batch is in the picture, and before presenting, after
    // which the back buffer's content is no longer defined.
    if (!capturePath_.empty()) SaveCapture();
    if (present_) SDL_RenderPresent(renderer_);
    ++frame_;
    EvictTexts();
}

void SdlBackend::SaveCapture() {
    const std::string path = std::move(capturePath_);
    // A moved-from string has no guaranteed value; clearing it makes sure that one request saves
    // one frame.
    capturePath_.clear();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    bool saved = shot &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, path.c_str()) == 0;
    if (saved) Log::Info("Saved the frame to {}", path);
    else Log::Error("Cannot save the frame to {}: {}", path, SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
}

void SdlBackend::Clear(Color c) {
    // Pending triangles would be painted over by the clear, so they are dropped unsent.
    vertices_.clear();
    SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_RenderClear(renderer_);
}

void SdlBackend::Vertex(Vector2 p, Color c, Vector2 uv) {
    SDL_Vertex v;
    // SDL counts y downwards: on a 1080 pixel high screen, y = 0 lands at 1080, the bottom edge.
    v.position = {p.x, size_.y - p.y};
    v.color = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    v.tex_coord = {uv.x, uv.y};
    vertices_.push_back(v);
}

void SdlBackend::UseTexture(SDL_Texture* texture) {
    if (texture == batchTexture_) return;
    // The pending vertices hold coordinates of the old texture, so they must go out before the
    // switch.
    Flush();
    batchTexture_ = texture;
}

bool SdlBackend::DrawPicture(const Picture& picture, std::span<const Vector2> quad, Color tint) {
    if (quad.size() != 4) return false;
    // Fully transparent counts as drawn; false would tell the caller to fall back to a plain
    // shape.
    if (tint.a <= 0) return true;
    // The longer of two adjacent sides, in pixels, is the size asked of the atlas.
    const float pixels = std::max((quad[1] - quad[0]).Magnitude(), (quad[3] - quad[0]).Magnitude());
    const AtlasRegion* region = atlas_->Find(picture, pixels);
    if (!region) return false;
    ++stats_.pictures;
    UseTexture(region->texture);
    // Set together with the texture: shapes that follow join this batch and need a white texel
    // from the same one.
    whiteUv_ = region->whiteUv;
    // The art's top row is the texture's first row.
    const Vector2 uv[4] = {{region->uv0.x, region->uv1.y}, region->uv1, {region->uv1.x, region->uv0.y}, region->uv0};
    // Corners run bottom left, bottom right, top right, top left; the two triangles share the
    // diagonal from 0 to 2.
    for (int i : {0, 1, 2, 0, 2, 3}) Vertex(quad[static_cast<size_t>(i)], tint, uv[i]);
    return true;
}

bool SdlBackend::DrawPicturePart(const Picture& picture, std::span<const Vector2> points, std::span<const Vector2> uv,
                                 float pixels, Color tint) {
    if (points.size() < 3 || uv.size() != points.size()) return false;
    const AtlasRegion* region = atlas_->Find(picture, pixels);
    if (!region) return false;
    // Checked after the lookup, so false still reports missing art when the tint is transparent.
    if (tint.a <= 0) return true;
    ++stats_.pictures;
    UseTexture(region->texture);
    whiteUv_ = region->whiteUv;
    // The art's top row is the texture's first row.
    auto texel = [&](Vector2 a) {
        return Vector2{region->uv0.x + a.x * (region->uv1.x - region->uv0.x),
                       region->uv1.y - a.y * (region->uv1.y - region->uv0.y)};
    };
    // A fan around point 0, which suits convex outlines: four points give triangles 0 1 2 and 0 2
    // 3.
    for (size_t i = 1; i + 1 < points.size(); ++i)
        for (size_t k : {size_t{0}, i, i + 1}) Vertex(points[k], tint, texel(uv[k]));
    return true;
}

void SdlBackend::FillConvex(std::span<const Vector2> points, Color color) {
    if (points.size() < 3 || color.a <= 0) return;
    ++stats_.shapes;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        Vertex(points[0], color, whiteUv_);
        Vertex(points[i], color, whiteUv_);
        Vertex(points[i + 1], color, whiteUv_);
    }
}

void SdlBackend::FillTriangles(std::span<const Vector2> points, Color color) {
    if (points.size() < 3 || color.a <= 0) return;
    ++stats_.shapes;
    // Each three points stand alone; one or two left over at the end are ignored.
    for (size_t i = 0; i + 2 < points.size(); i += 3) {
        Vertex(points[i], color, whiteUv_);
        Vertex(points[i + 1], color, whiteUv_);
        Vertex(points[i + 2], color, whiteUv_);
    }
}

void SdlBackend::Flush() {
    if (vertices_.empty()) return;
    ++stats_.drawCalls;
    // Before any picture was drawn the texture is null, and SDL then fills with the vertex colours
    // alone.
    if (SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr,
                           0) != 0 &&
        !geometryFailureLogged_) {
        geometryFailureLogged_ = true; // a failed batch only loses this frame's shapes
        Log::Error("Cannot draw shapes: {}", SDL_GetError());
    }
    // Emptied on failure too, or the same triangles would be sent again with the next batch.
    vertices_.clear();
}

SdlBackend::TextTexture* SdlBackend::TextureFor(std::string_view line, float lineHeight) {
    float fontHeight = 1;
    TTF_Font* font = fonts_.FontFor(lineHeight, fontHeight);
    if (!font) return nullptr;
    int points = static_cast<int>(std::lround(fontHeight * 1000)); // the font's size identifies it
    auto it = texts_.find(std::make_pair(line, points));
    if (it == texts_.end()) {
        auto key = std::make_pair(std::string(line), points);
        // Drawn in white so one texture serves every colour through SDL's colour modulation. The
        // key's copy of the line supplies the terminating zero that a view lacks.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, key.first.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return nullptr;
        TextTexture t;
        t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        t.width = surface->w;
        t.height = surface->h;
        t.fontLineHeight = fontHeight;
        SDL_FreeSurface(surface);
        if (!t.texture) return nullptr;
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        it = texts_.emplace(std::move(key), t).first;
    }
    // Marks the entry as used this frame. The returned pointer stays valid until eviction, since
    // map entries do not move.
    it->second.lastUsed = frame_;
    return &it->second;
}

void SdlBackend::DrawText(std::string_view text, Vector2 at, float lineHeight, Color color, Vector2 pivot,
                          TextAlign align, float rotation) {
    if (text.empty() || lineHeight <= 0.5f || color.a <= 0) return;
    ++stats_.texts;
    // The lines are views into the text (split at '\n'), walked twice: to size the box, then to draw.
    auto lineAt = [text](size_t& start) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        return line;
    };
    float boxWidth = 0;
    size_t lineCount = 0;
    // The test is <= so that text ending in a newline counts its empty last line: "a\n" has two
    // lines.
    for (size_t start = 0; start <= text.size(); ++lineCount)
        boxWidth = std::max(boxWidth, fonts_.LineWidthPerHeight(lineAt(start)) * lineHeight);
    float boxHeight = lineHeight * static_cast<float>(lineCount);
    float left = at.x - pivot.x * boxWidth;
    // The box's upper edge, with y up: at.y 100, pivot 0.5 and two lines of 20 give a 40 high box
    // with its top at 120.
    float top = at.y - pivot.y * boxHeight + boxHeight;
    float rad = rotation * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    Flush(); // keep the drawing order between shapes and text
    size_t start = 0;
    for (size_t i = 0; i < lineCount; ++i) {
        std::string_view line = lineAt(start);
        if (line.empty()) continue;
        TextTexture* t = TextureFor(line, lineHeight);
        if (!t) return;
        // The cached texture has the font's own height; scaling brings it to the height asked for.
        float scale = lineHeight / t->fontLineHeight;
        float w = static_cast<float>(t->width) * scale, h = static_cast<float>(t->height) * scale;
        float x = align == TextAlign::Left ? left
            : align == TextAlign::Right    ? left + boxWidth - w
                                           : left + (boxWidth - w) * 0.5f;
        Vector2 center{x + w * 0.5f, top - lineHeight * static_cast<float>(i) - h * 0.5f};
        Vector2 d = center - at;
        // Each line's centre swings around the anchor, and SDL then turns the texture about its
        // own centre, so all lines rotate as one block.
        center = at + Vector2{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
        SDL_FRect dst{center.x - w * 0.5f, size_.y - center.y - h * 0.5f, w, h};
        SDL_SetTextureColorMod(t->texture, Byte(color.r), Byte(color.g), Byte(color.b));
        SDL_SetTextureAlphaMod(t->texture, Byte(color.a));
        // SDL's angles run clockwise, hence the minus sign.
        SDL_RenderCopyExF(renderer_, t->texture, nullptr, &dst, -rotation, nullptr, SDL_FLIP_NONE);
        ++stats_.drawCalls;
    }
}

void SdlBackend::PushClip(const Rect& rect) {
    Rect r = rect;
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
        float x1 = std::min(r.x + r.width, o.x + o.width), y1 = std::min(r.y + r.height, o.y + o.height);
        // Nested clips only shrink: 80 to 140 inside 0 to 100 leaves 80 to 100. Boxes that do not
        // meet get size 0 instead of a negative one.
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // Pending triangles were drawn under the old clip and must be sent before it changes.
    Flush();
    clips_.push_back(r);
    ApplyClip();
}

void SdlBackend::PopClip() {
    if (clips_.empty()) return;
    Flush();
    clips_.pop_back();
    ApplyClip();
}

void SdlBackend::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    // Rounded outwards so partly covered pixels stay in: at height 1080, a box from y 10.5 to 30.5
    // covers rows 1049 up to 1070.
    int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.width));
    int y0 = static_cast<int>(std::floor(size_.y - (r.y + r.height))), y1 = static_cast<int>(std::ceil(size_.y - r.y));
    // An empty clip must still clip everything; SDL reads a 0-sized rectangle as "no clip".
    SDL_Rect sr{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    if (x1 <= x0 || y1 <= y0) sr = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &sr);
}

void SdlBackend::EvictTexts() {
    // Up to the soft limit a sweep runs every 60th frame, above it each frame. Entries used
    // recently survive either way, so the cache can exceed the limit.
    if (texts_.size() <= kTextCacheSoftLimit && frame_ % 60 != 0) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextUnusedFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng

/*
 * Turns SVG text into regions of shared textures, on demand. A lookup rounds the drawn size to a
 * bucket and returns the region already made for that picture and bucket; otherwise it rasterises
 * the art, finds room on the newest page and uploads the pixels. Pages fill in shelves from left
 * to right, and a new page starts when the newest has no room. Regions and failures are kept for
 * the life of the atlas.
 */
#include "engine/render/PictureAtlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Pictures.h"

namespace eng {
namespace {
constexpr int kPageSize = 1024;
constexpr int kPadding = 1;    // transparent texels between regions so filtering does not bleed
constexpr int kWhiteSize = 4;  // the white block at each page's corner
constexpr int kMinBucket = 16;
constexpr int kMaxBucket = 512;
} // namespace

SDL_Surface* RasteriseSvg(const std::string& svgText, int width, int height, std::string& error) {
    // SDL reads straight from svgText without copying it, so the string must stay unchanged until
    // the stream is closed. The loader leaves the stream open, hence the explicit close.
    SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!raw) {
        error = IMG_GetError();
        return nullptr;
    }
    // Same pixel format as the atlas pages, so Find can upload the pixels unconverted. The caller
    // owns the result and frees it with SDL_FreeSurface.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) error = SDL_GetError();
    return argb;
}

PictureAtlas::~PictureAtlas() {
    // SDL_DestroyRenderer frees its textures too, so the atlas must go before the renderer does.
    for (Page& p : pages_) SDL_DestroyTexture(p.texture);
}

int PictureAtlas::Bucket(float pixels) {
    // Doubles until it covers the request: 100 gives 128, 64 stays 64. Zero or less gives 16, and
    // anything above 512 gives 512.
    int b = kMinBucket;
    while (b < kMaxBucket && static_cast<float>(b) < pixels) b *= 2;
    return b;
}

bool PictureAtlas::AddPage() {
    Page page;
    page.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!page.texture) {
        Log::Error("Cannot make a picture atlas page: {}", SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page.texture, SDL_ScaleModeLinear);
    std::vector<Uint32> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
    for (int y = 0; y < kWhiteSize; ++y)
        for (int x = 0; x < kWhiteSize; ++x) clear[static_cast<size_t>(y * kPageSize + x)] = 0xFFFFFFFFu;
    SDL_UpdateTexture(page.texture, nullptr, clear.data(), kPageSize * 4);
    page.shelfX = kWhiteSize + kPadding;
    pages_.push_back(page);
    return true;
}

bool PictureAtlas::Place(int w, int h, int& page, int& x, int& y) {
    if (w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (pages_.empty() && !AddPage()) return false;
        Page& p = pages_.back();
        // On a fresh page a 512 x 512 region lands at (5, 0) and moves shelfX to 518. A second
        // needs 518 + 513 = 1031 texels, so it wraps to y = 513; 513 + 513 = 1026 is too tall as
        // well, and the second attempt uses a new page.
        if (p.shelfX + w + kPadding > kPageSize) { // next shelf
            p.shelfY += p.shelfHeight + kPadding;
            p.shelfX = 0;
            p.shelfHeight = 0;
        }
        if (p.shelfY + h + kPadding <= kPageSize) {
            page = static_cast<int>(pages_.size()) - 1;
            x = p.shelfX;
            y = p.shelfY;
            p.shelfX += w + kPadding;
            p.shelfHeight = std::max(p.shelfHeight, h);
            return true;
        }
        if (!AddPage()) return false;
    }
    return false;
}

const AtlasRegion* PictureAtlas::Find(const Picture& picture, float pixels) {
    if (picture.svgText.empty() || picture.svgSize.x <= 0 || picture.svgSize.y <= 0) return nullptr;
    const int bucket = Bucket(pixels);
    auto key = std::make_pair(picture.name, bucket);
    if (auto it = regions_.find(key); it != regions_.end()) return &it->second;
    // Checked after regions_, so sizes rasterised before a failure keep working; the failure
    // blocks every new size of that name.
    if (failed_.count(picture.name)) return nullptr;

    // The longer side gets the bucket's size; the other keeps the art's proportions.
    float aspect = picture.svgSize.x / picture.svgSize.y;
    // A 2:1 picture in bucket 128 becomes 128 x 64, a 1:2 one 64 x 128. The minimum of 1 keeps
    // very thin art from rounding to a zero side.
    int w = aspect >= 1 ? bucket : std::max(1, static_cast<int>(std::lround(static_cast<float>(bucket) * aspect)));
    int h = aspect >= 1 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(bucket) / aspect))) : bucket;
    std::string error;
    SDL_Surface* surface = RasteriseSvg(picture.svgText, w, h, error);
    int page = 0, x = 0, y = 0;
    if (!surface || !Place(surface->w, surface->h, page, x, y)) {
        Log::Error("Picture \"{}\" ({}): cannot rasterise its art{}{}; drawn as its shape", picture.name, picture.svg,
                   error.empty() ? "" : ": ", error);
        if (surface) SDL_FreeSurface(surface);
        failed_[picture.name] = true;
        return nullptr;
    }
    SDL_Rect dst{x, y, surface->w, surface->h};
    SDL_UpdateTexture(pages_[static_cast<size_t>(page)].texture, &dst, surface->pixels, surface->pitch);
    const float s = 1.0f / kPageSize;
    AtlasRegion region;
    region.texture = pages_[static_cast<size_t>(page)].texture;
    // Half a texel in from the region's edge, so filtering never blends in the empty padding around it
    // (art that fills its box to the edge, such as a ground tile, keeps a solid edge and tiles without seams).
    region.uv0 = {(static_cast<float>(x) + 0.5f) * s, (static_cast<float>(y) + 0.5f) * s};
    region.uv1 = {(static_cast<float>(x + surface->w) - 0.5f) * s, (static_cast<float>(y + surface->h) - 0.5f) * s};
    region.whiteUv = {kWhiteSize * 0.5f * s, kWhiteSize * 0.5f * s};
    SDL_FreeSurface(surface);
    // std::map nodes do not move, so the pointer survives later insertions.
    return &regions_.emplace(std::move(key), region).first->second;
}

} // namespace eng

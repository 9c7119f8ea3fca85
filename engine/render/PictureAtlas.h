#pragma once
// Textures of the pictures' SVG art. Each picture is rasterised once per size bucket (the power of two at or
// above the pixel size it is drawn at) and packed onto large atlas pages, so many pictures draw in one batch.
// Every page keeps a white texel so plain shapes join the same batch.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

struct Picture;

struct AtlasRegion {
    SDL_Texture* texture = nullptr;
    Vector2 uv0{}, uv1{}; // top-left and bottom-right texture coordinates
    Vector2 whiteUv{};    // the page's white texel
};

class PictureAtlas {
public:
    explicit PictureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureAtlas();
    PictureAtlas(const PictureAtlas&) = delete;
    PictureAtlas& operator=(const PictureAtlas&) = delete;

    // The region of a picture drawn `pixels` tall or wide (its longer side); null when it has no art or the
    // art cannot be rasterised (logged once per picture).
    const AtlasRegion* Find(const Picture& picture, float pixels);
    static int Bucket(float pixels);
    int pages() const { return static_cast<int>(pages_.size()); }

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    bool Place(int w, int h, int& page, int& x, int& y);
    bool AddPage();

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
    std::map<std::pair<std::string, int>, AtlasRegion> regions_;
    std::map<std::string, bool> failed_;
};

// Rasterises SVG text at a width and height in pixels (SDL_image); null with `error` set when it cannot.
SDL_Surface* RasteriseSvg(const std::string& svgText, int width, int height, std::string& error);

} // namespace eng

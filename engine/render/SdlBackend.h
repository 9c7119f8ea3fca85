#pragma once
// Draws through an SDL_Renderer: shapes as batched triangles, text as cached SDL_ttf textures.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

class FontCache;
class PictureAtlas;

class SdlBackend : public RenderBackend {
public:
    // present: false for off-screen renderers (tests read the pixels instead).
    SdlBackend(SDL_Renderer* renderer, FontCache& fonts, bool present = true);
    ~SdlBackend() override;

    bool drawsPixels() const override { return true; }
    Vector2 size() const override { return size_; }
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void Clear(Color color) override;
    void FillConvex(std::span<const Vector2> points, Color color) override;
    void FillTriangles(std::span<const Vector2> points, Color color) override;
    void DrawText(std::string_view text, Vector2 at, float lineHeight, Color color, Vector2 pivot, TextAlign align,
                  float rotation) override;
    bool DrawPicture(const Picture& picture, std::span<const Vector2> quad, Color tint) override;
    bool DrawPicturePart(const Picture& picture, std::span<const Vector2> points, std::span<const Vector2> uv,
                         float pixels, Color tint) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

    // Finishes pending shapes (before reading pixels back).
    void Flush();
    size_t cachedTexts() const { return texts_.size(); }
    // Saves the next frame, as shown, to a PNG file at `path` (logged either way).
    void CaptureNextFrame(std::string path) { capturePath_ = std::move(path); }
    PictureAtlas& atlas() { return *atlas_; }

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        float fontLineHeight = 1;
        int lastUsed = 0;
    };
    TextTexture* TextureFor(std::string_view line, float lineHeight);
    void Vertex(Vector2 p, Color c, Vector2 uv);
    // Starts a batch on another texture when the pending one draws with a different one.
    void UseTexture(SDL_Texture* texture);
    void ApplyClip();
    void EvictTexts();
    void SaveCapture();

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    bool present_;
    Vector2 size_{1, 1};
    std::vector<SDL_Vertex> vertices_;
    SDL_Texture* batchTexture_ = nullptr; // what the pending vertices draw with
    Vector2 whiteUv_{};                   // a white texel of batchTexture_, for shapes
    std::unique_ptr<PictureAtlas> atlas_;
    std::vector<Rect> clips_;
    // Keyed by line and font size; looked up by a view of the line, so a drawn text copies nothing.
    struct TextKeyLess {
        using is_transparent = void;
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            const std::string_view sa = a.first, sb = b.first;
            return sa != sb ? sa < sb : a.second < b.second;
        }
    };
    std::map<std::pair<std::string, int>, TextTexture, TextKeyLess> texts_;
    int frame_ = 0;
    bool geometryFailureLogged_ = false;
    std::string capturePath_;
};

} // namespace eng

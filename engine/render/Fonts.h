#pragma once
// The one text font (DejaVu Sans, or a system fallback) at the sizes text is drawn at, and text measuring.
// Measuring works in headless runs too (SDL_ttf needs no video), so text boxes are the same in both modes.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Opens the first font file found (data/fonts, then the system's DejaVu); logs once when there is none.
    void Load(const std::string& dataDir);
    bool available() const { return reference_ != nullptr; }
    const std::string& path() const { return path_; }

    // Width and height in pixels of text (lines split at '\n') drawn with lines of lineHeight pixels.
    Vector2 Measure(std::string_view text, float lineHeight);
    // Width of one line in units of its line height. Widths scale with the size, so one measure per
    // string serves every size; measured strings are remembered (texts are laid out again every frame).
    float LineWidthPerHeight(std::string_view line);
    // The font to render lineHeight-pixel text with: a cached size near it. null without a font.
    // `fontLineHeight` receives the line height the returned font really has.
    TTF_Font* FontFor(float lineHeight, float& fontLineHeight);

private:
    bool loaded_ = false;
    bool ttfStarted_ = false;
    std::string path_;
    TTF_Font* reference_ = nullptr; // measuring font
    float referenceHeight_ = 1;
    std::map<int, TTF_Font*> sized_;
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, float, TextHash, std::equal_to<>> widths_;
};

} // namespace eng

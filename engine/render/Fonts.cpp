/*
 * Finds one font file, opens it at a fixed reference size for measuring, and opens further sizes
 * on demand for drawing. Load has to succeed first: until then widths are estimated from the
 * character count and FontFor returns null. Measured widths are kept relative to line height, so
 * one entry serves any text size. The cache owns every font it opens and closes them when
 * destroyed.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr int kReferencePoints = 64;

// Point sizes are rounded to a few steps so a zooming camera reuses textures instead of making new ones.
int QuantisePoints(float points) {
    // Steps widen with size: 30 gives 32, 70 gives 72, 150 gives 144, and 300 is capped at 256.
    int p = static_cast<int>(std::lround(points));
    if (p <= 24) return std::max(p, 4);
    if (p <= 64) return (p + 2) / 4 * 4;
    if (p <= 128) return (p + 4) / 8 * 8;
    return std::min((p + 8) / 16 * 16, 256);
}

// UTF-8 continuation bytes look like 10xxxxxx and are skipped, so a two-byte "é" counts once.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

FontCache::~FontCache() {
    // Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last.
    for (auto& [size, font] : sized_) TTF_CloseFont(font);
    if (reference_) TTF_CloseFont(reference_);
    if (ttfStarted_) TTF_Quit();
}

void FontCache::Load(const std::string& dataDir) {
    if (loaded_) return;
    // Set before the search, so a failed load is neither retried nor logged again.
    loaded_ = true;
    namespace fs = std::filesystem;
    const std::string candidates[] = {
        dataDir + "/fonts/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
        "/system/fonts/Roboto-Regular.ttf",
        "/system/fonts/DroidSans.ttf",
    };
    std::error_code ec;
    for (const auto& c : candidates) {
        if (dataDir.empty() && &c == &candidates[0]) continue;
        // With the error code overload, a path that cannot be checked counts as missing instead of
        // throwing.
        if (fs::exists(c, ec)) {
            path_ = c;
            break;
        }
    }
    if (path_.empty()) {
        Log::Warning("No text font found (install fonts-dejavu-core); text is not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        Log::Warning("Cannot start the text renderer: {}; text is not drawn", TTF_GetError());
        path_.clear();
        return;
    }
    ttfStarted_ = true;
    reference_ = TTF_OpenFont(path_.c_str(), kReferencePoints);
    if (!reference_) {
        Log::Warning("Cannot open the font {}: {}; text is not drawn", path_, TTF_GetError());
        path_.clear();
        return;
    }
    referenceHeight_ = static_cast<float>(std::max(1, TTF_FontHeight(reference_)));
}

float FontCache::LineWidthPerHeight(std::string_view line) {
    if (line.empty()) return 0;
    if (!reference_) return 0.55f * static_cast<float>(CodePoints(line)); // a typical glyph's width
    if (auto it = widths_.find(line); it != widths_.end()) return it->second;
    // TTF_SizeUTF8 needs a terminated string, which a view does not promise; the copy then becomes
    // the table key.
    std::string s(line);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(reference_, s.c_str(), &w, &h) != 0) return 0.55f * static_cast<float>(CodePoints(line));
    // Texts that change all the time (timers, scores) would grow the table without end.
    constexpr size_t kMaxRemembered = 4096;
    if (widths_.size() >= kMaxRemembered) widths_.clear();
    const float width = static_cast<float>(w) / referenceHeight_;
    widths_.emplace(std::move(s), width);
    return width;
}

Vector2 FontCache::Measure(std::string_view text, float lineHeight) {
    float widest = 0;
    int lines = 0;
    size_t start = 0;
    // The <= gives empty text one line and counts the empty line after a final newline: "a\n" is
    // two lines high.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        widest = std::max(widest, LineWidthPerHeight(text.substr(start, end - start)));
        ++lines;
        start = end + 1;
    }
    return {widest * lineHeight, static_cast<float>(lines) * lineHeight};
}

TTF_Font* FontCache::FontFor(float lineHeight, float& fontLineHeight) {
    if (!reference_ || lineHeight <= 0.5f) return nullptr;
    // With a reference height of 75, a 30-pixel line needs 25.6 points, rounds to 26 and uses the
    // 28-point font. The real height therefore differs from the request, which is why it is
    // reported back.
    int points = QuantisePoints(lineHeight * kReferencePoints / referenceHeight_);
    auto it = sized_.find(points);
    if (it == sized_.end()) {
        TTF_Font* f = TTF_OpenFont(path_.c_str(), points);
        if (!f) return nullptr;
        it = sized_.emplace(points, f).first;
    }
    fontLineHeight = static_cast<float>(std::max(1, TTF_FontHeight(it->second)));
    return it->second;
}

} // namespace eng

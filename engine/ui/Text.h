#pragma once
// Text in the UI, drawn with the one font through SDL_ttf. Rich-text tags ("<size=32>s</size>",
// "<color=#FF0000>") change the size and colour of parts of it; lines wrap at the rectangle's width unless
// horizontalOverflow is Overflow, and lines that do not fit its height are dropped unless verticalOverflow
// is Overflow. fontSize is in canvas units (a line is about 1.16 times as tall).
//
// JSON: {"type": "Text", "text": "Play", "fontSize": 40, "color": "#FFFFFF", "alignment": "MiddleCenter",
//        "supportRichText": true, "horizontalOverflow": "Wrap", "verticalOverflow": "Truncate",
//        "lineSpacing": 1, "raycastTarget": false}
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTypes.h"

namespace eng {

class Text : public Graphic {
    ENG_COMPONENT(Text)
public:
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

    std::string text;
    float fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;

    static void Reflect(Fields<Text>& f);

    // The size the text needs: its widest line unwrapped, and its height wrapped at the current width.
    float preferredWidth();
    float preferredHeight();
    // The text laid out for a wrap width (<= 0: none); cached until the text or its settings change.
    const TextLayout& Layout(float wrapWidth);

    void Draw(UiDrawContext& context) override;

private:
    struct CacheKey {
        std::string text;
        float fontSize = 0, wrapWidth = 0, lineSpacing = 0;
        bool rich = false;
        bool operator==(const CacheKey&) const = default;
    };
    struct CacheEntry {
        CacheKey key;
        TextLayout layout;
        bool used = false;
        int lastUse = 0;
    };
    CacheEntry cache_[2]; // the wrapped and the unwrapped layout are both wanted each frame
    int uses_ = 0;
};

} // namespace eng

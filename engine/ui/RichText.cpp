/*
 * Turns tagged text into styled runs, and runs into measured lines. Tokenize cuts the text at '<'
 * and then pairs closing tags with opening ones; ParseRichText walks those tokens with a list of
 * open styles for size and one for colour, so a tag without a partner comes out as text.
 * LayoutText knows nothing of tags: it groups the characters of the runs into words that may cross
 * runs, measures them through the FontCache and fills one line after another. A run size of 0 is
 * resolved to the layout's font size there, while an absent colour is passed on for the drawing
 * side to fill in.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "engine/render/Fonts.h"

namespace eng {
namespace {

// DejaVu Sans: ascent 0.928 and descent 0.236 of the point size.
constexpr float kLineHeightPerPoint = 1.164f;
// The two shares add up to 1, so multiplying a line height by them splits it at the baseline.
constexpr float kAscentShare = 0.928f / 1.164f;
constexpr float kDescentShare = 0.236f / 1.164f;

// Bold and Italic exist so that their tags pair up and vanish from the output; no style is
// attached to them.
enum class TagKind { Size, Color, Bold, Italic };

struct Token {
    enum Type { Text, Open, Close } type = Text;
    std::string text; // the text, or the tag as written
    TagKind kind = TagKind::Size;
    float size = 0;
    Color color;
    // Stays false until the pairing pass of Tokenize; a tag still false after it is printed from
    // its text.
    bool valid = false; // a tag with its partner
    int partner = -1;   // for a closing tag: its opening token
};

// Gives -1 for any other character, so that the caller can tell a bad colour from a digit of zero.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts #RRGGBB, #RRGGBBAA or a listed name, bare or inside one pair of matching quotes. out is
// written only on success. Names must match in case, so "Red" is refused where "red" is taken.
bool ParseColorValue(std::string_view v, Color& out) {
    // The length check keeps a lone quote from counting as both ends of a pair.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        if (v.size() != 7 && v.size() != 9) return false;
        float c[4] = {1, 1, 1, 1};
        // Each step reads the two digits after v[i]: i = 0, 2, 4 gives red, green and blue, and i
        // = 6 gives alpha when there are 9 characters; otherwise alpha stays 1. In #FF8000 the
        // green pair is 8 * 16 + 0 = 128, stored as 128 / 255, about 0.5.
        for (size_t i = 0; i + 1 < v.size(); i += 2) {
            int hi = HexDigit(v[i + 1]), lo = i + 2 < v.size() ? HexDigit(v[i + 2]) : -1;
            if (hi < 0 || lo < 0) return false;
            c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    struct Named {
        const char* name;
        unsigned rgb;
    };
    static const Named names[] = {
        {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
        {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
        {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
        {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
        {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
        {"white", 0xffffff},  {"yellow", 0xffff00},
    };
    for (const Named& n : names)
        if (v == n.name) {
            // Red sits in the highest of the three bytes: 0xffa500 splits into 0xff, 0xa5 and
            // 0x00. Named colours are opaque.
            out = {static_cast<float>((n.rgb >> 16) & 0xff) / 255.0f, static_cast<float>((n.rgb >> 8) & 0xff) / 255.0f,
                   static_cast<float>(n.rgb & 0xff) / 255.0f, 1};
            return true;
        }
    return false;
}

// The number must use up the whole value, so "32px" fails and its tag is shown as text. Zero and
// negative sizes are refused too, which leaves 0 free to mean "no size" in a TextRun.
bool ParseSizeValue(std::string_view v, float& out) {
    if (v.empty()) return false;
    auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    return r.ec == std::errc() && r.ptr == v.data() + v.size() && out > 0;
}

// Reads a tag body ("size=32", "/color"); false when it is not a tag the text understands.
bool ReadTag(std::string_view body, Token& t) {
    bool closing = !body.empty() && body[0] == '/';
    if (closing) body.remove_prefix(1);
    size_t eq = body.find('=');
    std::string_view name = body.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    if (name == "size") t.kind = TagKind::Size;
    else if (name == "color") t.kind = TagKind::Color;
    else if (name == "b") t.kind = TagKind::Bold;
    else if (name == "i") t.kind = TagKind::Italic;
    else return false;
    t.type = closing ? Token::Close : Token::Open;
    // A closing tag carries no value: "/color" is accepted, "/color=red" is not.
    if (closing) return eq == std::string_view::npos;
    switch (t.kind) {
    case TagKind::Size: return ParseSizeValue(value, t.size);
    case TagKind::Color: return ParseColorValue(value, t.color);
    // Bold and italic take no value either, so "b=1" is not a tag.
    default: return eq == std::string_view::npos;
    }
}

// Joining the text of all returned tokens gives back the input, character for character.
// ParseRichText relies on this when it prints unpaired tags.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    auto addText = [&](std::string_view s) {
        if (s.empty()) return;
        // Merging keeps a stray '<' in one token with the text around it.
        if (!tokens.empty() && tokens.back().type == Token::Text) tokens.back().text += s;
        else tokens.push_back({Token::Text, std::string(s)});
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            addText(text.substr(i));
            break;
        }
        addText(text.substr(i, lt - i));
        size_t gt = text.find('>', lt + 1);
        // Made anew for each '<', because ReadTag may already have set kind and type when it
        // fails.
        Token t;
        if (gt != std::string_view::npos && ReadTag(text.substr(lt + 1, gt - lt - 1), t)) {
            t.text = std::string(text.substr(lt, gt - lt + 1));
            tokens.push_back(std::move(t));
            i = gt + 1;
        } else {
            // Only the '<' itself is given up, not everything up to the '>', so a real tag behind
            // it is still found. In "a < <b>x</b>" the first body is " <b", which fails, and the
            // scan then meets <b>.
            addText("<");
            i = lt + 1;
        }
    }
    // Pair every closing tag with the latest open tag of its kind; the rest stay as written.
    std::vector<int> open;
    for (int k = 0; k < static_cast<int>(tokens.size()); ++k) {
        Token& t = tokens[static_cast<size_t>(k)];
        if (t.type == Token::Open) open.push_back(k);
        else if (t.type == Token::Close) {
            // Searching from the newest open tag and stepping over other kinds lets tags overlap:
            // in <b><size=20>x</b></size> the </b> finds its partner beneath the size tag, which
            // stays open.
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (tokens[static_cast<size_t>(*it)].kind != t.kind) continue;
                tokens[static_cast<size_t>(*it)].valid = true;
                t.valid = true;
                t.partner = *it;
                // std::next(it).base() is the forward iterator to the same element as it. Erasing
                // invalidates the reverse iterators, so the loop has to end right here.
                open.erase(std::next(it).base());
                break;
            }
        }
    }
    return tokens;
}

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text, bool richText) {
    std::vector<TextRun> runs;
    if (!richText) {
        // Empty text gives no run at all, which LayoutText answers with an empty layout.
        if (!text.empty()) runs.push_back({std::string(text), 0, std::nullopt});
        return runs;
    }
    std::vector<Token> tokens = Tokenize(text);
    // Open styles with the innermost last. Each carries the index of its opening token, so a
    // closing tag can take out its own partner even from the middle when tags overlap.
    std::vector<std::pair<int, float>> sizes;
    std::vector<std::pair<int, Color>> colors;
    auto append = [&](const std::string& s) {
        if (s.empty()) return;
        float size = sizes.empty() ? 0 : sizes.back().second;
        std::optional<Color> color;
        if (!colors.empty()) color = colors.back().second;
        // Equal neighbours are joined, so tags that change neither size nor colour do not split a
        // run: "a<b>b</b>" becomes the single run "ab".
        if (!runs.empty() && runs.back().size == size && runs.back().color == color) runs.back().text += s;
        else runs.push_back({s, size, color});
    };
    for (int k = 0; k < static_cast<int>(tokens.size()); ++k) {
        const Token& t = tokens[static_cast<size_t>(k)];
        if (t.type == Token::Text || !t.valid) {
            append(t.text);
            continue;
        }
        if (t.type == Token::Open) {
            if (t.kind == TagKind::Size) sizes.emplace_back(k, t.size);
            else if (t.kind == TagKind::Color) colors.emplace_back(k, t.color);
        } else {
            // A token index stands in at most one of the two lists, so just the partner's entry
            // goes; for bold and italic neither list has one.
            std::erase_if(sizes, [&](const auto& s) { return s.first == t.partner; });
            std::erase_if(colors, [&](const auto& c) { return c.first == t.partner; });
        }
    }
    return runs;
}

// Goes through the same parse as styled text, so unpaired and unknown tags stay in the result.
std::string StripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& r : ParseRichText(text, true)) out += r.text;
    return out;
}

float LineHeightOf(float fontSize) { return fontSize * kLineHeightPerPoint; }

float DescentOf(float fontSize) { return LineHeightOf(fontSize) * kDescentShare; }

namespace {
// The part of a word that comes from one run: "a<color=red>b</color>" is one word with two
// fragments.
struct Fragment {
    size_t run;
    std::string text;
};
struct Word {
    std::vector<Fragment> fragments; // the word, then its trailing spaces
    bool lineBreak = false;          // an explicit new line follows
};

// The cache's width is relative to the line height, so it is scaled by that and not by the font
// size.
float Measure(FontCache& fonts, std::string_view s, float fontSize) {
    return fonts.LineWidthPerHeight(s) * LineHeightOf(fontSize);
}

// The number of bytes in the character that starts with lead. A continuation or invalid byte
// counts as 1, so a loop stepping by the result always moves on.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}
} // namespace

// Works in three steps: cut the runs into words, place the words while tracking the width used,
// and let finishLine measure and close each line. With wrapWidth at or below 0, lines end only at
// explicit new lines.
TextLayout LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& st, FontCache& fonts) {
    if (runs.empty()) return {};
    auto sizeOf = [&](size_t run) { return runs[run].size > 0 ? runs[run].size : st.fontSize; };
    auto colorOf = [&](size_t run) { return runs[run].color; };

    // Words across runs: a word ends after the spaces that follow it, or at a new line.
    std::vector<Word> words(1);
    bool inSpaces = false;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        for (size_t i = 0; i < s.size(); ++i) {
            char c = s[i];
            // A new line at the very end leaves an empty last word, which becomes an empty last
            // line with a height of its own.
            if (c == '\n') {
                words.back().lineBreak = true;
                words.emplace_back();
                inSpaces = false;
                continue;
            }
            bool space = c == ' ';
            // The first character after spaces opens the next word, so "ab  cd" becomes "ab  " and
            // "cd". inSpaces lives outside the run loop, so this also works when the spaces end
            // one run and the word starts the next.
            if (!space && inSpaces) {
                words.emplace_back();
                inSpaces = false;
            }
            if (space) inSpaces = true;
            Word& w = words.back();
            // A word that enters another run needs a new fragment, since size and colour belong to
            // the run.
            if (w.fragments.empty() || w.fragments.back().run != r) w.fragments.push_back({r, {}});
            w.fragments.back().text += c;
        }
    }

    TextLayout layout;
    TextLine line;
    // Closes the current line and starts an empty one. Widths are measured again here, because
    // trimming and joining have changed the texts since the words were measured.
    auto finishLine = [&](bool trimTrailingSpaces) {
        if (trimTrailingSpaces) {
            while (!line.pieces.empty()) {
                TextPiece& p = line.pieces.back();
                while (!p.text.empty() && p.text.back() == ' ') p.text.pop_back();
                if (!p.text.empty()) break;
                // A piece of nothing but spaces goes entirely, and trimming carries on into the
                // piece before it.
                line.pieces.pop_back();
            }
        }
        float x = 0;
        line.ascent = line.descent = 0;
        for (TextPiece& p : line.pieces) {
            p.x = x;
            p.width = Measure(fonts, p.text, p.fontSize);
            x += p.width;
            // The largest ascent and the largest descent are found separately, so mixed sizes
            // share one baseline: sizes 10 and 20 together give 18.56 above it and 4.72 below.
            line.ascent = std::max(line.ascent, LineHeightOf(p.fontSize) * kAscentShare);
            line.descent = std::max(line.descent, LineHeightOf(p.fontSize) * kDescentShare);
        }
        // An empty line takes the height of the base font size, so blank lines keep their space.
        if (line.pieces.empty()) {
            line.ascent = LineHeightOf(st.fontSize) * kAscentShare;
            line.descent = LineHeightOf(st.fontSize) * kDescentShare;
        }
        line.width = x;
        line.height = (line.ascent + line.descent) * st.lineSpacing;
        layout.width = std::max(layout.width, line.width);
        layout.height += line.height;
        layout.lines.push_back(std::move(line));
        // The old line was moved away, so it needs a defined state before it is filled again.
        line = TextLine{};
    };
    auto addFragment = [&](size_t run, const std::string& text) {
        if (text.empty()) return;
        // Joining pieces of the same size and colour also puts a long word back together when it
        // was added character by character.
        if (!line.pieces.empty() && line.pieces.back().fontSize == sizeOf(run) &&
            line.pieces.back().color == colorOf(run)) {
            line.pieces.back().text += text;
        } else {
            line.pieces.push_back({text, sizeOf(run), colorOf(run), 0, 0});
        }
    };
    float lineWidth = 0;
    for (const Word& w : words) {
        float wordWidth = 0, bodyWidth = 0; // with and without the trailing spaces
        for (const Fragment& f : w.fragments) {
            float fw = Measure(fonts, f.text, sizeOf(f.run));
            wordWidth += fw;
            std::string body = f.text;
            while (!body.empty() && body.back() == ' ') body.pop_back();
            // Spaces occur only at the end of a word, so trimming each fragment gives the word's
            // visible width.
            bodyWidth += body.size() == f.text.size() ? fw : Measure(fonts, body, sizeOf(f.run));
        }
        bool wrap = st.wrapWidth > 0;
        // Trailing spaces may hang over the edge. With a wrap width of 100, 60 used and a body of
        // 40 plus a space of 5, the word stays; when the next word wraps, finishLine trims that
        // space. The test for lineWidth > 0 keeps an empty line from being closed before its first
        // word.
        if (wrap && lineWidth > 0 && lineWidth + bodyWidth > st.wrapWidth) {
            finishLine(true);
            lineWidth = 0;
        }
        if (wrap && bodyWidth > st.wrapWidth) {
            // A word wider than the line is broken between characters.
            for (const Fragment& f : w.fragments) {
                float fs = sizeOf(f.run);
                for (size_t i = 0; i < f.text.size();) {
                    size_t n = Utf8Length(static_cast<unsigned char>(f.text[i]));
                    std::string ch = f.text.substr(i, n);
                    float cw = Measure(fonts, ch, fs);
                    // A character wider than the whole line is still placed when the line is
                    // empty, otherwise an empty line would come before it. Spaces do not cause a
                    // break.
                    if (lineWidth > 0 && lineWidth + cw > st.wrapWidth && ch != " ") {
                        finishLine(true);
                        lineWidth = 0;
                    }
                    addFragment(f.run, ch);
                    lineWidth += cw;
                    i += n;
                }
            }
        } else {
            for (const Fragment& f : w.fragments) addFragment(f.run, f.text);
            lineWidth += wordWidth;
        }
        if (w.lineBreak) {
            // Before an explicit new line, trailing spaces are kept and count in the line's width.
            finishLine(false);
            lineWidth = 0;
        }
    }
    // The last word has no break after it unless it is followed by an empty one, so the final line
    // is closed here.
    finishLine(st.wrapWidth > 0);
    return layout;
}

} // namespace eng

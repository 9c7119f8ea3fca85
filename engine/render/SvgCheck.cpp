/*
 * Walks the text from one '<' to the next with a stack of open element names and builds no tree.
 * CheckSvg steps over comments, CDATA sections and declarations, matches closing tags against the
 * top of the stack, and lets RootSize read the art's size from the root tag. Text between tags is
 * not looked at. The first problem found ends the walk with its message in error.
 */
#include "engine/render/SvgCheck.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace eng {
namespace {

// The value of an attribute in a start tag's text, or empty.
std::string Attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // The name must start a word and be followed by '=', so a search for "width" passes over
        // "stroke-width".
        bool wordStart = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (wordStart && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                size_t end = tag.find(tag[p], p + 1);
                if (end != std::string_view::npos) return std::string(tag.substr(p + 1, end - p - 1));
            }
        }
        // The search resumes beyond the name just examined, so it moves forward each time round.
        at = p;
    }
    return {};
}

// Leading number of a length ("24", "24px"); 0 when there is none.
float Length(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // strtof leaves end at the start of the text when it finds no number.
    return end == text.c_str() ? 0 : v;
}

// A viewBox wins over width and height: "0 0 24 32" gives 24 by 32. One with fewer than four
// numbers fails and does not fall back to the other attributes.
bool RootSize(std::string_view tag, Vector2& size) {
    std::string box = Attribute(tag, "viewBox");
    if (!box.empty()) {
        // strtof skips spaces but not commas, so "0,0,24,32" is turned into a form it can read
        // through.
        for (char& ch : box)
            if (ch == ',') ch = ' ';
        float v[4] = {};
        const char* p = box.c_str();
        for (float& x : v) {
            char* end = nullptr;
            x = std::strtof(p, &end);
            if (end == p) return false;
            p = end;
        }
        size = {v[2], v[3]};
    } else {
        size = {Length(Attribute(tag, "width")), Length(Attribute(tag, "height"))};
    }
    return size.x > 0 && size.y > 0;
}

} // namespace

bool CheckSvg(std::string_view text, Vector2& size, std::string& error) {
    std::vector<std::string> open;
    bool rootSeen = false;
    size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        auto skipTo = [&](std::string_view end) {
            size_t e = text.find(end, i);
            if (e == std::string_view::npos) return false;
            i = e + end.size();
            return true;
        };
        std::string_view rest = text.substr(i);
        if (rest.starts_with("<!--")) {
            if (!skipTo("-->")) return error = "a comment is not closed", false;
            continue;
        }
        // Comments and CDATA also begin with "<!", so both tests must come before the declaration
        // test, which would stop at the first '>' inside them.
        if (rest.starts_with("<![CDATA[")) {
            if (!skipTo("]]>")) return error = "a CDATA section is not closed", false;
            continue;
        }
        if (rest.starts_with("<?") || rest.starts_with("<!")) {
            if (!skipTo(">")) return error = "a declaration is not closed", false;
            continue;
        }
        // A tag: find its end outside quoted attribute values.
        size_t end = i + 1;
        // Holds the quote character while inside a value, so the '>' in title="a > b" does not end
        // the tag.
        char quote = 0;
        for (; end < text.size(); ++end) {
            char ch = text[end];
            if (quote) {
                if (ch == quote) quote = 0;
            } else if (ch == '"' || ch == '\'') {
                quote = ch;
            } else if (ch == '>') {
                break;
            }
        }
        if (end >= text.size()) return error = "a tag is not closed", false;
        std::string_view tag = text.substr(i + 1, end - i - 1);
        i = end + 1;
        bool closing = !tag.empty() && tag.front() == '/';
        bool selfClosing = !tag.empty() && tag.back() == '/';
        std::string_view body = closing ? tag.substr(1) : tag;
        size_t nameEnd = 0;
        while (nameEnd < body.size() && !std::isspace(static_cast<unsigned char>(body[nameEnd])) &&
               body[nameEnd] != '/')
            ++nameEnd;
        std::string name(body.substr(0, nameEnd));
        if (name.empty()) return error = "a tag has no name", false;
        if (closing) {
            if (open.empty() || open.back() != name) return error = "</" + name + "> closes nothing open", false;
            open.pop_back();
            continue;
        }
        // An empty stack means a top-level element: the first must be svg, and a second one is an
        // error.
        if (open.empty()) {
            if (rootSeen) return error = "content after the <svg> element", false;
            if (name != "svg") return error = "the root element is <" + name + ">, not <svg>", false;
            rootSeen = true;
            // size may already be written when this fails, so callers should use it only after a
            // true result.
            if (!RootSize(body, size)) return error = "the <svg> element has no positive viewBox or size", false;
        }
        if (!selfClosing) open.push_back(name);
    }
    if (!rootSeen) return error = "no <svg> element", false;
    if (!open.empty()) return error = "<" + open.back() + "> is not closed", false;
    return true;
}

} // namespace eng

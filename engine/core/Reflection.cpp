/*
 * Holds the shared component registry and the readers for number lists and colours that the field
 * codecs call, each reporting a wrong value through its message and a false result.
 */
#include "engine/core/Reflection.h"

#include <cstdlib>

namespace eng {

// Built on first use, so registrars that run during static initialisation in other source files
// find it ready.
ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, std::string& err) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        err = "expected " + std::to_string(minCount) + (minCount == maxCount ? "" : "-" + std::to_string(maxCount)) +
            " numbers";
        return false;
    }
    // Values are written as they are checked, so a failure can leave out partly filled.
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            err = "expected numbers";
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

bool ReadColor(const Json& j, Color& out, std::string& err) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            char* end = nullptr;
            unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
            if (end && *end == '\0') {
                // Adds full alpha: "#FF8000" becomes 0xFF8000FF, read as 1, 0.502, 0, 1.
                if (s.size() == 7) v = (v << 8) | 0xFF;
                out = {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f,
                       (v & 0xFF) / 255.0f};
                return true;
            }
        }
        err = "expected colour \"#RRGGBB\"";
        return false;
    }
    float f[4] = {1, 1, 1, 1};
    if (!ReadFloats(j, f, 3, 4, err)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

} // namespace eng

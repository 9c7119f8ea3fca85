/*
 * Builds the storage keys of value families by appending decimal numbers or a member name to a
 * prefix.
 */
#include "core/profile/ProfileKeys.h"

namespace game::ProfileKeys {

std::string KeyOf(std::string_view prefix, int a) {
    std::string key(prefix);
    key += std::to_string(a);
    return key;
}

std::string KeyOf(std::string_view prefix, int a, int b) {
    std::string key(prefix);
    key += std::to_string(a);
    // Keeps pairs distinct: 1 and 12 give "1_12", 11 and 2 give "11_2".
    key += '_';
    key += std::to_string(b);
    return key;
}

std::string KeyOf(std::string_view prefix, std::string_view member) {
    std::string key(prefix);
    key += member;
    return key;
}

} // namespace game::ProfileKeys

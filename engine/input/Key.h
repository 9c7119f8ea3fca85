#pragma once
// Keyboard keys. Each value is the SDL keycode of the key, so SDL events and key names map without a table.
#include <cstdint>
#include <string_view>

namespace eng {

enum class Key : int32_t {
    None = 0,
    Backspace = '\b',
    Tab = '\t',
    Return = '\r',
    Escape = 0x1B,
    Space = ' ',
    Alpha0 = '0',
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 'a',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 0x7F,
    // Keys without a character: the scancode with bit 30 set, as SDL makes them.
    F1 = (58 | (1 << 30)),
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightArrow = (79 | (1 << 30)),
    LeftArrow,
    DownArrow,
    UpArrow,
    LeftCtrl = (224 | (1 << 30)),
    LeftShift,
    LeftAlt,
    RightCtrl = (228 | (1 << 30)),
    RightShift,
    RightAlt,
    AndroidBack = (270 | (1 << 30)),
};

// The key of an SDL key name ("J", "Space", "Left", "F11"; case does not matter); Key::None when unknown.
Key KeyFromName(std::string_view name);
// The SDL name of a key ("J", "Space"); "" for Key::None or an unknown code.
const char* KeyName(Key key);

} // namespace eng

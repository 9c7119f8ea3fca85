#pragma once
// A light check of SVG text before it is rasterised: well-formed XML with an <svg> root whose viewBox (or
// width and height) gives a positive size. Rasterisers accept almost anything; this catches broken files.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

// True with the art's own size; false with `error` saying what is wrong.
bool CheckSvg(std::string_view text, Vector2& size, std::string& error);

} // namespace eng

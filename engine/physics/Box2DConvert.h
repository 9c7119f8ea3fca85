#pragma once
// Conversions between the engine's vectors and Box2D's, for the physics module's own sources.
#include <box2d/box2d.h>

#include "engine/core/Math.h"

namespace eng {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

} // namespace eng

#pragma once
// A platform that shuttles back and forth between two pins at a steady speed, carrying whoever stands
// on it (the hero rides as the platform's child).
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace eng {
class LineRenderer;
}

namespace game {

class AutoMovingPlatform : public eng::Component {
    ENG_COMPONENT(AutoMovingPlatform)
public:
    float moveSpeed = 2;                     // editor: units per second
    eng::Handle<eng::LineRenderer> rail;     // editor: drawn from pin to pin
    eng::Handle<eng::GameObject> pin1, pin2; // editor: the ends of the run
    eng::Handle<eng::GameObject> platform;   // editor: the moving object

    void Start() override;
};

// Draws the rail through the given points (the last point closes a loop when it repeats the first).
void DrawRail(eng::LineRenderer* rail, const std::vector<eng::Vector3>& points);

} // namespace game

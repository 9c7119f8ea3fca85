#pragma once
// The weight at the end of a rope, hung from the rope's last link by a hinge.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class Weight : public eng::Component {
    ENG_COMPONENT(Weight)
public:
    float distanceFromChainEnd = 0.6f;                      // editor: how far below the last link it hangs
    std::vector<eng::Handle<eng::GameObject>> connectPoint; // editor

    // Hinges the weight at `_connectPoint` (a point of the weight) to the link `endRB`.
    void ConnectRopeEnd(eng::Rigidbody2D& endRB, const eng::Transform& _connectPoint);
};

} // namespace game

#pragma once
// Keeps its object's world rotation at none every frame, whatever its parent does.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace game {

class FreezeRotation : public eng::Component {
    ENG_COMPONENT(FreezeRotation)
public:
    void Update() override;
};

} // namespace game

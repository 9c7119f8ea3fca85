#pragma once
// Keeps its object upright (no world rotation) while its parent turns, e.g. a label over the hero.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace game {

class AlwaysFaceCam : public eng::Component {
    ENG_COMPONENT(AlwaysFaceCam)
public:
    void Update() override;
};

} // namespace game

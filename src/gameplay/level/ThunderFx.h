#pragma once
// An effect that hides itself one second (game time) after each time it is shown.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace game {

class ThunderFx : public eng::Component {
    ENG_COMPONENT(ThunderFx)
public:
    static constexpr float kShowSeconds = 1.0f;

    // Each enable starts a new wait; disabling the object ends the old one.
    void OnEnable() override;

private:
    eng::Routine HideLater();
};

} // namespace game

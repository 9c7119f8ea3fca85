#pragma once
// A component of the start scene with no state and nothing to do.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

class AnalyticsAuthentication : public eng::Component {
    ENG_COMPONENT(AnalyticsAuthentication)
};

} // namespace game

/*
 * Registers a component that adds no behaviour of its own.
 */
#include "services/analytics/AnalyticsAuthentication.h"

namespace game {

ENG_REGISTER_COMPONENT(AnalyticsAuthentication, nullptr);

} // namespace game

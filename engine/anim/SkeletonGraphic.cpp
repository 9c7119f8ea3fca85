/*
 * Registers the UI skeleton component with the fields ReflectPlayer lists.
 */
#include "engine/anim/SkeletonGraphic.h"

namespace eng {

ENG_REGISTER_COMPONENT(SkeletonGraphic, [](Fields<SkeletonGraphic>& f) { SkeletonPlayer::ReflectPlayer(f); });

} // namespace eng

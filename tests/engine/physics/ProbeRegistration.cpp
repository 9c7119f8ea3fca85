/*
 * Registers PhysicsProbe once, so scene JSON can name it.
 */
#include "PhysicsFixture.h"

using physicstest::PhysicsProbe;
ENG_REGISTER_COMPONENT(PhysicsProbe, nullptr);

#pragma once
// The class lives with the weapons.
#include "gameplay/hero/weapons/TargetController.h"

#pragma once
// The win screen lives with the other level screens.
#include "ui/level/WinPanel.h"

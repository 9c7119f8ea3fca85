#pragma once
// The lose screen lives with the other level screens.
#include "ui/level/LosePanel.h"

#pragma once
// The lose screen, in its least form until the screen itself is built: it pays the consolation gold
// and, after a short pause, goes back to the menu scene. A lost hero trial pays nothing.
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "ui/framework/BasePanel.h"

namespace game {

class LosePanel : public BasePanel {
    ENG_COMPONENT(LosePanel)
public:
    static constexpr int kLeaveDelayMs = 2000;

    int goldReward = 0;

    // Returns at once; the pay and the way back follow.
    void SetLevelLose();

private:
    eng::Task<void> LevelLose();
};

} // namespace game

#pragma once
// The win screen, in its least form until the screen itself is built: it pays the level's gold and its
// first-clear fragments, unlocks the next level, keeps the best stars, moves the current level on and,
// after a short pause, goes back to the menu scene. In the hero-trial scene it pays the trial's gems.
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "ui/framework/BasePanel.h"

namespace game {

class WinPanel : public BasePanel {
    ENG_COMPONENT(WinPanel)
public:
    // Pause before the pay, and between the pay and the way back to the menu (milliseconds, real time).
    static constexpr int kPayDelayMs = 2000;
    static constexpr int kLeaveDelayMs = 2000;

    int goldReward = 0;
    int fragmentReward = 0;
    int fragmentID = 0;

    // Returns at once; the pay and the way back follow.
    void SetLevelWin(int starCount);

private:
    eng::Task<void> LevelWin(int starCount);
    eng::Task<void> TryCharacterWin();
};

} // namespace game

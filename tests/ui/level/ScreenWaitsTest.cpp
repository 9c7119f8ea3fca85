// The end-of-level screens and the reward popup wait on game time: a paused game holds them, and they go
// on where they stopped once time runs again.
#include <functional>
#include <string>
#include <vector>

#include "LevelScreensFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "meta/rewards/GetRewardPopup.h"
#include "ui/level/WinPanel.h"

namespace levelscreens {

using game::Config;

TEST_F(LevelScreensTest, ScreenWaitsHoldWhileGameTimeIsStopped) {
    struct Case {
        const char* what;
        std::function<void()> start;
        std::function<bool()> done; // the step after the screen's wait has run
    };
    int goldBefore = 0;
    const std::vector<Case> cases = {
        {"win pays after its wait",
         [&] {
             goldBefore = Config::GOLD;
             Screen<game::WinPanel>()->SetLevelWin(2);
         },
         [&] { return Config::GOLD > goldBefore; }},
        {"reward popup fills its item after its wait", [&] { ui->ShowRewardPanel("icon_gem", "25"); },
         [&] {
             game::GetRewardPopup* popup = Screen<game::GetRewardPopup>();
             return popup && popup->amountText && popup->amountText->text == "25";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        Frames(1);
        eng::Time::SetTimeScale(0);
        Seconds(3.0);
        EXPECT_FALSE(c.done());
        eng::Time::SetTimeScale(1);
        Seconds(2.5);
        EXPECT_TRUE(c.done());
    }
}

} // namespace levelscreens

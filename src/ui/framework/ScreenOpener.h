#pragma once
// A look-at aid for screenshots and manual checks: once the scene it was started in has settled (the scene
// change finished and a moment passed), it opens one named screen through the UI root, as the menus do, then
// waits for its show animation and calls `shown`. Names:
//   MainMenu, LevelSelect, Roster, Roster:<skin> (the first hero in that skin), Shop:Chest, Shop:Gem,
//   Shop:Gold, Shop:SpecialOffer, Shop:ArenaShop, ChestReveal (a golden chest opened), FreeShop, Quest,
//   Daily, Gift, Wheel, WheelSpin (caught mid-spin), Win, Lose, Pause.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace game {

class ScreenOpener : public eng::Component {
    ENG_COMPONENT(ScreenOpener)
public:
    // Seconds of real time after the scene change before the screen opens, and before `shown` is called.
    static constexpr double kSettleSeconds = 1.5;
    static constexpr double kShowSeconds = 1.2;
    static constexpr double kMidSpinSeconds = 0.6;

    // The names understood.
    static const std::vector<std::string>& Names();
    static bool Known(const std::string& name);
    // Makes the opener on an object of its own that survives scene loads.
    static ScreenOpener& Start(const std::string& name, std::function<void()> shown);

    void Update() override;

private:
    enum class Phase { WaitScene, Opening, Showing, Done };
    void Open();

    std::string name_;
    std::function<void()> shown_;
    Phase phase_ = Phase::WaitScene;
    double since_ = -1;
};

} // namespace game

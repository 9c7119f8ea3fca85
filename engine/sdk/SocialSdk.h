#pragma once
// The social-network SDK: started once, told of each app activation, and able to hide the game behind
// its own screens (it says so through the hide-game callback). Callbacks run on the main thread.
#include <functional>

namespace eng::sdk {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // onHideGame(isGameShown): false while the SDK's screens hide the game, true when it shows again.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace eng::sdk

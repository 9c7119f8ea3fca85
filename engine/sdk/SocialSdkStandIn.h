#pragma once
// The social-network SDK with no network behind it: it starts on the next frame (or, when set so,
// fails to), counts app activations, and hides or shows the game when a test or tool asks it to.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/sdk/SocialSdk.h"

namespace eng::sdk {

class SocialSdkStandIn : public SocialSdk {
public:
    explicit SocialSdkStandIn(Engine& engine) : engine_(engine) {}

    void SetInitFails(bool fails) { initFails_ = fails; }
    int activations() const { return activations_; }
    // What the SDK does when its screens cover the game (false) and when they are gone (true).
    void SimulateHideGame(bool isGameShown);

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
    void ActivateApp() override;

private:
    Engine& engine_;
    bool initFails_ = false;
    bool initialized_ = false;
    int activations_ = 0;
    std::function<void(bool)> onHideGame_;
};

} // namespace eng::sdk

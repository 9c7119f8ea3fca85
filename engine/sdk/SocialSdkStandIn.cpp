/*
 * Imitates the social SDK locally, storing the hide callback at once but settling initialization
 * in a task on the main thread.
 */
#include "engine/sdk/SocialSdkStandIn.h"

#include "engine/core/Log.h"

namespace eng::sdk {

void SocialSdkStandIn::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    onHideGame_ = std::move(onHideGame);
    engine_.mainThread().Post([this, onInitComplete = std::move(onInitComplete)] {
        initialized_ = !initFails_;
        // Called after a failed start too; the caller learns the outcome from IsInitialized().
        if (onInitComplete) onInitComplete();
    });
}

void SocialSdkStandIn::ActivateApp() {
    ++activations_;
    Log::Info("Social SDK stand-in: app activation");
}

void SocialSdkStandIn::SimulateHideGame(bool isGameShown) {
    if (onHideGame_) onHideGame_(isGameShown);
}

} // namespace eng::sdk

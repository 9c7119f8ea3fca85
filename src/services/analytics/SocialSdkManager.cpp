/*
 * Initialises the social SDK when the object wakes, or only reports an activation if the SDK is
 * already up, and later stops or restarts game time through a static callback.
 */
#include "services/analytics/SocialSdkManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/SdkServices.h"

namespace game {

namespace {
eng::sdk::SocialSdk& Social() { return eng::sdk::SdkServices::Of(eng::Engine::Get()).social(); }
} // namespace

void SocialSdkManager::Awake() {
    eng::sdk::SocialSdk& social = Social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // The callbacks hold nothing of this object: they may come after it is gone.
    social.Init(&SocialSdkManager::InitCallback, &SocialSdkManager::OnHideUnity);
}

void SocialSdkManager::InitCallback() {
    // Social() needs a running engine, and this callback may come after it has stopped, so this
    // test goes first.
    if (!eng::Engine::TryGet()) return;
    eng::sdk::SocialSdk& social = Social();
    if (social.IsInitialized()) social.ActivateApp();
    else eng::Log::Info("Failed to Initialize the social SDK");
}

void SocialSdkManager::OnHideUnity(bool isGameShown) {
    if (!eng::Engine::TryGet()) return;
    eng::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

ENG_REGISTER_COMPONENT(SocialSdkManager, nullptr);

} // namespace game

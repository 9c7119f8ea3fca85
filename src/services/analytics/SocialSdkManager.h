#pragma once
// Starts the social-network SDK once at launch and logs each app activation with it; while the SDK's own
// screens hide the game, game time stands still. An ordinary object of its scene: it neither survives
// scene loads nor removes copies of itself.
#include "core/Singleton.h"
#include "engine/core/Reflection.h"

namespace game {

class SocialSdkManager : public Singleton<SocialSdkManager> {
    ENG_COMPONENT(SocialSdkManager)
public:
    // Replaces the singleton's wake step on purpose: it does not run it.
    void Awake() override;

private:
    static void InitCallback();
    static void OnHideUnity(bool isGameShown);
};

} // namespace game

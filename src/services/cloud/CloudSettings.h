#pragma once
// The cloud settings of the settings file: where the stand-in keeps the cloud copy ("cloudDir"; two data
// folders naming one folder share one cloud), whether the game signs in silently at start
// ("cloudSignInAtStart"), and stand-in calls set to fail ("cloudFail": a list of "initialize",
// "platformSignIn", "signIn", "save", "load") or to answer late ("cloudDelayFrames").
//
//   {"cloudDir": "/tmp/shared-cloud", "cloudSignInAtStart": true}
#include <nlohmann/json.hpp>

#include "engine/sdk/CloudSaveStandIn.h"

namespace eng {
class Engine;
}

namespace game {

struct CloudSettings {
    eng::sdk::CloudStandInSettings standIn;
    bool signInAtStart = false;

    // A value of the wrong form is left out with a log line naming the setting.
    static CloudSettings FromJson(const nlohmann::json& settings);
};

// Hands the settings to the engine's stand-in (nothing when it was replaced).
void ConfigureCloudStandIn(eng::Engine& engine, const CloudSettings& settings);

} // namespace game

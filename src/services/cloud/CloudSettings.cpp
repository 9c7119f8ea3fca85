#include "services/cloud/CloudSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/CloudServices.h"

namespace game {

namespace {

void Bad(const char* name) { eng::Log::Warning("Settings: \"{}\" is not of its form; left out", name); }

// Points into `s`, so writing through the result changes the caller's settings. The delay loop
// uses the result without a null check, so each name it lists must stay known here.
eng::sdk::CloudCallBehaviour* CallNamed(eng::sdk::CloudStandInSettings& s, const std::string& name) {
    if (name == "initialize") return &s.initialize;
    if (name == "platformSignIn") return &s.platformSignIn;
    if (name == "signIn") return &s.signIn;
    if (name == "save") return &s.save;
    if (name == "load") return &s.load;
    return nullptr;
}

} // namespace

CloudSettings CloudSettings::FromJson(const nlohmann::json& settings) {
    CloudSettings out;
    if (!settings.is_object()) return out;
    if (auto it = settings.find("cloudDir"); it != settings.end()) {
        if (it->is_string()) out.standIn.cloudDir = it->get<std::string>();
        else Bad("cloudDir");
    }
    if (auto it = settings.find("cloudSignInAtStart"); it != settings.end()) {
        if (it->is_boolean()) out.signInAtStart = it->get<bool>();
        else Bad("cloudSignInAtStart");
    }
    if (auto it = settings.find("cloudDelayFrames"); it != settings.end()) {
        // 0 and 600 both pass; 601, -1 or 2.5 is logged and leaves all delays as they were.
        if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() <= 600) {
            for (const char* name : {"initialize", "platformSignIn", "signIn", "save", "load"})
                CallNamed(out.standIn, name)->delayFrames = it->get<int>();
        } else {
            Bad("cloudDelayFrames");
        }
    }
    if (auto it = settings.find("cloudFail"); it != settings.end()) {
        if (!it->is_array()) Bad("cloudFail");
        else
            for (const auto& name : *it) {
                eng::sdk::CloudCallBehaviour* call =
                    name.is_string() ? CallNamed(out.standIn, name.get<std::string>()) : nullptr;
                // A bad entry doesn't stop the list: ["save", 3] marks save as failing and logs
                // once.
                if (call) call->fail = true;
                else Bad("cloudFail");
            }
    }
    return out;
}

void ConfigureCloudStandIn(eng::Engine& engine, const CloudSettings& settings) {
    if (eng::sdk::CloudSaveStandIn* standIn = eng::sdk::CloudServices::Of(engine).standIn())
        standIn->SetSettings(settings.standIn);
}

} // namespace game

#pragma once
// The sign-in and cloud-record services of one engine: the stand-in (made on first use) unless a test
// put other implementations in its place.
//
//   eng::sdk::CloudServices& cloud = eng::sdk::CloudServices::Of(engine);
//   cloud.backend().SignInAnonymously([](const eng::sdk::CloudResult& r) { ... });
#include <memory>

#include "engine/core/Engine.h"
#include "engine/sdk/CloudSave.h"

namespace eng::sdk {

class CloudSaveStandIn;

class CloudServices : public Engine::Service {
public:
    CloudServices();
    ~CloudServices() override;

    static CloudServices& Of(Engine& engine) { return engine.GetService<CloudServices>(); }

    PlatformSignIn& platform();
    CloudBackend& backend();
    // Null once other implementations replaced it.
    CloudSaveStandIn* standIn();

    // Puts other implementations in place (before the game first uses them).
    void Replace(std::unique_ptr<PlatformSignIn> platform, std::unique_ptr<CloudBackend> backend);

private:
    Engine& engine_;
    std::unique_ptr<CloudSaveStandIn> standIn_;
    std::unique_ptr<PlatformSignIn> platform_;
    std::unique_ptr<CloudBackend> backend_;
    bool replaced_ = false;
};

} // namespace eng::sdk

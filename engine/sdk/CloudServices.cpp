#include "engine/sdk/CloudServices.h"

#include "engine/sdk/CloudSaveStandIn.h"

namespace eng::sdk {

CloudServices::CloudServices() : engine_(Engine::Get()) {}

CloudServices::~CloudServices() = default;

CloudSaveStandIn* CloudServices::standIn() {
    if (replaced_) return nullptr;
    if (!standIn_) standIn_ = std::make_unique<CloudSaveStandIn>(engine_);
    return standIn_.get();
}

PlatformSignIn& CloudServices::platform() {
    if (platform_) return *platform_;
    return *standIn();
}

CloudBackend& CloudServices::backend() {
    if (backend_) return *backend_;
    return *standIn();
}

void CloudServices::Replace(std::unique_ptr<PlatformSignIn> platform, std::unique_ptr<CloudBackend> backend) {
    platform_ = std::move(platform);
    backend_ = std::move(backend);
    replaced_ = true;
    standIn_.reset();
}

} // namespace eng::sdk

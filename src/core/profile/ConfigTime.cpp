// "Now" and the network time it is measured against.
#include "core/profile/Config.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Sntp.h"

namespace game {

namespace {

DateTime DeviceNow() {
    if (eng::Engine* engine = eng::Engine::TryGet()) return engine->DeviceNow();
    return std::chrono::system_clock::now();
}

} // namespace

DateTime Config::GetNetworkTime() {
    if (timeServer_.offline) {
        eng::Log::Info("Unable to get server time, using device time");
        return DeviceNow();
    }
    // One query; it gives up after a second, the name look-up included.
    const eng::SntpResult reply = eng::QuerySntp(timeServer_.host, timeServer_.port, std::chrono::milliseconds(1000));
    if (!reply.ok) {
        eng::Log::Info("Unable to get server time, using device time");
        return DeviceNow();
    }
    eng::Log::Info("Server time is {}", DateTimeText::Format(reply.serverTime));
    timeDifference = reply.serverTime - DeviceNow();
    return reply.serverTime;
}

DateTime Config::GetDateTimeNow() { return DeviceNow() + timeDifference; }

void Config::SetTimeServer(TimeServerSetting setting) { timeServer_ = std::move(setting); }
const TimeServerSetting& Config::TimeServer() { return timeServer_; }

} // namespace game

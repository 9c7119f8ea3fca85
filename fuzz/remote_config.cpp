// Remote configuration: any remote_config.json fetches or fails, and every value it sets reads in each
// type as a value or as nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/sdk/RemoteConfigStandIn.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static eng::Engine engine(eng::EngineOptions{.headless = true, .userDataDir = fuzz::ScratchDir()});
    fuzz::WriteScratchFile(eng::sdk::RemoteConfigStandIn::kFile, data, size);
    eng::sdk::RemoteConfigStandIn remote(engine);
    remote.SetDefaultsAsync({{"gold_reward", int64_t{100}}, {"ads_on", true}}, {});
    remote.FetchAsync({});
    engine.mainThread().Drain();
    remote.ActivateAsync({});
    engine.mainThread().Drain();
    for (const auto& [key, value] : remote.AllValues()) {
        value.LongValue();
        value.DoubleValue();
        value.BooleanValue();
    }
    return 0;
}

// settings.json: any file reads as a settings object, and every setting read from it takes a value of
// its form or its default.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/profile/TimeServerSetting.h"
#include "core/util/SettingsFile.h"
#include "services/ads/AdSettings.h"
#include "services/cloud/CloudSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const nlohmann::json settings = game::SettingsFile::Read(fuzz::WriteScratchFile("settings.json", data, size));
    if (!settings.is_object()) std::abort();
    game::AdSettings::FromJson(settings);
    game::ResolveAdStandIn(settings, "");
    game::CloudSettings::FromJson(settings);
    const game::TimeServerSetting time = game::ResolveTimeServer(settings, "", false);
    if (!time.offline && (time.host.empty() || time.port == 0)) std::abort();
    return 0;
}

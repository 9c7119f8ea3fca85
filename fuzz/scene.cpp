// Scene and prefab files: any document builds its objects or is refused with an error, and what was
// built tears down cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static eng::Engine engine(eng::EngineOptions{.headless = true, .dataDir = GAME_SOURCE_DIR "/data",
                                                 .userDataDir = fuzz::ScratchDir()});
    const eng::Json doc = eng::Json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("objects")) return 0;
    eng::Scene scene("Fuzz", -1);
    std::vector<eng::GameObject*> roots;
    std::string error;
    if (!eng::SceneLoader::BuildObjects(doc["objects"], scene, nullptr, "fuzz.json", roots, error) && error.empty())
        std::abort();
    return 0;
}

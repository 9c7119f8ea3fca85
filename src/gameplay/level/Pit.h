#pragma once
// A gap in the ground. Its trigger fills the gap below the ground line, so a hero dropping in passes
// it before reaching the kill zone: the revive point moves to the pit's respawn point on solid ground,
// and a revive never puts the hero back in the fall.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace game {

class Pit : public eng::Component {
    ENG_COMPONENT(Pit)
public:
    eng::Handle<eng::GameObject> respawnPoint; // editor: beside the pit, above the ground

    void OnTriggerEnter2D(eng::Collider& other) override;
};

} // namespace game

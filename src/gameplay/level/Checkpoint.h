#pragma once
// A post along the course: the hero passing it revives there (or at its respawn point) from then on.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace game {

class Checkpoint : public eng::Component {
    ENG_COMPONENT(Checkpoint)
public:
    eng::Handle<eng::GameObject> respawnPoint; // editor, optional: where to revive; else the post itself

    // The point the hero revives at after passing this post.
    eng::Vector3 RespawnPosition() const;

    void OnTriggerEnter2D(eng::Collider& other) override;
};

} // namespace game

/*
 * Stores the revive point in the level's `checkpointPos` when the player enters the trigger.
 */
#include "gameplay/level/Checkpoint.h"

#include "engine/physics/Collider.h"
#include "gameplay/level/GameManager.h"

namespace game {

eng::Vector3 Checkpoint::RespawnPosition() const {
    return respawnPoint ? respawnPoint->transform().position() : transform().position();
}

void Checkpoint::OnTriggerEnter2D(eng::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // The post touched last wins, even one further back; without a running level the touch is
    // ignored.
    if (GameManager* level = GameManager::Instance.Get()) level->checkpointPos = RespawnPosition();
}

ENG_REGISTER_COMPONENT(Checkpoint, [](eng::Fields<Checkpoint>& f) { f("respawnPoint", &Checkpoint::respawnPoint); });

} // namespace game

/*
 * Moves the level's revive point when an object tagged as the player enters the trigger.
 */
#include "gameplay/level/Pit.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "gameplay/level/GameManager.h"

namespace game {

void Pit::OnTriggerEnter2D(eng::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // Without a respawn point the earlier revive point stays in force.
    if (!respawnPoint) {
        eng::Log::Warning("Pit \"{}\" has no respawn point", gameObject().name());
        return;
    }
    if (GameManager* level = GameManager::Instance.Get()) level->checkpointPos = respawnPoint->transform().position();
}

ENG_REGISTER_COMPONENT(Pit, [](eng::Fields<Pit>& f) { f("respawnPoint", &Pit::respawnPoint); });

} // namespace game

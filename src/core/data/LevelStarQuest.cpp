/*
 * Turns a star condition into its display text, choosing the sentence by type and inserting the
 * number only where the condition has one.
 */
#include "core/data/LevelStarQuest.h"

#include <fmt/format.h>

namespace game {

std::string QuestDetail::questDetail() const {
    // fmt writes a float in its shortest form, so 30 reads "30" and 2.5 reads "2.5".
    switch (questType) {
    case QuestType::ClearLevel: return "Clear level";
    case QuestType::KillZombies: return fmt::format("Kill {} zombies", detail);
    // The number is printed as a percentage already, so half health is stored as 50, not 0.5.
    case QuestType::ClearWithHP: return fmt::format("Clear level with more than {}% HP", detail);
    case QuestType::KillBoss: return "Kill the big boss";
    case QuestType::KillWithGrenade: return fmt::format("Kill {} zombies with grenade", detail);
    case QuestType::FoundItem: return "Find treasure chest";
    case QuestType::ClearInTime: return fmt::format("Clear level in {} seconds", detail);
    }
    // Reached only by a number outside the enum, such as one cast from data.
    return {};
}

} // namespace game

#include "core/data/AchievementSO.h"

#include "engine/core/Log.h"

namespace game {

namespace {
// Answered for an achievement without milestones (invalid data the loader refuses) instead of
// reading past an empty list.
const Milestone kNoMilestone{};
} // namespace

const Milestone& AchievementSO::GetMilestoneByIndex(int index) const {
    if (milestones.empty()) {
        eng::Log::Error("Achievement {} has no milestones", id);
        return kNoMilestone;
    }
    if (index < 0) index = 0;
    if (index >= GetMilestoneSize()) return milestones.back();
    return milestones[static_cast<size_t>(index)];
}

const Milestone& AchievementSO::GetLastMilestone() const { return GetMilestoneByIndex(GetMilestoneSize()); }

} // namespace game

#pragma once
// The quest screen. It does not exist yet; once it does, it hangs UpdateDailyQuestProcess on
// Config::DailyQuestPointHook while it lives.

namespace game {

class QuestPanel {
public:
    // The quest screen while it exists; empty until the screen has been created.
    static inline QuestPanel* Instance = nullptr;

    // Refreshes the daily point bar and the three point chests.
    void UpdateDailyQuestProcess() {}
};

} // namespace game

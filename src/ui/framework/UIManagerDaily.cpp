// The UI root's hooks into the run: the daily check when it starts and the screens after each scene load.
#include "ui/framework/UIManager.h"

#include "core/events/EventDispatcher.h"
#include "core/profile/Config.h"
#include "core/profile/DateTimeText.h"
#include "core/profile/PrefsTransaction.h"
#include "engine/core/Engine.h"

#ifndef NDEBUG
#include <iterator>

#include "engine/input/Input.h"
#endif

namespace game {

namespace {
constexpr const char* kSplashScene = "Splash";
constexpr const char* kMenuScene = "Main";
} // namespace

void UIManager::OnLoginDate() { Config::RestartToday(); }

void UIManager::Start() {
    // The reset listener first, so a reset the check triggers runs at once. It stays for the run.
    EventDispatcher::Instance().RegisterListener(EventID::LoginDate,
                                                 EventCallback::Bind(this, &UIManager::OnLoginDate));

    // The check, and the day's reset it may run, are one change: the defaults a first start stores and
    // the reset's counters reach the disk in one commit.
    PrefsTransaction change;
    // The stored day and today. A text that does not read as a date counts as an earlier day.
    const DateTime now = Config::GetDateTimeNow();
    const std::optional<DateTime> stored = DateTimeText::Parse(Config::LOGIN_DATE.Get());

    // A new day: store now, whose setter posts LoginDate (the reset) and completes the Login quest.
    if (!stored || DateTimeText::LocalDate(*stored) < DateTimeText::LocalDate(now))
        Config::LOGIN_DATE = DateTimeText::Format(now);
}

void UIManager::OnSceneLoaded(eng::Scene& scene) {
    // Only the kept root reacts.
    if (instance.Get() != this) {
        eng::Engine::Get().Destroy(&gameObject());
        return;
    }
    // Every screen goes.
    HideAllPopups();
    HideAllPanels();
    HideAllMainPanel();
    // 3-5. The start scene shows nothing, the menu scene its menu, every other scene the HUD.
    if (scene.name() == kSplashScene) return;
    if (scene.name() == kMenuScene) {
        ShowMainMenu();
        ShowDailyRewardWhenDue();
        RunMenuTriggers();
    } else ShowGameplayUI();
}

void UIManager::Update() {
    KeepTutorialClearOfPopups();
#ifndef NDEBUG
    // Debug builds: F2 raises each of the game's notices in turn, to see the toast.
    static constexpr const char* kNotices[] = {"Insufficient Gold",
                                               "Insufficient Gem",
                                               "Insufficient Energy",
                                               "Difficulty Locked",
                                               "Evolve hero to continue upgrading",
                                               "Ads are unavailable at the moment"};
    if (!eng::Input::GetKeyDown(eng::Key::F2)) return;
    SetNotice(kNotices[debugNotice_ % std::size(kNotices)]);
    ++debugNotice_;
#endif
}

} // namespace game

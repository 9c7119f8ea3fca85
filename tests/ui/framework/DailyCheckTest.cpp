// The daily check when the UI root starts: the reset runs once per new calendar day, through the profile's
// date codec, and a stored text that is not a date counts as an earlier day.
#include "UiRootFixture.h"
#include "core/events/EventDispatcher.h"
#include "engine/prefs/PreferenceStore.h"

namespace uiroot {
namespace {

namespace dt = game::DateTimeText;
using game::Config;
using game::EventID;

class DailyCheckTest : public UiRootTest {
protected:
    // Starts a UI root (as a new run of the game would) and returns the LoginDate posts it made.
    int StartRun() {
        int posts = 0;
        game::EventDispatcher::Instance().RegisterListener(
            EventID::LoginDate, game::EventCallback::Lambda(&posts, [&posts](const game::EventPayload&) { ++posts; }));
        game::UIManager& ui = BuildRoot();
        Frames(2);
        game::EventDispatcher::Instance().RemoveListener(EventID::LoginDate, game::EventCallback::Lambda(&posts, {}));
        eng::Engine::Get().DestroyImmediate(&ui.gameObject());
        return posts;
    }
    int LoginQuestProgress() {
        return game::Config::DailyQuestConfig::FromJson(Config::GetDailyQuest(game::GameConst::DailyQuestType::Login))
            ->Loot;
    }
    static game::DateTime At(const char* text) { return dt::Parse(text).value(); }
};

TEST_F(DailyCheckTest, ResetsOnANewDayOnly) {
    struct Case {
        const char* what;
        const char* stored; // null: never stored
        const char* now;
        bool reset;
    };
    const Case cases[] = {
        {"fresh profile", nullptr, "06/15/2024 12:00:00", true},
        {"same day, earlier hour", "06/15/2024 00:00:01", "06/15/2024 23:59:59", false},
        {"just past midnight", "06/15/2024 23:59:59", "06/16/2024 00:00:01", true},
        {"days later", "06/01/2024 08:00:00", "06/15/2024 12:00:00", true},
        {"clock set back within a day", "06/16/2024 08:00:00", "06/15/2024 12:00:00", false},
        {"stored days ahead by a bad clock", "06/20/2024 08:00:00", "06/15/2024 12:00:00", true},
        {"not a date", "Saturday, lunch time", "06/15/2024 12:00:00", true},
        {"another culture's text", "15.06.2024 08:00:00", "06/15/2024 12:00:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Config::Store().DeleteAll();
        if (c.stored) Config::Store().SetString("date_login", c.stored);
        Config::GOLD_ADS_COUNT = 4;
        now = At(c.now);
        EXPECT_EQ(StartRun(), c.reset ? 1 : 0);
        EXPECT_EQ(Config::GOLD_ADS_COUNT.Get(), c.reset ? 0 : 4);
        EXPECT_EQ(LoginQuestProgress(), c.reset ? 1 : 0);
        // What is stored reads back through the codec as the start's "now".
        if (c.reset) { EXPECT_EQ(dt::Parse(Config::LOGIN_DATE.Get()), now); }
    }
}

TEST_F(DailyCheckTest, TwoStartsOnOneDayResetOnce) {
    EXPECT_EQ(StartRun(), 1);
    now += std::chrono::hours(3);
    EXPECT_EQ(StartRun(), 0);
    now += std::chrono::hours(24);
    EXPECT_EQ(StartRun(), 1);
}

} // namespace
} // namespace uiroot

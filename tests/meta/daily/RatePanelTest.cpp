#include "../MetaScreensFixture.h"
#include "engine/sdk/StoreReviewStandIn.h"
#include "meta/daily/RatePanel.h"

namespace metascreens {

using game::Config;

class RatePanelTest : public MetaScreensTest {
protected:
    eng::sdk::StoreReviewStandIn* Review() {
        // The pointer form of dynamic_cast gives null instead of throwing if the service holds
        // another kind of review object.
        return dynamic_cast<eng::sdk::StoreReviewStandIn*>(&engine.GetService<eng::sdk::StoreReviewService>().review());
    }
};

TEST_F(RatePanelTest, TheChoicesOfThePrompt) {
    struct Case {
        const char* name;
        std::vector<int> stars; // tapped in order; empty: the five preselected
        const char* then;       // "submit", "dimmed" or "wait"
        bool rated;
        int reviews;
    };
    // Only five stars lead to a review. Staying two seconds and leaving by the later button still
    // counts as rated, while closing early does not.
    const Case cases[] = {
        {"five stars submitted at once", {}, "submit", true, 1},
        {"three stars", {3}, "submit", true, 0},
        {"two after five", {5, 2}, "submit", true, 0},
        {"closed before two seconds", {}, "dimmed", false, 0},
        {"two seconds on the prompt", {}, "wait", true, 0},
    };
    game::RatePanel* panel = Screen<game::RatePanel>();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config::RATE = false;
        const int reviews = Review()->launches();
        ui->ShowRatePanel(false);
        Frames(1);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(panel->StarLit(i)) << "five stars preselected";
        EXPECT_TRUE(panel->btnSubmit->interactable);
        EXPECT_FALSE(panel->btnLater->gameObject().activeSelf());
        // Stars are numbered from 1 and children from 0, so star 3 is child 2.
        for (int star : c.stars) Press(panel->starsGroup->transform().GetChild(star - 1)->gameObject().GetComponent<eng::Button>());
        // The last tap decides: 5 then 2 gives 2, leaving children 0 and 1 lit.
        const int rate = c.stars.empty() ? 5 : c.stars.back();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->StarLit(i), i < rate) << i;
        // This wait stays under two seconds, so the dimmed case still closes early; the second
        // wait of 1.1 brings the total to 2.2 and reveals the later button.
        Seconds(1.1); // the punches end upright
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(panel->starsGroup->transform().GetChild(i)->localEulerAngles().z, 0, 1e-3);
        const std::string then = c.then;
        if (then == "submit") Press(panel->btnSubmit.Get());
        else if (then == "dimmed") Press(panel->btnDimmed.Get());
        else {
            Seconds(1.1);
            EXPECT_TRUE(panel->btnLater->gameObject().activeSelf());
            Press(panel->btnLater.Get());
        }
        EXPECT_FALSE(panel->gameObject().activeSelf());
        EXPECT_EQ(static_cast<bool>(Config::RATE), c.rated);
        EXPECT_EQ(Review()->launches() - reviews, c.reviews);
    }
    // A refused review request ends quietly.
    Review()->SetRequestFails(true);
    const int launches = Review()->launches();
    // Called directly, without the prompt, so the launch count can only change through this
    // request.
    panel->RequestReview();
    EXPECT_EQ(Review()->launches(), launches);
}

} // namespace metascreens

#pragma once
// The currency header of the menu screens: gold and gems (counting to a new balance over half a second),
// energy against the regeneration cap with the countdown to the next point, and buttons to the shop's gem
// and gold tabs and to the energy popup. The coin and gem bursts fly into its gold and gem buttons. The
// energy box is hidden while energy costs nothing (unlimited energy or the subscription).
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/events/EventPayload.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {
class Button;
class Text;
} // namespace eng

namespace game {

class Wallet : public eng::Component {
    ENG_COMPONENT(Wallet)
public:
    // Seconds of the count to a new balance.
    static constexpr float kCountSeconds = 0.5f;

    // ---- editor data
    eng::Handle<eng::Text> goldTxt, gemTxt, energyTxt, energyCountdownTxt;
    eng::Handle<eng::Button> goldBtn, gemBtn, energyBtn;

    // The balances the texts last finished counting to.
    int tempGold = 0;
    int tempGem = 0;
    // The time one energy point takes.
    TimeSpan maxEneryRefillTime = std::chrono::minutes(6);

    static void Reflect(eng::Fields<Wallet>& f);

    void UpdateWallet();
    void UpdateEnergy();
    // `elapsed`: the time since the last point; zero when energy is full.
    void UpdateEnergyCountdown(TimeSpan elapsed);
    static void OpenShopGem();
    static void OpenShopGold();

    void Start() override;
    void OnDestroy() override;

private:
    void Listen(EventID id, EventCallback callback);
    void OnCountdown(const EventPayload& payload) { UpdateEnergyCountdown(payload.As<TimeSpan>()); }
    void ShowEnergyBox();
    // Counts a text from `from` to the balance, then remembers the balance.
    void CountTo(eng::Handle<eng::Text>& text, int& from, int (*balance)());

    std::vector<std::pair<EventID, EventCallback>> listeners_;
};

} // namespace game

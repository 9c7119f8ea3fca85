/*
 * Shows gold, gems and energy in a header and opens the shop or the energy popup from its buttons.
 * Events only say that something changed; the amounts are read from Config each time. Gold and
 * gems count towards the new balance by tween, starting from the number kept in tempGold or
 * tempGem. Start subscribes and OnDestroy undoes it, also ending the tweens, which refer to fields
 * of this object.
 */
#include "ui/menu/Wallet.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "core/profile/Config.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticle.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/ShopRoute.h"

namespace game {

namespace {
void Attract(const eng::Handle<eng::Button>& button, const eng::Handle<eng::UIParticle>& burst) {
    eng::Button* b = button.Get();
    auto* attractor = b ? b->GetComponent<eng::UIParticleAttractor>() : nullptr;
    if (!attractor) return;
    // The particle system is assigned before the attractor is enabled, so it does not start
    // without its source.
    attractor->particleSystem = burst;
    attractor->SetEnabled(true);
}

// Plain functions, so that CountTo can take either balance as a pointer and read it again when the
// count ends.
int Gold() { return Config::GOLD; }
int Gem() { return Config::GEM; }
} // namespace

void Wallet::Reflect(eng::Fields<Wallet>& f) {
    f("goldTxt", &Wallet::goldTxt);
    f("gemTxt", &Wallet::gemTxt);
    f("energyTxt", &Wallet::energyTxt);
    f("energyCountdownTxt", &Wallet::energyCountdownTxt);
    f("goldBtn", &Wallet::goldBtn);
    f("gemBtn", &Wallet::gemBtn);
    f("energyBtn", &Wallet::energyBtn);
}

void Wallet::Listen(EventID id, EventCallback callback) {
    EventDispatcher::Instance().RegisterListener(id, callback);
    listeners_.emplace_back(id, std::move(callback));
}

void Wallet::Start() {
    if (UIManager* ui = UIManager::TryInstance()) {
        Attract(goldBtn, ui->coinFX);
        Attract(gemBtn, ui->gemFX);
    }
    UpdateWallet();
    UpdateEnergy();
    if (eng::Button* b = energyBtn.Get())
        b->onClick.AddListener([] { UIManager::Instance().ShowMoreEnergyPopup(true); }, this);
    if (eng::Button* b = gemBtn.Get()) b->onClick.AddListener([] { OpenShopGem(); }, this);
    if (eng::Button* b = goldBtn.Get()) b->onClick.AddListener([] { OpenShopGold(); }, this);
    Listen(EventID::UpdateWallet, EventCallback::Bind(this, &Wallet::UpdateWallet));
    Listen(EventID::UpdateEnergy, EventCallback::Bind(this, &Wallet::UpdateEnergy));
    Listen(EventID::EnergyCountdown, EventCallback::Bind(this, &Wallet::OnCountdown));
    // The children run their enable steps again with the header dressed.
    gameObject().SetActive(false);
    gameObject().SetActive(true);
    // Runs after the off and on above, so the energy box has the right visibility once the header
    // is back.
    ShowEnergyBox();
}

void Wallet::OnDestroy() {
    // The completion step writes through a reference to a member, so no tween may outlive the
    // header. This finds them by the target that CountTo sets.
    eng::Tween::KillTarget(this);
    // A header may sit on a screen that goes with its scene: its listeners go with it.
    if (EventDispatcher* bus = EventDispatcher::TryInstance())
        for (auto& [id, callback] : listeners_) bus->RemoveListener(id, callback);
    listeners_.clear();
}

void Wallet::CountTo(eng::Handle<eng::Text>& text, int& from, int (*balance)()) {
    // The running value is shared by the tween's getter and setter and lives as long as they do.
    // The label is held by handle and looked up at each step, as it may go away during the count.
    auto value = std::make_shared<float>(static_cast<float>(from));
    eng::Handle<eng::Text> target = text;
    eng::Tween::To([value] { return *value; },
                   [value, target](float v) {
                       *value = v;
                       // The fraction is cut off: on the way from 100 to 160, a value of 120.7
                       // shows as 120.
                       if (eng::Text* t = target.Get()) t->text = fmt::format("{}", static_cast<int>(v));
                   },
                   static_cast<float>(balance()), kCountSeconds)
        .SetEase(eng::Ease::Linear)
        .SetTarget(this)
        .OnComplete([&from, balance] { from = balance(); });
}

void Wallet::UpdateWallet() {
    CountTo(goldTxt, tempGold, &Gold);
    CountTo(gemTxt, tempGem, &Gem);
    // Also tested here because a purchase that makes energy unlimited is announced through the
    // wallet event.
    ShowEnergyBox();
}

void Wallet::UpdateEnergy() {
    if (eng::Text* t = energyTxt.Get()) t->text = fmt::format("{}/{}", Config::ENERGY.Get(), Config::MAX_ENERGY);
}

void Wallet::UpdateEnergyCountdown(TimeSpan elapsed) {
    eng::Text* text = energyCountdownTxt.Get();
    if (!text) return;
    // Exactly zero elapsed time means no countdown to show, so the label is hidden; any other
    // value shows it again.
    if (elapsed == TimeSpan::zero()) {
        text->gameObject().SetActive(false);
        return;
    }
    text->gameObject().SetActive(true);
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(maxEneryRefillTime - elapsed);
    // Held at zero so that a late update reads 00:00 and not a negative time. With a refill time
    // of 10 minutes and 3:25 elapsed, 395 seconds are left, shown as 06:35.
    const long long total = std::max<long long>(left.count(), 0);
    text->text = fmt::format("{:02}:{:02}", (total / 60) % 60, total % 60);
}

void Wallet::ShowEnergyBox() {
    eng::Text* text = energyTxt.Get();
    eng::Transform* box = text ? text->transform().parent() : nullptr;
    // Either waiver hides the whole box around the text, as a stock of energy has no meaning while
    // play costs none.
    if (box) box->gameObject().SetActive(!Config::INFINITE_ENERGY && !Config::SUBSCRIBE);
}

void Wallet::OpenShopGem() { ShopRoute::Open(ShopRoute::Tab::Gem, false); }
void Wallet::OpenShopGold() { ShopRoute::Open(ShopRoute::Tab::Gold, false); }

ENG_REGISTER_COMPONENT(Wallet, &Wallet::Reflect);

} // namespace game

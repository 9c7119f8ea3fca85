#pragma once
// Puts special offers on show for a limited time (the starter pack once, two hero offers at a time, the
// box deals, the unlimited-energy offer), answers which are on show, opens the offer popup and grants a
// taken offer item by item. Offers are paid through the store; the goods come only for a confirmed
// purchase.
#include <map>
#include <string>
#include <vector>

#include "core/data/SpecialOfferSO.h"
#include "core/profile/DateTimeText.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace game {

class SpecialOfferPanel;

class SpecialOfferManager : public eng::Component {
    ENG_COMPONENT(SpecialOfferManager)
public:
    static inline eng::Handle<SpecialOfferManager> Instance;
    const SpecialOfferSO* packInfo = nullptr; // the offer being granted

    static void Reflect(eng::Fields<SpecialOfferManager>& f);
    void Awake() override;

    // The panel under the UI root, looked up while none is known.
    SpecialOfferPanel* OfferPanel();

    // The showing map after dropping the expired and hidden offers (and their stored entries).
    std::map<int, DateTime> CheckExpirationSpecialOfferPack();
    void ShowStarterPack();
    void ShowCharaterPack();
    void ShowBoxDeal(int boxDealId);
    void ShowUnlimitedEnergyPack();
    std::vector<const SpecialOfferSO*> GettCharacterPacksActive();
    std::vector<const SpecialOfferSO*> GetDefaultPacksActive();
    void OnShowSpecialOffer(const SpecialOfferSO* specialOfferSo);
    void OnShowSpecialOffer(int id);

    // Takes an offer: the store's purchase, then, once confirmed and granted, OnBuyPackSuccess.
    void BuyPack(const SpecialOfferSO& offer);
    // What the player sees of a taken offer: the bursts, the popup closed, the reward popup, the card.
    void OnBuyPackSuccess(const SpecialOfferSO& offer);

    // The goods of a taken offer into the profile, item by item, then the taken mark and the event.
    static void GrantOffer(const SpecialOfferSO& offer, bool bursts);
    static void AddRewardByType(SpecialItemType type, int amount, bool subscription, bool bursts);
    static std::string GetItemName(SpecialItemType type);
    // "{amount} {label}", or the label alone for the goods that have no amount.
    static std::string ItemLine(const SpecialItem& item);

private:
    void PutOnShow(const SpecialOfferSO& offer);
    eng::Handle<SpecialOfferPanel> specialOfferPanel;
};

} // namespace game

#pragma once
// One gift slot: a hero skin paid by rewarded ads (skin number + 2 of them, counted for this slot), behind
// a lock frame the player taps open. When the count is reached the skin is granted at once. The slot
// reads and writes its own entry of the profile's per-slot lists by its slot number.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {
class Button;
class Image;
class SkeletonGraphic;
class Text;
} // namespace eng

namespace game {

class GiftPanel;

class GiftInfo : public eng::Component {
    ENG_COMPONENT(GiftInfo)
public:
    // ---- editor data
    eng::Handle<eng::Button> watchAdsBtn, claimBtn, unlockFrameBtn;
    eng::Handle<eng::Image> progressFill;
    eng::Handle<eng::Text> progressTxt, characterName;
    eng::Handle<eng::Image> outsideFrame, insideFrame;
    std::vector<std::string> outsideFrames, insideFrames, lockFramesL, lockFramesR; // by skin number
    eng::Handle<eng::SkeletonGraphic> model;

    // ---- set by the panel and at run time
    int slotNum = 1; // 1-based
    int characterID = 0, skinID = 0, adPrice = 0, watchedAds = 0;
    GiftPanel* panel = nullptr;

    static void Reflect(eng::Fields<GiftInfo>& f);

    void SetSkinInfo(int id, int skin);
    // Redraws the progress; claims the skin once its ads are watched and the slot is on screen.
    void GetWatchedAds(bool openPopup);
    void UnlockFrame();
    void DisableUnlockFrameBtn();
    bool Claimed() const;

private:
    void Claim(bool withSound);
    int SlotIndex() const { return slotNum - 1; }
};

} // namespace game

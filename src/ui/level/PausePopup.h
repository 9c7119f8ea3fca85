#pragma once
// The pause popup over a level: the player's sound, music and vibration switches, the way home to the
// menu scene, the terms-of-use and privacy-policy pages, and the close button that resumes play. Game time
// stands still while it is open (the HUD's pause button opens it through the UI root, which stops time).
//
// The two page addresses are settings ("termsOfUseUrl", "privacyPolicyUrl" in settings.json); only https
// addresses are opened.
#include <string>

#include "engine/core/Reflection.h"
#include "ui/framework/BasePanel.h"

namespace eng {
class Button;
} // namespace eng

namespace game {

class PausePopup : public BasePanel {
    ENG_COMPONENT(PausePopup)
public:
    static constexpr const char* kTermsOfUseSetting = "termsOfUseUrl";
    static constexpr const char* kPrivacyPolicySetting = "privacyPolicyUrl";
    static constexpr const char* kDefaultTermsOfUseUrl = "https://example.com/terms-of-use";
    static constexpr const char* kDefaultPrivacyPolicyUrl = "https://example.com/privacy-policy";

    // ---- editor data
    eng::Handle<eng::Button> SFXBtn, BGMBtn, VibrationBtn;
    eng::Handle<eng::Button> homeBtn;
    eng::Handle<eng::Button> closeBtn;
    eng::Handle<eng::Button> termOfUseBtn, privacyBtn;
    std::string sfxOn, sfxOff, bgmOn, bgmOff, vibraOn, vibraOff;

    // ---- from the settings file, read when the popup is created
    std::string termsOfUseUrl = kDefaultTermsOfUseUrl;
    std::string privacyPolicyUrl = kDefaultPrivacyPolicyUrl;

    static void Reflect(eng::Fields<PausePopup>& f);

    // The three switch pictures from the profile.
    void UpdateButtons();
    void ToggleSFX();
    void ToggleBGM();
    void ToggleVibration();
    void TermOfUse();
    void PrivacyPolicy();
    // Leaves the level for the menu scene; nothing of the level happens any more.
    void Home();

    // Whether an address may be handed to the system: https, printable, no spaces, of sane length.
    static bool IsOpenableUrl(const std::string& url);

    // Creation: the settings and the close binding.
    void Awake() override;
    // The first show: the switch pictures and the other bindings.
    void OnEnable() override;

private:
    // Asks the system to open the page (not in headless runs) and logs it.
    static void OpenLink(const char* what, const std::string& url);
    // Ends the level controller's run at once: its win, lose and revive steps never follow.
    static void StopLevelPlay();
    void ReadLinks();

    bool bound_ = false;
};

} // namespace game

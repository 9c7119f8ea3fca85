/*
 * Runs the pause popup's switches, its two web pages and the way home. Awake reads the page
 * addresses from the settings file and binds the close button; the first OnEnable sets the switch
 * pictures and binds the rest. Each toggle writes its value to Config and then redraws all three
 * pictures from there, so Config is the one place that holds the switch state. Home starts the
 * scene change and then removes the level controller.
 */
#include "ui/level/PausePopup.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "core/profile/Config.h"
#include "core/util/SettingsFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/SceneTransition.h"
#include "ui/framework/UIManager.h"

namespace game {

namespace {
constexpr const char* kMenuScene = "Main";
constexpr size_t kMaxUrlLength = 2048;

// The picture is changed by assigning a sprite name to the button's image; a missing button or a
// button without an image is passed over.
void ShowSwitch(const eng::Handle<eng::Button>& button, bool on, const std::string& onSprite,
                const std::string& offSprite) {
    eng::Button* b = button.Get();
    eng::Image* image = b ? b->image() : nullptr;
    if (image) image->sprite = on ? onSprite : offSprite;
}

// A button that is not set in the editor data is skipped, so the popup works with only some of its
// controls.
void Bind(const eng::Handle<eng::Button>& button, const eng::Object* owner, std::function<void()> fn) {
    if (eng::Button* b = button.Get()) b->onClick.AddListener(std::move(fn), owner);
}
} // namespace

void PausePopup::Reflect(eng::Fields<PausePopup>& f) {
    BasePanel::ReflectPanel(f);
    f("SFXBtn", &PausePopup::SFXBtn);
    f("BGMBtn", &PausePopup::BGMBtn);
    f("VibrationBtn", &PausePopup::VibrationBtn);
    f("homeBtn", &PausePopup::homeBtn);
    f("closeBtn", &PausePopup::closeBtn);
    f("termOfUseBtn", &PausePopup::termOfUseBtn);
    f("privacyBtn", &PausePopup::privacyBtn);
    f("sfxOn", &PausePopup::sfxOn);
    f("sfxOff", &PausePopup::sfxOff);
    f("bgmOn", &PausePopup::bgmOn);
    f("bgmOff", &PausePopup::bgmOff);
    f("vibraOn", &PausePopup::vibraOn);
    f("vibraOff", &PausePopup::vibraOff);
}

// ---------------------------------------------------------------- creation and first show

void PausePopup::Awake() {
    ReadLinks();
    Bind(closeBtn, this, [] { UIManager::Instance().HidePausePopup(false); });
}

void PausePopup::ReadLinks() {
    const std::string& folder = eng::Engine::Get().userDataDir();
    // Without a user data folder there is no file to read, and the default addresses stay.
    if (folder.empty()) return;
    const nlohmann::json settings = SettingsFile::Read(folder);
    // A key that is absent keeps the default silently, while one that is present but not a string,
    // or not openable, keeps it with a warning. The url is written only after the check has
    // passed.
    auto read = [&settings](const char* key, std::string& url) {
        auto it = settings.find(key);
        if (it == settings.end()) return;
        if (it->is_string() && IsOpenableUrl(it->get<std::string>())) {
            url = it->get<std::string>();
            return;
        }
        eng::Log::Warning("Settings: \"{}\" is not an https address; the default page is used", key);
    };
    read(kTermsOfUseSetting, termsOfUseUrl);
    read(kPrivacyPolicySetting, privacyPolicyUrl);
}

void PausePopup::OnEnable() {
    // The bindings outlive a hide, so they are made on the first show only; repeating them would
    // make one click toggle a switch twice and leave it unchanged.
    if (bound_) return;
    bound_ = true;
    UpdateButtons();
    Bind(SFXBtn, this, [this] { ToggleSFX(); });
    Bind(BGMBtn, this, [this] { ToggleBGM(); });
    Bind(VibrationBtn, this, [this] { ToggleVibration(); });
    Bind(termOfUseBtn, this, [this] { TermOfUse(); });
    Bind(privacyBtn, this, [this] { PrivacyPolicy(); });
    Bind(homeBtn, this, [this] { Home(); });
}

// ---------------------------------------------------------------- switches

void PausePopup::UpdateButtons() {
    // Any value other than 0 counts as on.
    ShowSwitch(SFXBtn, Config::SFX != 0, sfxOn, sfxOff);
    ShowSwitch(BGMBtn, Config::BGM != 0, bgmOn, bgmOff);
    ShowSwitch(VibrationBtn, Config::VIBRATION != 0, vibraOn, vibraOff);
}

// Both the old and the new value are logged when the sound goes off, only the new one when it goes
// on.
void PausePopup::ToggleSFX() {
    if (Config::SFX != 0) {
        eng::Log::Info("SFX: {}", Config::SFX.Get());
        Config::SFX = 0;
    } else {
        Config::SFX = 1;
    }
    eng::Log::Info("SFX: {}", Config::SFX.Get());
    UpdateButtons();
}

void PausePopup::ToggleBGM() {
    Config::BGM = Config::BGM == 0 ? 1 : 0;
    UpdateButtons();
}

void PausePopup::ToggleVibration() {
    Config::VIBRATION = Config::VIBRATION == 0 ? 1 : 0;
    UpdateButtons();
}

// ---------------------------------------------------------------- links

bool PausePopup::IsOpenableUrl(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    // The scheme is eight characters long and matched in lower case, so the scheme alone is
    // refused and at least one more character is needed; 2048 characters still pass, 2049 do not.
    // Bytes above ASCII fail the test below whether char is signed, where they are negative, or
    // unsigned, where they exceed 0x7F.
    if (url.size() <= kScheme.size() || url.size() > kMaxUrlLength || url.compare(0, kScheme.size(), kScheme) != 0)
        return false;
    // Printable ASCII without spaces: nothing the system's opener could read as more than one argument.
    return std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

void PausePopup::OpenLink(const char* what, const std::string& url) {
    eng::Log::Info("Open {}: {}", what, url);
    // The log line comes first, so a headless run still records which page was asked for without
    // opening a browser.
    if (eng::Engine::Get().headless()) return;
    // SDL_OpenURL returns 0 on success; a failure is only logged and the popup stays as it is.
    if (SDL_OpenURL(url.c_str()) != 0) eng::Log::Warning("The system could not open {}: {}", url, SDL_GetError());
}

void PausePopup::TermOfUse() { OpenLink("terms of use", termsOfUseUrl); }
void PausePopup::PrivacyPolicy() { OpenLink("privacy policy", privacyPolicyUrl); }

// ---------------------------------------------------------------- home

void PausePopup::Home() {
    // The change stops game time, and game time stays stopped until the menu scene is in: the level must
    // not go on playing under the closing mask (a death, a finish, a revive or a pay-out after home).
    SceneTransition::Instance().LoadScene(kMenuScene, 0);
    StopLevelPlay();
}

// With no level controller, as between scenes, this does nothing, so Home can call it without a
// check of its own.
void PausePopup::StopLevelPlay() {
    GameManager* level = GameManager::Instance.Get();
    if (!level) return;
    // Without its controller the level hears no clear or fail any more, and the controller's pending
    // steps (a free revive, the hand-over to the win screen) end with it.
    level->disableInput = true;
    eng::Destroy(level);
}

ENG_REGISTER_COMPONENT(PausePopup, &PausePopup::Reflect);

} // namespace game

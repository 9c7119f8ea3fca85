/*
 * Shows or hides a button by polling the cloud sign-in state each frame, and turns its taps into a
 * sign-in or a log-out. Press and Update share asking_ and askedAt_: Press opens the confirmation
 * window, and Update closes it once the time has run out.
 */
#include "ui/menu/CloudAccountButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/cloud/CloudSaveManager.h"
#include "ui/framework/UIManager.h"

namespace game {

void CloudAccountButton::Reflect(eng::Fields<CloudAccountButton>& f) {
    eng::EnumField(f, "action", &CloudAccountButton::action,
                   {{"SignIn", Action::SignIn}, {"Logout", Action::Logout}});
    f("button", &CloudAccountButton::button);
    f("label", &CloudAccountButton::label);
    f("shownObject", &CloudAccountButton::shownObject);
    f("caption", &CloudAccountButton::caption);
    f("confirmCaption", &CloudAccountButton::confirmCaption);
    f("confirmSeconds", &CloudAccountButton::confirmSeconds);
}

void CloudAccountButton::Start() {
    if (eng::Button* b = button.Get()) b->onClick.AddListener([this] { Press(); }, this);
    SetCaption(caption);
}

// Without a cloud manager neither action applies, so both kinds of button are hidden.
bool CloudAccountButton::Applies() const {
    const CloudSaveManager* cloud = CloudSaveManager::TryInstance();
    if (!cloud) return false;
    return action == Action::SignIn ? !cloud->IsSignedIn() : cloud->IsSignedIn();
}

void CloudAccountButton::Update() {
    eng::GameObject* shown = shownObject.Get();
    if (!shown) shown = button.Get() ? &button->gameObject() : nullptr;
    const bool applies = Applies();
    if (shown && shown->activeSelf() != applies) shown->SetActive(applies);
    // Unscaled time lets the window run out even while game time is paused. With 3 seconds, a
    // first tap at 10.0 is forgotten by the first Update after 13.0.
    if (asking_ && eng::Time::unscaledTime() - askedAt_ > confirmSeconds) {
        asking_ = false;
        SetCaption(caption);
    }
}

void CloudAccountButton::Press() {
    CloudSaveManager* cloud = CloudSaveManager::TryInstance();
    // The state is asked again here because it may have changed since the last Update; a tap while
    // the manager is busy is dropped.
    if (!cloud || !Applies() || cloud->busy()) return;
    if (action == Action::SignIn) {
        // The callback captures nothing and looks the UI up when it runs, so it does not depend on
        // this button still existing.
        cloud->PlatformSignin([] {
            if (UIManager* ui = UIManager::TryInstance()) ui->SetNotice("Signed in: your progress is kept in the cloud");
        });
        return;
    }
    if (!asking_) {
        asking_ = true;
        askedAt_ = eng::Time::unscaledTime();
        SetCaption(confirmCaption);
        return;
    }
    asking_ = false;
    SetCaption(caption);
    cloud->Logout();
}

void CloudAccountButton::SetCaption(const std::string& text) {
    if (eng::Text* t = label.Get()) t->text = text;
}

ENG_REGISTER_COMPONENT(CloudAccountButton, &CloudAccountButton::Reflect);

} // namespace game

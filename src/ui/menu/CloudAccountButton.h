#pragma once
// A button that signs the player in to the cloud save (on the main menu) or out of it (in the settings):
// the sign-in button shows while the player is not signed in, the log-out button while they are. Logging
// out erases the progress on this device (the cloud copy stays), so it asks for a second tap first.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {
class Button;
class Text;
} // namespace eng

namespace game {

class CloudAccountButton : public eng::Component {
    ENG_COMPONENT(CloudAccountButton)
public:
    enum class Action { SignIn = 0, Logout = 1 };

    // ---- editor data
    Action action = Action::SignIn;
    eng::Handle<eng::Button> button;
    eng::Handle<eng::Text> label;
    // The object shown only while the button applies (the button itself when empty).
    eng::Handle<eng::GameObject> shownObject;
    std::string caption = "SIGN IN";
    std::string confirmCaption = "TAP AGAIN TO LOG OUT";
    float confirmSeconds = 3.0f;

    static void Reflect(eng::Fields<CloudAccountButton>& f);

    void Start() override;
    void Update() override;
    void Press();

private:
    bool Applies() const;
    void SetCaption(const std::string& text);

    bool asking_ = false;
    double askedAt_ = 0;
};

} // namespace game

#pragma once
// Base of every screen and popup. A screen is shown or hidden as a whole: plainly (its object switched on
// or off) or through the UIAnimation on its own object; either way the tweens configured on it and below
// it play while it is shown and pause while it is hidden. Screens register with the UI root by their
// class, in the map their style names.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {
class Button;
}

namespace game {

class BasePanel : public eng::Component {
public:
    // Which registry map the screen joins. Any other value counts as Panel.
    enum class State { Popup = 0, Main = 1, Panel = 2 };

    State style = State::Popup;
    // Counts as shown from the moment a show runs (even while its in-animation waits) until a hide runs.
    bool _isActive = false;

    // Switches the object on, at rest, and plays its configured tweens.
    virtual void ShowPanel();
    // Starts the in-animation of the screen's own UIAnimation without waiting for it.
    virtual void ShowPanelWithAnim();
    // Switches the object off and pauses its configured tweens.
    virtual void HidePanel();
    // Starts the out-animation of the screen's own UIAnimation; the object goes off when it ends.
    virtual void HidePanelWithAnim();
    // Hides a shown screen, shows a hidden one (plainly).
    void TogglePanel();
    // The button the phone's back key presses while this screen is on top (none: the key passes it by).
    virtual eng::Button* BackKeyButton() const { return nullptr; }

    // The screen's registry map, with values other than Popup and Main read as Panel.
    State registryStyle() const;

    // "style" reads "Popup", "Main", "Panel" or a number.
    template <class T> static void ReflectPanel(eng::Fields<T>& f);

protected:
    // The wake step: a screen starts hidden, unless the registry showed or hid it before it woke (a screen
    // placed under the UI root wakes only when first shown, and that show stands).
    void Awake() override;

private:
    bool operated_ = false; // a show or hide has run
};

// Reads a screen style by name or by number (any number is kept; unknown ones act as Panel).
bool ReadPanelStyle(const eng::Json& j, BasePanel::State& out, std::string& err);

template <class T> void BasePanel::ReflectPanel(eng::Fields<T>& f) {
    f.Custom("style", [](T& panel, const eng::Json& j, eng::LoadContext&, std::string& err) {
        return ReadPanelStyle(j, panel.style, err);
    });
}

} // namespace game

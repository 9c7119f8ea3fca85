#pragma once
// Buttons. A Button runs its onClick listeners when a pointer that went down on it lifts over it while it is
// interactable (its own flag and every canvas group above it). Its target graphic shows its state: tinted
// by the colour block, or with the sprites of the sprite state swapped in (normal, pressed while a pointer
// holds it, disabled; touch screens have no hover, so the highlighted and selected looks are not shown).
//
// JSON: {"type": "Button", "interactable": true, "transition": "ColorTint", "targetGraphic": "#bg",
//        "colors": {"normalColor": "#FFFFFF", "pressedColor": "#C8C8C8", "disabledColor": [0.78, 0.78, 0.78, 0.5]},
//        "spriteState": {"pressedSprite": "ButtonDown", "disabledSprite": "ButtonGrey"}}
// Without a targetGraphic the button drives the graphic on its own object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Graphic;
class Image;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    static void Reflect(Fields<ColorBlock>& f);
};

struct SpriteState {
    std::string highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    static void Reflect(Fields<SpriteState>& f);
};

// The shared part of controls that can be switched off and show their state.
class Selectable : public Component {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Handle<Graphic> targetGraphic;
    ColorBlock colors;
    SpriteState spriteState;

    // Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
    // Shows the current state on the target graphic.
    void UpdateVisual() { UpdateVisual(GroupStateAllows()); }
    // The same, with what the canvas groups above allow already known.
    void UpdateVisual(bool groupsInteractable);
    Image* image() const;

    void Awake() override;
    void OnDisable() override;

protected:
    bool GroupStateAllows() const;
    bool pressed_ = false;
    int pressCount_ = 0;
};

class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    ENG_COMPONENT(Button)
public:
    UiEvent<> onClick;

    static void Reflect(Fields<Button>& f);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
};

} // namespace eng

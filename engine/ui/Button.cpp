/*
 * Turns pointer events into a button's look and its click callbacks. Down and up events change
 * pressCount_ and then call UpdateVisual, which picks the disabled, pressed or normal look from
 * that count, the button's own flag and the canvas groups above. A click is checked separately and
 * runs onClick. The Reflect functions bind the data field names to the members.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace eng {

void ColorBlock::Reflect(Fields<ColorBlock>& f) {
    f("normalColor", &ColorBlock::normalColor);
    f("highlightedColor", &ColorBlock::highlightedColor);
    f("pressedColor", &ColorBlock::pressedColor);
    f("selectedColor", &ColorBlock::selectedColor);
    f("disabledColor", &ColorBlock::disabledColor);
    f("colorMultiplier", &ColorBlock::colorMultiplier);
}

void SpriteState::Reflect(Fields<SpriteState>& f) {
    f("highlightedSprite", &SpriteState::highlightedSprite);
    f("pressedSprite", &SpriteState::pressedSprite);
    f("selectedSprite", &SpriteState::selectedSprite);
    f("disabledSprite", &SpriteState::disabledSprite);
}

void Button::Reflect(Fields<Button>& f) {
    // These members belong to Selectable, so they are bound through helpers that take a base-class
    // member pointer.
    BaseField(f, "interactable", &Selectable::interactable);
    EnumField(
        f, "transition", &Selectable::transition,
        {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}, {"SpriteSwap", Transition::SpriteSwap}});
    BaseField(f, "targetGraphic", &Selectable::targetGraphic);
    BaseField(f, "colors", &Selectable::colors);
    BaseField(f, "spriteState", &Selectable::spriteState);
}

ENG_REGISTER_COMPONENT(Button, &Button::Reflect);

void Selectable::Awake() {
    RequireRectTransform(gameObject());
    // A graphic that is already assigned is kept; the one on the same object is just the fallback.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    pressed_ = false;
    // A press held at this moment is forgotten, so the button does not look pressed when it is
    // enabled again.
    pressCount_ = 0;
    UpdateVisual();
}

bool Selectable::GroupStateAllows() const { return GroupStateOf(gameObject()).interactable; }

bool Selectable::IsInteractable() const { return interactable && GroupStateAllows(); }

Image* Selectable::image() const {
    Graphic* g = targetGraphic.Get();
    return g ? detail::ComponentAs<Image>(g, g->concreteType()) : nullptr;
}

void Selectable::UpdateVisual(bool groupsInteractable) {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    bool usable = interactable && groupsInteractable;
    // The disabled look wins over the pressed one. The count itself is kept, so a button that
    // becomes usable again while still held shows as pressed.
    bool down = usable && pressCount_ > 0;
    switch (transition) {
    case Transition::ColorTint: {
        Color c = !usable ? colors.disabledColor : down ? colors.pressedColor : colors.normalColor;
        float m = colors.colorMultiplier;
        // The multiplier scales alpha as well, and each channel is clamped after it. With
        // multiplier 1.5, a disabled colour of 0.78 and alpha 0.5 becomes 1 and 0.75.
        g->CrossFadeColor({Clamp01(c.r * m), Clamp01(c.g * m), Clamp01(c.b * m), Clamp01(c.a * m)});
        break;
    }
    case Transition::SpriteSwap:
        if (Image* img = image()) {
            // This runs every frame: the name is copied only when it changes.
            static const std::string kNone;
            // kNone is a named object, not a temporary, so every branch yields a reference and no
            // string is copied.
            const std::string& sprite = !usable ? spriteState.disabledSprite : down ? spriteState.pressedSprite : kNone;
            if (img->overrideSprite() != sprite) img->SetOverrideSprite(sprite);
        }
        break;
    case Transition::None: break;
    }
}

void Button::OnPointerDown(PointerEventData&) {
    // A count, not a flag: with two fingers down, lifting one leaves 1 and the button stays
    // pressed.
    ++pressCount_;
    UpdateVisual();
}

void Button::OnPointerUp(PointerEventData&) {
    // An up event can arrive after OnDisable has cleared the count, which must not fall below
    // zero.
    if (pressCount_ > 0) --pressCount_;
    UpdateVisual();
}

void Button::OnPointerClick(PointerEventData&) {
    // Checked at the click itself, so a button switched off between press and release does not
    // fire.
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

} // namespace eng

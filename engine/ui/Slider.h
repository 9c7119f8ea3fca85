#pragma once
// A bar that shows a value between a minimum and a maximum by stretching its fill rectangle (and placing
// its handle) along its direction. It only shows; touches do not change it.
//
// JSON: {"type": "Slider", "fillRect": "#fill", "handleRect": "#knob", "direction": "LeftToRight",
//        "minValue": 0, "maxValue": 1, "wholeNumbers": false, "value": 0.5}
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class RectTransform;

class Slider : public Component {
    ENG_COMPONENT(Slider)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;

    UiEvent<float> onValueChanged;

    static void Reflect(Fields<Slider>& f);

    float value() const { return value_; }
    // Clamps (and rounds with wholeNumbers), shows it and tells the listeners when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v) { SetValue(Lerp(minValue, maxValue, v)); }

    // Stretches the fill and places the handle for the current value.
    void UpdateVisuals();

    void OnEnable() override;

private:
    float Clamped(float v) const;
    float value_ = 0;
};

} // namespace eng

/*
 * Keeps a value inside a range and shows it by moving the anchors of two other rectangles. Both
 * setters go through Clamped and UpdateVisuals, and SetValue alone also tells the listeners.
 * Reflection is bound to value_ directly, past the clamp; OnEnable then clamps and shows the value
 * without an event.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace eng {

void Slider::Reflect(Fields<Slider>& f) {
    f("fillRect", &Slider::fillRect);
    f("handleRect", &Slider::handleRect);
    EnumField(f, "direction", &Slider::direction,
              {{"LeftToRight", Direction::LeftToRight},
               {"RightToLeft", Direction::RightToLeft},
               {"BottomToTop", Direction::BottomToTop},
               {"TopToBottom", Direction::TopToBottom}});
    f("minValue", &Slider::minValue);
    f("maxValue", &Slider::maxValue);
    f("wholeNumbers", &Slider::wholeNumbers);
    f("interactable", &Slider::interactable);
    f("value", &Slider::value_);
}

ENG_REGISTER_COMPONENT(Slider, &Slider::Reflect);

float Slider::Clamped(float v) const {
    // fmin and fmax allow minValue to be the larger of the two, for a range that runs backwards.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below. For a backward range from 10 to 0, a value of 8
    // gives (8 - 10) / (0 - 10) = 0.2.
    if (Approximately(minValue, maxValue)) return 0;
    return Clamp01((Clamped(value_) - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping, so pushing further past an end already reached sends nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamped(v);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    auto set = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        // At n = 0.25, LeftToRight fills x from 0 to 0.25 and TopToBottom fills y from 0.75 to 1.
        if (reversed) set(min, 1 - n);
        else set(max, n);
        if (fill->anchorMin() != min || fill->anchorMax() != max) fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        // Both anchors get this one position along the axis; across it they stay at 0 and 1.
        float at = reversed ? 1 - n : n;
        set(min, at);
        set(max, at);
        if (handle->anchorMin() != min || handle->anchorMax() != max) handle->SetAnchors(min, max);
    }
}

void Slider::OnEnable() { SetValueWithoutNotify(value_); }

} // namespace eng

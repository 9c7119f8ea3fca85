/*
 * Animates a UI element in and out by sliding, zooming or fading, together with its linked
 * elements. Enable and RunDisable are tasks with the same course: take over from the previous run,
 * record the rest state, start the linked elements, wait out the delay, tween, then finish. Each
 * start raises run_, and a task that wakes to find another number gives way to the newer one. The
 * rest state (originPos, originScale, originColor) is what shows return to and what Cancel
 * restores.
 */
#include "ui/framework/UIAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTween.h"

namespace game {

namespace {

// Depends on the enum's order: the four slides come up to Bottom, with Zoom and Fade after it.
bool IsSlide(UIAnimation::Animation kind) {
    return static_cast<int>(kind) <= static_cast<int>(UIAnimation::Animation::Bottom);
}

eng::Vector2 Direction(UIAnimation::Animation kind) {
    // Unit steps with y pointing up, scaled by offset at the call. With an offset of 1000, an
    // element at x 40 that comes in from the Left starts at x -960.
    switch (kind) {
    case UIAnimation::Animation::Left: return {-1, 0};
    case UIAnimation::Animation::Right: return {1, 0};
    case UIAnimation::Animation::Top: return {0, 1};
    case UIAnimation::Animation::Bottom: return {0, -1};
    default: return {0, 0};
    }
}

// The engine's tolerance for "the same vector".
bool IsZero(eng::Vector3 v) { return v.SqrMagnitude() < 1e-10f; }

// The designer's seconds as the whole milliseconds the wait counts.
int WholeMilliseconds(float seconds) { return static_cast<int>(seconds * 1000); }

// Transparent black. A fade in therefore tweens the whole colour up to originColor, while a fade
// out lowers the alpha alone.
constexpr eng::Color kClear{0, 0, 0, 0};

} // namespace

void UIAnimation::Reflect(eng::Fields<UIAnimation>& f) {
    // One list serves both directions, so animationIn and animationOut accept the same names.
    const std::initializer_list<std::pair<const char*, Animation>> kinds = {
        {"Left", Animation::Left},     {"Right", Animation::Right}, {"Top", Animation::Top},
        {"Bottom", Animation::Bottom}, {"Zoom", Animation::Zoom},   {"Fade", Animation::Fade}};
    f("linkWithChildren", &UIAnimation::linkWithChildren);
    f("stayActive", &UIAnimation::stayActive);
    f("inDelay", &UIAnimation::inDelay);
    f("outDelay", &UIAnimation::outDelay);
    eng::EnumField(f, "animationIn", &UIAnimation::animationIn, kinds);
    eng::EnumField(f, "animationOut", &UIAnimation::animationOut, kinds);
    f("inDuration", &UIAnimation::inDuration);
    f("outDuration", &UIAnimation::outDuration);
    f("inEase", &UIAnimation::inEase);
    f("outEase", &UIAnimation::outEase);
    f("linkedUI", &UIAnimation::linkedUI);
}

eng::RectTransform* UIAnimation::rect() { return GetComponent<eng::RectTransform>(); }
eng::Image* UIAnimation::image() { return GetComponent<eng::Image>(); }

eng::Vector2 UIAnimation::AnchoredPosition() {
    eng::RectTransform* r = rect();
    return r ? r->anchoredPosition() : eng::Vector2{};
}

bool UIAnimation::CanAnimate(Animation kind) {
    // A slide needs a RectTransform and a fade needs an Image; a zoom uses the transform and can
    // always run. The warning is given once per element, although every show and hide asks again.
    const bool ok = IsSlide(kind) ? rect() != nullptr : kind != Animation::Fade || image() != nullptr;
    if (!ok && !warned_) {
        warned_ = true;
        eng::Log::Warning("UIAnimation on \"{}\": a {} needs {}; the element only switches on and off", name(),
                          IsSlide(kind) ? "slide" : "fade", IsSlide(kind) ? "a RectTransform" : "an Image");
    }
    return ok;
}

void UIAnimation::GetLinkedAnimations() {
    if (!linkWithChildren) return;
    // Rebuilt on each use, so children added or removed since the last run are respected. The
    // search can also return this element, which is why the loops over linkedUI skip their own
    // object.
    linkedUI.clear();
    for (UIAnimation* a : gameObject().GetComponentsInChildren<UIAnimation>(true)) linkedUI.emplace_back(a);
}

void UIAnimation::CaptureRest(bool position) {
    // The position is taken once. Taken again after a slide, it would record the place the element
    // was moved to as its rest.
    if (position && !positionTaken_) {
        originPos = AnchoredPosition();
        positionTaken_ = true;
    }
    // A zero originScale means that scale and colour have not been recorded yet. Colour is
    // recorded only together with scale.
    if (IsZero(originScale)) {
        originScale = transform().localScale();
        if (eng::Image* img = image()) originColor = img->color;
    }
}

void UIAnimation::Start() {
    // An element that was already shown through Enable has firstOpen cleared and does not animate
    // a second time here.
    if (!firstOpen) return;
    CaptureRest(true);
    StartTask(Enable());
}

eng::Task<void> UIAnimation::Enable() {
    // The number is kept locally and compared after each wait; killing the old tween alone would
    // not stop a task that is still in its delay.
    const uint64_t run = ++run_;
    tween_.Kill();
    GetLinkedAnimations();
    if (firstOpen) {
        // Must precede the pre-placing below, or the off-screen position would be stored as the
        // rest.
        CaptureRest(true);
        firstOpen = false;
    }
    CaptureRest(false);
    // Shown again part way through a hide: what the hide moved goes back before the show starts.
    if (busy_) RestoreRest();
    // Stays true until this run or a later one finishes, or Cancel clears it. The next Enable
    // reads it to learn that the element was left part way.
    busy_ = true;
    // The linked elements start now, not after this element's delay; each waits out its own
    // inDelay.
    for (const auto& linked : linkedUI)
        if (UIAnimation* other = linked.Get(); other && &other->gameObject() != &gameObject())
            other->StartTask(other->Enable());

    // Pre-placed where the tween starts from; a hidden element stays hidden through the delay.
    if (CanAnimate(animationIn)) {
        // The start lies one offset from where the element stands now, but the tween always ends
        // at originPos.
        if (IsSlide(animationIn)) rect()->SetAnchoredPosition(AnchoredPosition() + Direction(animationIn) * offset);
        else if (animationIn == Animation::Zoom) transform().SetLocalScale({0, 0, 0});
        else image()->color = kClear;
    }
    // A delay of 0.25 s waits 250 ms; anything under a millisecond becomes 0 and skips the wait.
    if (const int ms = WholeMilliseconds(inDelay); ms > 0) {
        co_await eng::Delay(ms);
        if (run != run_) co_return; // a later hide or show took over
    }

    gameObject().SetActive(true);
    tween_ = TweenIn();
    // The tween is empty when the element cannot animate; it is then simply on.
    if (tween_) co_await tween_.WaitForCompletion();
    // A run that was overtaken must not clear the flag, since it now belongs to the newer run.
    if (run == run_) busy_ = false;
}

eng::Tween UIAnimation::TweenIn() {
    // An empty tween tells Enable that there is nothing to wait for.
    if (!CanAnimate(animationIn)) return {};
    eng::Tween t;
    if (IsSlide(animationIn)) t = eng::UiTween::AnchorPos(*rect(), originPos, inDuration);
    else if (animationIn == Animation::Zoom) t = eng::Tween::Scale(transform(), originScale, inDuration);
    else t = eng::UiTween::ColorTo(*image(), originColor, inDuration);
    t.SetEase(inEase).SetUpdate(true);
    return t;
}

void UIAnimation::Disable() { StartTask(RunDisable()); }

eng::Task<void> UIAnimation::RunDisable() {
    const uint64_t run = ++run_;
    tween_.Kill();
    GetLinkedAnimations();
    // An element hidden before it was ever shown keeps the state it has now as its rest.
    CaptureRest(true);
    busy_ = true;
    for (const auto& linked : linkedUI)
        if (UIAnimation* other = linked.Get(); other && &other->gameObject() != &gameObject()) other->Disable();

    eng::Vector2 slideTarget{};
    if (CanAnimate(animationOut)) {
        // The slide target is fixed before the delay and measured from the current position, so a
        // hide that interrupts a show leaves from where the element is.
        if (IsSlide(animationOut)) slideTarget = AnchoredPosition() + Direction(animationOut) * offset;
        else if (animationOut == Animation::Fade) image()->color = originColor; // always fades from rest
    }
    if (const int ms = WholeMilliseconds(outDelay); ms > 0) {
        co_await eng::Delay(ms);
        // busy_ is left alone here: the run or Cancel that took over has already set it.
        if (run != run_) co_return;
    }

    tween_ = TweenOut(slideTarget);
    if (tween_) co_await tween_.WaitForCompletion();
    if (run != run_) co_return; // shown again meanwhile: it stays on
    busy_ = false;
    // With stayActive the object remains on in its hidden pose, for example at scale zero after a
    // zoom.
    if (!stayActive) gameObject().SetActive(false);
}

eng::Tween UIAnimation::TweenOut(eng::Vector2 slideTarget) {
    // Without a tween the hide goes straight on to switching the object off.
    if (!CanAnimate(animationOut)) return {};
    eng::Tween t;
    if (IsSlide(animationOut)) t = eng::UiTween::AnchorPos(*rect(), slideTarget, outDuration);
    else if (animationOut == Animation::Zoom) t = eng::Tween::Scale(transform(), eng::Vector3{0, 0, 0}, outDuration);
    else t = eng::UiTween::Fade(*image(), 0, outDuration);
    t.SetEase(outEase).SetUpdate(true);
    return t;
}

void UIAnimation::RestoreRest() {
    // Only recorded values are put back. Before the first capture originPos holds no rest
    // position, and applying it would move the element.
    if (positionTaken_)
        if (eng::RectTransform* r = rect()) r->SetAnchoredPosition(originPos);
    if (!IsZero(originScale)) {
        transform().SetLocalScale(originScale);
        if (eng::Image* img = image()) img->color = originColor;
    }
}

// Ends a show or hide at once and leaves the element in its rest pose. It does not change whether
// the object is on; the caller decides that.
void UIAnimation::Cancel() {
    // A task still waiting sees the new number when it wakes and returns without switching the
    // object on or off.
    ++run_;
    busy_ = false;
    tween_.Kill();
    RestoreRest();
    GetLinkedAnimations();
    // Linked elements are cancelled too, each passing it on to its own links, so none keeps
    // animating after this one has stopped.
    for (const auto& linked : linkedUI)
        if (UIAnimation* other = linked.Get(); other && &other->gameObject() != &gameObject()) other->Cancel();
}

ENG_REGISTER_COMPONENT(UIAnimation, &UIAnimation::Reflect);

} // namespace game

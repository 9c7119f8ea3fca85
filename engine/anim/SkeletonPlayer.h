#pragma once
// What the two skeletal-animation components share (SkeletonAnimation in the world, SkeletonGraphic in the
// UI): the skeleton and its animation state, advanced each frame on game time (or unscaled time when set),
// and its figure - one picture (or placeholder shape) per slot's attachment, posed by the timelines playing,
// with the names of what is playing as a caption that debug builds show on request. `GetComponent<SkeletonPlayer>()` finds either.
//
//   {"type": "SkeletonAnimation", "skeletonData": "Mannequin", "initialSkinName": "Skin/skin1",
//    "animationName": "idle", "loop": true}
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {

class Painter;

// An animation named in data (an empty name is "none").
struct AnimationRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AnimationRef&) const = default;
};
template <> struct FieldCodec<AnimationRef> {
    static bool Read(const Json& j, AnimationRef& v, LoadContext&, std::string& e);
};

// One shape of the placeholder figure, in world units (canvas units for the UI graphic).
struct FigureShape {
    AttachmentShape shape = AttachmentShape::Box;
    Vector2 center{};
    Vector2 size{};
    float rotation = 0; // degrees, counter-clockwise
    Color color{};
    std::string slot;
    std::string attachment;
    std::string picture; // the attachment's SVG part; empty for placeholder shapes
    bool mirrored = false; // the art is flipped across its own x axis (after `rotation`)
};

struct SkeletonFigure {
    std::vector<FigureShape> shapes; // in slot order, back to front
    std::string label;               // what is playing, track by track ("run + shoot")
    Vector2 labelPosition{};         // the bottom centre of the label
    bool ui = false;
};

class SkeletonPlayer {
public:
    virtual ~SkeletonPlayer() = default;

    std::string skeletonDataName;  // data/skeletons/<name>.json
    std::string initialSkinName;   // empty: the default skin only
    std::string startingAnimation; // played on track 0 when the skeleton is built
    bool startingLoop = true;      // also the loop setting of SetAnimationName
    float timeScale = 1;           // speed of this skeleton's animations
    bool unscaledTime = false;
    bool initialFlipX = false;
    bool initialFlipY = false;
    Color tint = Color::White(); // multiplies every part's colour (a hit flash, a fade)

    // Builds the skeleton and its state from skeletonDataName (again, when `overwrite`).
    bool Initialize(bool overwrite);
    // Gives the component other data (another model) and builds it again.
    bool SetSkeletonData(const std::string& dataName);
    bool valid() const { return skeleton_ != nullptr; }
    Skeleton* skeleton() { return skeleton_.get(); }
    const Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() { return state_.get(); }
    const AnimationState* state() const { return state_.get(); }
    const SkeletonData* skeletonData() const { return skeleton_ ? &skeleton_->data() : nullptr; }

    // The animation on track 0 by name; setting it plays it with this component's loop setting
    // (asking again for the loop already playing does not restart it).
    std::string AnimationName() const;
    void SetAnimationName(const std::string& name);
    const Animation* FindAnimation(const AnimationRef& animation) const;
    // The duration of a named animation of this skeleton (0 when it has none).
    float AnimationDuration(const AnimationRef& animation) const;
    const EventData* FindEvent(const std::string& name) const;

    // The placeholder figure as it stands now; computed without any window.
    SkeletonFigure BuildFigure() const;
    // The same, built into `into`, whose shapes and names keep their memory from one call to the next.
    void BuildFigure(SkeletonFigure& into) const;
    // The figure as it stands now, built into the one this component keeps for drawing frame after frame.
    SkeletonFigure& CurrentFigure();
    virtual bool IsUI() const = 0;

    // The shared data fields, for the registration of each component type.
    template <class T> static void ReflectPlayer(Fields<T>& f);

protected:
    virtual const Component& ownerComponent() const = 0;
    // One frame of animation: the tracks move and their callbacks run.
    void StepAnimation();
    // The box the figure covers in world units; false when there is no skeleton.
    bool FigureBounds(Rect& out) const;

private:
    // Each shown attachment with its placed shape (names left empty): fn(shape, slot, attachment).
    template <class Fn> void ForEachShape(Fn&& fn) const;

    std::shared_ptr<Skeleton> skeleton_;
    std::shared_ptr<AnimationState> state_;
    bool initialized_ = false;
    SkeletonFigure figure_;
};

// Paints a figure through `toScreen` (world or canvas point to pixels) at `pixelsPerUnit`; both skeleton
// components draw this way, the UI graphic from the canvas pass.
void PaintSkeletonFigure(Painter& painter, const SkeletonFigure& figure,
                         const std::function<Vector2(Vector2)>& toScreen, float pixelsPerUnit,
                         std::vector<Vector2>& scratch, std::vector<Vector2>& scratch2);

template <class T> void SkeletonPlayer::ReflectPlayer(Fields<T>& f) {
    f("skeletonData", static_cast<std::string T::*>(&SkeletonPlayer::skeletonDataName));
    f("initialSkinName", static_cast<std::string T::*>(&SkeletonPlayer::initialSkinName));
    f("animationName", static_cast<std::string T::*>(&SkeletonPlayer::startingAnimation));
    f("loop", static_cast<bool T::*>(&SkeletonPlayer::startingLoop));
    f("timeScale", static_cast<float T::*>(&SkeletonPlayer::timeScale));
    f("unscaledTime", static_cast<bool T::*>(&SkeletonPlayer::unscaledTime));
    f("initialFlipX", static_cast<bool T::*>(&SkeletonPlayer::initialFlipX));
    f("initialFlipY", static_cast<bool T::*>(&SkeletonPlayer::initialFlipY));
}

} // namespace eng

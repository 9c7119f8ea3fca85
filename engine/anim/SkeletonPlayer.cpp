/*
 * Plays skeleton animations for a component and turns the resulting pose into plain shapes for a
 * painter. Initialize loads the data and creates the skeleton and the animation state as a pair;
 * StepAnimation advances the state and writes it into the skeleton. ForEachShape then combines the
 * posed bones, the slots and the owner's transform, feeding both BuildFigure and FigureBounds.
 * PaintSkeletonFigure works from the finished SkeletonFigure alone, so drawing does not touch the
 * live skeleton.
 */
#include "engine/anim/SkeletonPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderService.h"

namespace eng {

// Null means no animation and clears the name; another non-string value fails and leaves `v` as it
// was.
bool FieldCodec<AnimationRef>::Read(const Json& j, AnimationRef& v, LoadContext&, std::string& e) {
    if (j.is_null()) {
        v.name.clear();
        return true;
    }
    if (!j.is_string()) {
        e = "expected an animation name";
        return false;
    }
    v.name = j.get<std::string>();
    return true;
}

// Builds once unless `overwrite` is set. The flag goes up before loading, so after a failed
// attempt Initialize(false) reports valid() without loading again; SetSkeletonData forces a
// rebuild. The old pair is dropped first, so a failure leaves both pointers null, not one of them.
bool SkeletonPlayer::Initialize(bool overwrite) {
    if (initialized_ && !overwrite) return valid();
    initialized_ = true;
    skeleton_.reset();
    state_.reset();
    const Component& owner = ownerComponent();
    if (skeletonDataName.empty()) {
        // A component made in code gets its data later; asking to build one without any is a mistake.
        if (overwrite) Log::Error("{} on \"{}\" has no skeleton data", owner.TypeName(), owner.name());
        return false;
    }
    auto data = SkeletonData::Load(skeletonDataName);
    if (!data) return false;
    skeleton_ = std::make_shared<Skeleton>(data);
    state_ = std::make_shared<AnimationState>(data);
    if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
    skeleton_->SetSlotsToSetupPose();
    skeleton_->SetFlipX(initialFlipX);
    skeleton_->SetFlipY(initialFlipY);
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
    // Pose the skeleton now, so a figure built before the first StepAnimation has bone transforms
    // to read.
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    return true;
}

bool SkeletonPlayer::SetSkeletonData(const std::string& dataName) {
    skeletonDataName = dataName;
    return Initialize(true);
}

void SkeletonPlayer::StepAnimation() {
    if (!state_) return;
    // Held while it runs: a callback may give this component new data.
    auto state = state_;
    auto skeleton = skeleton_;
    float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Time moves first, then the pose is written, and world transforms are derived from it last,
    // since ForEachShape reads those.
    state->Update(dt * timeScale);
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
}

std::string SkeletonPlayer::AnimationName() const {
    if (!state_) return {};
    auto cur = state_->GetCurrent(0);
    return cur && !cur->IsEmptyAnimation() ? cur->animation()->name : std::string{};
}

// Asking for what track 0 already plays, with the same loop setting, does nothing, so setting the
// name every frame does not restart it. A changed startingLoop gets past that check and sets the
// animation again.
void SkeletonPlayer::SetAnimationName(const std::string& animationName) {
    if (!state_) return;
    auto cur = state_->GetCurrent(0);
    if (cur && cur->animation() && cur->animation()->name == animationName && cur->loop == startingLoop) return;
    if (animationName.empty()) state_->ClearTrack(0);
    else state_->SetAnimation(0, animationName, startingLoop);
}

const Animation* SkeletonPlayer::FindAnimation(const AnimationRef& animation) const {
    return skeleton_ && animation ? skeleton_->data().FindAnimation(animation.name) : nullptr;
}

// 0 also stands for an unknown animation or a missing skeleton.
float SkeletonPlayer::AnimationDuration(const AnimationRef& animation) const {
    const Animation* a = FindAnimation(animation);
    return a ? a->duration : 0;
}

const EventData* SkeletonPlayer::FindEvent(const std::string& eventName) const {
    return skeleton_ ? skeleton_->data().FindEvent(eventName) : nullptr;
}

// Calls `fn` for each slot that shows an attachment, in slot order. skeleton_ must not be null;
// both callers check it first. One `s` is reused between calls and its slot, attachment and
// picture names stay unset, so `fn` copies what it keeps and takes names from its other arguments.
template <class Fn> void SkeletonPlayer::ForEachShape(Fn&& fn) const {
    const Transform& tr = ownerComponent().transform();
    const Vector3 scale = tr.lossyScale();
    // The object's x and y axes as they land on the screen plane.
    const Vector3 origin = tr.TransformPoint({0, 0, 0});
    const Vector3 ox = tr.TransformPoint({1, 0, 0}) - origin, oy = tr.TransformPoint({0, 1, 0}) - origin;
    FigureShape s;
    for (const Slot& slot : skeleton_->slots()) {
        if (!slot.attachment) continue;
        const Attachment& a = *slot.attachment;
        const Bone& bone = skeleton_->bones()[static_cast<size_t>(slot.bone)];
        Vector2 inSkeleton = bone.LocalToWorld({a.x, a.y});
        s.shape = a.shape;
        s.center = tr.TransformPoint({inSkeleton.x, inSkeleton.y, 0}).xy();
        // Sizes stay free of the object's sign; a negative scale shows up in the rotation and the
        // mirrored flag below.
        s.size = {a.width * bone.worldScaleX() * std::abs(scale.x), a.height * bone.worldScaleY() * std::abs(scale.y)};
        // The attachment's turn within the bone, the bone's within the skeleton, then the object's own
        // mapping onto the screen plane (a turn about y mirrors like a negative scale): a mirror anywhere
        // mirrors the art.
        const float ar = a.rotation * kDeg2Rad;
        const float ca = std::cos(ar), sa = std::sin(ar);
        const float m00 = bone.a() * ca + bone.b() * sa, m01 = -bone.a() * sa + bone.b() * ca;
        const float m10 = bone.c() * ca + bone.d() * sa, m11 = -bone.c() * sa + bone.d() * ca;
        const float f00 = ox.x * m00 + oy.x * m10, f01 = ox.x * m01 + oy.x * m11;
        const float f10 = ox.y * m00 + oy.y * m10, f11 = ox.y * m01 + oy.y * m11;
        // The angle is where the art's x axis lands, and a negative determinant means a mirror.
        // With an unturned bone and the object flipped in x, f00 = -1 and f11 = 1: rotation 180,
        // mirrored. The painter negates y and then turns by 180, so (x, y) ends at (-x, y).
        s.rotation = std::atan2(f10, f00) * kRad2Deg;
        s.mirrored = f00 * f11 - f01 * f10 < 0;
        // Channels multiply, so a zero alpha in the attachment, slot or tint hides the shape.
        s.color = {a.color.r * slot.color.r * tint.r, a.color.g * slot.color.g * tint.g,
                   a.color.b * slot.color.b * tint.b, a.color.a * slot.color.a * tint.a};
        fn(s, slot, a);
    }
}

SkeletonFigure SkeletonPlayer::BuildFigure() const {
    SkeletonFigure fig;
    BuildFigure(fig);
    return fig;
}

// The returned figure is overwritten by the next call; the by-value BuildFigure gives an
// independent copy.
SkeletonFigure& SkeletonPlayer::CurrentFigure() {
    BuildFigure(figure_);
    return figure_;
}

void SkeletonPlayer::BuildFigure(SkeletonFigure& fig) const {
    fig.ui = IsUI();
    fig.label.clear();
    const Transform& tr = ownerComponent().transform();
    const Vector3 origin = tr.position();
    const Vector3 scale = tr.lossyScale();
    if (!skeleton_) {
        fig.shapes.clear();
        fig.shapes.push_back({AttachmentShape::Box,
                              origin.xy(),
                              {0.5f * std::abs(scale.x), 0.5f * std::abs(scale.y)},
                              0,
                              Color{0.5f, 0.5f, 0.5f, 1},
                              "",
                              ""});
        fig.label = "(no skeleton)";
        fig.labelPosition = origin.xy() + Vector2{0, 0.5f * std::abs(scale.y)};
        return;
    }
    // Starting at the origin keeps the label from dropping below it when all shapes hang lower.
    float top = origin.y;
    size_t count = 0;
    ForEachShape([&](const FigureShape& s, const Slot& slot, const Attachment& a) {
        top = std::max(top, s.center.y + std::max(s.size.x, s.size.y) * 0.5f);
        // Overwrite the shapes already there so their names reuse the memory they have.
        if (count == fig.shapes.size()) fig.shapes.emplace_back();
        FigureShape& kept = fig.shapes[count++];
        kept.shape = s.shape;
        kept.center = s.center;
        kept.size = s.size;
        kept.rotation = s.rotation;
        kept.color = s.color;
        kept.mirrored = s.mirrored;
        kept.slot = slot.data->name;
        kept.attachment = a.name;
        kept.picture = a.picture;
    });
    // Drops shapes left from an earlier, larger figure: with 5 kept and 3 written now, the last 2
    // go.
    fig.shapes.resize(count);
    // state_ needs no check of its own, as Initialize sets and resets it together with skeleton_.
    // Tracks playing "run" and "shoot" give the label "run + shoot".
    for (int t = 0; t < state_->trackCount(); ++t) {
        auto cur = state_->GetCurrent(t);
        if (!cur || cur->IsEmptyAnimation()) continue;
        if (!fig.label.empty()) fig.label += " + ";
        fig.label += cur->animation()->name;
    }
    if (fig.label.empty()) fig.label = skeleton_->data().name();
    fig.labelPosition = {origin.x, top + 0.1f * std::abs(scale.y)};
}

// World-space box around the shown shapes. Returns false and leaves `out` untouched without a
// skeleton or when no slot shows an attachment.
bool SkeletonPlayer::FigureBounds(Rect& out) const {
    if (!skeleton_) return false;
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ForEachShape([&](const FigureShape& s, const Slot&, const Attachment&) {
        // Half the diagonal covers the shape at any rotation.
        float r = 0.5f * std::hypot(s.size.x, s.size.y);
        // The first shape seeds the box; growing it from the initial zeros would always pull in
        // the world origin.
        if (!any) {
            x0 = s.center.x - r;
            y0 = s.center.y - r;
            x1 = s.center.x + r;
            y1 = s.center.y + r;
            any = true;
            return;
        }
        x0 = std::min(x0, s.center.x - r);
        y0 = std::min(y0, s.center.y - r);
        x1 = std::max(x1, s.center.x + r);
        y1 = std::max(y1, s.center.y + r);
    });
    if (!any) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void PaintSkeletonFigure(Painter& painter, const SkeletonFigure& figure,
                         const std::function<Vector2(Vector2)>& toScreen, float pixelsPerUnit,
                         std::vector<Vector2>& scratch, std::vector<Vector2>& scratch2) {
    // Without a running engine there are no pictures or captions, and placeholder shapes are still
    // drawn.
    PictureTable* pictures = nullptr;
    bool captions = false;
    if (Engine* engine = Engine::TryGet()) {
        auto& render = engine->GetService<RenderService>();
        pictures = &render.pictures();
        captions = render.showCaptions;
    }
    for (const FigureShape& s : figure.shapes) {
        scratch.clear();
        float c = std::cos(s.rotation * kDeg2Rad), sn = std::sin(s.rotation * kDeg2Rad);
        if (!s.picture.empty() && pictures && pictures->Has(s.picture)) {
            // The picture's quad, corners from the bottom-left round; a mirrored figure mirrors its art.
            const Vector2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
            Vector2 quad[4];
            for (int i = 0; i < 4; ++i) {
                // The flip comes before the turn because the rotation was measured from the x axis
                // after mirroring.
                Vector2 p{corners[i].x * s.size.x, corners[i].y * s.size.y * (s.mirrored ? -1.0f : 1.0f)};
                quad[i] = toScreen({s.center.x + p.x * c - p.y * sn, s.center.y + p.x * sn + p.y * c});
            }
            // When the picture cannot be drawn, control falls through to the placeholder shape.
            if (painter.DrawPicture(pictures->Find(s.picture), quad, s.color)) continue;
        }
        if (s.shape == AttachmentShape::Circle) {
            // Segments follow the size on screen: 1 unit at 100 pixels per unit gives 25, while
            // 0.2 units gives 5, raised to 12.
            int segments = std::clamp(static_cast<int>(std::max(s.size.x, s.size.y) * pixelsPerUnit * 0.25f), 12, 40);
            shapes::Ellipse(s.size.x, s.size.y, segments, scratch);
        } else {
            shapes::RoundedBox(s.size.x, s.size.y, std::min(s.size.x, s.size.y) * 0.15f, scratch);
        }
        scratch2.clear();
        // `scratch` holds the outline around its own centre; each point is turned, moved to the
        // shape's centre and then mapped to the screen. Both buffers belong to the caller, so
        // their memory is reused between shapes.
        for (const Vector2& p : scratch)
            scratch2.push_back(toScreen({s.center.x + p.x * c - p.y * sn, s.center.y + p.x * sn + p.y * c}));
        painter.FillConvex(scratch2, s.color);
    }
    if (figure.label.empty() || !captions) return;
    // Readable at any zoom, small beside the figure.
    float lineHeight = std::clamp(0.22f * pixelsPerUnit, 11.0f, 26.0f);
    painter.DrawText(figure.label, toScreen(figure.labelPosition), lineHeight, Color{1, 1, 1, 0.9f}, {0.5f, 0.0f});
}

} // namespace eng

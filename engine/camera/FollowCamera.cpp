#include "engine/camera/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraForwardFocus.h"
#include "engine/camera/CameraNumericBoundaries.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/CameraWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {

// The follow cameras of one engine, moved in the camera stage.
class CameraSystem : public Engine::Service {
public:
    CameraSystem() {
        Engine& engine = Engine::Get();
        engine.AddStageHook(FrameStage::Camera, [this, &engine] {
            // Late tweens move first, so the camera sees where moving platforms ended up.
            if (TweenManager* tweens = TweenManager::Find()) tweens->UpdateLateOnce();
            float dt = engine.clocks().deltaTime;
            // A step may add or remove cameras: walk a copy, kept from frame to frame.
            stepping.assign(cameras.begin(), cameras.end());
            for (FollowCamera* c : stepping)
                if (std::find(cameras.begin(), cameras.end(), c) != cameras.end()) c->Step(dt);
        });
    }
    std::vector<FollowCamera*> cameras;

private:
    std::vector<FollowCamera*> stepping;
};

Vector2 Confine(const std::optional<Rect>& room, Vector2 view, Vector2 half) {
    if (!room) return view;
    auto axis = [](float v, float lo, float size, float h) {
        float min = lo + h, max = lo + size - h;
        return min > max ? lo + size * 0.5f : std::clamp(v, min, max);
    };
    return {axis(view.x, room->x, room->width, half.x), axis(view.y, room->y, room->height, half.y)};
}

} // namespace

void CameraTarget::Reflect(Fields<CameraTarget>& f) {
    f("target", &CameraTarget::target);
    f("targetInfluenceH", &CameraTarget::targetInfluenceH);
    f("targetInfluenceV", &CameraTarget::targetInfluenceV);
    f("targetOffset", &CameraTarget::targetOffset);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (smoothTime <= 1e-4f) {
        velocity = 0;
        return target;
    }
    if (dt <= 0) return current;
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

FollowCamera* FollowCamera::Main() {
    if (Camera* main = Camera::main())
        if (auto* f = main->GetComponent<FollowCamera>(); f && f->isActiveAndEnabled()) return f;
    if (auto* system = Engine::Get().FindService<CameraSystem>())
        for (FollowCamera* c : system->cameras)
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

void FollowCamera::OnEnable() { Engine::Get().GetService<CameraSystem>().cameras.push_back(this); }

void FollowCamera::OnDisable() {
    if (auto* system = Engine::Get().FindService<CameraSystem>()) std::erase(system->cameras, this);
}

void FollowCamera::AddCameraTarget(Transform& target, float influenceH, float influenceV, float duration,
                                   Vector2 offset) {
    GameObject* go = &target.gameObject();
    auto it = std::find_if(cameraTargets.begin(), cameraTargets.end(),
                           [go](const CameraTarget& t) { return t.target.Get() == go; });
    if (it == cameraTargets.end()) {
        cameraTargets.push_back({});
        it = cameraTargets.end() - 1;
        it->target = Handle<GameObject>(go);
        it->ramp = duration > 0 ? 0.0f : 1.0f;
    }
    it->targetInfluenceH = influenceH;
    it->targetInfluenceV = influenceV;
    it->targetOffset = offset;
    it->rampSpeed = duration > 0 ? 1.0f / duration : 0.0f;
    if (duration <= 0) it->ramp = 1;
}

void FollowCamera::RemoveCameraTarget(Transform& target, float duration) {
    GameObject* go = &target.gameObject();
    for (auto it = cameraTargets.begin(); it != cameraTargets.end(); ++it) {
        if (it->target.Get() != go) continue;
        if (duration <= 0) cameraTargets.erase(it);
        else it->rampSpeed = -1.0f / duration;
        return;
    }
}

void FollowCamera::RemoveAllCameraTargets(float duration) {
    if (duration <= 0) {
        cameraTargets.clear();
        return;
    }
    for (CameraTarget& t : cameraTargets) t.rampSpeed = -1.0f / duration;
}

Vector2 FollowCamera::ComputeTargetPoint(float dt, bool& any) {
    float sx = 0, sy = 0, wx = 0, wy = 0;
    for (size_t i = 0; i < cameraTargets.size();) {
        CameraTarget& t = cameraTargets[i];
        GameObject* go = t.target.Get();
        if (t.rampSpeed != 0) t.ramp = Clamp01(t.ramp + t.rampSpeed * dt);
        if (!go || (t.rampSpeed < 0 && t.ramp <= 0)) {
            cameraTargets.erase(cameraTargets.begin() + static_cast<long>(i));
            continue;
        }
        if (t.rampSpeed > 0 && t.ramp >= 1) t.rampSpeed = 0;
        Vector2 p = go->transform().position().xy() + t.targetOffset;
        float h = t.targetInfluenceH * t.ramp, v = t.targetInfluenceV * t.ramp;
        sx += p.x * h;
        wx += h;
        sy += p.y * v;
        wy += v;
        ++i;
    }
    any = wx > 1e-5f || wy > 1e-5f;
    // An axis no target weighs on keeps the followed point where it is.
    return {wx > 1e-5f ? sx / wx : follow_.x, wy > 1e-5f ? sy / wy : follow_.y};
}

void FollowCamera::CenterOnTargets() {
    bool any = false;
    Vector2 point = ComputeTargetPoint(0, any);
    if (!any) return;
    follow_ = point;
    velocity_ = {};
    initialized_ = true;
    Step(0);
}

Vector2 FollowCamera::HalfViewSize() const {
    if (const Camera* cam = GetComponent<Camera>())
        return {cam->orthographicSize * cam->aspect(), cam->orthographicSize};
    return {5.0f * 16.0f / 9.0f, 5.0f};
}

float FollowCamera::orthographicSize() const {
    const Camera* cam = GetComponent<Camera>();
    return cam ? cam->orthographicSize : 5.0f;
}

void FollowCamera::SetOrthographicSize(float size) {
    if (Camera* cam = GetComponent<Camera>()) cam->orthographicSize = size;
    else Log::Warning("FollowCamera on \"{}\" has no Camera to zoom", name());
}

Tween FollowCamera::ZoomTo(float size, float duration, Ease ease) {
    Camera* cam = GetComponent<Camera>();
    if (!cam) {
        Log::Warning("FollowCamera on \"{}\" has no Camera to zoom", name());
        return {};
    }
    Tween t = TweenOrthoSize(*cam, size, duration);
    if (ease != Ease::Unset) t.SetEase(ease);
    return t;
}

void FollowCamera::ConfineTo(const Rect& worldRect, float duration, Ease ease, const void* owner) {
    roomFrom_ = roomTo_;
    roomTo_ = worldRect;
    roomOwner_ = owner;
    blendTime_ = 0;
    blendDuration_ = std::max(0.0f, duration);
    blendEase_ = ease;
}

void FollowCamera::ReleaseConfinement(float duration, Ease ease, const void* owner) {
    if (!roomTo_ || (owner && owner != roomOwner_)) return;
    roomFrom_ = roomTo_;
    roomTo_.reset();
    roomOwner_ = nullptr;
    blendTime_ = 0;
    blendDuration_ = std::max(0.0f, duration);
    blendEase_ = ease;
}

Vector2 FollowCamera::ApplyRoom(Vector2 view, Vector2 half, float dt) {
    if (!roomFrom_ && !roomTo_) return view;
    blendTime_ += dt;
    float w = blendDuration_ > 0 ? EaseValue(blendEase_, Clamp01(blendTime_ / blendDuration_)) : 1.0f;
    Vector2 to = Confine(roomTo_, view, half);
    if (w >= 1) {
        roomFrom_ = roomTo_;
        return to;
    }
    return Vector2::Lerp(Confine(roomFrom_, view, half), to, w);
}

void FollowCamera::Step(float dt) {
    bool any = false;
    Vector2 point = ComputeTargetPoint(dt, any);
    if (!initialized_) {
        // The first step starts on the targets (or where the camera stands) rather than sliding there.
        follow_ = any ? point : transform().position().xy() - Vector2{offsetX, offsetY};
        if (!any) point = follow_;
        velocity_ = {};
        initialized_ = true;
    }
    targetPoint_ = point;

    Vector2 goal = point;
    if (auto* window = GetComponent<CameraWindow>(); window && window->isActiveAndEnabled())
        goal = window->Keep(follow_, point);
    if (followHorizontal) follow_.x = SmoothDamp(follow_.x, goal.x, velocity_.x, horizontalFollowSmoothness, dt);
    if (followVertical) follow_.y = SmoothDamp(follow_.y, goal.y, velocity_.y, verticalFollowSmoothness, dt);

    Vector2 view = follow_ + Vector2{offsetX, offsetY};
    if (auto* focus = GetComponent<CameraForwardFocus>()) {
        if (focus->isActiveAndEnabled()) view += focus->Step(point, dt);
        else focus->Reset();
    }
    const Vector2 half = HalfViewSize();
    if (auto* bounds = GetComponent<CameraNumericBoundaries>(); bounds && bounds->isActiveAndEnabled())
        view = bounds->Clamp(view, half);
    view = ApplyRoom(view, half, dt);
    if (auto* shake = GetComponent<CameraShake>(); shake && shake->isActiveAndEnabled()) view += shake->Step();

    Vector3 p = transform().position();
    transform().SetPosition({view.x, view.y, p.z});
}

ENG_REGISTER_COMPONENT(FollowCamera, [](Fields<FollowCamera>& f) {
    f("cameraTargets", &FollowCamera::cameraTargets);
    f("offsetX", &FollowCamera::offsetX);
    f("offsetY", &FollowCamera::offsetY);
    f("followHorizontal", &FollowCamera::followHorizontal);
    f("followVertical", &FollowCamera::followVertical);
    f("horizontalFollowSmoothness", &FollowCamera::horizontalFollowSmoothness);
    f("verticalFollowSmoothness", &FollowCamera::verticalFollowSmoothness);
});

} // namespace eng

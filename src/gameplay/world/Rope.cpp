/*
 * Builds a chain of hinged links at creation, then draws a line along the children at each physics
 * step. Each link is hinged to the body before it, the first to the hook, and the last is handed
 * to the weight, which makes its own joint.
 */
#include "gameplay/world/Rope.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/world/Weight.h"

namespace game {

ENG_REGISTER_COMPONENT(Rope, [](eng::Fields<Rope>& f) {
    f("hook", &Rope::hook);
    f("linkTemplate", &Rope::linkTemplate);
    f("weight", &Rope::weight);
    f("connectPoint", &Rope::connectPoint);
    f("links", &Rope::links, -1, 1000);
    f("lineRenderer", &Rope::lineRenderer);
});

void Rope::Awake() { GenerateRope(); }

void Rope::GenerateRope() {
    // Whatever was left under the rope besides its first child goes; the links are made anew.
    std::vector<eng::GameObject*> old;
    // Collected first and destroyed afterwards, since destroying while indexing would shift the
    // remaining children.
    for (int i = 1; i < transform().childCount(); ++i) old.push_back(&transform().GetChild(i)->gameObject());
    for (eng::GameObject* go : old) eng::Engine::Get().DestroyImmediate(go);

    const eng::Vector3 origin = transform().position();
    eng::Vector3 direction{};
    if (const Weight* w = weight.Get()) {
        const eng::Vector3 to = w->transform().position() - origin;
        // A weight right at the rope's origin leaves the direction zero, as does having no weight,
        // and then all links start at the same point.
        if (to.Magnitude() >= 0.00001f) direction = to.Normalized();
    }
    eng::Rigidbody2D* previous = hook.Get();
    for (int i = 0; i < links; ++i) {
        // Links are laid out toward the weight, 0.15 apart: the third, i = 2, starts 0.3 from the
        // origin.
        eng::GameObject* link = eng::SceneLoader::Instantiate(
            linkTemplate.name, &transform(), origin + direction * (kLinkSpacing * static_cast<float>(i)),
            eng::Quaternion::Identity());
        if (!link) {
            eng::Log::Warning("Rope {}: no link template \"{}\"", name(), linkTemplate.name);
            return;
        }
        auto* joint = link->GetComponent<eng::HingeJoint2D>();
        auto* body = link->GetComponent<eng::Rigidbody2D>();
        if (!joint || !body) {
            eng::Log::Warning("Rope {}: its link needs a body and a hinge", name());
            return;
        }
        // With 7 links, i = 6 gets 30 degrees and the others 80.
        const float limit = i == links - 1 ? kLastLinkLimit : kLinkLimit;
        joint->SetConnectedBody(previous);
        joint->SetUseLimits(true);
        joint->SetLimits({-limit, limit});
        previous = body;
    }
    Weight* w = weight.Get();
    const eng::GameObject* point = connectPoint.Get();
    // Here previous is the last link; requiring links > 0 keeps the weight from being hinged
    // straight to the hook.
    if (links > 0 && w && point && previous) w->ConnectRopeEnd(*previous, point->transform());
}

void Rope::FixedUpdate() {
    eng::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    std::vector<eng::Vector3> points;
    // Every child is drawn, including the first one that generation kept; each adds two points,
    // its upper end first.
    for (const eng::Transform* child : transform().children()) {
        const eng::Vector3 along = child->up() * kLineHalfLength;
        points.push_back(child->position() + along);
        points.push_back(child->position() - along);
    }
    line->useWorldSpace = true;
    line->SetPositions(points);
}

} // namespace game

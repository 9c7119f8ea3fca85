#pragma once
// A rope of hinged links hanging from a fixed hook, with a weight at its end. The links are made when
// the rope is created and left to the physics; the line is drawn along them at every physics step.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace eng {
class LineRenderer;
class Rigidbody2D;
} // namespace eng

namespace game {

class Weight;

class Rope : public eng::Component {
    ENG_COMPONENT(Rope)
public:
    static constexpr float kLinkSpacing = 0.15f;     // between two links' origins
    static constexpr float kLinkLimit = 80;          // degrees either way
    static constexpr float kLastLinkLimit = 30;      // degrees either way, the link carrying the weight
    static constexpr float kLineHalfLength = 0.015f; // of the drawn piece along each link

    eng::Handle<eng::Rigidbody2D> hook;          // editor: the fixed body it hangs from
    eng::PrefabRef linkTemplate;                 // editor: one link, with a body and a hinge
    eng::Handle<Weight> weight;                  // editor
    eng::Handle<eng::GameObject> connectPoint;   // editor: where on the weight the rope ends
    int links = 7;                               // editor
    eng::Handle<eng::LineRenderer> lineRenderer; // editor

    void Awake() override;
    void FixedUpdate() override;

private:
    void GenerateRope();
};

} // namespace game

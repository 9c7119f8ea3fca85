#pragma once
// A beam between two emitters that fires for a while, goes dark, glows a warning and fires again. The
// beam's box collider (a damage zone's) is on only while it fires.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace eng {
class BoxCollider2D;
class LineRenderer;
} // namespace eng

namespace game {

class LaserTrap : public eng::Component {
    ENG_COMPONENT(LaserTrap)
public:
    static constexpr float kBeamWidth = 0.5f;

    eng::Handle<eng::GameObject> laser1, laser2; // editor: the emitters, one above the other
    eng::Handle<eng::GameObject> fx1, fx2;       // editor: the emitters' glow
    eng::Handle<eng::LineRenderer> lineRenderer; // the beam, on this object
    eng::Handle<eng::BoxCollider2D> collider2D;  // the beam's box, on this object
    float delayBetweenInterval = 2;              // editor: seconds between two beams
    float intervalDuration = 1;                  // editor: seconds a beam lasts

    void Start() override;

private:
    eng::Routine Firing();
    void ShowGlow(bool on);
};

} // namespace game

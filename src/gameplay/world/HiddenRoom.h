#pragma once
// A room hidden behind a cover that fades away while the hero is inside and comes back when the hero
// leaves; a fade turned back part-way takes only the part left.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"

namespace eng {
class SpriteShapeRenderer;
}

namespace game {

class HiddenRoom : public eng::Component {
    ENG_COMPONENT(HiddenRoom)
public:
    eng::Handle<eng::SpriteShapeRenderer> spriteShapeRenderer; // the cover, on this object
    float fadeTime = 0.5f;                                     // editor: seconds of a full fade
    eng::Tween tweener;                                        // the running fade

    void Awake() override;
    void OnTriggerEnter2D(eng::Collider& other) override;
    void OnTriggerExit2D(eng::Collider& other) override;

private:
    void FadeTo(float alpha);
};

} // namespace game

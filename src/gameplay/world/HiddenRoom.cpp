/*
 * Trigger enter and exit by the player each start a fade of the cover's alpha, to 0 or to 1, from
 * wherever it stands. One tween is kept, so a new fade replaces the running one.
 */
#include "gameplay/world/HiddenRoom.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteShapeRenderer.h"

namespace game {

ENG_REGISTER_COMPONENT(HiddenRoom, [](eng::Fields<HiddenRoom>& f) {
    f("fadeTime", &HiddenRoom::fadeTime, 0.0f, 600.0f);
});

void HiddenRoom::Awake() { spriteShapeRenderer = GetComponent<eng::SpriteShapeRenderer>(); }

void HiddenRoom::OnTriggerEnter2D(eng::Collider& other) {
    if (other.CompareTag("Player")) FadeTo(0);
}

void HiddenRoom::OnTriggerExit2D(eng::Collider& other) {
    if (other.CompareTag("Player")) FadeTo(1);
}

void HiddenRoom::FadeTo(float alpha) {
    eng::SpriteShapeRenderer* cover = spriteShapeRenderer.Get();
    if (!cover) return;
    const eng::Color start = cover->color;
    const float a = start.a;
    tweener.Kill(false);
    // Time scales with the alpha still to cover: at 0.4 with a fadeTime of 0.5, fading out takes
    // 0.2 s and coming back 0.3 s.
    const float seconds = (alpha <= 0 ? a : 1 - a) * fadeTime;
    // The callbacks look the cover up through a handle, so they do nothing once it is gone.
    eng::Handle<eng::SpriteShapeRenderer> handle(cover);
    tweener = eng::Tween::Float(a, alpha, seconds,
                                [handle, start](float value) {
                                    if (eng::SpriteShapeRenderer* c = handle.Get())
                                        c->color = {start.r, start.g, start.b, value};
                                })
                  .SetTarget(this)
                  .OnComplete([handle, start, alpha] {
                      if (eng::SpriteShapeRenderer* c = handle.Get()) c->color = {start.r, start.g, start.b, alpha};
                  });
}

} // namespace game

/*
 * Start records the platform's laid-out position as its destination and moves it to the waiting
 * spot. A press, by the player or a pushable object, moves the button and tweens the platform to
 * that destination; arrival points the camera at the hero. The first press may also lock input,
 * and tookInput_ remembers that this object did so, so arrival unlocks only what was locked here.
 */
#include "gameplay/world/ManualMovingPlatform.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(ManualMovingPlatform, [](eng::Fields<ManualMovingPlatform>& f) {
    f("platformColor", &ManualMovingPlatform::platformColor);
    f("platformSprites", &ManualMovingPlatform::platformSprites);
    f("buttonSprites", &ManualMovingPlatform::buttonSprites);
    f("button", &ManualMovingPlatform::button);
    f("startPos", &ManualMovingPlatform::startPos);
    f("platform", &ManualMovingPlatform::platform);
    f("moveSpeed", &ManualMovingPlatform::moveSpeed, 0.01f, 1000.0f);
});

namespace {

void SetSprite(eng::GameObject* object, const std::vector<std::string>& sprites, size_t index) {
    // A colour beyond the end of the sprite list leaves the sprite unchanged.
    if (!object || index >= sprites.size()) return;
    if (auto* sprite = object->GetComponentInChildren<eng::SpriteRenderer>(true)) sprite->sprite = sprites[index];
}

} // namespace

void ManualMovingPlatform::ShowColor() {
    const auto index = static_cast<size_t>(platformColor);
    SetSprite(platform.Get(), platformSprites, index);
    SetSprite(button.Get(), buttonSprites, index);
}

void ManualMovingPlatform::Start() {
    ShowColor();
    eng::GameObject* moving = platform.Get();
    if (!moving) {
        eng::Log::Warning("Button platform {}: has no platform", name());
        return;
    }
    // Must be read before the move below, or the destination would be the waiting spot itself.
    endPos = moving->transform().position();
    if (eng::GameObject* wait = startPos.Get()) moving->transform().SetPosition(wait->transform().position());
}

void ManualMovingPlatform::OnTriggerEnter2D(eng::Collider& other) {
    if (other.CompareTag("Player") || other.gameObject().CompareTag("Pushable")) Press();
}

void ManualMovingPlatform::Press() {
    eng::GameObject* moving = platform.Get();
    if (!moving) return;
    GameManager* level = GameManager::Instance.Get();
    if (!firstActivate) {
        // Set whether or not the camera moves, so a first press with the platform on screen uses
        // up the showing.
        firstActivate = true;
        const auto* sprite = moving->GetComponentInChildren<eng::SpriteRenderer>();
        // Off screen, the player is shown the platform on its way; the controls wait meanwhile.
        if (level && sprite && !sprite->isVisible()) {
            level->SetCamTarget(moving->transform());
            // A lock already held by something else is not claimed, so arrival will not release
            // it.
            if (!level->disableInput) {
                level->disableInput = true;
                tookInput_ = true;
            }
        }
    }
    if (eng::GameObject* pressed = button.Get()) {
        buttonTween.Kill();
        eng::Transform& t = pressed->transform();
        const float seconds = eng::Vector3::Distance(t.localPosition(), {0, -kButtonPressedY, 0});
        buttonTween = eng::Tween::LocalMoveY(t, kButtonPressedY, seconds).SetEase(eng::Ease::Linear);
    }
    platformTween.Kill();
    // Time comes from the distance still left, so a repeated press keeps the speed: 6 units at 3
    // per second take 2 s, and with 3 units left the new move takes 1 s.
    const float seconds = eng::Vector3::Distance(moving->transform().position(), endPos) / moveSpeed;
    platformTween = eng::Tween::Move(moving->transform(), endPos, seconds)
                        .SetEase(eng::Ease::Linear)
                        .SetTarget(this)
                        .OnComplete([this] { OnArrived(); });
}

void ManualMovingPlatform::OnArrived() {
    GameManager* level = GameManager::Instance.Get();
    if (!level) return;
    // Runs on every arrival, including after presses that left the camera alone.
    if (eng::GameObject* hero = level->player.Get()) level->SetCamTarget(hero->transform());
    if (!tookInput_) return;
    tookInput_ = false;
    // The controls go back only to a hero still playing: a death or a win keeps its own lock.
    const PlayerStats* stats = level->playerStats.Get();
    if (level->levelClear || (stats && stats->Dead())) return;
    level->disableInput = false;
}

} // namespace game

/*
 * Enabling the object starts a coroutine that waits out kShowSeconds, then deactivates the object
 * again.
 */
#include "gameplay/level/ThunderFx.h"

namespace game {

void ThunderFx::OnEnable() { StartCoroutine(HideLater()); }

eng::Routine ThunderFx::HideLater() {
    co_await eng::WaitForSeconds(kShowSeconds);
    gameObject().SetActive(false);
}

ENG_REGISTER_COMPONENT(ThunderFx, nullptr);

} // namespace game

#include "ui/menu/ShopRoute.h"

#include "core/audio/AudioManager.h"
#include "engine/core/Log.h"

namespace game {

void ShopRoute::Open(Tab tab, bool shopOpen) {
    const char* name = tab == Tab::Gem ? "gem" : "gold";
    // Opening a screen sounds through the registry; switching a tab has the button sound.
    if (!shopOpen) AudioManager::Instance().PlaySound2D("PopupOpen", 1);
    AudioManager::Instance().PlaySoundButton();
    eng::Log::Info("Screen: shop ({} tab)", name);
}

} // namespace game

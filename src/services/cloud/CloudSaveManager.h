#pragma once
// Sign-in and the cloud copy of the player profile. After a successful sign-in the profile and the cloud
// copy are brought together once: the one with more progress (further unlocked level, then more stars,
// then more gold) is written over the other; on a tie a fresh device takes the cloud copy and any other
// device pushes its own. A fresh device stays marked fresh until the cloud copy has been read, so a read
// that fails never lets a later sign-in push a new profile over the player's cloud progress. Identity
// tokens and profile values never reach the log.
#include <functional>

#include "core/Singleton.h"
#include "core/profile/Config.h"
#include "engine/core/Reflection.h"
#include "engine/sdk/CloudSave.h"

namespace game {

class CloudSaveManager : public Singleton<CloudSaveManager> {
    ENG_COMPONENT(CloudSaveManager)
public:
    void Awake() override;

    bool IsSignedIn() const;
    // The platform sign-in with its own screen, then the backend sign-in; `onSuccess` runs after both.
    void PlatformSignin(std::function<void()> onSuccess);
    // The same without a screen and without a callback.
    void PlatformSigninSilently();

    // Writes the profile's image over the cloud copy.
    void SavePlayerData();
    // Applies the cloud copy to the profile (nothing when it is missing or damaged).
    void ReadPlayerData();
    // Signs out, wipes the whole local profile and goes back to the main menu.
    void Logout();

    // Signs in silently once the backend has started (a setting; a kept session signs in anyway).
    bool signInAtStart = false;

    // A sign-in's read or write is still running.
    bool busy() const { return busy_; }

private:
    eng::sdk::PlatformSignIn& Platform() const;
    eng::sdk::CloudBackend& Backend() const;
    void SignInWithPlatformAsync(const std::string& idToken, std::function<void()> onSuccess);
    void SignInWithAnonymouslyAsync();
    void AfterSignIn(const std::function<void()>& onSuccess);
    // Brings the profile and the cloud copy together after a sign-in.
    void Reconcile();
    void Apply(const Config::PlayerData& image);
    void Save(std::function<void()> then);

    bool busy_ = false;
};

} // namespace game

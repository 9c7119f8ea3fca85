/*
 * Signs the player in to the cloud and brings the profile and its cloud copy into line. Awake
 * starts the backend, then reuses a stored session or tries a silent platform sign-in if the
 * settings ask for it. Each successful sign-in ends in AfterSignIn, whose Reconcile loads the
 * record and either applies it or saves the profile over it. Config::playerData holds the image
 * last saved or applied, and Config::FRESH marks a device that has not yet settled with the cloud.
 * Answers come by callback, so those that use the manager hold a handle and test it first.
 */
#include "services/cloud/CloudSaveManager.h"

#include "core/profile/DateTimeText.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sdk/CloudServices.h"
#include "gameplay/level/SceneTransition.h"
#include "core/util/SettingsFile.h"
#include "services/cloud/CloudImage.h"
#include "services/cloud/CloudSettings.h"

namespace game {

ENG_REGISTER_COMPONENT(CloudSaveManager, nullptr);

using eng::sdk::CloudRecord;
using eng::sdk::CloudResult;

eng::sdk::PlatformSignIn& CloudSaveManager::Platform() const {
    return eng::sdk::CloudServices::Of(eng::Engine::Get()).platform();
}

eng::sdk::CloudBackend& CloudSaveManager::Backend() const {
    return eng::sdk::CloudServices::Of(eng::Engine::Get()).backend();
}

void CloudSaveManager::Awake() {
    Singleton<CloudSaveManager>::Awake();
    // The base step may leave another object as the instance; such a copy must not start the
    // backend or sign in as well.
    if (instance.Get() != this) return;
    signInAtStart = CloudSettings::FromJson(SettingsFile::Read(eng::Engine::Get().userDataDir())).signInAtStart;
    eng::Handle<CloudSaveManager> self(this);
    Backend().Initialize([self](const CloudResult& result) {
        if (!self) return;
        // A failed start is only logged; the sign-in below is still tried and reports its own
        // failure.
        if (!result.ok) eng::Log::Error("Cloud services failed to start: {}", result.error);
        // A session kept from an earlier sign-in signs in again by itself.
        if (self->Backend().HasStoredSession()) self->SignInWithAnonymouslyAsync();
        else if (self->signInAtStart) self->PlatformSigninSilently();
    });
}

bool CloudSaveManager::IsSignedIn() const { return Backend().IsSignedIn(); }

// `onSuccess` runs only once the backend has accepted the platform's token, not when the platform
// sign-in alone succeeds. No failure reaches the caller.
void CloudSaveManager::PlatformSignin(std::function<void()> onSuccess) {
    eng::Handle<CloudSaveManager> self(this);
    Platform().SignIn(true, [self, onSuccess = std::move(onSuccess)](const eng::sdk::PlatformSignInResult& r) {
        if (!self || !r.ok) return; // cancelled or failed: nothing to tell
        self->SignInWithPlatformAsync(r.idToken, onSuccess);
    });
}

void CloudSaveManager::PlatformSigninSilently() {
    eng::Handle<CloudSaveManager> self(this);
    Platform().SignIn(false, [self](const eng::sdk::PlatformSignInResult& r) {
        if (!self || !r.ok) return;
        self->SignInWithPlatformAsync(r.idToken, nullptr);
    });
}

void CloudSaveManager::SignInWithPlatformAsync(const std::string& idToken, std::function<void()> onSuccess) {
    eng::Handle<CloudSaveManager> self(this);
    Backend().SignInWithPlatform(idToken, [self, onSuccess = std::move(onSuccess)](const CloudResult& result) {
        if (!self) return;
        if (!result.ok) return eng::Log::Error("Cloud sign-in failed: {}", result.error);
        self->AfterSignIn(onSuccess);
    });
}

void CloudSaveManager::SignInWithAnonymouslyAsync() {
    eng::Handle<CloudSaveManager> self(this);
    Backend().SignInAnonymously([self](const CloudResult& result) {
        if (!self) return;
        if (!result.ok) return eng::Log::Error("Cloud sign-in failed: {}", result.error);
        self->AfterSignIn(nullptr);
    });
}

void CloudSaveManager::AfterSignIn(const std::function<void()>& onSuccess) {
    eng::Log::Info("SignIn is successful.");
    // The caller hears of the sign-in before the sync starts, so the profile it sees here may
    // still be replaced by the cloud copy.
    if (onSuccess) onSuccess();
    Reconcile();
}

// Holds busy_ from the load until the cloud copy is applied, the save answers or the load proves
// unusable. Every new way out of the callback must clear it, or later sign-ins would skip their
// sync. SavePlayerData and ReadPlayerData do not look at it.
void CloudSaveManager::Reconcile() {
    if (busy_) return eng::Log::Info("Cloud: a sign-in's sync is still running; this one is skipped");
    busy_ = true;
    eng::Handle<CloudSaveManager> self(this);
    Backend().LoadAll([self](const CloudResult& result, const CloudRecord& record) {
        if (!self) return;
        CloudSaveManager& me = *self;
        // Kept in a local because the flag is cleared below, before its old value is used for the
        // last time.
        const bool fresh = Config::FRESH;
        if (!result.ok) {
            eng::Log::Error("Cloud: the cloud copy could not be read: {}", result.error);
            me.busy_ = false;
            // A fresh device keeps its mark, so the player's cloud progress is read at the next sign-in.
            if (!fresh) me.SavePlayerData();
            return;
        }
        if (CloudImage::IsEmpty(record)) {
            eng::Log::Info("Cloud: no cloud copy yet; the profile is saved");
            Config::FRESH = false;
            return me.Save([self] {
                if (self) self->busy_ = false;
            });
        }
        const CloudImage::ReadResult read = CloudImage::FromRecord(record);
        if (!read.image) {
            eng::Log::Error("Cloud: the cloud copy is damaged ({}); it is not applied", read.error);
            me.busy_ = false;
            // Only a device that already synced repairs it; a fresh profile never replaces it.
            if (!fresh) me.SavePlayerData();
            return;
        }
        const Config::PlayerData local = CloudImage::FromProfile({});
        const int order = CloudImage::CompareProgress(*read.image, local);
        // More progress wins, and a tie depends on the device: a fresh one takes the cloud copy,
        // one that has synced saves its own. With Normal level 12 in the cloud and 9 here, order
        // is 1 and the cloud copy is applied even on a synced device.
        const bool takeCloud = order > 0 || (order == 0 && fresh);
        Config::FRESH = false;
        if (takeCloud) {
            me.Apply(*read.image);
            me.busy_ = false;
        } else {
            if (fresh)
                eng::Log::Info(
                    "Cloud: this device holds more progress than the cloud copy; the cloud copy is replaced");
            me.Save([self] {
                if (self) self->busy_ = false;
            });
        }
    });
}

// The image is stored first because UpdatePlayerData takes no argument and has to find it in
// Config::playerData.
void CloudSaveManager::Apply(const Config::PlayerData& image) {
    Config::playerData = image;
    Config::UpdatePlayerData();
    eng::Log::Info("Player Data Read");
}

// Takes a new image of the profile, stamped with the device's time, so changes made to
// Config::playerData alone are overwritten. `then` runs after a failure too, which lets Reconcile
// release busy_ either way.
void CloudSaveManager::Save(std::function<void()> then) {
    Config::playerData = CloudImage::FromProfile(DateTimeText::Format(eng::Engine::Get().DeviceNow()));
    Backend().Save(CloudImage::ToRecord(Config::playerData), [then = std::move(then)](const CloudResult& result) {
        if (result.ok) eng::Log::Info("Player Data Saved");
        else eng::Log::Error("Cloud: the profile could not be saved: {}", result.error);
        if (then) then();
    });
}

void CloudSaveManager::SavePlayerData() { Save(nullptr); }

// Applies the cloud copy without comparing progress, so it replaces a profile that is further on.
// An empty record is logged as an error for its missing gold key and leaves the profile as it is.
void CloudSaveManager::ReadPlayerData() {
    eng::Handle<CloudSaveManager> self(this);
    Backend().LoadAll([self](const CloudResult& result, const CloudRecord& record) {
        if (!self) return;
        if (!result.ok) return eng::Log::Error("Cloud: the cloud copy could not be read: {}", result.error);
        for (const auto& entry : record) eng::Log::Info("Cloud key {}", entry.first); // values stay out of the log
        const CloudImage::ReadResult read = CloudImage::FromRecord(record);
        if (!read.image) return eng::Log::Error("Cloud: the cloud copy is not applied: {}", read.error);
        self->Apply(*read.image);
    });
}

// The store is emptied before the menu is loaded, and no cloud save is made on the way out.
void CloudSaveManager::Logout() {
    Backend().SignOut();
    Config::Store().DeleteAll();
    SceneTransition::Instance().LoadMainMenu();
}

} // namespace game

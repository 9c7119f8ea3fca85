#pragma once
// Sign-in and the cloud record with no network behind them. The platform account is one stand-in player;
// the cloud record is a JSON object of key -> value text in cloud_save.json, kept in the player's data
// folder or in another folder given as a setting (so two data folders can share one cloud); the backend
// session lives in the data folder, so a fresh folder has none. Each call can be set to fail, and each
// answers after a number of frames (1 by default).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/sdk/CloudSave.h"

namespace eng::sdk {

struct CloudCallBehaviour {
    bool fail = false;
    int delayFrames = 1;
};

struct CloudStandInSettings {
    std::string cloudDir; // empty: the player's data folder
    bool platformCancels = false;
    CloudCallBehaviour initialize, platformSignIn, signIn, save, load;
};

class CloudSaveStandIn : public PlatformSignIn, public CloudBackend {
public:
    static constexpr const char* kCloudFile = "cloud_save.json";
    static constexpr const char* kSessionFile = "cloud_session";

    explicit CloudSaveStandIn(Engine& engine);
    ~CloudSaveStandIn() override;
    CloudSaveStandIn(const CloudSaveStandIn&) = delete;
    CloudSaveStandIn& operator=(const CloudSaveStandIn&) = delete;

    void SetSettings(const CloudStandInSettings& settings) { settings_ = settings; }
    CloudStandInSettings& settings() { return settings_; }
    std::string cloudPath() const;

    void SignIn(bool interactive, std::function<void(const PlatformSignInResult&)> then) override;

    void Initialize(std::function<void(const CloudResult&)> then) override;
    bool HasStoredSession() const override;
    bool IsSignedIn() const override { return signedIn_; }
    void SignInWithPlatform(const std::string& idToken, std::function<void(const CloudResult&)> then) override;
    void SignInAnonymously(std::function<void(const CloudResult&)> then) override;
    void SignOut() override;
    void Save(const CloudRecord& values, std::function<void(const CloudResult&)> then) override;
    void LoadAll(std::function<void(const CloudResult&, const CloudRecord&)> then) override;

private:
    struct Pending {
        int frames;
        std::function<void()> run;
    };
    void Later(const CloudCallBehaviour& behaviour, std::function<void()> run);
    void Tick();
    std::string sessionPath() const;
    void StartSession();
    // The record on file; false with the reason when the file is there but does not read.
    bool ReadRecord(CloudRecord& record, std::string& error) const;
    bool WriteRecord(const CloudRecord& record, std::string& error) const;

    Engine& engine_;
    CloudStandInSettings settings_;
    bool signedIn_ = false;
    int hook_ = 0;
    std::vector<Pending> pending_;
};

} // namespace eng::sdk

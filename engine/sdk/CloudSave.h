#pragma once
// Sign-in and the per-player cloud record. The platform account plugin signs the player in (with its own
// screen, or silently when the platform remembers the player) and yields an identity token; the game
// backend signs in with that token (or anonymously, once it holds a session from an earlier sign-in) and
// keeps one record of named values per player. Every answer comes on the main thread. Identity tokens are
// secrets: never logged.
#include <functional>
#include <map>
#include <string>

namespace eng::sdk {

struct PlatformSignInResult {
    bool ok = false;
    bool cancelled = false;
    std::string idToken; // secret; set when ok
};

class PlatformSignIn {
public:
    virtual ~PlatformSignIn() = default;
    // `interactive` false: the silent sign-in, which shows nothing and fails when the platform does not
    // remember the player.
    virtual void SignIn(bool interactive, std::function<void(const PlatformSignInResult&)> then) = 0;
};

struct CloudResult {
    bool ok = false;
    std::string error; // why it failed, for a log line (never holds a token or a value)
};

// The cloud record: key -> value text (each value a JSON text).
using CloudRecord = std::map<std::string, std::string>;

class CloudBackend {
public:
    virtual ~CloudBackend() = default;

    virtual void Initialize(std::function<void(const CloudResult&)> then) = 0;
    // A session from an earlier sign-in is kept on this device.
    virtual bool HasStoredSession() const = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignInWithPlatform(const std::string& idToken, std::function<void(const CloudResult&)> then) = 0;
    virtual void SignInAnonymously(std::function<void(const CloudResult&)> then) = 0;
    // Ends the session and forgets the stored one.
    virtual void SignOut() = 0;
    // Overwrites the given keys of the signed-in player's record.
    virtual void Save(const CloudRecord& values, std::function<void(const CloudResult&)> then) = 0;
    // Every key of the signed-in player's record (empty when there is none yet).
    virtual void LoadAll(std::function<void(const CloudResult&, const CloudRecord&)> then) = 0;
};

} // namespace eng::sdk

/*
 * Plays both the platform account and the game backend from local files. Each asynchronous call is
 * wrapped in a closure and queued by Later; Tick counts the queue down at the Input stage and runs
 * what is due, so no answer arrives inside the call that asked for it. Signing in sets signedIn_
 * and leaves a session file, and Save and LoadAll need signedIn_, not the file. SignOut and the
 * state queries act at once, without the queue.
 */
#include "engine/sdk/CloudSaveStandIn.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/SmallFile.h"

namespace eng::sdk {

namespace {
constexpr std::size_t kMaxRecordBytes = 1 << 20;
const CloudResult kFailed{false, "the stand-in was set to fail this call"};
} // namespace

CloudSaveStandIn::CloudSaveStandIn(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddStageHook(FrameStage::Input, [this] { Tick(); });
}

// The hook captures this and must go first. Answers still queued are dropped without being run.
CloudSaveStandIn::~CloudSaveStandIn() { engine_.RemoveStageHook(hook_); }

std::string CloudSaveStandIn::cloudPath() const {
    const std::string dir = settings_.cloudDir.empty() ? engine_.userDataDir() : settings_.cloudDir;
    return (std::filesystem::path(dir) / kCloudFile).string();
}

std::string CloudSaveStandIn::sessionPath() const {
    return (std::filesystem::path(engine_.userDataDir()) / kSessionFile).string();
}

// The delay is taken when the call is made, while the closures read their fail setting and
// signedIn_ only when they run. A sign-in and a save queued together with equal delays therefore
// work, as the sign-in runs first.
void CloudSaveStandIn::Later(const CloudCallBehaviour& behaviour, std::function<void()> run) {
    pending_.push_back({std::max(behaviour.delayFrames, 0), std::move(run)});
}

void CloudSaveStandIn::Tick() {
    std::vector<std::function<void()>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Counted down before the test, so delays of 0 and 1 both answer at the next Tick and 3 at
        // the third. Due answers are moved out first because running one may push to pending_,
        // which would invalidate the iterator.
        if (--it->frames <= 0) {
            due.push_back(std::move(it->run));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& run : due) run(); // an answer may start the next call
}

void CloudSaveStandIn::SignIn(bool interactive, std::function<void(const PlatformSignInResult&)> then) {
    Later(settings_.platformSignIn, [this, interactive, then = std::move(then)] {
        PlatformSignInResult result;
        // Cancelling needs a screen, so it applies to the interactive sign-in only; a silent one
        // goes on to the fail setting. A failure leaves both ok and cancelled false.
        if (settings_.platformCancels && interactive) {
            result.cancelled = true;
        } else if (!settings_.platformSignIn.fail) {
            result.ok = true;
            result.idToken = "stand-in-id-token-" + std::to_string(engine_.clocks().frameCount);
        }
        then(result);
    });
}

void CloudSaveStandIn::Initialize(std::function<void(const CloudResult&)> then) {
    Later(settings_.initialize, [this, then = std::move(then)] {
        then(settings_.initialize.fail ? kFailed : CloudResult{true, {}});
    });
}

// Looks at the file, not at signedIn_, so after a restart this can be true while IsSignedIn is
// still false. A file system error counts as no session.
bool CloudSaveStandIn::HasStoredSession() const {
    std::error_code ec;
    return !engine_.userDataDir().empty() && std::filesystem::is_regular_file(sessionPath(), ec);
}

void CloudSaveStandIn::StartSession() {
    signedIn_ = true;
    // Without a data folder the session lasts only as long as this object.
    if (engine_.userDataDir().empty()) return;
    std::ofstream(sessionPath()) << "session\n";
}

void CloudSaveStandIn::SignInWithPlatform(const std::string& idToken, std::function<void(const CloudResult&)> then) {
    // Only whether a token was given is kept, so the secret itself does not sit in the queue.
    const bool hasToken = !idToken.empty();
    Later(settings_.signIn, [this, hasToken, then = std::move(then)] {
        if (settings_.signIn.fail) return then(kFailed);
        if (!hasToken) return then({false, "no identity token"});
        StartSession();
        then({true, {}});
    });
}

void CloudSaveStandIn::SignInAnonymously(std::function<void(const CloudResult&)> then) {
    Later(settings_.signIn, [this, then = std::move(then)] {
        if (settings_.signIn.fail) return then(kFailed);
        StartSession();
        then({true, {}});
    });
}

void CloudSaveStandIn::SignOut() {
    signedIn_ = false;
    std::error_code ec;
    if (!engine_.userDataDir().empty()) std::filesystem::remove(sessionPath(), ec);
}

// A missing file is a success with an empty record, as for a new player. On a value that is not a
// text, record may already hold the entries read before it.
bool CloudSaveStandIn::ReadRecord(CloudRecord& record, std::string& error) const {
    record.clear();
    const SmallFile file = ReadSmallFile(cloudPath(), kMaxRecordBytes);
    if (file.status == SmallFileStatus::Missing) return true;
    if (file.status != SmallFileStatus::Ok) {
        error = file.error;
        return false;
    }
    const nlohmann::json json = nlohmann::json::parse(file.text, nullptr, false);
    if (!json.is_object()) {
        error = cloudPath() + " is not a JSON object";
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            error = "a value of " + cloudPath() + " is not a text";
            return false;
        }
        record[key] = value.get<std::string>();
    }
    return true;
}

bool CloudSaveStandIn::WriteRecord(const CloudRecord& record, std::string& error) const {
    const std::filesystem::path path = cloudPath();
    // Written beside the target and renamed over it, so a failed write leaves the old record in
    // place. The inner block closes the stream before the rename.
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << nlohmann::json(record).dump(1) << "\n";
        if (!out) {
            error = "the cloud file cannot be written";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) error = "the cloud file cannot be replaced: " + ec.message();
    return !ec;
}

void CloudSaveStandIn::Save(const CloudRecord& values, std::function<void(const CloudResult&)> then) {
    // values is copied because the caller's map may be gone when this runs.
    Later(settings_.save, [this, values, then = std::move(then)] {
        if (settings_.save.fail) return then(kFailed);
        if (!signedIn_) return then({false, "not signed in"});
        CloudRecord record;
        std::string error;
        if (!ReadRecord(record, error)) {
            // The damaged copy is kept beside the new one rather than written over.
            const std::string aside = cloudPath() + ".damaged";
            std::error_code ec;
            std::filesystem::rename(cloudPath(), aside, ec);
            Log::Warning("Cloud stand-in: {}; kept it as {} and writing the record anew", error, aside);
        }
        // Merges into what was read: a record {a: 1, b: 2} saved with {b: 3} becomes {a: 1, b: 3}.
        for (const auto& [key, value] : values) record[key] = value;
        if (!WriteRecord(record, error)) return then({false, error});
        then({true, {}});
    });
}

void CloudSaveStandIn::LoadAll(std::function<void(const CloudResult&, const CloudRecord&)> then) {
    Later(settings_.load, [this, then = std::move(then)] {
        CloudRecord record;
        if (settings_.load.fail) return then(kFailed, record);
        if (!signedIn_) return then({false, "not signed in"}, record);
        std::string error;
        // Passes an empty record, not the one that may be partly filled.
        if (!ReadRecord(record, error)) return then({false, error}, {});
        then({true, {}}, record);
    });
}

} // namespace eng::sdk

/*
 * Imitates an ad service with timers and a window of its own. Load and Show change the state of a
 * unit's slot and queue work with After; Tick, run each frame in the input stage, carries out what
 * is due and watches the ad on screen, and Notify passes the results to the listeners. While a
 * full-screen ad is open the engine is held paused. The mutex guards only the listener
 * registrations, so loading and showing belong on the thread that runs Tick.
 */
#include "engine/sdk/AdMediationStandIn.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderService.h"

namespace eng::sdk {

const char* AdErrorCodeName(AdErrorCode code) {
    switch (code) {
    case AdErrorCode::Unspecified: return "Unspecified";
    case AdErrorCode::NoFill: return "NoFill";
    case AdErrorCode::NetworkError: return "NetworkError";
    case AdErrorCode::NetworkTimeout: return "NetworkTimeout";
    case AdErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
    case AdErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
    case AdErrorCode::DisplayFailed: return "DisplayFailed";
    }
    return "Unspecified";
}

const char* AdFillName(AdFill fill) {
    switch (fill) {
    case AdFill::Fill: return "fill";
    case AdFill::FailLoad: return "fail-load";
    case AdFill::FailShow: return "fail-show";
    case AdFill::None: return "none";
    }
    return "fill";
}

std::optional<AdFill> ParseAdFill(std::string_view name) {
    // Names are matched exactly against AdFillName, so the spellings live in one place. A new
    // AdFill value must be added to this list as well.
    for (AdFill f : {AdFill::Fill, AdFill::FailLoad, AdFill::FailShow, AdFill::None})
        if (name == AdFillName(f)) return f;
    return std::nullopt;
}

namespace {
const char* KindName(AdKind kind) {
    switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded ad";
    case AdKind::Banner: return "banner";
    case AdKind::MRec: return "medium rectangle";
    case AdKind::AppOpen: return "app-open ad";
    }
    return "ad";
}
// These strings go into AdInfo::adFormat; KindName is for the log.
const char* FormatName(AdKind kind) {
    switch (kind) {
    case AdKind::Interstitial: return "INTER";
    case AdKind::Rewarded: return "REWARDED";
    case AdKind::Banner: return "BANNER";
    case AdKind::MRec: return "MREC";
    case AdKind::AppOpen: return "APPOPEN";
    }
    return "";
}
} // namespace

// Each kind earns a fixed amount, so one interstitial and one rewarded ad add up to 0.0338.
double AdMediationStandIn::RevenueOf(AdKind kind) {
    switch (kind) {
    case AdKind::Interstitial: return 0.0125;
    case AdKind::Rewarded: return 0.0213;
    case AdKind::Banner: return 0.0004;
    case AdKind::MRec: return 0.0011;
    case AdKind::AppOpen: return 0.0087;
    }
    return 0;
}

AdMediationStandIn::AdMediationStandIn(Engine& engine)
    : engine_(engine), window_(engine.GetService<RenderService>(), engine.GetService<InputService>()) {
    // After the input layer's own hook (made above), so the frame's pointers are known.
    hook_ = engine_.AddStageHook(FrameStage::Input, [this] { Tick(); });
}

AdMediationStandIn::~AdMediationStandIn() {
    // An engine that is already gone must not be called, so the hook and the pause are released
    // only while it is the current one.
    if (Engine::TryGet() == &engine_) {
        engine_.RemoveStageHook(hook_);
        engine_.HoldPause(this, false);
    }
}

void AdMediationStandIn::SetSettings(const AdStandInSettings& settings) { settings_ = settings; }

double AdMediationStandIn::Now() const { return engine_.clocks().realtime; }

void AdMediationStandIn::After(double seconds, std::function<void()> run) {
    // A negative delay counts as zero. Even then the work waits for a Tick and does not run inside
    // the caller. The order number settles ties between equal times.
    timers_.push_back({Now() + std::max(0.0, seconds), timerOrder_++, std::move(run)});
}

void AdMediationStandIn::Tick() {
    const double now = Now();
    // Timers due now, in the order they fall due; those they add wait for a later frame.
    std::vector<Timer> due;
    // Due timers are moved out before any of them runs, because a callback may call After and
    // change timers_ during the walk.
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->at <= now) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    // A timer due at 1.0 runs before one due at 1.2 even if it was added later; equal times run in
    // the order they were added.
    std::sort(due.begin(), due.end(),
              [](const Timer& a, const Timer& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    for (Timer& t : due) t.run();

    if (!shown_) return;
    window_.SetTime(now);
    // Measured in real time, as the game's own time is held while the ad is open.
    const bool countdownOver = now - shown_->openedAt >= settings_.adSeconds;
    if (shown_->kind == AdKind::Rewarded && countdownOver && !shown_->rewarded) {
        // Set before the listeners hear of it, so one ad gives one reward. This step stands before
        // the closing below, so an ad closed on the frame its countdown ends still reports the
        // reward before it is hidden.
        shown_->rewarded = true;
        const std::string unit = shown_->unit;
        // Copies, because delivery on the other thread may come after shown_ has been reset.
        const AdInfo info = shown_->info;
        Notify(AdKind::Rewarded, "received its reward", [unit, info](const AdListener& l) {
            if (l.onReceivedReward) l.onReceivedReward(unit, AdReward{"reward", 1}, info);
        });
    }
    // A headless run has no player to close the ad, so the end of the countdown closes it.
    if (window_.TakePointers() || (engine_.headless() && countdownOver)) CloseShownAd();
}

void AdMediationStandIn::Notify(AdKind kind, const char* what, std::function<void(const AdListener&)> call) {
    if (verbose_) Log::Info("Ad stand-in: {} {}", KindName(kind), what);
    auto deliver = [this, kind, call = std::move(call)] {
        // Listeners are copied under the lock and called outside it, so a callback can add or
        // remove listeners without a deadlock. One removed after the copy can still receive this
        // call.
        std::vector<AdListener> targets;
        {
            std::lock_guard lock(listenerMutex_);
            for (const Registration& r : listeners_)
                if (r.kind == kind) targets.push_back(r.listener);
        }
        for (const AdListener& l : targets) call(l);
    };
    // The listener list is read when the job runs, not when it is posted.
    if (settings_.notifyFromOtherThread) thread_.Post(std::move(deliver));
    else deliver();
}

AdInfo AdMediationStandIn::MakeInfo(AdKind kind, const std::string& unit, const std::string& placement) const {
    // The revenue is filled in for each notification, including "loaded", so earnings should be
    // counted from onRevenuePaid alone.
    return AdInfo{unit, FormatName(kind), "StandInNetwork", placement, RevenueOf(kind)};
}

void AdMediationStandIn::InitializeSdk(std::function<void(const SdkConfiguration&)> onInitialized) {
    if (!hasKey_) Log::Info("Ad stand-in: starting without an SDK key; stand-in ads need none");
    After(settings_.initSeconds, [this, onInitialized = std::move(onInitialized)] {
        initialized_ = true;
        // Read when the timer fires, so a country code set while starting is still reported.
        const SdkConfiguration config = configuration();
        if (verbose_) Log::Info("Ad stand-in: initialised");
        if (!onInitialized) return;
        if (settings_.notifyFromOtherThread) thread_.Post([onInitialized, config] { onInitialized(config); });
        else onInitialized(config);
    });
}

SdkConfiguration AdMediationStandIn::configuration() const { return SdkConfiguration{settings_.countryCode}; }

int AdMediationStandIn::AddListener(AdKind kind, AdListener listener) {
    std::lock_guard lock(listenerMutex_);
    const int token = nextToken_++;
    listeners_.push_back({token, kind, std::move(listener)});
    return token;
}

void AdMediationStandIn::RemoveListener(int token) {
    std::lock_guard lock(listenerMutex_);
    std::erase_if(listeners_, [token](const Registration& r) { return r.token == token; });
}

void AdMediationStandIn::Load(AdKind kind, const std::string& unit) {
    Slot& slot = SlotOf(kind, unit);
    // Only an empty slot starts a load, so repeated calls neither queue a second ad nor restart
    // the wait.
    if (slot.state != SlotState::Empty) return; // already loading or loaded
    slot.state = SlotState::Loading;
    // The number ties the timer to this load; a timer whose number no longer matches does nothing.
    const unsigned generation = ++slot.generation;
    // The slot stays in Loading, so later loads of this unit return early too.
    if (settings_.fill == AdFill::None) return; // the load never answers
    After(settings_.loadSeconds, [this, kind, unit, generation] {
        Slot& s = SlotOf(kind, unit);
        if (s.generation != generation || s.state != SlotState::Loading) return;
        // The fill setting is read again here, so a change made during the wait decides how the
        // load ends.
        if (settings_.fill == AdFill::FailLoad) {
            // Emptied before the notification, so a listener called directly can start the next
            // load at once.
            s.state = SlotState::Empty;
            Notify(kind, "failed to load", [unit](const AdListener& l) {
                if (l.onLoadFailed) l.onLoadFailed(unit, AdErrorInfo{AdErrorCode::NoFill, "No ad to show"});
            });
            return;
        }
        s.state = SlotState::Ready;
        const AdInfo info = MakeInfo(kind, unit, {});
        Notify(kind, "loaded", [unit, info](const AdListener& l) {
            if (l.onLoaded) l.onLoaded(unit, info);
        });
        // ShowView may have come before the load finished; the view appears now.
        UpdateViews();
    });
}

bool AdMediationStandIn::IsReady(AdKind kind, const std::string& unit) {
    // Looks the unit up without adding a slot for it.
    auto it = slots_.find({kind, unit});
    return it != slots_.end() && it->second.state == SlotState::Ready;
}

void AdMediationStandIn::Show(AdKind kind, const std::string& unit, const std::string& placement, const std::string&) {
    const AdInfo info = MakeInfo(kind, unit, placement);
    auto failDisplay = [this, kind, unit, info](AdErrorCode code) {
        // Failures go through a zero-length timer, so Show returns before the listener hears of
        // them.
        After(0, [this, kind, unit, info, code] {
            Notify(kind, "failed to display", [unit, info, code](const AdListener& l) {
                if (l.onDisplayFailed) l.onDisplayFailed(unit, AdErrorInfo{code, "The ad could not be shown"}, info);
            });
        });
    };
    // Checked before the slot is touched, so a loaded ad is kept for later when another one is on
    // screen.
    if (shown_) return failDisplay(AdErrorCode::FullscreenAdAlreadyShowing);
    Slot& slot = SlotOf(kind, unit);
    if (slot.state != SlotState::Ready) return failDisplay(AdErrorCode::FullscreenAdNotReady);
    slot.state = SlotState::Empty; // an ad is shown once
    // The slot is already empty here, so a failed show uses up the ad and the unit needs a new
    // load.
    if (settings_.fill == AdFill::FailShow) return failDisplay(AdErrorCode::DisplayFailed);

    shown_ = ShownAd{kind, unit, info, Now(), false};
    window_.Open(kind == AdKind::Rewarded ? "Rewarded video" : kind == AdKind::AppOpen ? "App open ad" : "Interstitial",
                 kind == AdKind::Rewarded,
                 settings_.adSeconds, Now());
    // The ad covers the game as another screen would: the game loses focus and stands still until it
    // closes (its countdown runs on real time).
    engine_.HoldPause(this, true);
    engine_.GetService<InputService>().QueueFocus(false);
    // Sent on a later Tick, "displayed" before "paid", after Show has returned.
    After(0, [this, kind, unit, info] {
        Notify(kind, "displayed", [unit, info](const AdListener& l) {
            if (l.onDisplayed) l.onDisplayed(unit, info);
        });
        Notify(kind, "paid", [unit, info](const AdListener& l) {
            if (l.onRevenuePaid) l.onRevenuePaid(unit, info);
        });
    });
}

void AdMediationStandIn::CloseShownAd() {
    if (!shown_) return;
    // Copied and reset before "hidden" goes out, so a listener can show another ad from that
    // callback without being told that one is already showing.
    const ShownAd ad = *shown_;
    shown_.reset();
    window_.Close();
    engine_.HoldPause(this, false);
    engine_.GetService<InputService>().QueueFocus(true);
    Notify(ad.kind, "hidden", [ad](const AdListener& l) {
        if (l.onHidden) l.onHidden(ad.unit, ad.info);
    });
}

// Views use the same slots and loading as full-screen ads; making one only starts its load.
void AdMediationStandIn::CreateView(AdKind kind, const std::string& unit) { Load(kind, unit); }

void AdMediationStandIn::ShowView(AdKind kind, const std::string& unit) {
    SlotOf(kind, unit).viewShown = true;
    UpdateViews();
}

void AdMediationStandIn::HideView(AdKind kind, const std::string& unit) {
    SlotOf(kind, unit).viewShown = false;
    UpdateViews();
}

void AdMediationStandIn::UpdateViews() {
    bool banner = false, mrec = false;
    for (auto& [key, slot] : slots_) {
        const AdKind kind = key.first;
        if (kind != AdKind::Banner && kind != AdKind::MRec) continue;
        // A view needs both a ShowView and a finished load, in either order. One visible unit is
        // enough to show its kind's area.
        const bool visible = slot.viewShown && slot.state == SlotState::Ready;
        (kind == AdKind::Banner ? banner : mrec) |= visible;
        if (visible && !slot.viewPaid) {
            // Marked before notifying, so hiding and showing the same unit again does not report a
            // second payment.
            slot.viewPaid = true;
            const std::string unit = key.second;
            const AdInfo info = MakeInfo(kind, unit, {});
            Notify(kind, "paid", [unit, info](const AdListener& l) {
                if (l.onRevenuePaid) l.onRevenuePaid(unit, info);
            });
        }
    }
    window_.SetBannerShown(banner);
    window_.SetMRecShown(mrec);
}

} // namespace eng::sdk

#pragma once
// Whether a return to the foreground shows the app-open ad, holds it back or loads a new one.
namespace game {

struct AppOpenSituation {
    bool adAvailable = false; // held and loaded less than 4 hours ago
    bool adShowing = false;   // on screen, or asked to show and not closed yet
    int currentLevel = 0;     // the level index inside its map
    bool noAds = false;
    bool appOpenEnabled = false;                                     // the remote switch
    double sinceInterstitial = 0, sinceReward = 0, sinceAppOpen = 0; // seconds, device local clock
};

enum class AppOpenDecision {
    Show,     // every gate passed
    Disabled, // every gate passed but the remote switch is off: the held ad stays
    HoldBack, // a gate holds; the held ad stays
    Load,     // no usable ad: load one
};

AppOpenDecision DecideAppOpen(const AppOpenSituation& s);

} // namespace game

#pragma once
// The second ad service: the full-screen ad shown when the player comes back to the application, and
// the application's moves between foreground and background. Loads answer once; a shown ad reports what
// happens to it through the events given with the show. Answers may come on any thread.
#include <functional>
#include <string>

namespace eng::sdk {

enum class AppState { Background = 0, Foreground = 1 };

enum class ScreenSide { LandscapeLeft = 0, LandscapeRight = 1 };

struct AppOpenAdEvents {
    std::function<void()> onPresented;
    std::function<void()> onImpression;
    std::function<void()> onDismissed;
    std::function<void(const std::string& message)> onFailedToPresent;
    // Revenue in currency units, and the ad network that served the ad.
    std::function<void(double revenue, const std::string& currency, const std::string& network)> onPaid;
};

class AppOpenAds {
public:
    virtual ~AppOpenAds() = default;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // Loads one ad; `then` gets true, or false with the reason.
    virtual void Load(const std::string& adUnitId, ScreenSide orientation,
                      std::function<void(bool loaded, const std::string& error)> then) = 0;
    // Shows the ad loaded last (a failure to present when there is none).
    virtual void Show(AppOpenAdEvents events) = 0;
    // Returns a token for RemoveStateListener.
    virtual int AddStateListener(std::function<void(AppState)> listener) = 0;
    virtual void RemoveStateListener(int token) = 0;
};

} // namespace eng::sdk

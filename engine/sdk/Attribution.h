#pragma once
// The mobile-attribution service: custom events with text values, ad-revenue reports and the user id
// it knows the installation by. Safe from any thread.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eng::sdk {

struct AdRevenue {
    std::string monetizationNetwork; // the ad network that earned it
    std::string mediationNetwork;    // the mediation platform, in the form the attribution service names it
    double revenue = 0;              // currency units
    std::string currency;            // ISO 4217 ("USD")
    std::vector<std::pair<std::string, std::string>> parameters; // extra texts, in order
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    virtual void SendAdRevenue(const AdRevenue& revenue) = 0;
    virtual std::string GetAttributionId() = 0;
};

} // namespace eng::sdk

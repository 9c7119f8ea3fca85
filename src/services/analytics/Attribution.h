#pragma once
// The mobile-attribution service as the game sends to it: custom events with text values and the
// ad-revenue report of each paid impression. Sent at once, with no gate; a failure is not reported.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game::Attribution {

void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters);

// The report of one impression: the network that earned it, the revenue in currency units, the
// currency and extra texts in order.
void SendAdRevenue(const std::string& networkName, double revenue, const std::string& currency,
                   std::vector<std::pair<std::string, std::string>> parameters);

} // namespace game::Attribution

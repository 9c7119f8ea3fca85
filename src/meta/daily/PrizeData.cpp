/*
 * Turns parsed JSON into prize and milestone lists, checking each entry on the way. Both list
 * readers collect into a local vector and move it to the caller once the last entry has passed, so
 * a failed read leaves `out` as it was and puts the reason in `err`. ReadInt serves both and tells
 * a missing key from one of the wrong type.
 */
#include "meta/daily/PrizeData.h"

#include <array>
#include <cstdlib>

namespace game {

namespace {
// A name's position is cast straight to Config::PrizeType, so this order must match the enum's
// values.
constexpr std::array<std::string_view, 5> kPrizeNames{"Skin", "Gold", "Gem", "SilverChest", "GoldChest"};

// An absent optional key succeeds and leaves `out` alone, so the caller's default stays. A key
// that is present must hold an integer even when it is optional.
bool ReadInt(const eng::Json& j, const char* key, int& out, bool required, std::string& err) {
    auto it = j.find(key);
    if (it == j.end()) {
        if (required) err = std::string("missing \"") + key + "\"";
        return !required;
    }
    if (!it->is_number_integer()) {
        err = std::string("\"") + key + "\" is not an integer";
        return false;
    }
    out = it->get<int>();
    return true;
}
} // namespace

// Cuts at the first underscore: "3_12" gives (3, 12). A part that does not start with a number
// reads as 0, so "_2" gives (0, 2).
std::pair<int, int> SplitSkin(const std::string& pair) {
    const size_t cut = pair.find('_');
    if (cut == std::string::npos) return {-1, -1};
    return {std::atoi(pair.substr(0, cut).c_str()), std::atoi(pair.substr(cut + 1).c_str())};
}

bool PrizeTypeFromName(std::string_view name, Config::PrizeType& type) {
    for (size_t i = 0; i < kPrizeNames.size(); ++i)
        if (kPrizeNames[i] == name) {
            type = static_cast<Config::PrizeType>(i);
            return true;
        }
    return false;
}

bool ReadPrizes(const eng::Json& j, std::vector<Config::Prize>& out, std::string& err) {
    if (!j.is_array()) {
        err = "expected a list of prizes";
        return false;
    }
    std::vector<Config::Prize> prizes;
    for (const eng::Json& item : j) {
        Config::Prize prize;
        auto name = item.is_object() ? item.find("prizeName") : item.end();
        if (!item.is_object() || name == item.end() || !name->is_string() ||
            !PrizeTypeFromName(name->get<std::string>(), prize.prizeName)) {
            err = "a prize without a known \"prizeName\": " + item.dump();
            return false;
        }
        if (!ReadInt(item, "quantity", prize.quantity, true, err) ||
            !ReadInt(item, "probability", prize.probability, false, err))
            return false;
        // Zero passes: a prize of weight 0 keeps its place in the list, and the weighted draw
        // skips it.
        if (prize.quantity < 0 || prize.probability < 0) {
            err = "a prize with a negative quantity or weight: " + item.dump();
            return false;
        }
        prizes.push_back(prize);
    }
    out = std::move(prizes);
    return true;
}

bool ReadMilestones(const eng::Json& j, std::vector<Milestone>& out, std::string& err) {
    if (!j.is_array()) {
        err = "expected a list of milestones";
        return false;
    }
    std::vector<Milestone> milestones;
    for (const eng::Json& item : j) {
        Milestone m;
        if (!item.is_object() || !ReadInt(item, "goal", m.goal, true, err)) {
            // ReadInt's more precise message is kept; the general one fills in when `err` is still
            // empty, so callers should pass an empty `err`.
            if (err.empty()) err = "a milestone is not an object";
            return false;
        }
        if (auto d = item.find("description"); d != item.end() && d->is_string()) m.description = d->get<std::string>();
        auto reward = item.find("reward");
        // The tests run left to right, each guarding the next: the type is looked up once the
        // reward is known to be an object holding a string "type".
        const bool known = reward != item.end() && reward->is_object() && reward->contains("type") &&
                           (*reward)["type"].is_string() &&
                           EnumFromName((*reward)["type"].get<std::string>(), m.reward.type);
        if (!known || !ReadInt(*reward, "amount", m.reward.amount, true, err)) {
            if (err.empty()) err = "a milestone without a known reward: " + item.dump();
            return false;
        }
        milestones.push_back(m);
    }
    out = std::move(milestones);
    return true;
}

} // namespace game

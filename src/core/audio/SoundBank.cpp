/*
 * Turns the JSON sound table into clips in two steps. Load goes through three sections and keeps
 * the entries that pass their checks, logging the others. Synthesise then walks the resulting
 * maps, sounds first, then music, then ambient, and adds one group or track per entry. The stop
 * flag is read between entries, so a cancelled run returns a partly filled bank.
 */
#include "core/audio/SoundBank.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace game {

namespace {

using Json = nlohmann::json;

// Reads one "name -> number" section; `read` takes the value and returns false when it is unusable.
template <class Read> void ReadSection(const Json& root, const char* section, const std::string& file, Read read) {
    auto it = root.find(section);
    // A missing section is allowed: its map stays empty and nothing is logged.
    if (it == root.end()) return;
    if (!it->is_object()) {
        eng::Log::Error("{}: \"{}\": expected an object of names; no {} loaded", file, section, section);
        return;
    }
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
        if (entry.key().empty()) {
            eng::Log::Error("{}: \"{}\": an entry without a name is left out", file, section);
            continue;
        }
        if (!read(entry.key(), entry.value()))
            eng::Log::Error("{}: \"{}\".\"{}\": {} is not usable; it is left out", file, section, entry.key(),
                            entry.value().dump());
    }
}

bool ReadSeconds(const Json& value, float& out) {
    if (!value.is_number()) return false;
    const float seconds = value.get<float>();
    // The range is open at 0 and closed at the maximum. On refusal `out` keeps its old value, and
    // the false makes ReadSection log the entry and go on with the next.
    if (!std::isfinite(seconds) || seconds <= 0.0f || seconds > eng::Synth::kMaxMusicSeconds) return false;
    out = seconds;
    return true;
}

} // namespace

SoundTable SoundTable::Load(const std::string& file) {
    SoundTable table;
    std::ifstream in(file);
    if (!in) {
        eng::Log::Error("{}: the sound table cannot be read; the game runs without sounds", file);
        return table;
    }
    // With exceptions turned off, malformed text gives a discarded value instead of a throw, and
    // the next check catches it.
    Json root = Json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        eng::Log::Error("{}: the sound table is not a JSON object; the game runs without sounds", file);
        return table;
    }
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != "sounds" && it.key() != "music" && it.key() != "ambient")
            eng::Log::Warning("{}: unknown section \"{}\" is ignored", file, it.key());

    ReadSection(root, "sounds", file, [&](const std::string& name, const Json& value) {
        // The parser stores 2.0 as a floating-point number, so it is refused while 2 passes. Takes
        // of 0 or 9 fall outside 1 to kMaxTakes and are left out.
        if (!value.is_number_integer()) return false;
        const int takes = value.get<int>();
        if (takes < 1 || takes > kMaxTakes) return false;
        table.sounds[name] = takes;
        return true;
    });
    ReadSection(root, "music", file, [&](const std::string& name, const Json& value) {
        float seconds = 0.0f;
        if (!ReadSeconds(value, seconds)) return false;
        table.music[name] = seconds;
        return true;
    });
    ReadSection(root, "ambient", file, [&](const std::string& name, const Json& value) {
        float seconds = 0.0f;
        if (!ReadSeconds(value, seconds)) return false;
        table.ambient[name] = seconds;
        return true;
    });
    return table;
}

SoundBank SoundBank::Synthesise(const SoundTable& table) {
    // Nothing else can reach this local flag, so it stays false and the run goes through the whole
    // table.
    const std::atomic<bool> never{false};
    return Synthesise(table, never);
}

SoundBank SoundBank::Synthesise(const SoundTable& table, const std::atomic<bool>& stop) {
    SoundBank bank;
    // The flag only asks for an early end and guards no other data, so relaxed order is enough.
    auto stopped = [&stop] { return stop.load(std::memory_order_relaxed); };
    for (const auto& [group, takes] : table.sounds) {
        if (stopped()) return bank;
        bank.sounds.AddSynthEffect(group, takes);
    }
    for (const auto& [track, seconds] : table.music) {
        if (stopped()) return bank;
        bank.music.AddSynthMusic(track, seconds);
    }
    for (const auto& [track, seconds] : table.ambient) {
        if (stopped()) return bank;
        bank.ambient.AddSynthMusic(track, seconds);
    }
    return bank;
}

} // namespace game

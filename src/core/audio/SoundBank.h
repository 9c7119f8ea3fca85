#pragma once
// Every clip the game can play. The game ships no sound files: the sound table (data/assets/sounds.json)
// names each sound group with its number of takes and each music and ambient track with its length, and
// the clips are synthesised from those names at start.
//
//   {"sounds": {"Jump": 2, ...}, "music": {"Gameplay": 64, "Main": 90}, "ambient": {}}
#include <atomic>
#include <map>
#include <string>

#include "engine/audio/ClipBank.h"

namespace game {

struct SoundTable {
    static constexpr int kMaxTakes = 8;

    std::map<std::string, int> sounds;    // group -> takes
    std::map<std::string, float> music;   // track -> seconds
    std::map<std::string, float> ambient; // track -> seconds

    // Reads a table. A missing or unreadable file gives an empty table; a bad entry is left out. Each
    // problem is logged with the file and the entry, so a damaged table costs sounds, never the game.
    static SoundTable Load(const std::string& file);
};

struct SoundBank {
    eng::ClipBank sounds;  // several takes per group
    eng::ClipBank music;   // one clip per track
    eng::ClipBank ambient; // one clip per track

    // Synthesises every clip the table names.
    static SoundBank Synthesise(const SoundTable& table);
    // The same, ending early with the clips made so far once `stop` turns true.
    static SoundBank Synthesise(const SoundTable& table, const std::atomic<bool>& stop);
};

} // namespace game

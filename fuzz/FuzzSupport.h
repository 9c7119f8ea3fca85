#pragma once
// What the harnesses share: a quiet log (the parsers log every bad input) and a scratch folder that
// stands in for the player's data folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/Log.h"

namespace fuzz {

inline void QuietLog() {
    static const bool quiet = [] {
        eng::Log::SetSink([](eng::LogLevel, std::string_view, void*) {}, nullptr);
        return true;
    }();
    (void)quiet;
}

// A folder of this process under the system's temporary folder, made on first use.
inline const std::string& ScratchDir() {
    static const std::string dir = [] {
        const auto path = std::filesystem::temp_directory_path() / ("shooter-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return dir;
}

// Writes the input as a file of the scratch folder; returns the folder.
inline const std::string& WriteScratchFile(const char* name, const uint8_t* data, size_t size) {
    std::ofstream(std::filesystem::path(ScratchDir()) / name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return ScratchDir();
}

} // namespace fuzz

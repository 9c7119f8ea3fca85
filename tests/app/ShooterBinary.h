#pragma once
// Runs the game binary headless, offline and under the autoplay driver on a run's data folder, and keeps
// the driver's lines from its standard output.
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameRun.h"

namespace apptest {

struct ShooterRun {
    int exitCode = -1;
    std::vector<std::string> lines; // standard output: the driver's lines
};

inline ShooterRun Shooter(const GameRun& run, const std::string& options) {
    const std::string command = "'" TEST_BINARY_DIR
                                "/shooter' --headless --offline --autoplay --assets '" GAME_SOURCE_DIR
                                "/data' --data-dir '" +
        run.PlayerDir().string() + "' " + options + " 2>/dev/null";
    ShooterRun result;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::string line = buffer;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        result.lines.push_back(line);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

} // namespace apptest

// art_check: checks that every skin of every skeleton names pictures whose SVG art loads, and draws a
// contact sheet of every character in every skin to a PNG to look over after drawing or changing art.
//   art_check [--data DIR] [--sheet OUT.png] [--animation NAME] [--time SECONDS]
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "tools/ContactSheet.h"

int main(int argc, char** argv) {
    game::ContactSheetOptions options;
    options.dataDir = GAME_SOURCE_DIR "/data";
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--data" && hasValue) options.dataDir = argv[++i];
        else if (arg == "--sheet" && hasValue) options.outPng = argv[++i];
        else if (arg == "--animation" && hasValue) options.animation = argv[++i];
        else if (arg == "--time" && hasValue) options.time = std::strtof(argv[++i], nullptr);
        else {
            eng::Log::Info("usage: art_check [--data DIR] [--sheet OUT.png] [--animation NAME] [--time SECONDS]");
            return arg == "-h" || arg == "--help" ? 0 : 2;
        }
    }
    game::ContactSheet sheet(options);
    std::vector<std::string> problems;
    const bool ok = sheet.Run(problems);
    for (const std::string& p : problems) eng::Log::Error("{}", p);
    if (!options.outPng.empty() && sheet.cellsDrawn() > 0)
        eng::Log::Info("Drew {} characters to {}", sheet.cellsDrawn(), options.outPng);
    if (ok) eng::Log::Info("Every skin's pictures are loaded");
    return ok ? 0 : 1;
}

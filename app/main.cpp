// The game executable: parses the command line, starts the engine and runs the frame loop.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/GameApp.h"

int main(int argc, char** argv) {
    game::GameOptions options;
    std::string error;
    if (!game::ParseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n\n%s", error.c_str(), game::CommandLineHelp().c_str());
        return 2;
    }
    if (options.showHelp) {
        std::printf("%s", game::CommandLineHelp().c_str());
        return 0;
    }
    return game::RunGame(options);
}

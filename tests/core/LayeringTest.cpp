// The layers of the source tree: the engine knows nothing of the game, and the game's foundation (the
// profile, the bus, the data catalogue) knows nothing of the level, the enemies or the screens above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Layer {
    const char* folder;         // under the source root
    const char* forbiddenRoots; // an include path starting with one of these is a layer fault
};

// What the game's foundation may not include.
constexpr const char* kAboveCore = "^(src/)?(gameplay|enemies|ui|meta|tools)/";

// Every `#include "..."` of a file under `folder` whose path starts with one of the forbidden roots, as
// "file:line: path".
std::vector<std::string> ForbiddenIncludes(const fs::path& folder, const std::regex& forbidden) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (std::regex_search(line, m, include) && std::regex_search(m[1].str(), forbidden))
                found.push_back(entry.path().lexically_relative(folder).string() + ":" + std::to_string(number) + ": " +
                                m[1].str());
        }
    }
    return found;
}

TEST(LayeringTest, NoLayerIncludesFromTheLayersAboveIt) {
    const Layer layers[] = {
        {"engine", "^(src/|core/|gameplay/|enemies/|services/|ui/|meta/|tools/|app/)"},
        {"src/core", kAboveCore},
    };
    const fs::path root = GAME_SOURCE_DIR;
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.folder);
        const fs::path folder = root / layer.folder;
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        const std::vector<std::string> found = ForbiddenIncludes(folder, std::regex(layer.forbiddenRoots));
        std::string listed;
        for (const std::string& f : found) listed += "\n  " + f;
        EXPECT_TRUE(found.empty()) << "includes from a higher layer:" << listed;
    }
}

TEST(LayeringTest, TheCheckSeesAnIncludeFromAHigherLayer) {
    struct Case {
        const char* text;
        bool forbidden;
    };
    const Case cases[] = {
        {"#include \"ui/framework/UIManager.h\"", true},
        {"  #  include \"meta/QuestPanel.h\"", true},
        {"#include \"src/gameplay/level/GameManager.h\"", true},
        {"#include \"core/profile/Config.h\"", false},
        {"#include \"engine/ui/Text.h\"", false},
        {"// #include \"ui/WinPanel.h\" is not an include", false},
    };
    const fs::path dir = testsupport::MakeTempDir("layering-test");
    ASSERT_FALSE(dir.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        { std::ofstream(dir / "Probe.cpp") << c.text << "\n"; }
        EXPECT_EQ(!ForbiddenIncludes(dir, std::regex(kAboveCore)).empty(), c.forbidden);
    }
    fs::remove_all(dir);
}

} // namespace

#pragma once
// A fresh folder of its own under the system's temporary folder, for one test's files.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace testsupport {

inline std::filesystem::path MakeTempDir(const std::string& what = "game-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (what + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

} // namespace testsupport

#pragma once
// Reads a small text file that lies outside the program's control (a player's settings, a local
// configuration): only a regular file, and only up to a size limit. A FIFO, device or directory under
// that name is never read from, so it cannot stall the caller, and an oversized file is not loaded.
#include <cstddef>
#include <string>

namespace eng {

enum class SmallFileStatus { Ok, Missing, NotRegular, TooLarge, Unreadable };

struct SmallFile {
    SmallFileStatus status = SmallFileStatus::Missing;
    std::string text;  // the whole file when Ok
    std::string error; // why it was not read, for a log line; empty when Ok or Missing
};

// The file's text when `path` names a regular file of at most `maxBytes` bytes. Never blocks on the
// file's kind and never throws.
SmallFile ReadSmallFile(const std::string& path, std::size_t maxBytes);

} // namespace eng

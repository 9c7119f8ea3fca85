#include "engine/core/SmallFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

// Closes the descriptor on every way out.
struct FileGuard {
    int fd = -1;
    ~FileGuard() {
        if (fd >= 0) ::close(fd);
    }
};

SmallFile Failed(SmallFileStatus status, std::string error) { return {status, {}, std::move(error)}; }

} // namespace

SmallFile ReadSmallFile(const std::string& path, std::size_t maxBytes) {
    // Opening without blocking, so a FIFO with no writer returns at once; the kind is checked on the
    // open descriptor, so the name cannot be swapped in between.
    FileGuard file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        if (errno == ENOENT) return Failed(SmallFileStatus::Missing, {});
        return Failed(SmallFileStatus::Unreadable, fmt::format("{} cannot be opened ({})", path, std::strerror(errno)));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return Failed(SmallFileStatus::Unreadable,
                      fmt::format("{} cannot be examined ({})", path, std::strerror(errno)));
    if (!S_ISREG(info.st_mode))
        return Failed(SmallFileStatus::NotRegular, fmt::format("{} is not a regular file", path));
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > maxBytes)
        return Failed(SmallFileStatus::TooLarge,
                      fmt::format("{} is {} bytes, more than the {} bytes allowed", path,
                                  static_cast<long long>(info.st_size), maxBytes));

    SmallFile result{SmallFileStatus::Ok, {}, {}};
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failed(SmallFileStatus::Unreadable,
                          fmt::format("{} cannot be read ({})", path, std::strerror(errno)));
        }
        if (n == 0) break;
        result.text.append(buffer, static_cast<std::size_t>(n));
        // The file may grow while it is read.
        if (result.text.size() > maxBytes)
            return Failed(SmallFileStatus::TooLarge,
                          fmt::format("{} is more than the {} bytes allowed", path, maxBytes));
    }
    return result;
}

} // namespace eng

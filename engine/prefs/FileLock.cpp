#include "engine/prefs/FileLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace eng {

bool FileLock::Acquire(const std::string& path, std::string& problem) {
    Release();
    // Close-on-exec: a program the game starts must not keep the lock alive after the game ends.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "cannot create the lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        problem = error == EWOULDBLOCK ? "another process is using it (lock file " + path + ")"
                                       : "cannot lock " + path + ": " + std::strerror(error);
        return false;
    }
    fd_ = fd;
    return true;
}

void FileLock::Release() {
    if (fd_ < 0) return;
    close(fd_); // closing drops the lock
    fd_ = -1;
}

} // namespace eng

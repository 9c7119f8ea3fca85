#pragma once
// An exclusive advisory lock on a small file beside the data it guards, so that two processes never
// work on the same files at once. The lock ends with this object, or with the process however it ends
// (the kernel drops it when the process dies, also when it is killed).
#include <string>

namespace eng {

class FileLock {
public:
    FileLock() = default;
    ~FileLock() { Release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Creates the lock file when absent and takes the lock without waiting. False when another process
    // holds it or the file cannot be made; `problem` then says which.
    bool Acquire(const std::string& path, std::string& problem);
    void Release();
    bool IsHeld() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace eng

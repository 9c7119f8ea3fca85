#pragma once
// A stand-in for the file system under SQLite: it wraps the default VFS and, while a fault is set, fails
// the calls a full disk, an I/O error, missing rights, a read-only file or a busy lock would fail. It can
// also kill the process after a given number of writes, as a crash between two writes would.
// Installed as the default VFS, so every connection opened afterwards runs on it.
#include <sqlite3.h>

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace testsupport {

enum class FileFault { None, FullDisk, IoError, NoAccess, ReadOnly, Busy };

class FaultyVfs {
public:
    // Which calls fail while it is set.
    static inline FileFault fault = FileFault::None;
    // Writes and syncs counted since the last Arm; at killAfter the process dies by SIGKILL.
    static inline int writes = 0;
    static inline int killAfter = -1;
    // Syncs asked of the disk since the last Reset (a directory sync counts with the call that makes it).
    static inline long syncs = 0;

    static void Install() {
        if (installed_) return;
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "faulty";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pNext = nullptr;
        vfs_.xOpen = &Open;
        sqlite3_vfs_register(&vfs_, 1);
        installed_ = true;
    }
    static void Uninstall() {
        if (!installed_) return;
        sqlite3_vfs_register(real_, 1);
        sqlite3_vfs_unregister(&vfs_);
        installed_ = false;
        Reset();
    }
    static void Reset() {
        fault = FileFault::None;
        writes = 0;
        killAfter = -1;
        syncs = 0;
    }
    // Starts counting writes; the process is killed when `after` of them have been made.
    static void Arm(int after) {
        writes = 0;
        killAfter = after;
    }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real; // lives right behind this struct, in the same allocation
    };

    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline bool installed_ = false;
    // One table per method-set version, filled on first use and shared by every file of that version.
    static inline sqlite3_io_methods methods_[4]{};

    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    static void CountWrite() {
        if (killAfter >= 0 && writes++ >= killAfter) kill(getpid(), SIGKILL);
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* shim = reinterpret_cast<File*>(file);
        shim->base.pMethods = nullptr;
        shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
        const bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        if (fault == FileFault::NoAccess) return SQLITE_CANTOPEN;
        if (fault == FileFault::ReadOnly && mainDb && (flags & SQLITE_OPEN_READWRITE)) {
            // What SQLite does on its own when the file's mode forbids writing: open it to read only.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        const int rc = real_->xOpen(real_, name, shim->real, flags, outFlags);
        if (rc != SQLITE_OK || !shim->real->pMethods) return rc;
        const int version = shim->real->pMethods->iVersion;
        if (version < 1 || version > 3) { // methods this shim does not know how to forward
            shim->real->pMethods->xClose(shim->real);
            return SQLITE_CANTOPEN;
        }
        if (methods_[version].iVersion == 0) methods_[version] = MakeMethods(version);
        shim->base.pMethods = &methods_[version];
        return SQLITE_OK;
    }

    static sqlite3_io_methods MakeMethods(int version) {
        sqlite3_io_methods m{};
        m.iVersion = version;
        m.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
        m.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            if (fault == FileFault::IoError) return SQLITE_IOERR_READ;
            return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
        };
        m.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            if (fault == FileFault::FullDisk) return SQLITE_FULL;
            if (fault == FileFault::IoError) return SQLITE_IOERR_WRITE;
            CountWrite();
            return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            if (fault == FileFault::FullDisk) return SQLITE_FULL;
            return Real(f)->pMethods->xTruncate(Real(f), size);
        };
        m.xSync = [](sqlite3_file* f, int flags) {
            if (fault == FileFault::IoError) return SQLITE_IOERR_FSYNC;
            ++syncs;
            CountWrite();
            return Real(f)->pMethods->xSync(Real(f), flags);
        };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); };
        m.xLock = [](sqlite3_file* f, int level) {
            if (fault == FileFault::Busy) return SQLITE_BUSY;
            return Real(f)->pMethods->xLock(Real(f), level);
        };
        m.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Real(f)->pMethods->xFileControl(Real(f), op, arg);
        };
        m.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
        if (version >= 2) {
            m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                // Growing the shared-memory index needs disk space like any other write.
                if (fault == FileFault::FullDisk && extend) return SQLITE_IOERR_SHMSIZE;
                if (fault == FileFault::IoError) return SQLITE_IOERR_SHMMAP;
                return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
            };
            m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                if (fault == FileFault::Busy) return SQLITE_BUSY;
                return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
            };
            m.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
            m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
                return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
            };
        }
        if (version >= 3) {
            m.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
                return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
            };
            m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
                return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
            };
        }
        return m;
    }
};

} // namespace testsupport

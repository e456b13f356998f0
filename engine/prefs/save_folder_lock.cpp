/*
 * Claims a save folder by holding flock on an open descriptor of its lock file. The lock alone
 * decides who owns the folder; the process id in the file only serves the message shown to a
 * second copy. Acquire also returns true when no lock could be taken, and held() tells the two
 * cases apart.
 */
#include "engine/prefs/save_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace tabby {

namespace {

// The process id written in the lock file by its holder, or an empty text.
std::string HolderOf(int fd) {
    char buf[32] = {};
    ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    std::string text(buf, n > 0 ? size_t(n) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    // Anything but digits is dropped, so stray file content never reaches the error message.
    for (char c : text)
        if (c < '0' || c > '9') return {};
    return text;
}

}  // namespace

bool SaveFolderLock::Acquire(const std::string& folder, std::string& error) {
    Release();
    const std::string path = folder + "/" + kFileName;
    bool writable = true;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        writable = false;
        // flock also works on a read-only descriptor, so an existing lock file that cannot be
        // written still guards the folder.
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) {
        LogWarning("cannot make the lock file " + path + " (" + std::strerror(errno) +
                   "); the save folder is not protected from a second copy of the game");
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because reading the holder and closing the file may overwrite errno.
        const int err = errno;
        const std::string holder = HolderOf(fd);
        close(fd);
        if (err == EWOULDBLOCK) {
            error = "the game is already running on the save folder " + folder +
                    (holder.empty() ? std::string() : " (process " + holder + ")") +
                    "; close it first, or choose another folder with --data-dir";
            return false;
        }
        LogWarning("cannot lock " + path + " (" + std::strerror(err) + "); the save folder is not protected");
        return true;
    }
    if (writable) {
        const std::string pid = std::to_string(getpid()) + "\n";
        // Done only once the lock is held, or a second copy would wipe the owner's id. Without the
        // truncation, "678" written over "12345" would leave a stray "5" line behind.
        if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != ssize_t(pid.size()))
            LogWarning("cannot write the process id into " + path);
    }
    fd_ = fd;
    return true;
}

void SaveFolderLock::Release() {
    if (fd_ >= 0) close(fd_);  // closing drops the lock
    fd_ = -1;
}

}  // namespace tabby

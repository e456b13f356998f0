// SaveFolderLock: the exclusive claim of one running game on its save folder, held for the life
// of the process, so that a second copy started on the same folder stops instead of writing over
// the first one's progress. It is an advisory lock (flock) on the file "tabby.lock" in the folder,
// which holds the process id of its owner; the system drops it when the process ends, however
// it ends, and programs the game starts (the address opener) do not inherit it.
#pragma once
#include <string>

namespace tabby {

class SaveFolderLock {
public:
    static constexpr const char* kFileName = "tabby.lock";

    SaveFolderLock() = default;
    ~SaveFolderLock() { Release(); }
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    // Takes the lock of `folder` (which must exist). False only when another process holds it;
    // then `error` says so, with that process's id when known. A folder where no lock file can
    // be made (read-only) is not locked, but taken: nothing can be saved there anyway.
    bool Acquire(const std::string& folder, std::string& error);
    void Release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace tabby

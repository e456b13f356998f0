// One game per save folder: a second claim on a folder in use is refused with the holder's
// process id, the claim ends with its owner, and programs the game starts do not keep it.
#include "engine/prefs/save_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "temp_dir.h"

extern char** environ;

namespace tabby {
namespace {

TEST(SaveFolderLock, ASecondClaimIsRefusedUntilTheFirstEnds) {
    test::TempDir dir;
    std::string err;
    SaveFolderLock first, second;
    ASSERT_TRUE(first.Acquire(dir.path(), err)) << err;
    EXPECT_TRUE(first.held());
    EXPECT_FALSE(second.Acquire(dir.path(), err));
    EXPECT_EQ(err, "the game is already running on the save folder " + dir.path() + " (process " +
                       std::to_string(getpid()) + "); close it first, or choose another folder with --data-dir");
    EXPECT_FALSE(second.held());
    first.Release();
    err.clear();
    EXPECT_TRUE(second.Acquire(dir.path(), err)) << err;
}

TEST(SaveFolderLock, AProgramTheGameStartsDoesNotKeepTheClaim) {
    test::TempDir dir;
    std::string err;
    auto first = std::make_unique<SaveFolderLock>();
    ASSERT_TRUE(first->Acquire(dir.path(), err));
    // Like the address opener: a program that outlives the game's claim.
    pid_t pid = 0;
    std::string prog = "sleep", arg = "5";
    char* argv[] = {prog.data(), arg.data(), nullptr};
    ASSERT_EQ(posix_spawnp(&pid, "sleep", nullptr, nullptr, argv, environ), 0);
    first.reset();
    SaveFolderLock next;
    EXPECT_TRUE(next.Acquire(dir.path(), err)) << err;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace
}  // namespace tabby

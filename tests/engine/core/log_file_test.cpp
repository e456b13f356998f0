// The log file of a run keeps the logs of the runs before it (a notice that a damaged save was
// moved aside must survive the next start): the newest `keep` files, renumbered each start.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace tabby {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LogFile, KeepsTheLastFewRunsNewestFirst) {
    std::string pattern = (fs::temp_directory_path() / "tabby-log-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    SetLogToStderr(false);
    for (int run = 1; run <= 5; ++run) {
        LogFile file(dir.string(), "tabby", 3);
        ASSERT_TRUE(file.ok());
        EXPECT_EQ(file.path(), (dir / "tabby.log").string());
        LogError("run " + std::to_string(run));
    }
    SetLogToStderr(true);
    EXPECT_EQ(Read(dir / "tabby.log"), "error: run 5\n");
    EXPECT_EQ(Read(dir / "tabby.1.log"), "error: run 4\n");
    EXPECT_EQ(Read(dir / "tabby.2.log"), "error: run 3\n");
    EXPECT_FALSE(fs::exists(dir / "tabby.3.log"));
    {
        LogFile other(dir.string(), "other", 3);  // a log of another name is its own series
        Log("x");
    }
    EXPECT_EQ(Read(dir / "tabby.log"), "error: run 5\n");
    EXPECT_EQ(Read(dir / "other.log"), "x\n");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tabby

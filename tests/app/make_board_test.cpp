// `tabby --make-board`: a board file the pack can load, and clear errors that leave an earlier
// board file as it was.
#include "app/make_board.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tabby::app {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a lost board shows up as a difference
// in the comparisons below.
std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(MakeBoard, WritesTheBoardFileAndRefusesBadArguments) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("tabby_boards_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "board_9.json";
    std::ostringstream out, err;
    // The words go in as lower case and are looked for as capitals; the grid is given as columns,
    // then rows.
    ASSERT_EQ(RunMakeBoard({file.string(), "--grid", "6x7", "--seed", "4", "--time", "90", "--category", "Yard", "cat",
                            "dog", "tree"},
                           out, err),
              0)
        << err.str();
    EXPECT_NE(out.str().find("board board_9, 6 x 7, 3 words"), std::string::npos) << out.str();
    const std::string text = Read(file);
    for (const char* want : {"\"name\": \"board_9\"", "\"Columns\": 6, \"Rows\": 7", "\"timeInSeconds\": 90.0",
                             "{\"word\": \"CAT\"}", "\"name\": \"board_9_game\"", "\"selectedCategoryName\": \"Yard\""})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;

    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // Status 2 marks arguments that cannot be understood, status 1 a well-formed request that
    // cannot be met, such as the 8 letters of ELEPHANT on a 3 x 3 grid. The cases that name a file
    // name the board written above, so a careless failure would damage it.
    for (const Case& c :
         {Case{{}, 2, "give the board file to write"}, Case{{file.string(), "--grid", "big"}, 2, "COLUMNSxROWS"},
          Case{{file.string(), "--seed", "-1", "CAT"}, 2, "--seed takes"},
          Case{{file.string(), "--time", "0", "CAT"}, 2, "--time takes"},
          Case{{file.string(), "--colour", "red"}, 2, "unknown option --colour"},
          Case{{file.string(), "--grid", "3x3", "ELEPHANT"}, 1, "longer than the grid"},
          Case{{file.string(), "C4T"}, 1, "outside A to Z"}}) {
        std::ostringstream o, e;
        EXPECT_EQ(RunMakeBoard(c.args, o, e), c.status) << c.message;
        EXPECT_NE(e.str().find(c.message), std::string::npos) << e.str();
    }
    // Failures left the board written first alone, and no half-written file behind.
    EXPECT_EQ(Read(file), text);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    std::ostringstream o, e;
    // The folder `missing` is never created, so the arguments are fine and the write itself fails.
    EXPECT_EQ(RunMakeBoard({(dir / "missing" / "b.json").string(), "CAT"}, o, e), 1);
    EXPECT_NE(e.str().find("cannot write"), std::string::npos) << e.str();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tabby::app

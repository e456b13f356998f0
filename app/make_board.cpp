/*
 * Turns a list of command words into a word search board on disk. RunMakeBoard reads the words in
 * one pass into a board specification and stops at the first bad one, before anything is made or
 * written. The specification goes to game::MakeBoard, and the board it fills is turned into text
 * and handed to WriteFile. The exit status tells the stages apart: 2 for bad arguments, 1 when
 * making or writing the board fails, 0 on success.
 */
#include "app/make_board.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/script_values.h"
#include "game/minigames/wordsearch/board_maker.h"

namespace tabby::app {

namespace {
const char* kUsage =
    "usage: tabby --make-board FILE [--grid CxR] [--seed N] [--time SECONDS] [--category NAME] WORD...\n"
    "  places the words (letters A to Z) in the eight directions on a C x R grid (default 8x8),\n"
    "  fills the other cells with random letters from the seed (default 1) and writes FILE\n";

bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    // Written beside the target and renamed over it, so a failed write leaves the old board.
    const std::filesystem::path tmp = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, since some systems refuse to rename
        // a file that is still open.
        std::ofstream f(tmp, std::ios::trunc | std::ios::binary);
        // The flush pushes buffered text out now, so a full disk is noticed here and not lost when
        // the stream closes.
        if (!(f << text) || !f.flush()) {
            error = "cannot write " + tmp.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        error = "cannot replace " + path.string();
        return false;
    }
    return true;
}
}  // namespace

int RunMakeBoard(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    game::BoardSpec spec;
    std::string file, category = "Words";
    auto bad = [&](const std::string& why) {
        err << "tabby --make-board: " << why << "\n" << kUsage;
        return 2;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        long long n = 0;
        double real = 0;
        if (a == "--grid") {
            int c = 0, r = 0;
            char tail = 0;
            // The trailing %c catches leftovers: "8x8" fills two fields and passes, "8x8z" fills
            // three and "8x" only one, so both are refused.
            if (!hasValue || std::sscanf(args[i + 1].c_str(), "%dx%d%c", &c, &r, &tail) != 2)
                return bad("--grid takes COLUMNSxROWS");
            spec.columns = c;
            spec.rows = r;
            ++i;
        } else if (a == "--seed") {
            // Parsed as 64 bits and range-checked first, so 4294967296 is refused instead of
            // wrapping to seed 0 in the cast below.
            if (!hasValue || !ParseInt(args[i + 1], n) || n < 0 || n > 0xffffffffLL)
                return bad("--seed takes a whole number from 0");
            spec.seed = uint32_t(n);
            ++i;
        } else if (a == "--time") {
            if (!hasValue || !ParseNumber(args[i + 1], real) || real <= 0 || real > 3600)
                return bad("--time takes the seconds on the countdown (above 0, at most 3600)");
            spec.timeInSeconds = float(real);
            ++i;
        } else if (a == "--category") {
            if (!hasValue) return bad("--category takes a name");
            category = args[++i];
        } else if (a.rfind("--", 0) == 0) {
            return bad("unknown option " + a);
        } else if (file.empty()) {
            // The first plain word is the file and later ones are board words; options may stand
            // between them.
            file = a;
        } else {
            std::string word = a;
            // toupper is undefined for negative values, which a plain char can hold, hence the
            // cast.
            for (char& ch : word) ch = char(std::toupper(static_cast<unsigned char>(ch)));
            spec.words.push_back(word);
        }
    }
    if (file.empty()) return bad("give the board file to write");
    const std::filesystem::path path(file);
    const std::string name = path.stem().string();
    if (name.empty()) return bad("the board file needs a name");
    game::BoardData board;
    std::string error;
    if (!game::MakeBoard(spec, board, error)) {
        err << "tabby --make-board: " << error << "\n";
        return 1;
    }
    if (!WriteFile(path, game::BoardFileText(board, name, category), error)) {
        err << "tabby --make-board: " << error << "\n";
        return 1;
    }
    out << path.string() << ": board " << name << ", " << spec.columns << " x " << spec.rows << ", "
        << spec.words.size() << " words\n";
    return 0;
}

}  // namespace tabby::app

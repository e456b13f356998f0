// `tabby --make-board FILE [--grid CxR] [--seed N] [--time SECONDS] [--category NAME] WORD...`:
// makes a word search board with the board maker and writes it as an asset file of the
// content pack (the board is named after FILE's stem; its game data adds "_game").
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace tabby::app {

// `args` are the words after --make-board. Returns the exit status (2 for bad arguments).
int RunMakeBoard(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tabby::app

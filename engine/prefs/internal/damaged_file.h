// MoveAsideDamaged: renames a damaged database file, and the journal files beside it, to
// "<path>.damaged-<YYYYMMDD-HHMMSS>" (plus a number when that name is taken), so a fresh file
// can take its place while the old one is kept for inspection. Nothing is ever deleted.
#pragma once
#include <string>

namespace tabby {

// Returns the new path of the main file, or an empty string (with `error` set) when it could
// not be renamed; then the file is left where it was.
std::string MoveAsideDamaged(const std::string& path, std::string& error);

}  // namespace tabby

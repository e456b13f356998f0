// `tabby --check-content DIR`: lists every content error of a pack; exit status 1 if any.
#pragma once
#include <ostream>
#include <string>

namespace tabby::app {

int RunContentCheck(const std::string& dir, std::ostream& out);

}  // namespace tabby::app

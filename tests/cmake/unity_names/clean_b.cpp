// Fixture of the unity-name check (never compiled): shares only what one unit allows with clean_a.cpp.
#include <filesystem>

namespace fs = std::filesystem;

namespace tabby::video {
namespace {
constexpr int kLimit = 8;
struct Voice {
    int id = 1;
};
}  // namespace
}  // namespace tabby::video

namespace tabby {
namespace {
const char* kVertex = R"glsl(
int shared = 1;
struct Inside {};
)glsl";
int commented = 3;
int Scale(int v) { return v; }
}  // namespace
}  // namespace tabby

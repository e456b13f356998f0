// Fixture of the unity-name check (never compiled): names that two files may share in one unit.
#include <filesystem>

namespace fs = std::filesystem;

namespace tabby::audio {
namespace {
constexpr int kLimit = 4;  // the same name in another named namespace
struct Voice {
    int id = 0;  // members are not file-local names
};
int Scale(int v) { return v * kLimit; }
}  // namespace
}  // namespace tabby::audio

namespace tabby {
namespace {
const char* kFragment = R"glsl(
int shared = 1;
struct Inside {};
)glsl";
/* A block comment over lines
int commented = 2;
{ */
int Scale(float v) { return static_cast<int>(v); }  // an overload of other parameters
}  // namespace
}  // namespace tabby

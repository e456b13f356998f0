// Fixture of the unity-name check (never compiled): file-local names that clash_b.cpp defines too.
namespace tabby {
namespace {
constexpr const char* kVs = "void main() {}";
struct Helper {
    int value = 0;
};
int Twice(int v) { return 2 * v; }
}  // namespace

static int g_frames = 0;
}  // namespace tabby

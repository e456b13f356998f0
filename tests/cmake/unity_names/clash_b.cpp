// Fixture of the unity-name check (never compiled): redefines clash_a.cpp's file-local names,
// after lines that would confuse a reader that splits lines as a CMake list: "[" and "\".
namespace tabby {
namespace {
const char* kOpen = "[";
const char* kSlash = "\\";
#define FIXTURE_SUM_OF_MANY(first, second, third, fourth) \
    ((first) + (second) + (third) + (fourth) + (first) * (second) + (third) * (fourth) + (first) * (fourth))
constexpr const char* kVs = R"(
void main() { gl_Position = vec4(0.0); }
)";
struct Helper {
    float weight = 1.0f;
};
int Twice(int v) { return v + v; }
}  // namespace

static int g_frames = 1;
}  // namespace tabby

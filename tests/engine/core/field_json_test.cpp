// Field values to and from json, for every kind of field: numbers of each width and sign,
// enums, vectors, rotations, colours, references, lists and structs.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>

#include "probe.h"

namespace tabby::test {
namespace {

// Reads json text into single fields of a live component through the field's type operations, then
// writes the field back and compares. Gauge declares a field for each kind under test, and the
// FieldCase table drives one parameterized test, in which an empty output marks input that must be
// refused. A refused read has to report an error and leave the field unchanged. Two further tests
// cover a list that fails part way through and field copies that pass references through a remap
// function.
enum class Mood : uint8_t { Calm = 0, Playful = 200 };
// A negative value beyond the 8-bit range shows that the enum's sign and width are both respected.
enum class Tilt : int16_t { Left = -300, Level = 0 };

struct FeedBowl {
    int grams = 0;
    std::vector<std::string> treats;
    TABBY_STRUCT(FeedBowl, FIELDS(grams, treats))
};

// The tests find fields by name through StaticType(), so a new member is reachable from a case
// only after it is added to the FIELDS list as well.
class Gauge : public Behaviour {
public:
    int8_t tiny = 0;
    uint8_t byte = 0;
    uint16_t wide = 0;
    int64_t big = 0;
    uint64_t huge = 0;
    float real = 0;
    double precise = 0;
    Mood mood = Mood::Calm;
    Tilt tilt = Tilt::Level;
    bool flag = false;
    std::string label;
    Vec2 at2{0, 0};
    Vec4 at4{0, 0, 0, 0};
    Quat turn = QuatIdentity();
    Color tint;
    Ref<GameObject> friendObject;
    std::vector<int> counts;
    std::vector<bool> switches;
    std::vector<FeedBowl> bowls;
    TABBY_COMPONENT(Gauge, FIELDS(tiny, byte, wide, big, huge, real, precise, mood, tilt, flag, label, at2, at4, turn,
                                  tint, friendObject, counts, switches, bowls))
};

struct FieldCase {
    const char* field;
    const char* in;   // json text read into the field
    const char* out;  // json the field then writes, or "" when the read must fail
};

// Gives gtest a readable form of the parameter, so a failing case shows its field and input text.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.field << " <- " << c.in; }

class FieldJson : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldJson, ReadsAndWritesTheValue) {
    const FieldCase& c = GetParam();
    World w;
    auto* g = w.CreateObject("gauge")->AddComponent<Gauge>();
    const FieldInfo* f = Gauge::StaticType()->FindField(c.field);
    ASSERT_NE(f, nullptr);
    // Taken before the read, so that the refusal branch can compare with the field's real earlier
    // value.
    const Json before = f->ops->toJson(f->at(g));
    std::string err;
    const bool ok = f->ops->fromJson(f->at(g), Json::parse(c.in), nullptr, err);
    if (*c.out == '\0') {
        EXPECT_FALSE(ok);
        EXPECT_FALSE(err.empty());
        EXPECT_EQ(f->ops->toJson(f->at(g)), before);  // a refused value leaves the field as it was
        return;
    }
    ASSERT_TRUE(ok) << err;
    // Compares parsed json and not text, so spacing and number formatting do not matter.
    EXPECT_EQ(f->ops->toJson(f->at(g)), Json::parse(c.out));
}

// Integer fields take whole numbers in range: 3.0 becomes 3, but 2.5 is refused, as is 128 for
// int8_t, whose maximum is 127. The value 18000000000000000000 is above the int64_t maximum of
// about 9.22e18 and proves that uint64_t does not pass through a signed type. For float, 1e39
// exceeds the largest finite value of about 3.4e38. Booleans are accepted by integers but not by
// floats. Vectors need their exact length, and a struct refuses an unknown key such as "weight".
INSTANTIATE_TEST_SUITE_P(
    Kinds, FieldJson,
    ::testing::Values(
        FieldCase{"tiny", "-100", "-100"}, FieldCase{"tiny", "3.0", "3"}, FieldCase{"tiny", "true", "1"},
        FieldCase{"tiny", "2.5", ""}, FieldCase{"tiny", "128", ""}, FieldCase{"byte", "-1", ""},
        FieldCase{"tiny", "\"7\"", ""}, FieldCase{"byte", "255", "255"}, FieldCase{"wide", "65535", "65535"},
        FieldCase{"big", "-9000000000", "-9000000000"},
        FieldCase{"huge", "18000000000000000000", "18000000000000000000"}, FieldCase{"big", "1e300", ""},
        FieldCase{"real", "0.25", "0.25"}, FieldCase{"real", "2", "2.0"}, FieldCase{"real", "true", ""},
        FieldCase{"real", "1e39", ""}, FieldCase{"precise", "0.1", "0.1"}, FieldCase{"mood", "200", "200"},
        FieldCase{"mood", "1.5", ""}, FieldCase{"mood", "256", ""}, FieldCase{"tilt", "-300", "-300"},
        FieldCase{"flag", "true", "true"}, FieldCase{"flag", "0", "false"}, FieldCase{"flag", "\"yes\"", ""},
        FieldCase{"label", "\"Tom\"", "\"Tom\""}, FieldCase{"label", "3", ""}, FieldCase{"at2", "[1, 2]", "[1.0, 2.0]"},
        FieldCase{"at2", "[1, 2, 3]", ""}, FieldCase{"at4", "[1, 2, 3, 4]", "[1.0, 2.0, 3.0, 4.0]"},
        FieldCase{"turn", "[0, 0, 0]", "[0.0, 0.0, 0.0]"}, FieldCase{"tint", "\"#ff0000\"", "[1.0, 0.0, 0.0, 1.0]"},
        FieldCase{"tint", "\"red\"", ""}, FieldCase{"friendObject", "null", "null"},
        FieldCase{"friendObject", "\"elsewhere\"", ""}, FieldCase{"counts", "[1, 2, 3]", "[1, 2, 3]"},
        FieldCase{"counts", "[1, \"x\"]", ""}, FieldCase{"counts", "{}", ""},
        FieldCase{"switches", "[true, 0, 1]", "[true, false, true]"}, FieldCase{"switches", "[true, \"no\"]", ""},
        FieldCase{"bowls", "[{\"grams\": 5, \"treats\": [\"fish\"]}]", "[{\"grams\": 5, \"treats\": [\"fish\"]}]"},
        FieldCase{"bowls", "[{\"weight\": 5}]", ""}, FieldCase{"bowls", "[3]", ""}));

TEST(FieldJsonLists, ABadElementKeepsTheWholeListAsItWas) {
    World w;
    auto* g = w.CreateObject("gauge")->AddComponent<Gauge>();
    // Differs from the incoming list in length and values, so a partial write would show.
    g->counts = {7, 8};
    const FieldInfo* f = Gauge::StaticType()->FindField("counts");
    std::string err;
    // The first two elements are valid, so the read fails only at index 2; by then nothing may
    // have been written to the field.
    EXPECT_FALSE(f->ops->fromJson(f->at(g), Json::parse("[1, 2, \"three\"]"), nullptr, err));
    // The message begins with the zero-based position of the bad element.
    EXPECT_EQ(err, "[2]: expected a number, found string");
    EXPECT_EQ(g->counts, (std::vector<int>{7, 8}));
}

TEST(FieldJsonCopies, ListsOfStructsAndReferencesCopyElementByElement) {
    World w;
    auto* a = w.CreateObject("a");
    auto* b = w.CreateObject("b");
    auto* g = w.CreateObject("gauge")->AddComponent<Gauge>();
    g->bowls = {FeedBowl{3, {"fish", "milk"}}, FeedBowl{4, {}}};
    g->friendObject = Ref<GameObject>(a);
    // A bare component without a GameObject is enough here, because the copy works on field
    // addresses.
    Gauge copy;
    // Swaps a for b and returns any other object as it is, as a clone does for objects inside and
    // outside the copied hierarchy.
    const CloneContext remap{[&](Object* o) -> Object* { return o == a ? b : o; }};
    for (const char* name : {"bowls", "friendObject"}) {
        const FieldInfo* f = Gauge::StaticType()->FindField(name);
        f->ops->copy(f->at(&copy), f->at(g), remap);
    }
    ASSERT_EQ(copy.bowls.size(), 2u);
    EXPECT_EQ(copy.bowls[0].treats, (std::vector<std::string>{"fish", "milk"}));
    EXPECT_EQ(copy.bowls[1].grams, 4);
    // The source refers to a, so finding b proves that the reference went through the remap.
    EXPECT_EQ(copy.friendObject.get(), b);
}

}  // namespace
}  // namespace tabby::test

// Reflection: types by name, field lists, bound methods and action lists.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "probe.h"

namespace tabby::test {
namespace {

// Checks the type information that the TABBY_ macros attach to a class, and the field access and
// calls by name built on it. Feeder notes each call in lastCall, so a test can tell which method
// ran; AutoFeeder derives from it to show what is inherited. The fixture puts one Feeder on a new
// object for each test. The later tests move from single InvokeMethod calls to ActionList, which
// keeps targets, method names and arguments and makes the calls on Invoke.
class Feeder : public Behaviour {
public:
    int portions = 1;
    float speed = 1;
    // Not named in FIELDS, so it is missing from the field list that FieldsAreListedBaseFirst
    // expects.
    std::string lastCall;
    void Fill() { lastCall = "Fill"; }
    void SetPortions(int n) {
        portions = n;
        lastCall = "SetPortions";
    }
    void SetSpeed(float s) {
        speed = s;
        lastCall = "SetSpeed";
    }
    void SetOpen(bool b) { lastCall = b ? "open" : "closed"; }
    void Say(const std::string& s) { lastCall = "Say " + s; }
    // A call without an argument arrives here as null, so the method has to handle it.
    void Feed(GameObject* g) { lastCall = g ? "Feed " + g->name() : "Feed nobody"; }
    void FeedBowl(Feeder* f) { lastCall = f ? "FeedBowl " + f->gameObject()->name() : "FeedBowl none"; }
    TABBY_COMPONENT(Feeder, FIELDS(portions, speed), METHODS(Fill, SetPortions, SetSpeed, SetOpen, Say, Feed, FeedBowl))
};

// Written without a comma between the groups: both forms are accepted.
class AutoFeeder : public Feeder {
public:
    double interval = 2;
    bool armed = false;
    void Arm() { armed = true; }
    TABBY_COMPONENT_OF(AutoFeeder, Feeder, FIELDS(interval, armed) METHODS(Arm))
};

struct Portion {
    int grams = 0;
    std::string kind;
    // A plain struct is not a component; its field list is read through tabby_struct_info()
    // instead of StaticType().
    TABBY_STRUCT(Portion, FIELDS(grams, kind))
};

class Reflection : public WorldTest {
protected:
    World w;
    // Must stay above f, whose initialiser uses it.
    GameObject* go = w.CreateObject("kitchen");
    Feeder* f = go->AddComponent<Feeder>();
};

std::vector<std::string> FieldNames(const TypeInfo* t) {
    std::vector<std::string> out;
    t->ForEachField([&](const FieldInfo& f) { out.push_back(f.name); });
    return out;
}

TEST_F(Reflection, TypesAreFoundByName) {
    const TypeInfo* t = FindType("AutoFeeder");
    ASSERT_NE(t, nullptr);
    // Both ways lead to the same TypeInfo object, so types can be compared by pointer.
    EXPECT_EQ(t, AutoFeeder::StaticType());
    EXPECT_TRUE(t->IsA(Feeder::StaticType()));
    EXPECT_TRUE(t->IsA(Behaviour::StaticType()));
    EXPECT_FALSE(Feeder::StaticType()->IsA(t));
    EXPECT_EQ(FindType("NoSuchThing"), nullptr);
    EXPECT_NE(FindType("Transform"), nullptr);
    EXPECT_NE(FindType("GameObject"), nullptr);

    Component* made = go->AddComponentByType(t);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetType(), t);
    EXPECT_EQ(go->GetComponent<AutoFeeder>(), made);
    EXPECT_EQ(go->GetComponent<Feeder>(), f);  // the first Feeder-or-derived
    EXPECT_EQ(go->GetComponents<Feeder>().size(), 2u);
}

TEST_F(Reflection, FieldsAreListedBaseFirst) {
    // Neither Feeder nor AutoFeeder declares 'enabled': it comes from a base above them and
    // therefore heads the list, followed by Feeder's fields and then AutoFeeder's own.
    EXPECT_EQ(FieldNames(AutoFeeder::StaticType()),
              (std::vector<std::string>{"enabled", "portions", "speed", "interval", "armed"}));
    EXPECT_EQ(FieldNames(Transform::StaticType()),
              (std::vector<std::string>{"localPosition", "localRotation", "localScale"}));
    const auto& s = Portion::tabby_struct_info();
    ASSERT_EQ(s.fields.size(), 2u);
    EXPECT_EQ(s.fields[0].name, "grams");
    EXPECT_EQ(s.fields[1].name, "kind");
    EXPECT_NE(AutoFeeder::StaticType()->FindMethod("Arm"), nullptr);
    EXPECT_NE(AutoFeeder::StaticType()->FindMethod("Fill"), nullptr);  // inherited
}

TEST_F(Reflection, FieldsReadAndWriteThroughTheirInfo) {
    const FieldInfo* portions = Feeder::StaticType()->FindField("portions");
    ASSERT_NE(portions, nullptr);
    std::string err;
    // The FieldInfo belongs to the type, not to an object: at(f) gives the place of the field in
    // this Feeder, and ops converts between that place and JSON.
    EXPECT_TRUE(portions->ops->fromJson(portions->at(f), Json(4), nullptr, err));
    EXPECT_EQ(f->portions, 4);
    // A fraction is refused, not rounded: the call returns false, fills err and leaves the 4 from
    // before in place.
    EXPECT_FALSE(portions->ops->fromJson(portions->at(f), Json(2.5), nullptr, err));
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(f->portions, 4);
    EXPECT_EQ(portions->ops->toJson(portions->at(f)), Json(4));
}

struct CallCase {
    const char* method;
    ActionArg arg;
    bool ok;
    const char* lastCall;  // what the feeder saw ("" = nothing called)
};

TEST_F(Reflection, BoundMethodsTakeTheirKindOfArgument) {
    auto* bowl = w.CreateObject("bowl");
    // Numbers convert only when nothing is lost: 2.0f passes as a whole number and 2.5f does not.
    // Texts are not parsed, so "3" is refused too. A missing argument is an error for SetPortions
    // but becomes null for Feed, which takes an object. When the argument is refused the method is
    // not called at all.
    const CallCase cases[] = {
        {"Fill", {}, true, "Fill"},
        {"Fill", 3, true, "Fill"},  // a method without argument ignores one
        {"SetPortions", 3, true, "SetPortions"},
        {"SetPortions", 2.0f, true, "SetPortions"},  // a whole float is a whole number
        {"SetPortions", 2.5f, false, ""},
        {"SetPortions", std::string("3"), false, ""},
        {"SetPortions", {}, false, ""},
        {"SetSpeed", 1.5f, true, "SetSpeed"},
        {"SetSpeed", 2, true, "SetSpeed"},
        {"SetSpeed", std::string("fast"), false, ""},
        {"SetOpen", true, true, "open"},
        {"SetOpen", 0, true, "closed"},
        {"SetOpen", std::string("yes"), false, ""},
        {"Say", std::string("meow"), true, "Say meow"},
        {"Say", 5, false, ""},
        {"Feed", Ref<Object>(bowl), true, "Feed bowl"},
        {"Feed", {}, true, "Feed nobody"},
        {"Feed", 1, false, ""},
        {"FeedBowl", Ref<Object>(f), true, "FeedBowl kitchen"},
        {"NoSuchMethod", {}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        LogCapture log;
        // All rows use the same Feeder, so the name left by the row before must go, or a refused
        // call would seem to have run.
        f->lastCall.clear();
        EXPECT_EQ(InvokeMethod(f, c.method, c.arg), c.ok);
        EXPECT_EQ(f->lastCall, c.lastCall);
        // Ties the log to the result: a refused call must write the error line and a successful
        // one must not.
        EXPECT_EQ(log.contains(LogLevel::Error, "bound call"), !c.ok);
    }
    EXPECT_FALSE(InvokeMethod(nullptr, "Fill", {}));
}

TEST_F(Reflection, GameObjectsBindSetActive) {
    EXPECT_TRUE(InvokeMethod(go, "SetActive", false));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(InvokeMethod(go, "SetActive", true));
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(Reflection, AnActionListCallsInOrderThenItsListeners) {
    auto* other = w.CreateObject("other")->AddComponent<Feeder>();
    std::vector<std::string> order;
    ActionList list;
    list.Add(f, "SetPortions", 6);
    list.Add(other, "Say", std::string("hi"));
    list.Add(other->gameObject(), "SetActive", false);
    // portions starts at 1, so seeing 6 here proves that the stored SetPortions call ran before
    // the listener.
    list.AddListener([&] { order.push_back("listener sees " + std::to_string(f->portions)); });
    list.Invoke();
    EXPECT_EQ(f->portions, 6);
    EXPECT_EQ(other->lastCall, "Say hi");
    EXPECT_FALSE(other->gameObject()->activeSelf());
    EXPECT_EQ(order, std::vector<std::string>{"listener sees 6"});
}

TEST_F(Reflection, AnActionListSkipsGoneTargetsAndBadCalls) {
    auto* gone = w.CreateObject("gone")->AddComponent<Feeder>();
    ActionList list;
    list.Add(gone, "Fill");
    list.Add(f, "SetPortions", std::string("many"));
    list.Add(f, "Say", std::string("still here"));
    w.Destroy(gone->gameObject());
    // Destroy takes effect at the end of a frame, so one has to run before the target is really
    // gone when the list is invoked.
    w.RunFrames(1);
    LogCapture log;
    list.Invoke();
    // A target that is gone gives a warning, an argument of the wrong kind an error. Neither stops
    // the list, as the third call shows.
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Fill skipped"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "wrong kind"));
    EXPECT_EQ(f->lastCall, "Say still here");
}

TEST_F(Reflection, AListenerMayClearItsList) {
    ActionList list;
    int calls = 0;
    list.AddListener([&] {
        ++calls;
        list.RemoveAllListeners();
    });
    list.AddListener([&] { ++calls; });
    list.Invoke();  // both run: the list is copied before the calls
    list.Invoke();
    // Two calls from the first Invoke and none from the second, which finds the list empty.
    EXPECT_EQ(calls, 2);
}

// A list that calls itself (content can bind a button's click to pressing the same button)
// stops with an error line instead of overflowing the stack.
TEST_F(Reflection, AListThatCallsItselfStopsWithAnError) {
    LogCapture log;
    ActionList list;
    int calls = 0;
    // Each run of the listener enters Invoke once more. The first 32 levels each call it once and
    // the next one is refused, so the count ends at 32 and the whole chain unwinds.
    list.AddListener([&] {
        ++calls;
        list.Invoke();
    });
    list.Invoke();
    EXPECT_EQ(calls, 32);
    EXPECT_TRUE(log.contains(LogLevel::Error, "nested more than 32 deep"));
    calls = 0;
    // Uses another list after the chain has unwound: had the depth stayed at its limit, this
    // Invoke would be refused and calls would remain 0.
    ActionList once;
    once.AddListener([&] { ++calls; });
    once.Invoke();
    EXPECT_EQ(calls, 1) << "the depth is counted per call chain, not for good";
}

}  // namespace
}  // namespace tabby::test

// Ref: empty once its target is removed (end of the frame of Destroy), and safe to call through.
#include <gtest/gtest.h>

#include "probe.h"

namespace tabby::test {
namespace {

// Holds Ref handles to objects and components while their targets are destroyed, and checks when
// they turn empty, what a call through an empty one does and how they compare. Bowl is the target
// component, with a field to read and a method to call.
class Bowl : public Behaviour {
public:
    int food = 3;
    void Eat() { --food; }
    TABBY_COMPONENT(Bowl, FIELDS(food), METHODS(Eat))
};

class Refs : public WorldTest {
protected:
    World w;
};

TEST_F(Refs, EmptyAtTheEndOfTheFrameNotBefore) {
    auto* go = w.CreateObject("bowl");
    auto* bowl = go->AddComponent<Bowl>();
    Ref<GameObject> object(go);
    Ref<Bowl> component(bowl);
    // Made from another Ref and typed as the base class, it must still turn empty together with
    // the target.
    Ref<Component> asBase(component);
    auto* destroyer = MakeProbe(w, "destroyer");
    bool refsHeldAfterDestroy = false;
    bool refsHeldInLateUpdate = false;
    destroyer->onUpdate = [&](Probe& self) {
        // Probe raises its counter before it calls the hook, so 2 means the second frame. The
        // hooks only store what they see, and the checks follow once the frame is over.
        if (self.updates != 2) return;
        w.Destroy(go);
        refsHeldAfterDestroy = object && component && asBase && component->food == 3;
    };
    destroyer->onLateUpdate = [&](Probe& self) {
        if (self.lateUpdates == 2) refsHeldInLateUpdate = object && component;
    };
    w.RunFrames(1);
    EXPECT_TRUE(object && component && asBase);
    w.RunFrames(1);
    EXPECT_TRUE(refsHeldAfterDestroy);
    EXPECT_TRUE(refsHeldInLateUpdate);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(object == nullptr);
    EXPECT_EQ(component.get(), nullptr);
}

TEST_F(Refs, DestroyImmediateEmptiesAtOnce) {
    auto* go = w.CreateObject("bowl");
    Ref<Bowl> r(go->AddComponent<Bowl>());
    w.DestroyImmediate(go);
    EXPECT_FALSE(r);
}

TEST_F(Refs, ACallThroughAnEmptyRefIsALoggedNoOp) {
    LogCapture log;
    Ref<Bowl> never;
    never->Eat();
    EXPECT_TRUE(log.contains(LogLevel::Error, "empty reference"));
    EXPECT_TRUE(log.contains("Bowl"));

    auto* go = w.CreateObject("bowl");
    Ref<Bowl> gone(go->AddComponent<Bowl>());
    Ref<GameObject> goneObject(go);
    w.Destroy(go);
    w.RunFrames(1);
    // Drops the lines from setting up, so that the count of 2 below is one for each of the two
    // calls.
    log.clear();
    gone->Eat();
    goneObject->SetActive(false);
    EXPECT_EQ(log.count("empty reference"), 2);
    EXPECT_EQ(w.objectCount(), 0u);
}

TEST_F(Refs, ComparesByTarget) {
    auto* a = w.CreateObject("a");
    auto* b = w.CreateObject("b");
    Ref<GameObject> ra(a), ra2(a), rb(b), empty;
    EXPECT_TRUE(ra == ra2);
    EXPECT_FALSE(ra == rb);
    EXPECT_TRUE(ra == a);
    EXPECT_TRUE(empty == nullptr);
    w.Destroy(a);
    w.Destroy(b);
    w.RunFrames(1);
    // These two were unequal while their targets lived, so equal refs do not prove that they ever
    // pointed to the same object.
    EXPECT_TRUE(ra == rb);  // both empty now
}

TEST_F(Refs, TheShorthandDestroyTakesARef) {
    auto* go = w.CreateObject("a");
    Ref<GameObject> r(go);
    Destroy(r);
    Destroy(Ref<GameObject>());  // an empty one is ignored
    w.RunFrames(1);
    EXPECT_FALSE(r);
}

}  // namespace
}  // namespace tabby::test

// Instantiate: a deep copy whose references into the copied hierarchy point to the copies.
#include <gtest/gtest.h>

#include "probe.h"

namespace tabby::test {
namespace {

// Builds a small hierarchy with references in many shapes, clones it and checks where each
// reference of the clone points. References to objects inside the copied hierarchy must lead to
// their copies, while those to objects outside stay as they were. The fixture's SetUp wires the
// originals, and the tests then walk the clone by child index to find the counterparts. Other
// tests check copied values, placement, activation, copying under one's own child and a null
// original.
struct Link {
    Ref<GameObject> target;
    int weight = 0;
    TABBY_STRUCT(Link, FIELDS(target, weight))
};

class Wiring : public Behaviour {
public:
    Ref<GameObject> self;
    Ref<Transform> childTransform;
    Ref<Wiring> sibling;
    Ref<GameObject> outside;
    std::vector<Ref<GameObject>> list;
    Link link;
    std::vector<Link> links;
    ActionList onPoke;
    float speed = 1;
    std::string caption;
    Vec3 offset{0, 0, 0};
    Color tint;
    std::vector<int> numbers;
    bool flag = false;
    // Left out of FIELDS, as is lastTarget, so a clone starts with the default and not with the
    // original's value.
    int pokes = 0;
    GameObject* lastTarget = nullptr;
    void Poke() { ++pokes; }
    void Aim(GameObject* g) { lastTarget = g; }
    TABBY_COMPONENT(Wiring,
                    FIELDS(self, childTransform, sibling, outside, list, link, links, onPoke, speed, caption, offset,
                           tint, numbers, flag),
                    METHODS(Poke, Aim))
};

// R (Wiring a)
// +- C (Wiring b)
//    +- G
// O, outside the copied hierarchy
class InstantiateTest : public WorldTest {
protected:
    // Members are initialized in declaration order: the world must come first, and each parent
    // before the child that takes its transform.
    World w;
    GameObject* R = w.CreateObject("R");
    GameObject* C = w.CreateObject("C", R->transform());
    GameObject* G = w.CreateObject("G", C->transform());
    GameObject* O = w.CreateObject("O");
    Wiring* a = R->AddComponent<Wiring>();
    Wiring* b = C->AddComponent<Wiring>();

    void SetUp() override {
        // The base set-up runs before the wiring, although the member objects above were already
        // built by then.
        WorldTest::SetUp();
        a->self = R;
        a->childTransform = C->transform();
        a->sibling = b;
        a->outside = O;
        // Mixes references inside and outside the hierarchy with an empty one, so each element has
        // to be judged by itself.
        a->list = {R, C, O, nullptr};
        a->link = Link{G, 3};
        a->links = {Link{C, 1}, Link{O, 2}};
        a->onPoke.Add(b, "Poke");
        // Aims at the outside object with a plain argument, so invoking the clone's actions
        // changes the shared O.
        a->onPoke.Add(O, "SetActive", false);
        // Here both the target and the argument lie inside the hierarchy, and both need remapping.
        a->onPoke.Add(b, "Aim", Ref<Object>(G));
        a->speed = 2.5f;
        a->caption = "purr";
        a->offset = {1, 2, 3};
        a->tint = Color(0.5f, 0.25f, 1, 1);
        a->numbers = {4, 5};
        a->flag = true;
        // Together with a->sibling this forms a cycle. Either copy refers to the other, so
        // remapping cannot depend on the order in which components are copied.
        b->sibling = a;  // points up to the root
        b->setEnabled(false);
        C->setTag("Tail");
        C->setLayer(5);
        C->transform()->setLocalPosition({0, 1, 0});
    }
};

TEST_F(InstantiateTest, ReferencesIntoTheCopyAreRemappedOthersKept) {
    GameObject* copy = w.Instantiate(R);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "R(Clone)");
    ASSERT_EQ(copy->transform()->childCount(), 1);
    GameObject* c2 = copy->transform()->GetChild(0)->gameObject();
    ASSERT_EQ(c2->transform()->childCount(), 1);
    GameObject* g2 = c2->transform()->GetChild(0)->gameObject();
    auto* a2 = copy->GetComponent<Wiring>();
    auto* b2 = c2->GetComponent<Wiring>();
    ASSERT_TRUE(a2 && b2);

    EXPECT_EQ(a2->self.get(), copy);
    EXPECT_EQ(a2->childTransform.get(), c2->transform());
    EXPECT_EQ(a2->sibling.get(), b2);
    EXPECT_EQ(a2->outside.get(), O);
    ASSERT_EQ(a2->list.size(), 4u);
    EXPECT_EQ(a2->list[0].get(), copy);
    EXPECT_EQ(a2->list[1].get(), c2);
    EXPECT_EQ(a2->list[2].get(), O);
    // An empty reference stays empty.
    EXPECT_FALSE(a2->list[3]);
    EXPECT_EQ(a2->link.target.get(), g2);
    EXPECT_EQ(a2->link.weight, 3);
    ASSERT_EQ(a2->links.size(), 2u);
    EXPECT_EQ(a2->links[0].target.get(), c2);
    EXPECT_EQ(a2->links[1].target.get(), O);
    EXPECT_EQ(b2->sibling.get(), a2);
    ASSERT_EQ(a2->onPoke.calls.size(), 3u);
    EXPECT_EQ(a2->onPoke.calls[0].target.get(), b2);
    EXPECT_EQ(a2->onPoke.calls[1].target.get(), O);

    // The copy's calls reach the copies, and an object argument is remapped too.
    a2->onPoke.Invoke();
    EXPECT_EQ(b2->pokes, 1);
    EXPECT_EQ(b->pokes, 0);
    // G here would mean that the target was remapped but the stored argument was not.
    EXPECT_EQ(b2->lastTarget, g2);
    EXPECT_FALSE(O->activeSelf());

    // The original is untouched.
    EXPECT_EQ(a->self.get(), R);
    EXPECT_EQ(a->sibling.get(), b);
    EXPECT_EQ(b->sibling.get(), a);
}

TEST_F(InstantiateTest, FieldValuesAndObjectStateAreCopied) {
    GameObject* copy = w.Instantiate(R);
    auto* a2 = copy->GetComponent<Wiring>();
    GameObject* c2 = copy->transform()->GetChild(0)->gameObject();
    auto* b2 = c2->GetComponent<Wiring>();
    EXPECT_FLOAT_EQ(a2->speed, 2.5f);
    EXPECT_EQ(a2->caption, "purr");
    EXPECT_EQ(a2->offset, Vec3(1, 2, 3));
    EXPECT_EQ(a2->tint, Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(a2->numbers, (std::vector<int>{4, 5}));
    EXPECT_TRUE(a2->flag);
    EXPECT_EQ(a2->pokes, 0);  // not a declared field
    EXPECT_FALSE(b2->enabled());
    EXPECT_EQ(c2->tag(), "Tail");
    EXPECT_EQ(c2->layer(), 5);
    EXPECT_EQ(c2->transform()->localPosition(), Vec3(0, 1, 0));
    // The "(Clone)" suffix goes to the root of the copy, while children keep their names.
    EXPECT_EQ(c2->name(), "C");
}

TEST_F(InstantiateTest, CopyingIntoItselfCopiesTheOriginalHierarchyOnce) {
    // The new parent lies inside the hierarchy being copied. If children were read after the copy
    // was attached, the copy would find itself below C and grow without end.
    GameObject* copy = w.Instantiate(R, C->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), C->transform());
    ASSERT_EQ(copy->transform()->childCount(), 1);
    Transform* c2 = copy->transform()->GetChild(0);
    ASSERT_EQ(c2->childCount(), 1);  // G only, not the copy itself
    EXPECT_EQ(c2->GetChild(0)->gameObject()->name(), "G");
    // Four originals, R, C, G and O, plus copies of R, C and G.
    EXPECT_EQ(w.objectCount(), 7u);
}

TEST_F(InstantiateTest, AnInactiveOriginalGivesAnInactiveCopyThatWakesLater) {
    auto* p = C->AddComponent<Probe>();
    p->value = 9;
    R->SetActive(false);
    // Drops the lines written when the probe woke on the active C and was disabled again with R.
    Events().clear();
    GameObject* copy = w.Instantiate(R);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(Events().empty());
    copy->SetActive(true);
    // The original had already woken, but that state is not copied, so the clone gets its own
    // Awake at its first activation.
    EXPECT_EQ(Events(), (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    EXPECT_EQ(copy->GetComponentInChildren<Probe>()->value, 9);
}

TEST_F(InstantiateTest, PlacementUnderAParent) {
    auto* holder = w.CreateObject("holder");
    holder->transform()->setPosition({10, 0, 0});
    holder->transform()->setLocalScale({2, 2, 2});
    // Replaces the upward offset from SetUp, which a turn about the Y axis would leave unchanged
    // and so could not test the rotation.
    C->transform()->setLocalPosition({1, 0, 0});
    R->transform()->setPosition({0, 5, 0});

    // Default: the original's local placement is kept under the new parent.
    GameObject* local = w.Instantiate(R, holder->transform());
    EXPECT_EQ(local->transform()->localPosition(), Vec3(0, 5, 0));
    // The holder's scale applies to the local offset: 10 + 2 * 0 = 10 and 0 + 2 * 5 = 10.
    EXPECT_EQ(local->transform()->position(), Vec3(10, 10, 0));

    // keepWorld: the original's world placement is kept.
    GameObject* world = w.Instantiate(R, holder->transform(), true);
    // To stay in place below a holder at x = 10 with scale 2, the clone needs the local position
    // (-5, 2.5, 0) and the local scale 0.5.
    EXPECT_EQ(world->transform()->position(), Vec3(0, 5, 0));
    EXPECT_EQ(world->transform()->lossyScale(), Vec3(1, 1, 1));

    // Position and rotation given in world space.
    GameObject* placed = w.Instantiate(R, Vec3(3, 4, 5), QuatFromEuler({0, 90, 0}));
    EXPECT_EQ(placed->transform()->position(), Vec3(3, 4, 5));
    Vec3 child = placed->transform()->GetChild(0)->position();
    EXPECT_NEAR(child.x, 3, 1e-5);
    // The offset (1, 0, 0) turned by 90 degrees about Y is (0, 0, -1), so z is 5 - 1 = 4.
    EXPECT_NEAR(child.z, 4, 1e-5);  // the child's +X offset turned to -Z
}

TEST_F(InstantiateTest, TheComponentShorthandReturnsTheCopysComponent) {
    // Clones the component's whole GameObject and returns the counterpart of b on it.
    Wiring* copy = InstantiateComponent(b);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, b);
    EXPECT_EQ(copy->gameObject()->name(), "C(Clone)");
    // The copy starts at C, so R and its component a are outside it, unlike in the test that
    // clones R.
    EXPECT_EQ(copy->sibling.get(), a);  // outside this copy: kept
}

TEST_F(InstantiateTest, AMissingOriginalIsAnErrorLine) {
    LogCapture log;
    EXPECT_EQ(w.Instantiate(nullptr), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Instantiate"));
}

}  // namespace
}  // namespace tabby::test

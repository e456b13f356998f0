// Euler angles and quaternions, world and local placement, parents and sibling order.
#include <gtest/gtest.h>

#include "probe.h"

namespace tabby::test {
namespace {

// Compares each axis by itself, so two points can pass while up to about 1.7 times tol apart, when
// all three axes are off by tol.
void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Same rotation (q and -q are the same rotation).
void ExpectSameRotation(const Quat& a, const Quat& b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f); }

TEST(EulerAngles, RoundTripThroughQuaternions) {
    struct Case {
        Vec3 in, out;
    };
    // The angles read back lie in [0, 360), so -30 comes back as 330 and 720 + 90 as 90.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{30, 0, 0}, {30, 0, 0}},     {{0, 45, 0}, {0, 45, 0}},
        {{0, 0, 60}, {0, 0, 60}},       {{10, 20, 30}, {10, 20, 30}}, {{-30, -45, -10}, {330, 315, 350}},
        {{350, 270, 5}, {350, 270, 5}}, {{0, 360, 0}, {0, 0, 0}},     {{0, 720 + 90, 0}, {0, 90, 0}},
        {{89, 10, 20}, {89, 10, 20}},   {{0, 180, 0}, {0, 180, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        Vec3 e = EulerFromQuat(QuatFromEuler(c.in));
        for (int i = 0; i < 3; ++i) {
            // The difference is taken around the circle: 359.99 read for an expected 0 is off by
            // 0.01, not by 359.99. The range checks below then refuse a reading of 360 itself.
            float d = DeltaAngle(e[i], c.out[i]);
            EXPECT_NEAR(d, 0, 2e-2f) << "axis " << i << " read " << e[i];
            EXPECT_GE(e[i], 0);
            EXPECT_LT(e[i], 360);
        }
        ExpectSameRotation(QuatFromEuler(e), QuatFromEuler(c.in));
    }
}

TEST(EulerAngles, StraightUpOrDownFoldsRollIntoYawButKeepsTheRotation) {
    // With pitch at 90 or -90, yaw and roll turn about the same line, so many pairs give one
    // rotation: (90, 30, 40) equals (90, 350, 0). Hence just the rotations are compared, not the
    // angles.
    for (Vec3 in : {Vec3(90, 30, 0), Vec3(90, 30, 40), Vec3(-90, 0, 15), Vec3(270, 100, 0)}) {
        SCOPED_TRACE(testing::Message() << in.x << "," << in.y << "," << in.z);
        Vec3 e = EulerFromQuat(QuatFromEuler(in));
        ExpectSameRotation(QuatFromEuler(e), QuatFromEuler(in));
    }
}

TEST(EulerAngles, AxesOfTheConvention) {
    // Yaw turns +Z towards +X, pitch turns +Z down, roll turns +X up.
    ExpectNear(QuatFromEuler({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(QuatFromEuler({90, 0, 0}) * Vec3(0, 0, 1), {0, -1, 0});
    ExpectNear(QuatFromEuler({0, 0, 90}) * Vec3(1, 0, 0), {0, 1, 0});
    // Z, then X, then Y.
    Quat q = QuatFromEuler({30, 40, 50});
    // The rightmost factor acts on a vector first: roll 50 about Z, then pitch 30 about X, then
    // yaw 40 about Y.
    Quat byHand = QuatAngleAxis(40, {0, 1, 0}) * QuatAngleAxis(30, {1, 0, 0}) * QuatAngleAxis(50, {0, 0, 1});
    ExpectSameRotation(q, byHand);
}

TEST(Angles, WrapAndDelta) {
    EXPECT_FLOAT_EQ(WrapAngle360(-90), 270);
    EXPECT_FLOAT_EQ(WrapAngle360(720), 0);
    // The signed shortest turn from the first angle to the second: 350 to 10 goes forward through
    // 0, and the reverse is -20, not 340.
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    // Half a turn could be read either way; the result is the positive one.
    EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180);
}

TEST(LookRotation, FacesTheGivenDirection) {
    // (1, 1, 1) shows that the direction needn't have length 1. Straight up leaves the roll open,
    // but the forward axis must still come out right.
    for (Vec3 dir : {Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(1, 1, 1), Vec3(0, 1, 0)}) {
        Quat q = QuatLookRotation(dir);
        ExpectNear(q * Vec3(0, 0, 1), glm::normalize(dir));
    }
}

class Transforms : public WorldTest {
protected:
    World w;
    // The order of these members matters: the world comes first, and the child is created under a
    // parent that must already exist.
    Transform* parent = w.CreateObject("parent")->transform();
    Transform* child = w.CreateObject("child", parent)->transform();
    void SetUp() override {
        WorldTest::SetUp();
        parent->setPosition({1, 2, 3});
        parent->setEulerAngles({0, 90, 0});
        parent->setLocalScale({2, 2, 2});
        child->setLocalPosition({1, 0, 0});
    }
};

TEST_F(Transforms, WorldPlacementFollowsTheParentChain) {
    // Scale first, then rotation, then position: (1,0,0) doubles to (2,0,0), yaw 90 turns that to
    // (0,0,-2), and the parent's position brings it to (1,2,1).
    ExpectNear(child->position(), {1, 2, 1});  // (1,2,3) + yaw90 * (2,0,0)
    ExpectSameRotation(child->rotation(), QuatFromEuler({0, 90, 0}));
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(child->forward(), {1, 0, 0});

    child->setPosition({1, 2, 5});
    // The way back: the world offset from the parent is (0,0,2), undoing the yaw gives (-2,0,0),
    // and undoing the scale halves it.
    ExpectNear(child->localPosition(), {-1, 0, 0});
    ExpectNear(child->position(), {1, 2, 5});

    child->setRotation(QuatIdentity());
    // Cancelling the parent's yaw of 90 takes a local yaw of -90, which reads as 270.
    ExpectNear(child->localEulerAngles(), {0, 270, 0});

    Vec3 p{0.5f, -2, 7};
    ExpectNear(child->InverseTransformPoint(child->TransformPoint(p)), p);
    ExpectNear(parent->TransformPoint({0, 0, 1}), {3, 2, 3});
}

TEST_F(Transforms, SetParentKeepsWorldOrLocalPlacement) {
    auto* other = w.CreateObject("other")->transform();
    other->setPosition({-5, 0, 0});
    other->setLocalScale({0.5f, 0.5f, 0.5f});

    Vec3 worldBefore = child->position();
    Quat rotBefore = child->rotation();
    // Keeping the world placement rewrites the local one: under a parent at (-5,0,0) with scale
    // 0.5, the point (1,2,1) becomes local (12,4,2), and the local scale becomes 4.
    child->SetParent(other, true);
    ExpectNear(child->position(), worldBefore);
    ExpectSameRotation(child->rotation(), rotBefore);
    ExpectNear(child->lossyScale(), {2, 2, 2});
    EXPECT_EQ(child->parent(), other);
    EXPECT_EQ(parent->childCount(), 0);

    Vec3 localBefore = child->localPosition();
    // With false the local values stay, so the object moves in the world along with its new
    // parent.
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), localBefore);

    child->SetParent(nullptr, true);
    ExpectNear(child->position(), child->localPosition());
    EXPECT_EQ(child->parent(), nullptr);
    // An object that loses its parent joins the roots at the end.
    EXPECT_EQ(w.roots().back(), child->gameObject());
}

TEST_F(Transforms, AnObjectCannotGoUnderItsOwnDescendant) {
    LogCapture log;
    // This would close a loop in the hierarchy; it is refused with an error and both parents stay
    // as they were.
    parent->SetParent(child);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_TRUE(log.contains(LogLevel::Error, "descendant"));
    parent->SetParent(parent);
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(Transforms, NonFiniteValuesAreRefused) {
    LogCapture log;
    Vec3 before = child->localPosition();
    child->setLocalPosition({NAN, 0, 0});
    // Exact equality is right here, since the refused setter leaves the stored value alone. A NaN
    // that got through would fail it, being unequal even to itself.
    EXPECT_EQ(child->localPosition(), before);
    EXPECT_TRUE(log.contains(LogLevel::Error, "not a finite number"));
}

std::vector<std::string> Names(const Transform* t) {
    std::vector<std::string> out;
    for (auto* c : t->children()) out.push_back(c->gameObject()->name());
    return out;
}

TEST_F(Transforms, SiblingOrder) {
    using N = std::vector<std::string>;
    auto* b = w.CreateObject("b", parent)->transform();
    auto* c = w.CreateObject("c", parent)->transform();
    EXPECT_EQ(Names(parent), (N{"child", "b", "c"}));
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    child->SetAsLastSibling();
    EXPECT_EQ(Names(parent), (N{"b", "c", "child"}));
    child->SetAsFirstSibling();
    EXPECT_EQ(Names(parent), (N{"child", "b", "c"}));
    // The index is the place the object has after the move: c goes from 2 to 1 and b shifts back.
    c->SetSiblingIndex(1);
    EXPECT_EQ(Names(parent), (N{"child", "c", "b"}));
    // An index outside the list is clamped: -4 means the front, and 99 below means the last place,
    // 2.
    b->SetSiblingIndex(-4);
    EXPECT_EQ(Names(parent), (N{"b", "child", "c"}));
    b->SetSiblingIndex(99);
    EXPECT_EQ(Names(parent), (N{"child", "c", "b"}));
    EXPECT_EQ(b->GetSiblingIndex(), 2);

    LogCapture log;
    // Reading isn't clamped as moving is: with three children, index 3 gives null and an error
    // line.
    EXPECT_EQ(parent->GetChild(3), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "out of range"));
    EXPECT_EQ(parent->GetChild(1), c);

    auto* deep = w.CreateObject("deep", c)->transform();
    // A path given to a transform starts at its children; one given to the world starts at a
    // root's name.
    EXPECT_EQ(parent->Find("c/deep"), deep);
    EXPECT_EQ(parent->Find("c/none"), nullptr);
    EXPECT_EQ(w.Find("parent/c/deep"), deep->gameObject());
}

TEST_F(Transforms, RootsHaveASiblingOrderToo) {
    auto* r2 = w.CreateObject("r2")->transform();
    auto* r3 = w.CreateObject("r3")->transform();
    // Only objects without a parent count here, so the fixture's child takes no place between
    // parent and r2.
    EXPECT_EQ(parent->GetSiblingIndex(), 0);
    EXPECT_EQ(r3->GetSiblingIndex(), 2);
    parent->SetAsLastSibling();
    EXPECT_EQ(parent->GetSiblingIndex(), 2);
    EXPECT_EQ(r2->GetSiblingIndex(), 0);
    r3->SetAsFirstSibling();
    EXPECT_EQ(r3->GetSiblingIndex(), 0);
    EXPECT_EQ(w.roots().front(), r3->gameObject());
}

TEST_F(Transforms, TranslateAndRotateInLocalOrWorldAxes) {
    auto* t = w.CreateObject("t")->transform();
    t->setEulerAngles({0, 90, 0});
    // Moves along the object's own axes unless told otherwise: after a yaw of 90 its +Z points
    // along world +X. The call with true uses the world's axes.
    t->Translate({0, 0, 1});
    ExpectNear(t->position(), {1, 0, 0});
    t->Translate({0, 0, 1}, true);
    ExpectNear(t->position(), {1, 0, 1});
    t->Rotate({0, 90, 0});
    ExpectNear(t->forward(), {0, 0, -1});
    // LookAt takes a point, not a direction: seen from (1,0,1), the point (1,5,1) is straight up.
    t->LookAt({1, 5, 1});
    ExpectNear(t->forward(), {0, 1, 0});
}

}  // namespace
}  // namespace tabby::test

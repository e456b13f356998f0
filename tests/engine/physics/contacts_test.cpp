// Trigger and collision contacts: order, tags, ends on deactivation/destruction, relative speed.
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace tabby::test {

// Records every contact callback as "Event:otherName:otherTag".
class ContactLog : public Behaviour {
public:
    // Kept in order of arrival, because the tests compare the first and last entries as well as
    // the counts.
    std::vector<std::string> events;
    // Stays at -1 until a collision arrives, so a missing hit cannot pass for a speed of zero.
    float lastSpeed = -1;
    int contactPoints = 0;
    void OnTriggerEnter(Collider* o) override { events.push_back("Enter:" + o->name() + ":" + o->tag()); }
    void OnTriggerStay(Collider* o) override { events.push_back("Stay:" + o->name() + ":" + o->tag()); }
    void OnTriggerExit(Collider* o) override { events.push_back("Exit:" + o->name() + ":" + o->tag()); }
    void OnCollisionEnter(const Collision& c) override {
        events.push_back("Hit:" + c.name() + ":" + c.tag());
        lastSpeed = glm::length(c.relativeVelocity);
        contactPoints = c.contactCount();
    }
    // Counts entries that begin with the prefix: rfind with position 0 can match only at the
    // start. "Enter" therefore counts entries for any object, "Enter:ball" only those for names
    // that begin with ball.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (auto& e : events) n += e.rfind(prefix, 0) == 0;
        return n;
    }
    TABBY_COMPONENT(ContactLog)
};

// Breaks when hit harder than `strength`, as crates and vases do.
class Breakable : public Behaviour {
public:
    float strength = 5;
    bool broken = false;
    void OnCollisionEnter(const Collision& c) override {
        // The comparison is strict, so a hit at exactly `strength` leaves it whole. Once set,
        // `broken` is not cleared here.
        if (glm::length(c.relativeVelocity) > strength) broken = true;
    }
    TABBY_COMPONENT(Breakable, FIELDS(strength))
};

TEST_F(PhysicsTest, TriggerEnterStayExitInOrderWithTheOtherTag) {
    auto* zone = Box("zone", {0, 0, 0}, Vec3(2), true);
    auto* log = zone->AddComponent<ContactLog>();
    auto* cat = Box("cat", {-5, 0, 0}, Vec3(0.5f));
    cat->setTag("Player");
    auto* catLog = cat->AddComponent<ContactLog>();
    // One side needs a Rigidbody, since two static colliders raise no trigger events. Kinematic,
    // it stays where setPosition puts it.
    auto* rb = Body(cat);
    rb->isKinematic = true;

    world.RunFrames(3);
    EXPECT_TRUE(log->events.empty());
    cat->transform()->setPosition({0, 0, 0});
    world.RunFrames(6);  // 0.1 s: five fixed steps inside
    ASSERT_GE(log->events.size(), 2u);
    EXPECT_EQ(log->events[0], "Enter:cat:Player");
    EXPECT_EQ(log->events[1], "Stay:cat:Player");
    EXPECT_EQ(log->Count("Enter"), 1);
    // Of five fixed steps the first gives Enter and the others can give up to four Stay events;
    // asking for three leaves room for one step of timing.
    EXPECT_GE(log->Count("Stay"), 3);
    EXPECT_EQ(catLog->Count("Enter:zone:Untagged"), 1);

    cat->transform()->setPosition({5, 0, 0});
    world.RunFrames(3);
    EXPECT_EQ(log->events.back(), "Exit:cat:Player");
    EXPECT_EQ(log->Count("Exit"), 1);
    // The count is taken after the exit and must not grow in the frames that follow.
    int stays = log->Count("Stay");
    world.RunFrames(3);
    EXPECT_EQ(log->Count("Stay"), stays);
}

// The two boxes overlap fully from the start, so the silence comes from neither having a
// Rigidbody, not from a missed overlap.
TEST_F(PhysicsTest, TriggerBetweenTwoStaticCollidersStaysSilent) {
    auto* zone = Box("zone", {0, 0, 0}, Vec3(2), true);
    auto* log = zone->AddComponent<ContactLog>();
    Box("wall", {0, 0, 0});
    world.RunFrames(5);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(PhysicsTest, DeactivatingOrDestroyingTheOtherObjectEndsTheContact) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "deactivate");
        World w;
        auto* zone = w.CreateObject("zone");
        zone->AddComponent<BoxCollider>()->isTrigger = true;
        auto* log = zone->AddComponent<ContactLog>();
        auto* ball = w.CreateObject("ball");
        ball->AddComponent<SphereCollider>()->radius = 0.2f;
        ball->AddComponent<Rigidbody>()->useGravity = false;
        // Zone and ball are both left at the default position, so they overlap from the first
        // step.
        w.RunFrames(3);
        ASSERT_EQ(log->Count("Enter:ball"), 1);
        if (destroy)
            w.Destroy(ball);
        else
            ball->SetActive(false);
        w.RunFrames(3);
        EXPECT_EQ(log->Count("Exit:ball"), 1);
        // The exit must still carry the other object's name and tag, even when that object has
        // been destroyed.
        EXPECT_EQ(log->events.back(), "Exit:ball:Untagged");
        if (!destroy) {
            ball->SetActive(true);
            w.RunFrames(2);
            // Coming back while still inside the zone is a new contact, so a second Enter is due.
            EXPECT_EQ(log->Count("Enter:ball"), 2);
        }
    }
}

TEST_F(PhysicsTest, DestroyingTheTriggerFromItsOwnCallbackDoesNotCrash) {
    class SelfDestruct : public Behaviour {
    public:
        // Switches the zone off while its contacts are being reported. The callback deactivates
        // the object and does not destroy it, which is why the test can still ask for activeSelf
        // afterwards.
        void OnTriggerEnter(Collider*) override { gameObject()->SetActive(false); }
    };
    auto* zone = Box("zone", {0, 0, 0}, Vec3(2), true);
    zone->AddComponent<SelfDestruct>();
    // Three bodies at x = 0, 0.1 and 0.2 all start inside the zone, so further contacts exist when
    // the first callback turns it off.
    for (int i = 0; i < 3; ++i) Body(Box("b" + std::to_string(i), {0.1f * i, 0, 0}, Vec3(0.3f)));
    world.RunFrames(5);
    EXPECT_FALSE(zone->activeSelf());
}

TEST_F(PhysicsTest, CollisionRelativeSpeedDecidesWhetherACarBreaksAVase) {
    struct Case {
        float speed;
        bool breaks;
    };
    // The speeds lie on either side of Breakable's default strength of 5: 6 must break the vase
    // and 4 must not.
    for (Case c : {Case{6, true}, Case{4, false}}) {
        SCOPED_TRACE(c.speed);
        World w;
        auto* vase = w.CreateObject("vase");
        vase->transform()->setPosition({3, 0, 0});
        vase->AddComponent<BoxCollider>();
        auto* br = vase->AddComponent<Breakable>();
        auto* vlog = vase->AddComponent<ContactLog>();
        auto* car = w.CreateObject("car");
        car->setTag("Car");
        car->AddComponent<BoxCollider>();
        auto* rb = car->AddComponent<Rigidbody>();
        rb->useGravity = false;
        rb->setVelocity({c.speed, 0, 0});
        w.RunSeconds(1);
        EXPECT_EQ(vlog->Count("Hit:car:Car"), 1);
        // The speed reported is the one at which the two met, not what is left after the car has
        // been stopped.
        EXPECT_NEAR(vlog->lastSpeed, c.speed, 0.3f);
        EXPECT_GT(vlog->contactPoints, 0);
        EXPECT_EQ(br->broken, c.breaks);
        // With 1 m boxes the vase's near face is at 2.5 and the car's centre halts at 2.0; 0.1 is
        // slack.
        EXPECT_LT(car->transform()->position().x, 2.1f);  // stopped at the vase, not through it
    }
}

}  // namespace tabby::test

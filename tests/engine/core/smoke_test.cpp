/*
 * Runs a world with a single component for three frames and checks that its Update was called
 * exactly three times.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

using namespace tabby;

namespace {
class Counter : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
    TABBY_COMPONENT(Counter, FIELDS(updates))
};
}  // namespace

TEST(Smoke, Updates) {
    World w;
    auto* go = w.CreateObject("a");
    auto* c = go->AddComponent<Counter>();
    w.RunFrames(3);
    EXPECT_EQ(c->updates, 3);
}

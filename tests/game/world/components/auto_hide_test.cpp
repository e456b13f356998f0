// Auto_hide: a pop-up shows one of its pictures at its own size and switches itself off 1.2 s
// of game time after each activation.
#include "game/world/components/auto_hide.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/asset.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace tabby::game {
namespace {

class AutoHide : public ::testing::Test {
protected:
    void TearDown() override {
        Assets::Clear();
        Time::setTimeScale(1);
    }
    Sprite* Picture(const std::string& name, int w, int h) {
        auto* t = Assets::Add<Texture>(name + "_tex");
        t->width = w;
        t->height = h;
        auto* s = Assets::Add<Sprite>(name);
        s->texture = name + "_tex";
        return s;
    }
    World world;
};

TEST_F(AutoHide, HidesItsObjectAfterOnePointTwoSecondsEachTimeItShows) {
    auto* go = world.CreateObject("PopUp");
    go->SetActive(false);
    go->AddComponent<Auto_hide>();  // no Slogan: it only hides
    go->SetActive(true);
    world.RunSeconds(1.15);
    EXPECT_TRUE(go->activeSelf());
    world.RunSeconds(0.1);
    EXPECT_FALSE(go->activeSelf());
    // Shown again, it counts again from the new activation, in game time.
    go->SetActive(true);
    Time::setTimeScale(0.5f);
    world.RunSeconds(2.3);
    EXPECT_TRUE(go->activeSelf());
    world.RunSeconds(0.2);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(AutoHide, ShowsARandomPictureAtItsNaturalSize) {
    Sprite* pictures[] = {Picture("star", 480, 120), Picture("cloud", 300, 100), Picture("burst", 200, 200)};
    auto* go = world.CreateObject("PopUp");
    go->SetActive(false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = {520, 110};
    auto* image = go->AddComponent<Image>();
    auto* hide = go->AddComponent<Auto_hide>();
    hide->Slogan = Ref<Image>(image);
    for (Sprite* p : pictures) hide->Slogan_sprites.push_back(Ref<Sprite>(p));
    Random::InitState(3);
    std::set<Sprite*> seen;
    for (int i = 0; i < 30; ++i) {
        go->SetActive(true);
        Sprite* shown = image->sprite.get();
        ASSERT_NE(shown, nullptr);
        seen.insert(shown);
        EXPECT_EQ(rt->sizeDelta, shown->pixelRect().size());
        go->SetActive(false);
    }
    EXPECT_EQ(seen.size(), 3u) << "every picture comes up";
    // An empty list leaves the image as it is.
    hide->Slogan_sprites.clear();
    image->sprite = Ref<Sprite>();
    go->SetActive(true);
    EXPECT_EQ(image->sprite.get(), nullptr);
}

}  // namespace
}  // namespace tabby::game

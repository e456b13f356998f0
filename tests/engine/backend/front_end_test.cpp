// Starts the front end with SDL's offscreen driver on a tiny scene and checks what the window
// shows: a red box in the middle of the view and a blue interface panel in a corner.
#include "engine/backend/front_end.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"

using namespace tabby;

namespace {

struct Pixel {
    int r, g, b;
};

class FrontEndSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // One file per test and process: CTest runs these tests side by side.
    std::string shot = (std::filesystem::temp_directory_path() /
                        ("tabby_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                         std::to_string(getpid()) + ".png"))
                           .string();
    void TearDown() override { std::filesystem::remove(shot); }
    // Runs `world` for two frames in a w x h window and loads the picture written after them
    // (rows top to bottom); empty when the window or the picture failed.
    // A w x h window that runs two frames at a fixed step and then writes the picture to `shot`.
    FrontEndOptions TwoFrameOptions(int w, int h) const {
        FrontEndOptions opt;
        opt.width = w;
        opt.height = h;
        opt.vsync = false;
        opt.frames = 2;
        opt.fixedFrameSeconds = 1.0 / 60;
        opt.screenshotPath = shot;
        return opt;
    }
    std::vector<unsigned char> TwoFrameShot(World& world, int w, int h) {
        FrontEndOptions opt = TwoFrameOptions(w, h);
        FrontEnd fe;
        std::string err;
        if (!fe.Open(opt, err)) {
            ADD_FAILURE() << err;
            return {};
        }
        fe.Run(world, nullptr);
        int pw = 0, ph = 0, n = 0;
        unsigned char* px = stbi_load(shot.c_str(), &pw, &ph, &n, 4);
        if (!px || pw != w || ph != h) {
            if (px) stbi_image_free(px);
            return {};
        }
        std::vector<unsigned char> out(px, px + size_t(w) * h * 4);
        stbi_image_free(px);
        return out;
    }
};

Pixel At(const unsigned char* px, int w, int x, int y) {
    const unsigned char* p = px + (size_t(y) * w + x) * 4;
    return {p[0], p[1], p[2]};
}

TEST_F(FrontEndSmoke, DrawsBoxAndPanel) {
    World world;
    GameObject* camObj = world.CreateObject("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform()->setPosition({0, 0, -5});
    auto* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = Color(0.1f, 0.1f, 0.1f, 1);

    auto* red = Assets::Add<Material>("smoke_red");
    red->setColor(Color(1, 0, 0, 1));
    red->SetColor("_EmissionColor", Color(0.6f, 0, 0, 1));
    GameObject* box = world.CreateObject("Box");
    box->AddComponent<MeshFilter>()->mesh = PrimitiveMesh::Box;
    box->AddComponent<MeshRenderer>()->SetSharedMaterial(red);

    GameObject* canvasObj = world.CreateObject("Canvas");
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->referenceResolution = {320, 240};
    canvasObj->AddComponent<RectTransform>();
    GameObject* panel = world.CreateObject("Panel", canvasObj->transform());
    auto* rt = panel->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {80, 60};
    panel->AddComponent<Image>()->color = Color(0, 0, 1, 1);

    FrontEndOptions opt;
    opt.width = 320;
    opt.height = 240;
    opt.vsync = false;
    opt.frames = 3;
    opt.fixedFrameSeconds = 1.0 / 60;
    opt.screenshotPath = shot;
    FrontEnd fe;
    std::string err;
    ASSERT_TRUE(fe.Open(opt, err)) << err;
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_EQ(fe.Run(world, nullptr), 0);

    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(shot.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 240);
    Pixel centre = At(px, w, 160, 120);
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.g, 60);
    // The panel sits in the lower-left corner; the PNG's rows run top to bottom.
    Pixel corner = At(px, w, 10, 230);
    EXPECT_LT(corner.r, 40);
    EXPECT_GT(corner.b, 200);
    Pixel background = At(px, w, 300, 20);
    EXPECT_LT(background.r, 60);
    EXPECT_LT(background.b, 60);
    stbi_image_free(px);
    Assets::Clear();
}

// At a level with shadows, a box over a floor shades the floor under it (the shadow programs are
// built when shadows are first wanted); at the lowest level, which has none, the floor is even.
TEST_F(FrontEndSmoke, ABoxShadesTheFloorOnlyWhereTheLevelHasShadows) {
    const int chosen = QualitySettings::GetQualityLevel();
    auto floorUnderAndBeside = [&](int level) {
        QualitySettings::SetQualityLevel(level);
        World world;
        GameObject* camObj = world.CreateObject("Main Camera");
        camObj->setTag("MainCamera");
        camObj->transform()->setPosition({0, 8, 0});
        camObj->transform()->setEulerAngles({90, 0, 0});  // looking straight down
        camObj->AddComponent<Camera>()->backgroundColor = Color(0, 0, 0, 1);
        GameObject* sun = world.CreateObject("Sun");
        sun->transform()->setEulerAngles({50, 90, 0});  // shining down and towards +x
        auto* light = sun->AddComponent<Light>();
        light->shadows = LightShadows::Hard;
        GameObject* floor = world.CreateObject("Floor");
        floor->transform()->setLocalScale({20, 1, 20});
        floor->AddComponent<MeshFilter>()->mesh = PrimitiveMesh::Plane;
        floor->AddComponent<MeshRenderer>();
        GameObject* box = world.CreateObject("Box");
        box->transform()->setPosition({-3, 3, 0});
        box->transform()->setLocalScale({2, 0.2f, 2});
        box->AddComponent<MeshFilter>()->mesh = PrimitiveMesh::Box;
        box->AddComponent<MeshRenderer>();
        std::vector<unsigned char> px = TwoFrameShot(world, 160, 160);
        // Seen from above (17 pixels a metre), the box hangs over x -4..-2 and its shadow falls
        // 2.5 m towards +x, on x -1.5..0.5; the floor at x = 3 is out of it.
        const Pixel right = px.empty() ? Pixel{} : At(px.data(), 160, 132, 80);
        const Pixel nearBox = px.empty() ? Pixel{} : At(px.data(), 160, 71, 80);
        return std::pair{right.r + right.g + right.b, nearBox.r + nearBox.g + nearBox.b};
    };
    const auto [litFar, litNear] = floorUnderAndBeside(2);
    const auto [flatFar, flatNear] = floorUnderAndBeside(0);
    QualitySettings::SetQualityLevel(chosen);
    EXPECT_GT(litFar, 100);
    EXPECT_LT(litNear, litFar * 3 / 4) << "the shadow darkens the floor beside the box";
    EXPECT_NEAR(flatNear, flatFar, 30) << "no shadow at the lowest level";
}

// Canvases draw by sorting order, and canvases of one order in the order they were made: the
// later of the two order-2 panels lies on top of the earlier, and both above the order-0 one.
TEST_F(FrontEndSmoke, CanvasesDrawBySortingOrderThenByCreation) {
    World world;
    auto panel = [&](int order, Color color, float width) {
        GameObject* canvasObj = world.CreateObject("Canvas");
        auto* canvas = canvasObj->AddComponent<Canvas>();
        canvas->referenceResolution = {320, 120};
        canvas->sortingOrder = order;
        canvasObj->AddComponent<RectTransform>();
        GameObject* p = world.CreateObject("Panel", canvasObj->transform());
        auto* rt = p->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->sizeDelta = {width, 120};
        p->AddComponent<Image>()->color = color;
    };
    panel(2, Color(1, 0, 0, 1), 320);  // red, the whole width
    panel(0, Color(0, 1, 0, 1), 320);  // green, below everything
    panel(2, Color(0, 0, 1, 1), 160);  // blue, the left half, on top of red
    std::vector<unsigned char> px = TwoFrameShot(world, 320, 120);
    ASSERT_FALSE(px.empty());
    const Pixel left = At(px.data(), 320, 80, 60), right = At(px.data(), 320, 240, 60);
    EXPECT_GT(left.b, 200);
    EXPECT_LT(left.r, 60);
    EXPECT_GT(right.r, 200);
    EXPECT_LT(right.g, 60);
}

// A full-screen cover over the scene: an opaque one shows its own colour (the scene under it is
// not drawn); through a see-through one the red box still shows.
TEST_F(FrontEndSmoke, ACoverHidesTheSceneOnlyWhenOpaque) {
    auto* red = Assets::Add<Material>("cover_red");
    red->setColor(Color(1, 0, 0, 1));
    red->SetColor("_EmissionColor", Color(0.6f, 0, 0, 1));
    for (const float alpha : {1.0f, 0.5f}) {
        World world;
        GameObject* camObj = world.CreateObject("Main Camera");
        camObj->transform()->setPosition({0, 0, -5});
        camObj->AddComponent<Camera>()->backgroundColor = Color(0, 0, 0, 1);
        GameObject* box = world.CreateObject("Box");
        box->AddComponent<MeshFilter>()->mesh = PrimitiveMesh::Box;
        box->AddComponent<MeshRenderer>()->SetSharedMaterial(red);
        GameObject* canvasObj = world.CreateObject("Canvas");
        canvasObj->AddComponent<Canvas>()->referenceResolution = {160, 120};
        canvasObj->AddComponent<RectTransform>();
        GameObject* cover = world.CreateObject("Cover", canvasObj->transform());
        auto* rt = cover->AddComponent<RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        cover->AddComponent<Image>()->color = Color(0, 1, 0, alpha);
        std::vector<unsigned char> px = TwoFrameShot(world, 160, 120);
        ASSERT_FALSE(px.empty());
        const Pixel centre = At(px.data(), 160, 80, 60);
        EXPECT_GT(centre.g, 100) << "alpha " << alpha;
        if (alpha == 1.0f)
            EXPECT_LT(centre.r, 10) << "the opaque cover shows the box";
        else
            EXPECT_GT(centre.r, 60) << "the box does not show through the see-through cover";
    }
    Assets::Clear();
}

// A screenshot that cannot be written fails the run (the caller exits non-zero).
TEST_F(FrontEndSmoke, AScreenshotThatCannotBeWrittenFailsTheRun) {
    World world;
    FrontEndOptions opt = TwoFrameOptions(64, 64);
    opt.screenshotPath = shot + ".missing-folder/shot.png";
    FrontEnd fe;
    std::string err;
    ASSERT_TRUE(fe.Open(opt, err)) << err;
    EXPECT_EQ(fe.Run(world, nullptr), 1);
}

// World sprites through an orthographic camera: the sprite's rectangle picks its part of the
// texture, and a higher sorting order draws on top even when farther away.
TEST_F(FrontEndSmoke, DrawsWorldSpritesBySortingOrder) {
    World world;
    GameObject* camObj = world.CreateObject("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform()->setPosition({0, 0, -5});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 1;
    cam->backgroundColor = Color(0, 0, 0, 1);
    RenderSettings::SetSkybox(nullptr);

    auto* tex = Assets::Add<Texture>("smoke_sheet");
    tex->Create(2, 1);
    const uint8_t px2[8] = {0, 255, 0, 255, 255, 0, 255, 255};  // green, magenta
    tex->pixels.assign(px2, px2 + 8);
    auto* magenta = Assets::Add<Sprite>("smoke_magenta");
    magenta->texture = "smoke_sheet";
    magenta->rect = {1, 0, 1, 1};
    magenta->pixelsPerUnit = 1;
    auto* green = Assets::Add<Sprite>("smoke_green");
    green->texture = "smoke_sheet";
    green->rect = {0, 0, 1, 1};
    green->pixelsPerUnit = 2;  // half a unit: a smaller square in the middle
    GameObject* back = world.CreateObject("Back");
    back->AddComponent<SpriteRenderer>()->sprite = Ref<Sprite>(magenta);
    GameObject* front = world.CreateObject("Front");
    front->transform()->setPosition({0, 0, 1});  // farther than Back, drawn later by its order
    auto* fr = front->AddComponent<SpriteRenderer>();
    fr->sprite = Ref<Sprite>(green);
    fr->sortingOrder = 1;

    std::vector<unsigned char> px = TwoFrameShot(world, 200, 200);
    ASSERT_FALSE(px.empty());
    Pixel centre = At(px.data(), 200, 100, 100);  // the green square, half a unit across
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.r, 60);
    Pixel ring = At(px.data(), 200, 100, 62);  // inside the magenta unit square, outside the green one
    EXPECT_GT(ring.r, 200);
    EXPECT_GT(ring.b, 200);
    EXPECT_LT(ring.g, 60);
    Pixel corner = At(px.data(), 200, 5, 5);  // outside both: the camera's background
    EXPECT_LT(corner.r + corner.g + corner.b, 60);
    Assets::Clear();
}

}  // namespace

#include <SDL2/SDL.h>

#include "engine/ui/button.h"

namespace {

// A window twice the canvas's reference size: a click in window pixels (y down) must reach the
// button laid out in reference units (y up) through the canvas scale.
TEST_F(FrontEndSmoke, WindowClickReachesButtonThroughCanvasScale) {
    World world;
    GameObject* canvasObj = world.CreateObject("Canvas");
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->referenceResolution = {320, 240};
    canvasObj->AddComponent<RectTransform>();
    auto makeButton = [&](const char* name, Vec2 at, int& clicks) {
        GameObject* b = world.CreateObject(name, canvasObj->transform());
        auto* rt = b->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = at;
        rt->sizeDelta = {80, 60};
        b->AddComponent<Image>();
        b->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    };
    int lowerLeft = 0, upperRight = 0;
    makeButton("LowerLeft", {0, 0}, lowerLeft);
    makeButton("UpperRight", {240, 180}, upperRight);

    FrontEndOptions opt;
    opt.width = 640;
    opt.height = 480;
    opt.vsync = false;
    opt.frames = 6;
    opt.fixedFrameSeconds = 1.0 / 60;
    FrontEnd fe;
    std::string err;
    ASSERT_TRUE(fe.Open(opt, err)) << err;
    // Window pixel (60, 440) is reference point (30, 20): inside the lower-left button only.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 60;
        e.button.y = 440;
        SDL_PushEvent(&e);
    }
    fe.Run(world, nullptr);
    EXPECT_EQ(lowerLeft, 1);
    EXPECT_EQ(upperRight, 0);
}

}  // namespace

#include "engine/anim/particle_system.h"

namespace {

// Particles are drawn as camera-facing squares in their colour.
TEST_F(FrontEndSmoke, ParticlesShowAsBillboards) {
    World world;
    GameObject* camObj = world.CreateObject("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform()->setPosition({0, 0, -5});
    camObj->AddComponent<Camera>()->backgroundColor = Color(0, 0, 0, 1);
    GameObject* fx = world.CreateObject("Sparkles");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->startSpeed = 0;
    ps->gravity = 0;
    ps->startSize = 2;
    ps->startLifetime = 100;
    ps->playOnAwake = false;
    ps->startColor = Color(0, 1, 0, 1);
    ps->Emit(1);

    std::vector<unsigned char> px = TwoFrameShot(world, 160, 120);
    ASSERT_FALSE(px.empty());
    Pixel centre = At(px.data(), 160, 80, 60);
    EXPECT_GT(centre.g, 150);
    EXPECT_LT(centre.r, 60);
    Pixel corner = At(px.data(), 160, 2, 2);
    EXPECT_LT(corner.g, 40);
}

}  // namespace

#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace {

// A 32 x 32 round icon on a 160 x 160 button is drawn once, stretched: the whole disc fills the
// button (a point a third of the way up and across is inside it), not a grid of small discs
// meeting there.
TEST_F(FrontEndSmoke, ASimpleIconIsDrawnOnceStretched) {
    World world;
    auto* tex = Assets::Add<Texture>("smoke_disc_tex");
    tex->Create(32, 32, 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((x - 15.5f) * (x - 15.5f) + (y - 15.5f) * (y - 15.5f) < 15.f * 15.f)
                for (int k = 0; k < 4; ++k) tex->pixels[size_t(y * 32 + x) * 4 + k] = 255;
    auto* disc = Assets::Add<Sprite>("smoke_disc");
    disc->texture = "smoke_disc_tex";

    GameObject* canvasObj = world.CreateObject("Canvas");
    canvasObj->AddComponent<Canvas>()->referenceResolution = {320, 240};
    canvasObj->AddComponent<RectTransform>();
    GameObject* icon = world.CreateObject("Icon", canvasObj->transform());
    auto* rt = icon->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->sizeDelta = {160, 160};
    auto* img = icon->AddComponent<Image>();
    img->sprite = Ref<Sprite>(disc);
    img->color = Color(0, 1, 0, 1);

    std::vector<unsigned char> px = TwoFrameShot(world, 320, 240);
    ASSERT_FALSE(px.empty());
    // The icon spans x 0..160 and, in the PNG's top-down rows, y 80..240.
    EXPECT_GT(At(px.data(), 320, 80, 160).g, 200) << "the middle of the disc";
    EXPECT_GT(At(px.data(), 320, 51, 189).g, 200) << "a third of the way up and across: inside the one disc";
    EXPECT_LT(At(px.data(), 320, 2, 82).g, 60) << "the corner outside the disc";
    Assets::Clear();
}

}  // namespace

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/services/simulated_ad_service.h"

namespace {

// A rewarded video in the window pays when its countdown, shown on screen frame by frame, has
// run out, however long the frames take: closed earlier it pays nothing. (The window's frames
// here take longer than the time they show, as a slow machine's or a recording's do.)
TEST_F(FrontEndSmoke, ARewardedVideoPaysOnlyWhenItsShownCountdownRanOut) {
    for (bool watchToTheEnd : {false, true}) {
        SimulatedAdConfig config;
        config.rewardSeconds = 0.5;
        config.initializeSeconds = 0;
        config.SetFormat(AdFormat::Rewarded, AdOutcome::Fill(0));
        SimulatedAdService ads(config);
        std::atomic<int> rewards{0};
        RewardedAdPtr video = ads.CreateRewarded("rewarded");
        RewardedEvents events;
        events.onUserEarnedReward = [&](const AdReward&) { ++rewards; };
        video->Subscribe(std::move(events));
        video->LoadAd(AdRequest{});

        World world;
        FrontEndOptions opt;
        opt.width = 320;
        opt.height = 240;
        opt.vsync = false;
        opt.frames = watchToTheEnd ? 40 : 18;  // 0.5 s of frames after the show, or just past the close
        opt.fixedFrameSeconds = 1.0 / 60;
        FrontEnd fe;
        std::string err;
        ASSERT_TRUE(fe.Open(opt, err)) << err;
        int frame = 0;
        fe.Run(world, &ads, [&](double) {
            ++frame;
            if (!watchToTheEnd) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (frame == 2) video->Show();
            // 0.2 s of frames into the video (0.5 s on the wall clock): the player taps Close.
            if (frame == 14 && !watchToTheEnd)
                for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                    SDL_Event e{};
                    e.type = type;
                    e.button.button = SDL_BUTTON_LEFT;
                    e.button.x = 320 - 60;
                    e.button.y = 40;
                    SDL_PushEvent(&e);
                }
        });
        EXPECT_EQ(rewards.load(), watchToTheEnd ? 1 : 0) << (watchToTheEnd ? "watched" : "closed early");
        EXPECT_FALSE(watchToTheEnd && ads.CurrentShownAd() && !ads.CurrentShownAd()->rewardGranted);
    }
}

}  // namespace

#include "engine/ui/shadow.h"
#include "engine/ui/text.h"

namespace {

// Characters past Latin-1 that the font has are drawn as themselves: a label "€" beside a label
// "?" shows two different shapes (a character the atlas had not made used to come out as '?').
// A label of one large centred text in a 160x120 cell at x of a canvas's lower edge.
GameObject* BigLabel(World& world, GameObject* canvasObj, const char* text, float x) {
    GameObject* go = world.CreateObject(text, canvasObj->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {x, 0};
    rt->sizeDelta = {160, 120};
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = 90;
    t->alignment = TextAnchor::MiddleCenter;
    return go;
}

TEST_F(FrontEndSmoke, LabelsDrawEveryCharacterTheFontHas) {
    World world;
    GameObject* canvasObj = world.CreateObject("Canvas");
    canvasObj->AddComponent<Canvas>()->referenceResolution = {320, 120};
    canvasObj->AddComponent<RectTransform>();
    auto label = [&](const char* text, float x) { return BigLabel(world, canvasObj, text, x); };
    label("\xe2\x82\xac", 0);  // the euro sign
    label("?", 160);
    std::vector<unsigned char> px = TwoFrameShot(world, 320, 120);
    ASSERT_FALSE(px.empty());
    int lit = 0, differ = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            const bool a = At(px.data(), 320, x, y).r > 128, b = At(px.data(), 320, x + 160, y).r > 128;
            lit += a;
            differ += a != b;
        }
    EXPECT_GT(lit, 200) << "the euro sign is drawn";
    EXPECT_GT(differ, lit / 4) << "and it is not the question mark";
}

// Japanese comes from the fallback font behind the interface font, and a Shadow draws a label's
// copy offset in its own colour behind it.
TEST_F(FrontEndSmoke, JapaneseLabelsUseTheFallbackFontAndShadowsDrawBehindLabels) {
    World world;
    GameObject* canvasObj = world.CreateObject("Canvas");
    canvasObj->AddComponent<Canvas>()->referenceResolution = {480, 120};
    canvasObj->AddComponent<RectTransform>();
    auto label = [&](const char* text, float x) { return BigLabel(world, canvasObj, text, x); };
    label("\xe3\x81\xad", 0);    // ね
    label("\xef\xbf\xbd", 160);  // what a character no font has is drawn as
    GameObject* shadowed = label("I", 320);
    auto* shadow = shadowed->AddComponent<Shadow>();
    shadow->effectColor = Color{1, 0, 0, 1};
    shadow->effectDistance = {12, 0};
    std::vector<unsigned char> px = TwoFrameShot(world, 480, 120);
    ASSERT_FALSE(px.empty());
    int kana = 0, differ = 0, white = 0, red = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            const Pixel a = At(px.data(), 480, x, y), box = At(px.data(), 480, x + 160, y);
            const Pixel b = At(px.data(), 480, x + 320, y);
            kana += a.r > 128 && a.g > 128;
            differ += (a.r > 128) != (box.r > 128);
            white += b.r > 128 && b.g > 128;
            red += b.r > 128 && b.g < 60;
        }
    EXPECT_GT(kana, 200) << "the kana is drawn";
    EXPECT_GT(differ, kana / 4) << "and it is not the replacement character";
    EXPECT_GT(white, 100) << "the label itself";
    EXPECT_GT(red, 100) << "its shadow shows beside it";
}

}  // namespace

#include <chrono>
#include <thread>

namespace tabby {
namespace {

// A window that loses the focus holds the game, as a phone holds an app in the background:
// no frame runs until the focus comes back, and the time away is not handed to the game.
TEST_F(FrontEndSmoke, LosingTheFocusHoldsTheGameUntilItComesBack) {
    World world;
    FrontEndOptions opt = TwoFrameOptions(160, 120);
    opt.frames = 6;
    opt.screenshotPath.clear();
    FrontEnd fe;
    std::string err;
    ASSERT_TRUE(fe.Open(opt, err)) << err;
    auto windowEvent = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    int frames = 0;
    std::thread back;
    const auto start = std::chrono::steady_clock::now();
    fe.Run(world, nullptr, [&](double) {
        if (++frames != 2) return;
        windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        back = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        });
    });
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    back.join();
    EXPECT_EQ(frames, 6) << "the game runs on after the focus is back";
    EXPECT_GE(took, 0.4) << "nothing ran while the window was in the background";
    EXPECT_NEAR(world.clock().time, 6.0 / 60, 1e-9) << "the time away is not the game's";
}

}  // namespace
}  // namespace tabby

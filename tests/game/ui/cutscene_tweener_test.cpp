// The camera-cut CutsceneTweener: shots from their start to their end points with fades at both
// ends, a film that ends (disabled on the camera, or its object hidden), loops and random starts.
#include "game/ui/cutscene_tweener.h"

#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace tabby::game::ui::testing {
namespace {

// Builds a camera, a fade image and a hidden film object, and lets each test add its shots before
// showing the film, because showing it starts playback. Tests then step the world's time and read
// the camera position, the fade's alpha and sceneIndex. They follow a film to its end, in both
// ways of ending, and cover looping, random starts, hiding partway and shots that cannot be
// played.
class CameraCuts : public UiFixture {
protected:
    GameObject* camera = nullptr;
    GameObject* film = nullptr;
    Image* fade = nullptr;
    CutsceneTweener* cuts = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        camera = world.CreateObject("Camera");
        GameObject* f = Element("Fade");
        f->SetActive(true);
        fade = f->AddComponent<Image>();
        film = world.CreateObject("Film");
        film->SetActive(false);
        cuts = film->AddComponent<CutsceneTweener>();
        cuts->cameraObject = Ref<Transform>(camera->transform());
        cuts->fadeImage = Ref<Image>(fade);
    }
    // A shot from (x, 0, 0) to (x, 0, 10) turning from 0 to 90 degrees about y.
    void AddShot(float x, float seconds) {
        // The index before the push numbers the pair of points, so the names match the shot's
        // place in the list.
        const int i = int(cuts->cutscenes.size());
        GameObject* from = world.CreateObject("From " + std::to_string(i));
        from->transform()->setPosition({x, 0, 0});
        GameObject* to = world.CreateObject("To " + std::to_string(i));
        to->transform()->setPosition({x, 0, 10});
        to->transform()->setEulerAngles({0, 90, 0});
        cuts->cutscenes.push_back(
            Cutscene{Ref<Transform>(from->transform()), Ref<Transform>(to->transform()), seconds});
    }
    float X() const { return camera->transform()->position().x; }
    float Z() const { return camera->transform()->position().z; }
};

TEST_F(CameraCuts, TwoTenSecondShotsFadeInAndOutThenTheFilmEnds) {
    AddShot(1, 10);
    AddShot(2, 10);
    // A slowed game on purpose: showing the film has to put the scale back to 1.
    Time::setTimeScale(0.3f);
    film->SetActive(true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "a film plays at full speed";
    EXPECT_EQ(cuts->sceneIndex, 0);
    EXPECT_EQ(camera->transform()->position(), Vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(fade->color.a, 1) << "from black";
    world.RunSeconds(0.5);
    EXPECT_GT(fade->color.a, 0.05f);
    EXPECT_LT(fade->color.a, 0.95f);
    world.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(fade->color.a, 0) << "faded in after a second";
    world.RunSeconds(4);
    // Wide bounds at 5.1 s: the camera must be well under way but not there, whatever the easing.
    EXPECT_GT(Z(), 3);
    EXPECT_LT(Z(), 10);
    // Just before the fade-out, which starts at 9 s of a 10 s shot.
    world.RunSeconds(3.8);  // 8.9 s
    EXPECT_FLOAT_EQ(fade->color.a, 0);
    world.RunSeconds(0.6);  // 9.5 s
    EXPECT_GT(fade->color.a, 0.05f) << "fading out over the last second";
    world.RunSeconds(0.6);  // 10.1 s: the second shot
    EXPECT_EQ(cuts->sceneIndex, 1);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_LT(Z(), 1);
    // Reaches 20.1 s, just past the end of the second shot.
    world.RunSeconds(10);
    EXPECT_FALSE(film->activeSelf()) << "no tweener on the camera: the film's object is hidden";
    EXPECT_FLOAT_EQ(fade->color.a, 0) << "and the picture is clear";
    // One past the last index, which marks a finished film.
    EXPECT_EQ(cuts->sceneIndex, 2);
}

TEST_F(CameraCuts, AFilmOnItsCameraDisablesItselfAtTheEnd) {
    // Hidden while the component is set up, so that it does not start before it has its shot.
    camera->SetActive(false);
    auto* own = camera->AddComponent<CutsceneTweener>();
    own->cameraObject = Ref<Transform>(camera->transform());
    // Start and end are the camera itself, so it stays put and only the ending matters.
    own->cutscenes = {Cutscene{Ref<Transform>(camera->transform()), Ref<Transform>(camera->transform()), 1}};
    camera->SetActive(true);
    world.RunSeconds(1.1);
    // Only the component is switched off; the object that carries the camera stays active.
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_FALSE(own->enabled());
}

TEST_F(CameraCuts, LoopingThreeShotsGoesRoundWithoutEnd) {
    for (int i = 0; i < 3; ++i) AddShot(float(i), 2);
    cuts->isLoop = true;
    film->SetActive(true);
    std::string order;
    for (int i = 0; i < 8; ++i) {
        // Read before each 2 s step, so the first digit is the shot at time 0 and each later one
        // is the shot just begun.
        order += char('0' + cuts->sceneIndex);
        world.RunSeconds(2);
    }
    EXPECT_EQ(order, "01201201");
    EXPECT_TRUE(film->activeSelf());
}

TEST_F(CameraCuts, ARandomDrawOfTheLastShotEndsAFilmWithoutLoopAtOnce) {
    for (int i = 0; i < 3; ++i) AddShot(float(i), 2);
    cuts->isRandom = true;
    camera->transform()->setPosition({9, 9, 9});
    // The film starts at the shot after the one drawn. With three shots, draws of -1, 0 and 1
    // start shots 0, 1 and 2, and a draw of 2 gives index 3, which is the end. If the four are
    // equally likely, 60 draws miss a given one with a chance of about 3 in 100 million.
    int endedAtOnce = 0, firsts[3] = {0, 0, 0};
    for (int draw = 0; draw < 60; ++draw) {
        film->SetActive(true);
        // The film ended inside SetActive itself, without a frame being run.
        if (!film->activeSelf()) {
            ++endedAtOnce;
            EXPECT_EQ(cuts->sceneIndex, 3);
        } else {
            ++firsts[cuts->sceneIndex];
            // Hidden again so that the next round is a new showing with a new draw; a film that
            // ended is hidden already.
            film->SetActive(false);
        }
    }
    EXPECT_GT(endedAtOnce, 0) << "the draw of the last shot ends it";
    EXPECT_GT(firsts[0], 0) << "a draw of -1 starts with the first shot";
    EXPECT_GT(firsts[1], 0);
    EXPECT_GT(firsts[2], 0);
}

TEST_F(CameraCuts, HidingStopsTheCameraClearsTheFadeAndCancelsTheNextShot) {
    AddShot(1, 4);
    AddShot(2, 4);
    cuts->isLoop = true;
    film->SetActive(true);
    // Inside the last second of a 4 s shot, so the fade-out is running and the next shot is 0.2 s
    // away.
    world.RunSeconds(3.8);
    film->SetActive(false);
    const Vec3 held = camera->transform()->position();
    EXPECT_EQ(fade->color, (Color{0, 0, 0, 0}));
    // Runs well past the time at which the second shot was due.
    world.RunSeconds(6);
    EXPECT_EQ(camera->transform()->position(), held) << "the shot that was due does not start";
    EXPECT_EQ(fade->color, (Color{0, 0, 0, 0}));
}

TEST_F(CameraCuts, BadShotsAreLoggedOnceAndMoveNothing) {
    // A duration of 0 makes the shot unplayable, so the camera must keep the position set below.
    AddShot(1, 0);
    camera->transform()->setPosition({5, 5, 5});
    film->SetActive(true);
    world.RunSeconds(1);
    film->SetActive(false);
    film->SetActive(true);
    EXPECT_EQ(camera->transform()->position(), Vec3(5, 5, 5));
    EXPECT_EQ(logs.count("CutsceneTweener on 'Film': cutscenes[0].duration must be above 0 (it is 0); it does nothing"),
              1);
    // An empty list is a different fault from the bad duration, and switching the component off
    // and on makes it start again. The count still has to be 1, so the limit holds per tweener and
    // not per message.
    cuts->cutscenes.clear();
    cuts->setEnabled(false);
    cuts->setEnabled(true);
    EXPECT_EQ(logs.count("CutsceneTweener on 'Film'"), 1) << "once per tweener";
}

}  // namespace
}  // namespace tabby::game::ui::testing

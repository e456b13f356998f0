// AnimationHandler: the mode cards drop to y -50 one after another, the first three with the
// drop sound; the reverse puts them at their rest places at once.
#include "game/ui/animation_handler.h"

#include "ui_fixture.h"

namespace tabby::game::ui::testing {
namespace {

// Builds a page of five cards high above their landing place, wires them and a sound to the
// handler, then shows the page. One test samples the drop every tenth of a second, counting landed
// cards and started sounds; the other interrupts the drop and checks where the reverse puts each
// card.
class ModeCards : public UiFixture {
protected:
    GameObject* page = nullptr;
    AnimationHandler* handler = nullptr;
    AudioSource* sound = nullptr;
    AudioClip thud;
    GameObject* card[5] = {};

    void SetUp() override {
        UiFixture::SetUp();
        thud.length = 0.05f;
        page = Element("Modes");
        const char* names[] = {"Arena", "Whirlpool", "Stunt", "Race", "Free"};
        // The x values 0 to 400 differ per card, so a change of x in either animation can be told
        // apart.
        for (int i = 0; i < 5; ++i) card[i] = Element(names[i], {float(i * 100), 900}, page), card[i]->SetActive(true);
        sound = page->AddComponent<AudioSource>();
        sound->playOnAwake = false;
        sound->clip = Ref<AudioClip>(&thud);
        handler = page->AddComponent<AnimationHandler>();
        handler->arenaMod = Ref<RectTransform>(Rect(card[0]));
        handler->whirlpoolMod = Ref<RectTransform>(Rect(card[1]));
        handler->stuntMod = Ref<RectTransform>(Rect(card[2]));
        handler->raceMod = Ref<RectTransform>(Rect(card[3]));
        handler->freeMod = Ref<RectTransform>(Rect(card[4]));
        handler->modCardsSound = Ref<AudioSource>(sound);
        // Shown last, when the references the handler uses are all set.
        page->SetActive(true);
    }
};

TEST_F(ModeCards, CardsDropOneAfterAnotherAndTheFirstThreeThud) {
    EXPECT_EQ(AnimationHandler::animationHandler.get(), handler);
    handler->ModsSelectionAnimation();
    std::string landed;  // which cards are down at each tenth of a second
    int thuds = 0;
    for (int tenth = 1; tenth <= 18; ++tenth) {
        world.RunSeconds(0.1);
        // Stopping the source keeps one thud from being counted again at the next tenth.
        if (sound->mainPlaying()) ++thuds, sound->Stop();
        int down = 0;
        for (GameObject* c : card) down += Anchored(c).y == -50;
        landed += char('0' + down);
    }
    // No card is down up to 0.6 s, the first is at 0.7 s, the second at 0.9 s and the fifth at 1.5
    // s.
    EXPECT_EQ(landed, "000000112233445555") << "0.5 s, then one card each 0.2 s";
    EXPECT_EQ(thuds, 3) << "the race and free cards drop without the sound";
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Anchored(card[i]).x, float(i * 100)) << "only y moves";
}

TEST_F(ModeCards, ReverseSetsTheRestPlacesAtOnce) {
    handler->ModsSelectionAnimation();
    // The first card has set off but not landed, so the reverse has to override a move in
    // progress.
    world.RunSeconds(0.6);
    handler->ModsSelectionAnimationReverse();
    EXPECT_EQ(Anchored(card[0]), Vec2(0, -50));
    // Unlike the drop, the reverse also sets x: this card stood at 100.
    EXPECT_EQ(Anchored(card[1]).x, -375);
    EXPECT_EQ(Anchored(card[2]).x, 25);
    EXPECT_EQ(Anchored(card[3]).x, 425);
    EXPECT_EQ(Anchored(card[4]), Vec2(400, 900)) << "the free card stays";
}

}  // namespace
}  // namespace tabby::game::ui::testing

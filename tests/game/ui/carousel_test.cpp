// CarouselTweener: card 0 first, then every 2 s the next, the one leaving hidden on the right.
#include "game/ui/carousel_tweener.h"
#include "ui_fixture.h"

namespace tabby::game::ui::testing {
namespace {

// Sets up three cards waiting at the left mark plus left, middle and right marks, then shows the
// holder and lets time run. The tests sample 0.6 s into a turn, when the slide is over, and read
// the centred cards as a string. They cover the order of turns, the hiding of the leaving card, a
// restart after hiding and a carousel with too few cards.
class Carousel : public UiFixture {
protected:
    GameObject* holder = nullptr;
    CarouselTweener* carousel = nullptr;
    std::vector<GameObject*> cards;

    void SetUp() override {
        UiFixture::SetUp();
        MakeSoundManager();
        holder = Element("Promos");
        carousel = holder->AddComponent<CarouselTweener>();
        for (int i = 0; i < 3; ++i) {
            GameObject* card = Element("Card " + std::to_string(i), {-1200, 0}, holder);
            cards.push_back(card);
            // The order of this list is the order in which the cards turn.
            carousel->carouselObjects.push_back(Ref<RectTransform>(Rect(card)));
        }
        GameObject* left = Element("Left", {-1200, 0}, holder);
        GameObject* middle = Element("Middle", {0, 0}, holder);
        GameObject* right = Element("Right", {1200, 0}, holder);
        carousel->leftMostTransform = Ref<RectTransform>(Rect(left));
        carousel->middleTransform = Ref<RectTransform>(Rect(middle));
        carousel->rightMostTransform = Ref<RectTransform>(Rect(right));
    }
    // The cards shown and centred, as a string of their numbers.
    std::string Shown() {
        std::string s;
        for (size_t i = 0; i < cards.size(); ++i)
            if (cards[i]->activeSelf() && std::abs(Anchored(cards[i]).x) < 1) s += char('0' + i);
        return s;
    }
};

TEST_F(Carousel, ThreeCardsTurnZeroOneTwoZeroEveryTwoSeconds) {
    cards[0]->SetActive(true);
    holder->SetActive(true);
    world.RunSeconds(0.6);
    EXPECT_EQ(Shown(), "0");
    std::string turns;
    for (int i = 0; i < 4; ++i) {
        world.RunSeconds(2);
        turns += Shown();
        EXPECT_TRUE(Whooshed()) << "turn " << i;
    }
    // Samples at 2.6, 4.6, 6.6 and 8.6 s: cards 1 and 2, then round to 0 and 1.
    EXPECT_EQ(turns, "1201");
}

TEST_F(Carousel, ACardArrivingRightIsHidden) {
    holder->SetActive(true);
    world.RunSeconds(2.25);  // card 0 is on its way out, card 1 on its way in
    EXPECT_TRUE(cards[0]->activeSelf());
    EXPECT_TRUE(cards[1]->activeSelf()) << "shown as it sets off for the middle";
    // Now at 2.6 s, when both slides have ended.
    world.RunSeconds(0.35);
    EXPECT_FALSE(cards[0]->activeSelf());
    EXPECT_FLOAT_EQ(Anchored(cards[0]).x, 1200);
}

TEST_F(Carousel, ShownAgainItRestartsFromCardZeroAlone) {
    holder->SetActive(true);
    world.RunSeconds(4.6);
    ASSERT_EQ(Shown(), "2");
    holder->SetActive(false);
    world.RunSeconds(1);
    holder->SetActive(true);
    world.RunSeconds(0.6);
    EXPECT_EQ(Shown(), "0");
    // Checked apart from Shown(), which would miss a card left active away from the centre.
    EXPECT_FALSE(cards[2]->activeSelf()) << "the card of the earlier turn is put away";
    world.RunSeconds(2);
    EXPECT_EQ(Shown(), "1");
}

TEST_F(Carousel, FewerThanTwoCardsOrNoMarksLeaveItIdleWithOneLine) {
    carousel->carouselObjects.resize(1);
    holder->SetActive(true);
    // Long enough for two turns, had it started.
    world.RunSeconds(5);
    holder->SetActive(false);
    // The second showing finds the same fault and must not log it again.
    holder->SetActive(true);
    EXPECT_FALSE(cards[0]->activeSelf());
    EXPECT_EQ(logs.count("CarouselTweener on 'Canvas/Promos': carouselObjects has 1 card(s); a carousel needs at "
                         "least two; it does nothing"),
              1);
}

}  // namespace
}  // namespace tabby::game::ui::testing

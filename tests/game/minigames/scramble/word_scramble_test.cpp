// The word scramble: taps select and swap tiles, the row glides into place, each swap is
// checked half a second later, solved words pay and move on, the last one ends the minigame.
#include "engine/core/random.h"
#include "scramble_fixture.h"

namespace tabby::game::testing {
namespace {

// Drives the scramble through the tiles' buttons and watches the row, the saved coins, the logged
// events and the time scale. A first tap stores the tile in firstSelected, a second tap on another
// tile swaps the two, and a delayed check then compares the row with the current word. Open() must
// come first, and the fields it reads, such as templateAt and firstWord, must be set before it.
// Most tests give authored mixed-up forms so that the starting row is known. Waits of 0.6 seconds
// let the half-second check run.
TEST_F(ScrambleTest, ATileTappedTwiceEndsUnselectedAndNothingIsSwapped) {
    Open(MakeWords({"BIRD"}, {"RBID"}));
    Tap(1);
    EXPECT_TRUE(Tile(1)->isSelected);
    EXPECT_EQ(Tile(1)->image->color, Tile(1)->selectedColor);
    EXPECT_EQ(scramble->firstSelected.get(), Tile(1));
    Tap(1);
    EXPECT_FALSE(Tile(1)->isSelected);
    EXPECT_EQ(Tile(1)->image->color, Tile(1)->normalColor);
    EXPECT_FALSE(scramble->firstSelected);
    // The wait outlasts the half-second check, so a late change to the row would show up in the
    // next line.
    Seconds(1);
    EXPECT_EQ(Row(), "RBID");
}

TEST_F(ScrambleTest, SwappingTilesZeroAndThreeDrawsTheNewLastTileOnTopAndGlides) {
    // The authored form fixes the starting row: exchanging slots 0 and 3 of HSIF gives FSIH.
    Open(MakeWords({"FISH"}, {"HSIF"}));
    Seconds(3);  // the row has settled
    CharObject* oldFirst = Tile(0);
    CharObject* oldLast = Tile(3);
    Swap(0, 3);
    EXPECT_EQ(Row(), "FSIH");
    EXPECT_EQ(Tile(0), oldLast);
    EXPECT_EQ(Tile(3), oldFirst);
    // Both are unselected again, and the tile now at slot 3 is drawn last (on top).
    EXPECT_FALSE(oldFirst->isSelected);
    EXPECT_FALSE(oldLast->isSelected);
    EXPECT_EQ(oldFirst->image->color, oldFirst->normalColor);
    // Siblings are drawn in order, so the last child is on top. The other swapped tile comes just
    // below it, which keeps both above the tiles that stay put while they cross the row.
    Transform* row = scramble->container->transform();
    EXPECT_EQ(oldFirst->transform()->GetSiblingIndex(), row->childCount() - 1);
    EXPECT_EQ(oldLast->transform()->GetSiblingIndex(), row->childCount() - 2);
    // Tile 3's old letter glides from slot 3 (x = 200) toward slot 0 (x = -100).
    Frames(1);
    EXPECT_LT(X(0), 200);
    EXPECT_GT(X(0), -100);
    Seconds(3);
    EXPECT_NEAR(X(0), -100, 0.5);
    EXPECT_NEAR(X(3), 200, 0.5);
}

TEST_F(ScrambleTest, TilesGlideToTheirPlacesInTheRow) {
    struct Case {
        const char* word;
        std::vector<float> xs;
    };
    // With a spacing of 100, tile i of n rests at (i - (n - 1) / 2) * 100 in whole-number
    // division. HORSE gives (0 - 2) * 100 = -200 for its first tile; GOAT gives (0 - 1) * 100 =
    // -100, so a row of even length sits half a space to the right of centre.
    for (const Case& c :
         {Case{"HORSE", {-200, -100, 0, 100, 200}}, Case{"GOAT", {-100, 0, 100, 200}}, Case{"OX", {0, 100}}}) {
        Open(MakeWords({c.word}));
        Seconds(4);
        for (size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_NEAR(X(int(i)), c.xs[i], 0.5) << c.word << " tile " << i;
            EXPECT_NEAR(Tile(int(i))->rectTransform->anchoredPosition.y, 0, 0.5);
            EXPECT_EQ(Tile(int(i))->index, int(i));
        }
        // Each round builds a new scramble under a new root, so the old one is removed first and
        // given a frame to go.
        world.Destroy(root);
        Frames(1);
    }
}

TEST_F(ScrambleTest, TilesStartWhereTheTemplateLies) {
    // Far to the left of slot 3, which rests at x = 200, so a tile that started in its final place
    // would fail the bounds below.
    templateAt = {-500, -300};
    Open(MakeWords({"DUCK"}));
    // Two frames in, the tiles have only begun to leave the template's place.
    EXPECT_LT(X(3), -300);
    EXPECT_LT(Tile(3)->rectTransform->anchoredPosition.y, -200);
    EXPECT_EQ(Tile(0)->text->text, Tile(0)->character);
}

TEST_F(ScrambleTest, ARowThatAlreadySpellsTheWordWaitsForASwap) {
    // LION is authored as its own mixed form, so the row is right from the start. The two idle
    // seconds show that no check runs without a swap.
    Open(MakeWords({"LION", "BEAR"}, {"LION", "EBAR"}));
    Seconds(2);
    EXPECT_EQ(scramble->currentWord, 0);
    // Makes the row ILON, which the check rejects; the same swap again restores LION and is
    // accepted.
    Swap(0, 1);
    Seconds(0.6);
    EXPECT_EQ(scramble->currentWord, 0);
    Swap(0, 1);
    EXPECT_EQ(scramble->currentWord, 0);  // checked half a second later
    Seconds(0.6);
    EXPECT_EQ(scramble->currentWord, 1);
    EXPECT_EQ(Row(), "EBAR");
}

TEST_F(ScrambleTest, EveryWordButTheLastPaysAndTheLastEndsTheMinigame) {
    // No authored forms are given, so the rows are random mixes and Spell() works out the swaps
    // from whatever is shown.
    Open(MakeWords({"CAT", "DOG", "COW"}));
    Spell("CAT");
    EXPECT_EQ(scramble->currentWord, 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalCoins), 100);
    Spell("DOG");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalCoins), 200);
    Spell("COW");
    // The total stays at 200: the last word raises the completion event in place of a reward of
    // 100.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalCoins), 200);
    EXPECT_EQ(CountEvent("MiniGame_2_Complete"), 1);
    // The ending comes in steps: the event at once, the completion object within the next second,
    // then the advert, which slows time, a second after that. The checks between the waits hold
    // that order.
    EXPECT_FALSE(completeObject->activeSelf());
    Seconds(1);
    EXPECT_TRUE(completeObject->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(Controller()->displayAdsOnce);
    Seconds(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
    EXPECT_TRUE(Controller()->displayAdsOnce);
    // A swap after the end is checked against nothing.
    Swap(0, 1);
    // At a time scale of 0.001, 600 real seconds amount to 0.6 seconds of game time, just enough
    // for a half-second check to come due.
    Seconds(600);
    EXPECT_EQ(CountEvent("MiniGame_2_Complete"), 1);
}

TEST_F(ScrambleTest, TheStoredListNumberPicksTheWordsBeforeTheFirstShows) {
    struct Case {
        int stored;
        const char* first;
    };
    // The stored number counts from 0, so 2 picks words_list3. 7 matches none of the four lists,
    // and the scramble keeps its own words.
    for (const Case& c : {Case{0, "ONE"}, Case{2, "THREE"}, Case{3, "FOUR"}, Case{7, "OWN"}}) {
        Prefs::SetInt(PrefKeys::WordsScramble, c.stored);
        // Built by hand because Open() gives all four lists the same words, which would hide which
        // one was picked.
        root = world.CreateObject("Word Scramble");
        root->SetActive(false);
        auto* row = world.CreateObject("Row", root->transform());
        row->AddComponent<RectTransform>();
        auto* tile = world.CreateObject("Tile", root->transform());
        tile->SetActive(false);
        auto* t = tile->AddComponent<CharObject>();
        t->rectTransform = Ref<RectTransform>(tile->AddComponent<RectTransform>());
        // The scramble comes first on its object: the list is still chosen before it shows.
        scramble = root->AddComponent<WordScramble>();
        scramble->prefab = Ref<CharObject>(t);
        scramble->container = Ref<RectTransform>(row->GetComponent<RectTransform>());
        scramble->words = MakeWords({"OWN"}, {"WON"});
        auto* a = root->AddComponent<AssigningWords>();
        a->words_list1 = MakeWords({"ONE"}, {"NOE"});
        a->words_list2 = MakeWords({"TWO"}, {"OTW"});
        a->words_list3 = MakeWords({"THREE"}, {"HTREE"});
        a->words_list4 = MakeWords({"FOUR"}, {"OFUR"});
        // Activation comes last, once both components and their lists are filled in, since the
        // choice of list and the first row follow from it.
        root->SetActive(true);
        Frames(2);
        EXPECT_EQ(a->index, c.stored);
        EXPECT_EQ(scramble->words[0].word, c.first);
        EXPECT_TRUE(SameLetters(Row(), c.first)) << Row();
        world.Destroy(root);
        Frames(1);
    }
}

TEST_F(ScrambleTest, ARandomWordIsNeverTheLast) {
    Open(MakeWords({"ANT", "BEE", "FLY"}));
    // One counter per word. The fixture seeds Random with 7, so the 300 draws are the same on each
    // run.
    std::vector<int> shown(3, 0);
    for (int i = 0; i < 300; ++i) {
        scramble->ShowScramble();
        ++shown[size_t(scramble->currentWord)];
    }
    EXPECT_GT(shown[0], 0);
    EXPECT_GT(shown[1], 0);
    EXPECT_EQ(shown[2], 0);
}

TEST_F(ScrambleTest, AnIndexPastTheLastWordIsLoggedAndShowsNothing) {
    // Three words allow indexes 0 to 2, the range the error line has to name.
    firstWord = 5;
    Open(MakeWords({"ANT", "BEE", "FLY"}));
    EXPECT_TRUE(logs.contains(LogLevel::Error, "index out of range, please enter range between 0-2"));
    EXPECT_TRUE(scramble->charObjects.empty());
    // With no tiles in the row, a check must neither crash nor count as a solved word.
    scramble->CheckWord();
    Seconds(1);
    EXPECT_EQ(CountEvent("MiniGame_2_Complete"), 0);
}

TEST_F(ScrambleTest, EmptyWordsArePassedOverAndAnEmptyLastWordEndsTheMinigame) {
    // Both ends of the list are empty, so one skip happens on opening and the other after EMU is
    // solved.
    Open(MakeWords({"", "EMU", ""}, {"", "MEU", ""}));
    EXPECT_TRUE(logs.contains(LogLevel::Error, "word 0 is empty; skipped"));
    EXPECT_EQ(scramble->currentWord, 1);
    EXPECT_EQ(Row(), "MEU");
    Spell("EMU");
    EXPECT_TRUE(logs.contains(LogLevel::Error, "word 2 is empty; skipped"));
    // EMU is at index 1 of 3, so it earns its 100 even though only an empty word follows it.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalCoins), 100);  // EMU was not the last word
    EXPECT_EQ(CountEvent("MiniGame_2_Complete"), 1);
    Seconds(1.1);
    EXPECT_TRUE(completeObject->activeSelf());
}

}  // namespace
}  // namespace tabby::game::testing

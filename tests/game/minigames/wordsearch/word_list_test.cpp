// The word list: the block of columns and rows, the entries filled row by row and scaled to fit
// the panel, and entries crossed out when their word is found.
#include "wordsearch_fixture.h"

namespace tabby::game::testing {
namespace {

class WordList : public WordSearchTest {
protected:
    Rows BoardWith(const Words& words) const {
        // One word a row, padded with X, so every word can be found left to right.
        size_t width = 2;
        for (auto& w : words) width = std::max(width, w.size());
        Rows rows;
        for (auto& w : words) rows.push_back(w + std::string(width - w.size(), 'X'));
        return rows;
    }
    // Every entry's rectangle lies inside the panel's.
    void ExpectInsidePanel() {
        const Rect panel = list->GetComponent<RectTransform>()->ScreenRect();
        for (auto& e : list->_words) {
            const Rect r = e->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_GE(r.x, panel.x - 0.5f);
            EXPECT_GE(r.y, panel.y - 0.5f);
            EXPECT_LE(r.x + r.width, panel.x + panel.width + 0.5f);
            EXPECT_LE(r.y + r.height, panel.y + panel.height + 0.5f);
        }
    }
};

TEST_F(WordList, ColumnsAndRowsBeforeTheScaleSearch) {
    struct Case {
        int words, columns, rows;
    };
    // Starting from 2 columns, at most 5, with 4 rows forcing another column.
    for (const Case c : {Case{1, 2, 1}, Case{2, 3, 0}, Case{8, 3, 2}, Case{16, 5, 3}, Case{30, 5, 6}, Case{0, 2, 1}}) {
        SearchingWordsList l;
        l._wordsNumber = c.words;
        l.CalculateColumnsAndRowsNumber();
        EXPECT_EQ(l._columns, c.columns) << c.words << " words";
        EXPECT_EQ(l._rows, c.rows) << c.words << " words";
    }
    // A maxRows that no row count can stay under still ends.
    SearchingWordsList l;
    l._wordsNumber = 6;
    l.maxRows = 0;
    l.CalculateColumnsAndRowsNumber();
    EXPECT_EQ(l._columns, 5);
}

TEST_F(WordList, EntriesFillTheBlockRowByRowFromTheTopCentredAcross) {
    const Words words{"ONE", "TWO", "SIX", "TEN", "ZOO"};
    Open(BoardWith(words), words);
    ASSERT_EQ(list->_words.size(), 5u);
    EXPECT_EQ(list->_columns, 3);
    EXPECT_EQ(list->_words[0]->transform()->localScale(), Vec3(1, 1, 0.1f));  // room enough
    // Cells of 300 + 10 by 60 + 10 in a 1600 x 300 panel.
    const Vec3 expected[] = {{-310, 115, 0}, {0, 115, 0}, {310, 115, 0}, {-310, 45, 0}, {0, 45, 0}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(list->_words[i]->transform()->localPosition(), expected[i]) << i;
        EXPECT_EQ(Entry(int(i))->_word, words[i]);
        EXPECT_EQ(Entry(int(i))->displayedText->text, words[i]);
        EXPECT_FALSE(Crossed(int(i)));
    }
    ExpectInsidePanel();
}

TEST_F(WordList, TheBlockFitsItsPanelWithAPartlyFilledLastRow) {
    panelSize = {1000, 150};
    for (int n : {3, 8, 10, 16}) {
        SCOPED_TRACE(std::to_string(n) + " words");
        Words words;
        for (int i = 0; i < n; ++i) words.push_back(std::string(1, char('A' + i)) + "Z");
        if (root) w.DestroyImmediate(root);
        Open(BoardWith(words), words);
        ASSERT_EQ(int(list->_words.size()), n);
        ExpectInsidePanel();
    }
}

TEST_F(WordList, AFoundWordCrossesOutEveryEntryOfItAndCountsThemOnce) {
    Open({"CATX", "DOGX"}, {"CAT", "DOG", "CAT"});
    timer->_stopTimer = true;  // even with the countdown stopped
    Drag({At(0, 0), At(1, 0), At(2, 0)});
    EXPECT_TRUE(Crossed(0));
    EXPECT_TRUE(Crossed(2));
    EXPECT_FALSE(Crossed(1));
    EXPECT_EQ(checker->_completedWords, 2);
    EXPECT_EQ(prefs.GetInt(PrefKeys::TotalCoins, 0), 100);
    Drag({At(0, 1), At(1, 1), At(2, 1)});
    EXPECT_EQ(checker->_completedWords, 3);
    EXPECT_EQ(analytics.Count("MiniGame_1_Complete"), 1u);
}

TEST_F(WordList, ABoardWithoutWordsMakesNoEntries) {
    Open({"AB", "CD"}, {});
    EXPECT_TRUE(list->_words.empty());
}

}  // namespace
}  // namespace tabby::game::testing

// A word scramble built in code for the tests, inside the gameplay scene of the level fixture
// (so the controller's end-of-level advert and the coin panel are there): a canvas with the
// row and the tile template beside it (a tile is an image with a button that taps it and a
// letter label), the coin panel, the completion object and the word lists. Open() activates
// the root as the minigame launcher does and runs the first frames.
#pragma once
#include <string>
#include <vector>

#include "../../level/level_fixture.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/level/coins_handler.h"
#include "game/minigames/scramble/assigning_words.h"
#include "game/minigames/scramble/char_object.h"
#include "game/minigames/scramble/word_scramble.h"

namespace tabby::game::testing {

using Words = std::vector<std::string>;

inline std::vector<Word> MakeWords(const Words& words, const Words& forms = {}) {
    std::vector<Word> out;
    for (size_t i = 0; i < words.size(); ++i) out.push_back({words[i], i < forms.size() ? forms[i] : ""});
    return out;
}

class ScrambleTest : public LevelTest {
protected:
    ScrambleTest() {
        Random::InitState(7);
        Load();
    }

    //---- Building
    // Builds the scramble with `words` (as AssigningWords' lists when `lists` is set) and opens it.
    void Open(const std::vector<Word>& words, bool lists = false) {
        root = world.CreateObject("Word Scramble");
        root->SetActive(false);
        auto* canvas = world.CreateObject("Canvas", root->transform());
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        auto* row = world.CreateObject("Row", canvas->transform());
        row->AddComponent<RectTransform>()->sizeDelta = {1200, 200};

        tileTemplate = world.CreateObject("Tile", canvas->transform());
        tileTemplate->SetActive(false);
        auto* trt = tileTemplate->AddComponent<RectTransform>();
        trt->sizeDelta = {90, 90};
        trt->anchoredPosition = templateAt;
        auto* tile = tileTemplate->AddComponent<CharObject>();
        tile->image = Ref<Image>(tileTemplate->AddComponent<Image>());
        tile->rectTransform = Ref<RectTransform>(trt);
        tileTemplate->AddComponent<Button>()->onClick.Add(tile, "Select");
        auto* letter = world.CreateObject("Letter", tileTemplate->transform());
        letter->AddComponent<RectTransform>();
        tile->text = Ref<Text>(letter->AddComponent<Text>());

        auto* coins = world.CreateObject("Coins", canvas->transform());
        world.CreateObject("Value", coins->transform())->AddComponent<Text>();
        coins->AddComponent<coins_handler>();
        completeObject = world.CreateObject("Complete", canvas->transform());
        completeObject->SetActive(false);

        scramble = root->AddComponent<WordScramble>();
        scramble->prefab = Ref<CharObject>(tile);
        scramble->container = Ref<RectTransform>(row->GetComponent<RectTransform>());
        scramble->complete = Ref<GameObject>(completeObject);
        scramble->space = 100;
        scramble->currentWord = firstWord;
        if (lists) {
            auto* a = root->AddComponent<AssigningWords>();
            for (auto* list : {&a->words_list1, &a->words_list2, &a->words_list3, &a->words_list4}) *list = words;
            assigning = a;
        } else {
            scramble->words = words;
        }
        root->SetActive(true);
        Frames(2);
    }

    //---- The row
    CharObject* Tile(int i) const { return scramble->charObjects[size_t(i)].get(); }
    std::string Row() const { return scramble->RowText(); }
    // Taps tile `i` as its button does.
    void Tap(int i) { Tile(i)->GetComponent<Button>()->Press(); }
    void Swap(int a, int b) {
        Tap(a);
        Tap(b);
    }
    // Swaps tiles until the row spells `word` (a row that spells it already is swapped away and
    // back, as only a swap is checked), then waits for the check.
    void Spell(const std::string& word) {
        const std::vector<std::string> target = LettersOf(word);
        if (Row() == word) Swap(0, 1);
        for (size_t i = 0; i < target.size(); ++i) {
            if (Tile(int(i))->character == target[i]) continue;
            for (size_t j = i + 1; j < target.size(); ++j)
                if (Tile(int(j))->character == target[i] && Tile(int(j))->character != target[j]) {
                    Swap(int(i), int(j));
                    break;
                }
        }
        Seconds(0.6);
    }
    float X(int i) const { return Tile(i)->rectTransform->anchoredPosition.x; }

    //---- Configuration (before Open)
    int firstWord = 0;
    Vec2 templateAt{0, -300};

    GameObject* root = nullptr;
    GameObject* tileTemplate = nullptr;
    GameObject* completeObject = nullptr;
    WordScramble* scramble = nullptr;
    AssigningWords* assigning = nullptr;
};

}  // namespace tabby::game::testing

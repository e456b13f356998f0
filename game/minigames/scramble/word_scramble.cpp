/*
 * Keeps the row of letter tiles in step with the word at `currentWord` and moves on when the two
 * match. ShowScramble builds the tiles, Select turns two taps into one Swap, and Swap starts
 * CoCheckWord, which leaves the row alone, shows the next word or calls Finish. The order of
 * `charObjects` is what counts: RowText reads the letters from it, and RepositionObject derives
 * each tile's index and target position from it every frame.
 */
#include "game/minigames/scramble/word_scramble.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/level/coins_handler.h"
#include "game/minigames/minigame_end.h"
#include "game/minigames/scramble/assigning_words.h"
#include "game/services/analytics/custom_analytics.h"

namespace tabby::game {

void WordScramble::Awake() { main = Ref<WordScramble>(this); }

void WordScramble::OnDestroy() {
    // Clears `main` only if it still points here, so destroying an older scramble after a newer
    // one has run Awake leaves the newer one registered.
    if (main.get() == this) main = nullptr;
}

void WordScramble::Start() {
    // The list is chosen before the first word shows, whichever component starts first.
    if (AssigningWords* lists = AssigningWords::_instance.get()) lists->ChooseList();
    ShowScramble(currentWord);
}

void WordScramble::Update() { RepositionObject(); }

void WordScramble::RepositionObject() {
    const int n = int(charObjects.size());
    // Integer division picks the tile that sits at x = 0. Five tiles give c = 2 and offsets -2 to
    // 2; four give c = 1 and offsets -1 to 2, so at a space of 100 they rest at -100, 0, 100 and
    // 200.
    const int c = (n - 1) / 2;
    // The clamp stops a long frame from overshooting: at lerpSpeed 5, a frame of 0.2 seconds or
    // more lands exactly on the target, while 0.02 seconds covers a tenth of the way.
    const float t = Clamp01(lerpSpeed * Time::deltaTime());
    for (int i = 0; i < n; ++i) {
        CharObject* tile = charObjects[size_t(i)].get();
        if (!tile) continue;
        tile->index = i;
        RectTransform* rt = tile->rectTransform.get();
        if (!rt) continue;
        const Vec2 target{float(i - c) * space, 0};
        const Vec2 p = rt->anchoredPosition;
        rt->anchoredPosition = {p.x + (target.x - p.x) * t, p.y + (target.y - p.y) * t};
    }
}

void WordScramble::ShowScramble(int index) {
    // The row and the pending tap are dropped first, so neither still refers to the tiles
    // destroyed below.
    charObjects.clear();
    firstSelected = nullptr;
    if (RectTransform* row = container.get())
        for (Transform* child : row->transform()->children()) Destroy(child->gameObject());

    // Empty words cannot be spelled by any row: they are passed over.
    while (index >= 0 && size_t(index) < words.size() && words[size_t(index)].word.empty()) {
        LogError("WordScramble: word " + std::to_string(index) + " is empty; skipped");
        ++index;
        if (size_t(index) == words.size()) {
            // Leaves `currentWord` equal to the word count, as solving the last word does, so a
            // check still waiting in CoCheckWord stops at its range test.
            currentWord = index;
            Finish();
            return;
        }
    }
    // The size is compared as an int, so an empty list gives a limit of -1 and index 0 is refused
    // too.
    if (index < 0 || index > int(words.size()) - 1) {
        LogError("index out of range, please enter range between 0-" + std::to_string(int(words.size()) - 1));
        return;
    }
    CharObject* templ = prefab.get();
    World* world = World::Current();
    if (!templ || !world || !container) {
        LogError("WordScramble: no tile template or row to show word " + std::to_string(index));
        currentWord = index;
        return;
    }
    for (const std::string& letter : LettersOf(words[size_t(index)].GetString())) {
        GameObject* copy = world->Instantiate(templ->gameObject(), container->transform(), true);
        CharObject* tile = copy ? copy->GetComponent<CharObject>() : nullptr;
        if (!tile) continue;
        tile->isSelected = false;
        if (tile->image) tile->image->color = tile->normalColor;
        charObjects.push_back(Ref<CharObject>(tile->Init(letter)));
    }
    currentWord = index;
}

void WordScramble::ShowScramble() { ShowScramble(Random::Range(0, int(words.size()) - 1)); }

void WordScramble::Select(CharObject* charObject) {
    if (!charObject) return;
    if (CharObject* first = firstSelected.get()) {
        Swap(first->index, charObject->index);
        // Each tap back clears `firstSelected` through UnSelect.
        first->Select();
        charObject->Select();
    } else {
        firstSelected = Ref<CharObject>(charObject);
    }
}

void WordScramble::UnSelect() { firstSelected = nullptr; }

void WordScramble::Swap(int indexA, int indexB) {
    const int n = int(charObjects.size());
    if (indexA < 0 || indexB < 0 || indexA >= n || indexB >= n) {
        LogError("WordScramble: no tiles " + std::to_string(indexA) + " and " + std::to_string(indexB) +
                 " in a row of " + std::to_string(n));
        return;
    }
    std::swap(charObjects[size_t(indexA)], charObjects[size_t(indexB)]);
    // The places are known at once, so a second swap before the next frame finds them.
    for (int i : {indexA, indexB}) {
        if (CharObject* tile = charObjects[size_t(i)].get()) {
            tile->index = i;
            tile->transform()->SetAsLastSibling();
        }
    }
    StartRoutine(CoCheckWord());
}

void WordScramble::CheckWord() { StartRoutine(CoCheckWord()); }

std::string WordScramble::RowText() const {
    std::string row;
    for (const auto& tile : charObjects)
        if (tile) row += tile->character;
    return row;
}

Routine WordScramble::CoCheckWord() {
    // Checks can overlap, since each swap starts its own. Row and word are both read after the
    // wait, so a check begun before a word change compares the new row with the new word.
    co_await WaitSeconds(0.5);
    // After the last word nothing is left to check.
    if (currentWord < 0 || size_t(currentWord) >= words.size()) co_return;
    // Text is compared, not tile identity, so two tiles with the same letter may stand in either
    // order.
    if (RowText() != words[size_t(currentWord)].word) co_return;
    ++currentWord;
    if (size_t(currentWord) < words.size()) {
        if (coins_handler* coins = coins_handler::_instance.get()) coins->Coins_anim();
        ShowScramble(currentWord);
    } else {
        Finish();
    }
}

void WordScramble::Finish() {
    CustomAnalytics::logDesignEvent("MiniGame_2_Complete");
    StartRoutine(delayedTimeScaler_CompleteFail());
}

Routine WordScramble::delayedTimeScaler_CompleteFail() { return ShowMinigameEnd(complete); }

}  // namespace tabby::game

// WordScramble: the word scramble minigame. It shows the letters of a word mixed up as a row of
// tiles; the player taps two tiles to swap them, and half a second after each swap the row is
// compared with the word. A solved word pays 100 coins through the coin panel and the next word
// comes; the last word pays nothing here: it shows `complete` a second later, and a second
// after that slows the game behind it (time scale 0.001) and asks the gameplay controller for
// its end-of-level advert. The tiles glide to their places in the row every frame.
//
// Designer-set fields:
//   words       the words in play order (replaced on the first frame by the list AssigningWords
//               chooses)
//   complete    shown when the last word is solved
//   prefab      the tile template: copies start where it lies and glide into the row
//   container   parent of the tiles (every child of it is removed when a word is shown)
//   space       distance between neighbouring tiles' centres, interface units
//   lerpSpeed   glide speed (fraction of the way per second)
//   currentWord the word shown first
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/scramble/char_object.h"
#include "game/minigames/scramble/word.h"

namespace tabby::game {

class WordScramble : public Behaviour {
public:
    std::vector<Word> words;
    Ref<GameObject> complete;
    Ref<CharObject> prefab;
    Ref<RectTransform> container;
    float space = 100;
    float lerpSpeed = 5;
    std::vector<Ref<CharObject>> charObjects;  // the tiles in row order
    Ref<CharObject> firstSelected;             // the tile tapped first, waiting for a second
    int currentWord = 0;
    static inline Ref<WordScramble> main;  // the running scramble

    // Shows word `index` as a fresh row of tiles. An index past the last word is logged and
    // shows nothing; an empty word is logged and skipped (past the last word, the scramble
    // ends as if it were solved).
    void ShowScramble(int index);
    // Shows a random word, drawn from 0 to the count of words minus 2.
    void ShowScramble();
    // A tile became selected: the second one swaps with the first and both are unselected.
    void Select(CharObject* charObject);
    void UnSelect();
    // Exchanges two places of the row, draws the two tiles on top and checks the word.
    void Swap(int indexA, int indexB);
    // Checks the row half a second from now (for a button; each swap checks by itself).
    void CheckWord();

    // The row as it reads now.
    std::string RowText() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    TABBY_COMPONENT(WordScramble,
                    FIELDS(words, complete, prefab, container, space, lerpSpeed, charObjects, firstSelected,
                           currentWord),
                    METHODS(Select, UnSelect, CheckWord))

private:
    // Moves every tile a step toward its place and refreshes its index.
    void RepositionObject();
    Routine CoCheckWord();
    // The last word is solved: the completion event and the slowed end.
    void Finish();
    Routine delayedTimeScaler_CompleteFail();
};

}  // namespace tabby::game

// SearchingWord: one entry of the word list. It shows its word and crosses it out (shows
// `crossLine`) when the word is found.
//
// Designer-set fields:
//   displayedText  the word's label
//   crossLine      a line across the word, hidden until the word is found
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tabby::game {

class SearchingWord : public Behaviour {
public:
    Ref<Text> displayedText;
    Ref<Image> crossLine;
    std::string _word;

    void SetWord(const std::string& word);
    // Hub subscriber: crosses the entry out when `word` is its word.
    void CorrectWord(const std::string& word, const std::vector<int>& squareIndexes);

    void OnEnable() override;
    void OnDisable() override;

    TABBY_COMPONENT(SearchingWord, FIELDS(displayedText, crossLine, _word))

private:
    uint64_t sub_ = 0;
};

}  // namespace tabby::game

// The text records carried by level definitions and dialogue scenes load from content.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/reflect.h"
#include "game/frontend/dialogue.h"
#include "game/frontend/languages.h"

namespace tabby::game {
namespace {

// Fills the text records from JSON through the reflection operations that OpsOf returns, then
// reads the fields back. fromJson tells success by its return value, and err supplies the text
// printed when a load fails.
TEST(TextRecords, LanguagesLoadEveryTextAndRejectUnknownFields) {
    languages lan;
    std::string err;
    Json j = {{"english_obj", "Break the vase"}, {"jap_obj", "J"},  {"ind_obj", "I"}, {"fil_obj", "F"},
              {"english_sec", {"a", "b"}},       {"fil_sec", {"c"}}};
    ASSERT_TRUE(OpsOf<languages>()->fromJson(&lan, j, nullptr, err)) << err;
    EXPECT_EQ(lan.english_obj, "Break the vase");
    EXPECT_EQ(lan.english_sec, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(lan.fil_sec, std::vector<std::string>{"c"});
    // The field is called english_obj, so the key "english" matches nothing and the load fails
    // instead of quietly dropping the text.
    EXPECT_FALSE(OpsOf<languages>()->fromJson(&lan, Json{{"english", "x"}}, nullptr, err));
}

TEST(TextRecords, DialogueKeepsItsSentencesPerLanguage) {
    Dialogue d;
    std::string err;
    Json j = {{"name", {"Mom", "Cat"}},
              {"sentences", {"Hello", "Meow"}},
              {"sentences_jap", {"J1", "J2"}},
              {"CameraTransform", Json::array({Json{{"tweenDuration", 0.5}}})}};
    ASSERT_TRUE(OpsOf<Dialogue>()->fromJson(&d, j, nullptr, err)) << err;
    EXPECT_EQ(d.name.size(), 2u);
    EXPECT_EQ(d.sentences[1], "Meow");
    // Asserted, because the next line reads element 0.
    ASSERT_EQ(d.CameraTransform.size(), 1u);
    EXPECT_FLOAT_EQ(d.CameraTransform[0].tweenDuration, 0.5f);
    // The JSON does not name this reference, so it stays empty.
    EXPECT_FALSE(d.cameraObject);
}

}  // namespace
}  // namespace tabby::game

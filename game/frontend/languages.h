// languages: the texts of one story level in the game's four languages (English, Japanese,
// Indonesian, Filipino): its main objective and its secondary objectives. Carried by a story
// level definition as its field `lan`.
#pragma once
#include <string>
#include <vector>

#include "engine/core/reflect.h"

namespace tabby::game {

struct languages {
    std::string english_obj;  // main objective
    std::string jap_obj;
    std::string ind_obj;
    std::string fil_obj;
    std::vector<std::string> english_sec;  // secondary objectives
    std::vector<std::string> jap_sec;
    std::vector<std::string> ind_sec;
    std::vector<std::string> fil_sec;

    TABBY_STRUCT(languages, FIELDS(english_obj, jap_obj, ind_obj, fil_obj, english_sec, jap_sec, ind_sec, fil_sec))
};

}  // namespace tabby::game

// Content files: the asset fields that name a file of the pack (a texture's image, a clip's
// sound), each with the decoder that tells whether the file is usable. The module that owns an
// asset type registers its file fields:
//
//   static const ContentFileRegistration kImage("Texture", "path",
//       [](const std::string& bytes, std::string& error) { return DecodesAsImage(bytes, error); });
//
// Loading a pack's assets puts every such path through the pack's one normalisation and its
// real-path check (the file must be a regular file inside the pack, also after following links);
// the normalised path is stored back in the field. The content checker also reads and decodes
// each file (ContentPack::Check with files).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/reflect.h"

namespace tabby {

// Decodes `bytes`; false with a reason in `error` when the file cannot be used.
using ContentFileDecoder = std::function<bool(const std::string& bytes, std::string& error)>;

struct ContentFileField {
    std::string typeName;  // an asset type; types derived from it are covered too
    std::string field;     // a text field holding a pack path (empty: no file)
    ContentFileDecoder decode;
};

void RegisterContentFile(ContentFileField f);
// The registered file fields that apply to assets of type `t`.
std::vector<const ContentFileField*> ContentFileFieldsOf(const TypeInfo* t);

struct ContentFileRegistration {
    ContentFileRegistration(std::string typeName, std::string field, ContentFileDecoder decode) {
        RegisterContentFile(ContentFileField{std::move(typeName), std::move(field), std::move(decode)});
    }
};

}  // namespace tabby

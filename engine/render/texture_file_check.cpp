// Texture image files: the content checker decodes each one with the image decoder the game
// draws with, so a missing, empty, damaged or oversized picture is an error before play.
#include "engine/content/content_files.h"
#include "engine/model/image_decode.h"

namespace tabby {

namespace {

bool DecodesAsTexture(const std::string& bytes, std::string& error) {
    DecodedImage image;
    return DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, error);
}

const ContentFileRegistration kTextureFile("Texture", "path", DecodesAsTexture);

}  // namespace

}  // namespace tabby

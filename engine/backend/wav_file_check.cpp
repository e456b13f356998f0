// Sound files of audio clips: the content checker decodes each one with the WAV loader that
// plays it, so a missing, empty or damaged sound is an error before play rather than silence.
#include <SDL2/SDL.h>

#include "engine/content/content_files.h"

namespace tabby {

namespace {

bool DecodesAsWav(const std::string& bytes, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return false;
    }
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!in || !SDL_LoadWAV_RW(in, /*freesrc=*/1, &spec, &samples, &length)) {
        error = std::string("not a readable WAV sound (") + SDL_GetError() + ")";
        return false;
    }
    SDL_FreeWAV(samples);
    if (length == 0) {
        error = "the sound holds no samples";
        return false;
    }
    return true;
}

const ContentFileRegistration kClipFile("AudioClip", "path", DecodesAsWav);

}  // namespace

}  // namespace tabby

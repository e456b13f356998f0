// The content checker on a pack folder whose files lie: links that lead out of the pack, a
// folder and a FIFO named as files, empty, damaged and oversized pictures and sounds. Each is an
// error with its file and place; the real pictures and sounds decode.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/check_content.h"

namespace tabby::app {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Bitwise CRC-32 in its reflected form, the checksum a PNG chunk carries. The mask `0u - (crc &
// 1u)` is all ones when the low bit is set and zero otherwise, so the polynomial is mixed in just
// for set bits.
uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers with the most significant byte first: 16000 (0x3e80) becomes 00 00 3e 80.
// The braces build a string of exactly four bytes, zero bytes included.
std::string BigEndian(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

// The header of a PNG that claims `side` x `side` pixels (all a decoder reads before sizing).
std::string PngHeaderOfSide(uint32_t side) {
    // The length field counts the data alone, while the checksum covers the type and the data.
    auto chunk = [](const std::string& type, const std::string& data) {
        return BigEndian(uint32_t(data.size())) + type + data + BigEndian(Crc32(type + data));
    };
    // The explicit length keeps the zero bytes; read as a C string, the literal would end after
    // two. The five bytes say 8 bits per channel, RGBA, standard compression and filter, no
    // interlacing.
    std::string ihdr = BigEndian(side) + BigEndian(side) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IEND", "");
}

// Builds a fresh pack on disk for the test, with good and bad files side by side. `root` holds the
// pack and one file next to it, which gives the escaping links a real target.
class LyingPack : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tabby-pack-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in place, so it needs a writable buffer, and
        // `pattern` names the new folder afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        pack = root / "pack";
        fs::create_directories(pack / "textures");
        fs::create_directories(pack / "sounds");
        fs::create_directories(pack / "scenes");
        const fs::path content = fs::path(TABBY_SOURCE_DIR) / "content";
        fs::copy_file(content / "textures/white.png", pack / "textures/ok.png");
        fs::copy_file(content / "sounds/click.wav", pack / "sounds/ok.wav");
        Write(root / "outside.png", "a file beside the pack");
        fs::create_symlink(root / "outside.png", pack / "textures/escape.png");
        fs::create_symlink("ok.png", pack / "textures/alias.png");  // a link that stays inside
        // A relative link is resolved from the folder it lies in: two steps up from pack/textures
        // is `root`.
        fs::create_symlink("../../outside.png", pack / "textures/relative_escape.png");
        fs::create_directories(pack / "textures/folder.png");
        // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so the
        // checker has to recognise it before it reads.
        ASSERT_EQ(mkfifo((pack / "sounds/pipe.wav").c_str(), 0644), 0);
        Write(pack / "textures/empty.png", "");
        // The signature is correct and the rest is not, so a look at the first eight bytes is not
        // enough to reject it.
        Write(pack / "textures/damaged.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not really");
        // A file of 45 bytes that would need 16000 x 16000 x 4 = 1,024,000,000 bytes once decoded
        // to RGBA.
        Write(pack / "textures/huge.png", PngHeaderOfSide(16000));
        Write(pack / "sounds/empty.wav", "");
        Write(pack / "sounds/damaged.wav", "RIFF....WAVEjunk");
        Write(pack / "scenes/a.json", R"({"objects": [{"name": "A"}]})");
        fs::create_symlink(root / "outside.png", pack / "scenes/escape.json");
        std::string assets = R"({"assets": [)";
        // The `.` step stays inside the pack, so this spelling must be accepted.
        const char* textures[][2] = {{"ok", "textures/./ok.png"},
                                     {"alias", "textures/alias.png"},
                                     {"escape", "textures/escape.png"},
                                     {"relative", "textures/relative_escape.png"},
                                     {"folder", "textures/folder.png"},
                                     {"empty", "textures/empty.png"},
                                     {"damaged", "textures/damaged.png"},
                                     {"huge", "textures/huge.png"},
                                     {"climbs", "textures/../../outside.png"},
                                     {"missing", "textures/missing.png"}};
        for (auto& t : textures)
            assets +=
                std::string(R"({"type": "Texture", "name": ")") + t[0] + R"(", "fields": {"path": ")" + t[1] + "\"}},";
        const char* clips[][2] = {{"okc", "sounds/ok.wav"},
                                  {"pipe", "sounds/pipe.wav"},
                                  {"emptyc", "sounds/empty.wav"},
                                  {"damagedc", "sounds/damaged.wav"},
                                  {"picture", "textures/ok.png"}};
        for (auto& c : clips)
            assets += std::string(R"({"type": "AudioClip", "name": ")") + c[0] + R"(", "fields": {"path": ")" + c[1] +
                      "\"}},";
        // Both loops leave a comma after each entry; the last one is overwritten by the bracket
        // that closes the array.
        assets.back() = ']';
        Write(pack / "assets.json", assets + "}");
        Write(
            pack / "scenes.json",
            R"({"scenes": {"0": "scenes/a.json", "1": "scenes", "2": "scenes/escape.json"}, "assets": ["assets.json"]})");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root, pack;
};

TEST_F(LyingPack, EveryLyingFileIsAnErrorWithItsFileAndPlace) {
    std::ostringstream out;
    EXPECT_EQ(RunContentCheck(pack.string(), out), 1);
    const std::string s = out.str();
    // The report names the resolved target, and the temporary folder may itself be reached through
    // a link, so the expected path is resolved too.
    const std::string outside = fs::canonical(root / "outside.png").string();
    const std::vector<std::string> wanted = {
        "assets.json: escape (Texture).path: textures/escape.png leads outside the pack (to " + outside + ")",
        "assets.json: relative (Texture).path: textures/relative_escape.png leads outside the pack",
        "assets.json: folder (Texture).path: textures/folder.png is a folder, not a file",
        "assets.json: climbs (Texture).path: 'textures/../../outside.png' is not a path inside the pack",
        "assets.json: missing (Texture).path: file textures/missing.png not found",
        "assets.json: pipe (AudioClip).path: sounds/pipe.wav is a FIFO (a named pipe), not a file",
        "assets.json: empty (Texture).path: textures/empty.png: no image data",
        "assets.json: damaged (Texture).path: textures/damaged.png: not a readable image",
        "assets.json: huge (Texture).path: textures/huge.png: image is 16000 x 16000 pixels; at most 4096",
        "assets.json: emptyc (AudioClip).path: sounds/empty.wav: the file is empty",
        "assets.json: damagedc (AudioClip).path: sounds/damaged.wav: not a readable WAV sound",
        "assets.json: picture (AudioClip).path: textures/ok.png: not a readable WAV sound",
        "scenes: is a folder, not a file",
        "scenes/escape.json: leads outside the pack",
    };
    for (const std::string& want : wanted) EXPECT_NE(s.find(want), std::string::npos) << want << "\n" << s;
    // The type is part of the first text because the clip `picture` rightly reports
    // textures/ok.png as an AudioClip.
    for (const char* fine : {"(Texture).path: textures/ok.png", "alias (Texture)", "okc (AudioClip)"})
        EXPECT_EQ(s.find(fine), std::string::npos) << fine << "\n" << s;
    // The list above has 14 entries, so one further, unexpected error fails the test here.
    EXPECT_NE(s.find(": 14 content errors"), std::string::npos) << s;
}

}  // namespace
}  // namespace tabby::app

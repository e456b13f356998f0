// The interface fonts as the window reads them: mapped from their files, refused when a file is
// missing or is not a font, and the fallback font covering what the interface font lacks.
#include "engine/backend/font_face.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace tabby;

namespace {

TEST(FontFace, ReadsTheInterfaceFontAndTheFallbackBehindIt) {
    FontFace face;
    std::string error;
    ASSERT_TRUE(face.Load(kDefaultFontPath, error)) << error;
    EXPECT_TRUE(face.HasGlyph('A'));
    EXPECT_GT(face.ScaleForPixelHeight(48), 0);
    GlyphBitmap a;
    face.Rasterize('A', face.ScaleForPixelHeight(48), a);
    EXPECT_GT(a.width, 0);
    EXPECT_EQ(a.coverage.size(), size_t(a.width) * a.height);
    // Japanese comes from the fallback font.
    const unsigned sun = 0x65E5;
    EXPECT_FALSE(face.HasGlyph(sun));
    const FontFace* fallback = FontFace::Fallback();
    ASSERT_NE(fallback, nullptr);
    EXPECT_TRUE(fallback->HasGlyph(sun));
}

TEST(FontFace, RefusesMissingEmptyAndForeignFiles) {
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("tabby_fonts_" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/empty.ttf");
    std::ofstream(dir + "/short.ttf") << "OTTO";
    std::ofstream(dir + "/text.ttf") << "This is a text file, long enough to have a header's worth of bytes.";
    struct Case {
        const char* file;
        const char* says;
    };
    for (const Case c : {Case{"missing.ttf", "cannot be read"}, Case{"empty.ttf", "cannot be read"},
                         Case{"short.ttf", "is not a TrueType font"}, Case{"text.ttf", "is not a TrueType font"}}) {
        FontFace face;
        std::string error;
        EXPECT_FALSE(face.Load(dir + "/" + c.file, error)) << c.file;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.file << ": " << error;
        EXPECT_FALSE(face.loaded());
        EXPECT_FALSE(face.HasGlyph('A'));
    }
    // A face that failed can still load a good file.
    FontFace face;
    std::string error;
    EXPECT_FALSE(face.Load(dir + "/text.ttf", error));
    EXPECT_TRUE(face.Load(kDefaultFontPath, error));
    EXPECT_TRUE(face.HasGlyph('A'));
    std::filesystem::remove_all(dir);
}

}  // namespace

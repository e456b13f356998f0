// Laying out interface text: lines wrap where a piece overflows the box, keep one space between
// the words of a line, follow newlines (blank lines too), and a box moved elsewhere gives the same
// glyphs moved by as much (the label cache draws moved labels from one layout).
#include "engine/backend/internal/font_atlas.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/backend/front_end.h"
#include "engine/backend/internal/gl_driver_pin.h"

namespace tabby::gl {
namespace {

// A hidden window's GL context, which the atlas's texture needs.
class FontAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window_ = SDL_CreateWindow("atlas", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        context_ = SDL_GL_CreateContext(window_);
        ASSERT_NE(context_, nullptr) << SDL_GetError();
        KeepGlDriversLoaded();  // as the window does, so the leak checker sees only our blocks
        atlas_.emplace();
        ASSERT_TRUE(atlas_->Load(FrontEndOptions{}.fontPath, 48));
    }
    void TearDown() override {
        atlas_.reset();  // its texture goes before the context
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    std::vector<GlyphQuad> Lay(const std::string& text, float width, int h = 0, Vec2 at = Vec2(0)) {
        std::vector<GlyphQuad> quads;
        atlas_->Layout(text, 20, at, at + Vec2(width, 200), h, 0, quads);
        return quads;
    }
    // The lines of a layout, as the glyph count of each distinct baseline, top line first.
    static std::vector<int> GlyphsPerLine(const std::vector<GlyphQuad>& quads) {
        std::vector<std::pair<float, int>> lines;  // a line's lowest glyph bottom, its glyphs
        for (const GlyphQuad& q : quads) {
            auto it =
                std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return std::abs(l.first - q.p0.y) < 8; });
            if (it == lines.end())
                lines.push_back({q.p0.y, 1});
            else
                ++it->second;
        }
        std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<int> out;
        for (const auto& l : lines) out.push_back(l.second);
        return out;
    }
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::optional<FontAtlas> atlas_;
};

TEST_F(FontAtlasTest, LinesWrapAtPiecesThatOverflowAndFollowNewlines) {
    const float word = atlas_->LineWidth("mmmm", 20);
    const float pair = atlas_->LineWidth("mmmm mmmm", 20);
    struct Case {
        const char* text;
        float width;
        std::vector<int> lines;  // glyphs on each line, top first
    } cases[] = {
        {"mmmm mmmm", pair + 1, {8}}, {"mmmm mmmm", pair - 1, {4, 4}},    {"mmmm mmmm mmmm", pair + 1, {8, 4}},
        {"mmmm", word / 2, {4}},  // a piece wider than the box stays whole on its own line
        {"mm\nmm", 1000, {2, 2}},     {"  mmmm   mmmm  ", pair + 1, {8}},  // leading, repeated and trailing spaces fold
                                                                           // away
    };
    for (const Case& c : cases) EXPECT_EQ(GlyphsPerLine(Lay(c.text, c.width)), c.lines) << c.text << " in " << c.width;
    // A blank line keeps its height: the line after it sits two lines below the first.
    const auto blank = Lay("m\n\nm", 1000), plain = Lay("m\nm", 1000);
    ASSERT_EQ(blank.size(), 2u);
    ASSERT_EQ(plain.size(), 2u);
    const float step = plain[0].p0.y - plain[1].p0.y;
    EXPECT_NEAR(blank[0].p0.y - blank[1].p0.y, 2 * step, 0.01f);
}

TEST_F(FontAtlasTest, WordsOfALineKeepOneSpaceAndCentringUsesTheLineWidth) {
    const auto joined = Lay("mm mm", 1000);
    ASSERT_EQ(joined.size(), 4u);
    const float space = atlas_->LineWidth(" ", 20);
    EXPECT_NEAR(joined[2].p0.x - joined[0].p0.x, atlas_->LineWidth("mm ", 20), 0.01f);
    EXPECT_GT(space, 1.0f);
    // Centred in a 400-wide box, the line's glyphs sit around its middle.
    const auto centred = Lay("mm mm", 400, 1);
    ASSERT_EQ(centred.size(), 4u);
    const float left = centred.front().p0.x, right = centred.back().p1.x;
    EXPECT_NEAR((left + right) / 2, 200, 3.0f);
}

TEST_F(FontAtlasTest, AMovedBoxGivesTheSameGlyphsMovedByAsMuch) {
    for (int h : {0, 1, 2}) {
        const auto here = Lay("mm mm\nmmm", 120, h), there = Lay("mm mm\nmmm", 120, h, Vec2(37.5f, -210.25f));
        ASSERT_EQ(here.size(), there.size());
        for (size_t i = 0; i < here.size(); ++i) {
            EXPECT_NEAR(there[i].p0.x - here[i].p0.x, 37.5f, 1e-3f) << h;
            EXPECT_NEAR(there[i].p1.y - here[i].p1.y, -210.25f, 1e-3f) << h;
            EXPECT_EQ(there[i].uv0, here[i].uv0);
        }
    }
}

}  // namespace
}  // namespace tabby::gl

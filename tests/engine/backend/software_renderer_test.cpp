// Which GL renderer names the window takes for a driver drawing on the processor.
#include "engine/backend/internal/software_renderer.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of renderer names, plus null, through the software check. The upper-case llvmpipe
// name must match too, so case does not count. The AMD name contains "LLVM" yet is a graphics
// card, so that word alone must not decide.
TEST(SoftwareRenderer, KnownByTheRendererName) {
    struct Case {
        const char* name;
        bool software;
    };
    for (const Case c :
         {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true}, Case{"Software Rasterizer", true},
          Case{"Mesa DRI swrast", true}, Case{"LLVMPIPE (LLVM 17.0.0, 128 bits)", true},
          Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
          Case{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
          Case{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false}, Case{"", false}})
        EXPECT_EQ(tabby::gl::IsSoftwareRenderer(c.name), c.software) << c.name;
    EXPECT_FALSE(tabby::gl::IsSoftwareRenderer(nullptr));
}

}  // namespace

// RenderTarget: an offscreen picture (colour texture and depth buffer) that a frame, or the 3D
// part of it, is drawn into at a size other than the window's, then stretched onto the window
// with linear filtering. This is how the game renders at a smaller resolution (the screen
// resolution the game asks for, and the quality level's render scale) while the window shows
// it full size.
#pragma once

namespace tabby::gl {

class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();
    // Makes (or remakes) the picture `w` x `h`; false (with an error line) when the driver
    // refuses it.
    bool Ensure(int w, int h);
    // Draws go into this picture from now on (viewport set to its size).
    void Bind() const;
    // Stretches the picture onto framebuffer `target` (0: the window), `w` x `h` pixels.
    void BlitTo(unsigned target, int w, int h) const;
    unsigned framebuffer() const { return fbo_; }
    int width() const { return w_; }
    int height() const { return h_; }
    // Frees the picture (it is made again by the next Ensure).
    void Release();

private:
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int w_ = 0, h_ = 0;
};

}  // namespace tabby::gl

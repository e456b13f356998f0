/*
 * Owns an offscreen framebuffer with a colour texture and a depth-stencil buffer. Ensure makes it
 * at the wanted size, Bind directs drawing into it, and BlitTo copies the colour to another
 * framebuffer, scaled to fit.
 */
#include "engine/backend/internal/render_target.h"

#include <epoxy/gl.h>

#include "engine/core/log.h"

namespace tabby::gl {

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names let Release run again, from Ensure or the destructor, without deleting anything
    // twice.
    fbo_ = color_ = depth_ = 0;
    w_ = h_ = 0;
}

// Cheap to call each frame, as the same size returns at once. After a rebuild framebuffer 0 is
// bound, so Bind must follow before drawing.
bool RenderTarget::Ensure(int w, int h) {
    if (fbo_ && w == w_ && h == h_) return true;
    Release();
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has one level, and GL's default minifying filter expects mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        LogError("cannot make an offscreen picture of " + std::to_string(w) + "x" + std::to_string(h) +
                 "; drawing at the window's size");
        // Nothing is kept on failure, so the next call tries again.
        Release();
        return false;
    }
    w_ = w;
    h_ = h;
    return true;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, w_, h_);
}

void RenderTarget::BlitTo(unsigned target, int w, int h) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Linear filtering is allowed because only colour is copied; GL refuses it for depth and
    // stencil.
    glBlitFramebuffer(0, 0, w_, h_, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // The target stays bound with its full viewport, ready for drawing on top.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, w, h);
}

}  // namespace tabby::gl

/*
 * Holds two framebuffers used in drawing a scene: a depth texture that shadows are tested against,
 * and a multisampled picture that is resolved into a destination framebuffer. Each has an Ensure
 * that keeps its storage while the settings are unchanged, and that can leave framebuffer 0 bound,
 * so callers bind their target afterwards. If multisampling is off or cannot be had, the same
 * calls draw straight into the destination.
 */
#include "engine/backend/internal/render_targets.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/log.h"

namespace tabby::gl {

ShadowMap::~ShadowMap() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteTextures(1, &depth_);
}

bool ShadowMap::Ensure(int size, bool soft) {
    if (size == size_ && soft == soft_ && fbo_) return true;
    if (!depth_) glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    // Changing only soft keeps the storage and just resets the filters. A new size reuses the same
    // texture name, so it stays attached to the framebuffer.
    if (size != size_)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
    const GLint filter = soft ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of a depth comparison instead of the depth; with linear
    // filtering, neighbouring results can be blended into a softer edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
        // There is no colour attachment, so colour writing and reading are turned off for this
        // framebuffer.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            LogError("the shadow map cannot be made; drawing without shadows");
            glDeleteFramebuffers(1, &fbo_);
            // size_ and soft_ are not updated here, so the next call tries again.
            fbo_ = 0;
            return false;
        }
    }
    size_ = size;
    soft_ = soft;
    return true;
}

void ShadowMap::BeginDraw() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    // The clear obeys the depth mask, so depth writing must be on when this is called.
    glClear(GL_DEPTH_BUFFER_BIT);
}

MultisampleTarget::~MultisampleTarget() { Release(); }

void MultisampleTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    samples_ = 0;
}

void MultisampleTarget::Ensure(int w, int h, int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // On hardware with at most 4 samples, 8 becomes 4; 0 and 1 both become 0, meaning no
    // multisampling.
    samples = std::min(samples, int(most));
    if (samples < 2) samples = 0;
    // Compared with the clamped request, not with samples_, which stays 0 after a failure: an
    // unsupported setup is then not built again every frame.
    if (samples == requested_ && w == w_ && h == h_) return;
    Release();
    requested_ = samples;
    w_ = w;
    h_ = h;
    if (samples == 0 || w <= 0 || h <= 0) return;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        LogWarning("multisampling is not available here; drawing without it");
        Release();
        return;
    }
    samples_ = samples;
}

// Needs the destination set first, as it is bound directly when there is no multisampled
// framebuffer.
void MultisampleTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, fbo_ ? fbo_ : destination_); }

void MultisampleTarget::Resolve() const {
    if (!fbo_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination_);
    // GL requires equal sizes when resolving samples, so this copy cannot scale. Depth is not
    // copied.
    glBlitFramebuffer(0, 0, w_, h_, 0, 0, w_, h_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination_);
}

}  // namespace tabby::gl

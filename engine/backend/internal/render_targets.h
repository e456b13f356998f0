// Off-screen targets of the scene: the sun's shadow map (a depth texture compared on lookup,
// filtered for soft edges) and the multisampled colour and depth the scene is drawn into
// before it is resolved onto the window.
#pragma once

namespace tabby::gl {

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    // (Re)makes the map at `size` texels a side; `soft` filters each comparison over 2x2 texels.
    bool Ensure(int size, bool soft);
    // Binds the map for drawing depth into it and clears it.
    void BeginDraw();
    unsigned texture() const { return depth_; }
    int size() const { return size_; }

private:
    unsigned fbo_ = 0, depth_ = 0;
    int size_ = 0;
    bool soft_ = false;
};

class MultisampleTarget {
public:
    MultisampleTarget() = default;
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;
    // (Re)makes the target for a w x h window with `samples` samples (clamped to what the
    // driver offers); 0 samples releases it (the scene is then drawn straight to the window).
    void Ensure(int w, int h, int samples);
    bool active() const { return fbo_ != 0; }
    int samples() const { return samples_; }
    // The framebuffer the scene is for (the window's is 0).
    void SetDestination(unsigned fbo) { destination_ = fbo; }
    // Binds the target for drawing (the destination when inactive).
    void Bind() const;
    // Resolves the samples onto the destination and binds the destination again.
    void Resolve() const;

private:
    void Release();
    unsigned fbo_ = 0, color_ = 0, depth_ = 0, destination_ = 0;
    int w_ = 0, h_ = 0, samples_ = 0, requested_ = -1;
};

}  // namespace tabby::gl

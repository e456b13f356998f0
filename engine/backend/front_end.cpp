#include "engine/backend/front_end.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/backend/internal/font_atlas.h"
#include "engine/backend/internal/gl_driver_pin.h"
#include "engine/backend/internal/png_file.h"
#include "engine/backend/internal/render_target.h"
#include "engine/backend/internal/scene_renderer.h"
#include "engine/backend/internal/sdl_audio.h"
#include "engine/backend/internal/sdl_controller.h"
#include "engine/backend/internal/software_renderer.h"
#include "engine/backend/internal/texture_cache.h"
#include "engine/backend/internal/ui_renderer.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/input/cursor.h"
#include "engine/input/input_system.h"
#include "engine/render/display_settings.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/services/simulated_ad_service.h"

namespace tabby {

namespace {
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}
}  // namespace

struct FrontEnd::Impl {
    FrontEndOptions opt;
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    std::unique_ptr<gl::TextureCache> textures;
    std::unique_ptr<gl::FontAtlas> font;
    std::unique_ptr<gl::SceneRenderer> scene;
    std::unique_ptr<gl::UiRenderer> ui;
    std::unique_ptr<SdlAudio> audio;
    int width = 0, height = 0;  // the window's drawable size
    // Offscreen pictures for a smaller rendering resolution: the game's whole frame at the
    // screen resolution it asked for, and the 3D scene at the quality level's render scale.
    gl::RenderTarget screenTarget, sceneTarget;
    bool lookDrag = false;
    bool cursorLocked = false;
    bool cursorVisible = true;
    SdlControllerInput pads;
    // The window lost the focus or was minimised: the game and its sound wait, as a phone
    // suspends an app in the background.
    bool background = false;
    bool wantedFullScreen = false;  // the player's choice when last applied

    // Follows changes of the player's full-screen choice (the settings, F11).
    void ApplyFullScreen() {
        const bool want = DisplaySettings::fullScreenWindow();
        if (want == wantedFullScreen) return;
        if (SDL_SetWindowFullscreen(window, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            LogWarning(std::string("cannot change full-screen mode: ") + SDL_GetError());
        wantedFullScreen = want;
    }

    void WindowEvent(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                Resize(w.data1, w.data2);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                background = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                background = false;
                break;
            default:
                break;
        }
    }

    // Locks and hides the desktop pointer as the game asks (engine/input/cursor.h).
    void ApplyCursor() {
        const bool lock = Cursor::lockState == CursorLockMode::Locked;
        if (lock != cursorLocked) {
            SDL_SetRelativeMouseMode(lock ? SDL_TRUE : SDL_FALSE);
            cursorLocked = lock;
        }
        if (Cursor::visible != cursorVisible) {
            SDL_ShowCursor(Cursor::visible ? SDL_ENABLE : SDL_DISABLE);
            cursorVisible = Cursor::visible;
        }
    }
    std::deque<void*> fences;  // one per frame handed to the driver and not yet finished
    Rect adClose{};

    ~Impl() {
        if (opt.abandonAtExit) {
            if (audio) audio->Silence();
            (void)audio.release();  // still referenced by the paused device
            (void)ui.release();
            (void)scene.release();
            (void)font.release();
            (void)textures.release();
            return;
        }
        for (void* f : fences) glDeleteSync(static_cast<GLsync>(f));
        // The offscreen pictures go while the drawing context still exists.
        screenTarget.Release();
        sceneTarget.Release();
        audio.reset();
        ui.reset();
        scene.reset();
        font.reset();
        textures.reset();
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A new window size: the game's resolution follows it, keeping a reduction the game asked
    // for (a resolution step of the quality handlers) in the same proportion.
    void Resize(int w, int h) {
        const double keepX = width > 0 ? double(Screen::width()) / width : 1;
        const double keepY = height > 0 ? double(Screen::height()) / height : 1;
        width = w;
        height = h;
        Screen::SetResolution(int(w * keepX), int(h * keepY), opt.fullscreen);
    }

    // Window pixels (y down) to the game's screen pixels (y up), which may be fewer.
    Vec2 ToScreen(int x, int y) const {
        const float sx = width > 0 ? float(Screen::width()) / float(width) : 1;
        const float sy = height > 0 ? float(Screen::height()) / float(height) : 1;
        return {float(x) * sx, float(height - y) * sy};
    }

    // Returns false when the window was closed.
    bool PumpEvents(World& world, SimulatedAdService* ads, bool adOnShow) {
        InputSystem* in = world.GetSystem<InputSystem>();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    return false;
                case SDL_WINDOWEVENT:
                    WindowEvent(e.window);
                    break;
                case SDL_KEYDOWN:
                    if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
                        DisplaySettings::SetFullScreenWindow(!DisplaySettings::fullScreenWindow());
                    if (!e.key.repeat && !adOnShow) in->InjectKeyDown(MapKey(e.key.keysym.sym));
                    break;
                case SDL_MOUSEWHEEL:
                    if (!adOnShow)
                        in->InjectAxis("Mouse ScrollWheel",
                                       float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
                    break;
                case SDL_KEYUP:
                    if (!adOnShow) in->InjectKeyUp(MapKey(e.key.keysym.sym));
                    break;
                case SDL_MOUSEMOTION:
                    if (adOnShow) break;
                    in->InjectPointerMove(ToScreen(e.motion.x, e.motion.y));
                    if (lookDrag || Cursor::lockState == CursorLockMode::Locked) {
                        in->InjectAxis("Look X", float(e.motion.xrel) * in->lookSensitivity);
                        in->InjectAxis("Look Y", float(-e.motion.yrel) * in->lookSensitivity);
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN: {
                    Vec2 p = ToScreen(e.button.x, e.button.y);
                    if (adOnShow) {
                        // The ad overlay is laid out in window pixels.
                        if (ads && adClose.Contains(Vec2(float(e.button.x), float(height - e.button.y)))) ads->Close();
                        break;
                    }
                    if (e.button.button == SDL_BUTTON_RIGHT) {
                        lookDrag = true;
                    } else if (std::uint64_t banner = ads ? ads->BannerAt(e.button.x, e.button.y, width, height) : 0) {
                        ads->ClickBanner(banner);  // a banner lies on top of the game, as on a phone
                    } else {
                        in->InjectPointerDown(p);
                    }
                    break;
                }
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    if (adOnShow) break;
                    // Touches arrive in 0..1 of the window, top-left based.
                    Vec2 p{e.tfinger.x * float(Screen::width()), (1.0f - e.tfinger.y) * float(Screen::height())};
                    TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                       : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                : TouchPhase::Moved;
                    in->InjectTouch(int(e.tfinger.fingerId % 1000), p, phase);
                    break;
                }
                case SDL_MOUSEBUTTONUP: {
                    if (adOnShow) break;
                    if (e.button.button == SDL_BUTTON_RIGHT)
                        lookDrag = false;
                    else
                        in->InjectPointerUp(ToScreen(e.button.x, e.button.y));
                    break;
                }
                default:
                    if (adOnShow && e.type != SDL_CONTROLLERDEVICEADDED && e.type != SDL_CONTROLLERDEVICEREMOVED) break;
                    pads.Handle(e, *in);
                    break;
            }
        }
        return true;
    }
};

FrontEnd::FrontEnd() : impl_(std::make_unique<Impl>()) {}
FrontEnd::~FrontEnd() = default;

bool FrontEnd::Open(const FrontEndOptions& o, std::string& error) {
    impl_->opt = o;
    // Touches reach the game as touches only, not also as a synthetic mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a display: ") + SDL_GetError();
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Controllers are optional: without them the game still plays (SDL reports the plugged-in
    // ones as device-added events).
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        LogWarning(std::string("no game controller support: ") + SDL_GetError());
    impl_->wantedFullScreen = DisplaySettings::fullScreenWindow();
    const bool fullScreen = o.fullscreen || impl_->wantedFullScreen;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    impl_->window =
        SDL_CreateWindow("Tabby Town", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!impl_->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    impl_->gl = SDL_GL_CreateContext(impl_->window);
    if (!impl_->gl) {
        error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
        return false;
    }
    KeepGlDriversLoaded();
    gl::BoundQualityForRenderer();
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    int w = o.width, h = o.height;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    impl_->Resize(w, h);
    impl_->textures = std::make_unique<gl::TextureCache>(o.contentDir);
    impl_->font = std::make_unique<gl::FontAtlas>();
    if (impl_->font->Load(o.fontPath)) impl_->font->LoadFallback(kFallbackFontPath);
    impl_->scene = std::make_unique<gl::SceneRenderer>(o.contentDir);
    impl_->ui = std::make_unique<gl::UiRenderer>(*impl_->textures, *impl_->font);
    impl_->audio = std::make_unique<SdlAudio>(o.contentDir);
    impl_->audio->Open();
    if (!impl_->scene->Init() || !impl_->ui->Init()) {
        error = "cannot build the drawing shaders";
        return false;
    }
    return true;
}

bool FrontEnd::SaveScreenshot(const std::string& path) {
    int w = impl_->width, h = impl_->height;
    // RGB rows: the window is opaque, and a quarter less to compress than RGBA.
    std::vector<unsigned char> px(size_t(w) * h * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    if (!gl::WritePng(path, w, h, px.data(), /*bottomUp=*/true)) {
        LogError("cannot write screenshot " + path);
        return false;
    }
    Log("screenshot written to " + path);
    return true;
}

void FrontEnd::Draw(World& world, const SimulatedAdService* ads) {
    Impl& m = *impl_;
    // The game draws at its screen resolution, the 3D scene at the quality level's share of it;
    // each picture smaller than where it goes is drawn offscreen and stretched up.
    const int sw = Screen::width(), sh = Screen::height();
    const float scale = std::clamp(QualitySettings::current().renderScale, 0.5f, 1.0f);
    const int cw = std::max(1, int(float(sw) * scale)), ch = std::max(1, int(float(sh) * scale));
    const bool ownScreen = (sw != m.width || sh != m.height) && m.screenTarget.Ensure(sw, sh);
    const bool ownScene = (cw != sw || ch != sh) && m.sceneTarget.Ensure(cw, ch);
    const unsigned screenFbo = ownScreen ? m.screenTarget.framebuffer() : 0;
    const int uiW = ownScreen ? sw : m.width, uiH = ownScreen ? sh : m.height;
    // The interface is laid out first: under an opaque cover (a loading screen) the 3D scene is
    // not drawn at all, which on a slow renderer is most of such a frame.
    const bool hidden = m.ui->Prepare(world, uiW, uiH);
    if (hidden) {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
        glViewport(0, 0, uiW, uiH);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (ownScene) {
        m.sceneTarget.Bind();
        m.scene->Draw(world, cw, ch);
        m.sceneTarget.BlitTo(screenFbo, uiW, uiH);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
        m.scene->Draw(world, uiW, uiH);
    }
    glViewport(0, 0, uiW, uiH);
    m.ui->Submit();
    if (ownScreen) m.screenTarget.BlitTo(0, m.width, m.height);
    // The simulated ads are the platform's overlay, drawn at the window's own size.
    m.adClose = m.ui->DrawAds(ads, m.width, m.height);
}

void FrontEnd::Present() {
    SDL_GL_SwapWindow(impl_->window);
    // At most kFramesInFlight frames queued in the driver: each one holds the storage its stream
    // buffers were orphaned from, so a driver that never makes the game wait (a software
    // rasteriser, an offscreen window) would otherwise keep growing.
    Impl& m = *impl_;
    m.fences.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    while (m.fences.size() > size_t(kFramesInFlight)) {
        glClientWaitSync(static_cast<GLsync>(m.fences.front()), GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
        glDeleteSync(static_cast<GLsync>(m.fences.front()));
        m.fences.pop_front();
    }
}

void FrontEnd::DrainWindowEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            impl_->Resize(e.window.data1, e.window.data2);
    impl_->ApplyFullScreen();
}

int FrontEnd::Run(World& world, SimulatedAdService* ads, const std::function<void(double)>& perFrame) {
    Impl& m = *impl_;
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    int frame = 0;
    int status = 0;
    ShownAd shown;
    // The simulated ads keep the time of the frames: the reward countdown the player watches on
    // screen is the one that pays, however long the frames take (slow machines, recordings).
    double adClock = 0;
    if (ads) ads->UseVirtualClock(true, adClock);
    while (true) {
        if (m.background) {
            // In the background nothing runs: no frames, no sound, no ad clock. The time spent
            // away is not handed to the game when it comes back.
            m.audio->SetPaused(true);
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, 100)) {
                if (e.type == SDL_QUIT) break;
                if (e.type == SDL_WINDOWEVENT) m.WindowEvent(e.window);
                if (!m.background) m.audio->SetPaused(false);
            }
            last = SDL_GetPerformanceCounter();
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = m.opt.fixedFrameSeconds > 0 ? m.opt.fixedFrameSeconds : double(now - last) / double(freq);
        last = now;
        if (ads) {
            adClock += dt;
            ads->AdvanceTo(adClock);
            ads->WaitIdle();
        }
        bool adOnShow = ads && ads->GetShownAd(shown);
        if (!m.PumpEvents(world, ads, adOnShow)) break;
        if (perFrame) perFrame(dt);
        // A full-screen ad holds the game's frames, as the phone suspends the game under it.
        if (!adOnShow) world.Step(dt);
        m.ApplyCursor();
        m.ApplyFullScreen();
        m.audio->Update(world);
        if (Device::quitRequested()) break;
        Draw(world, ads);
        ++frame;
        if (!m.opt.screenshotPath.empty() && frame == m.opt.frames && !SaveScreenshot(m.opt.screenshotPath))
            status = 1;  // the picture asked for was not made
        Present();
        if (m.opt.frames > 0 && frame >= m.opt.frames) break;
    }
    return status;
}

}  // namespace tabby

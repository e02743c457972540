// SDL2 implementation of the platform core: clock, events, window, presentation, message boxes.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <strings.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/common/common.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/sdl/sdl_present.h"

// Last: it brings the X11 headers, whose macros (None among them) clash with names above.
#include <SDL_syswm.h>

namespace plat {
namespace {

struct SdlState {
    bool videoUp = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    Uint32 textureFormat = 0;
    int width = 0;
    int height = 0;
    bool windowed = false;
    bool vsyncCapable = false;  // the display refreshes at a multiple of 60 Hz
    bool vsyncOn = false;
    bool software = false;  // frames go into the window's own pixels, not through a renderer
    sdl::SoftwarePresenter presenter;
    std::deque<Event> posted;
    bool altDown = false;
    // Test hook: an Esc press is injected after this many presented frames (0: never).
    uint64_t injectEscAfter = 0;
    uint64_t presented = 0;
};

SdlState& S() {
    static SdlState state;
    return state;
}

uint64_t MonotonicNs() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1'000'000'000ULL + static_cast<uint64_t>(ts.tv_nsec);
}

// SDL key symbols to Windows virtual-key codes (the codes the game's key tables use).
int VirtualKey(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return 0x70 + (sym - SDLK_F1);
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return 0x61 + (sym - SDLK_KP_1);
    switch (sym) {
        case SDLK_BACKSPACE:
            return 0x08;
        case SDLK_TAB:
            return 0x09;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return 0x0D;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return 0x10;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return 0x11;
        case SDLK_LALT:
        case SDLK_RALT:
            return 0x12;
        case SDLK_PAUSE:
            return 0x13;
        case SDLK_CAPSLOCK:
            return 0x14;
        case SDLK_ESCAPE:
            return 0x1B;
        case SDLK_SPACE:
            return 0x20;
        case SDLK_PAGEUP:
            return 0x21;
        case SDLK_PAGEDOWN:
            return 0x22;
        case SDLK_END:
            return 0x23;
        case SDLK_HOME:
            return 0x24;
        case SDLK_LEFT:
            return 0x25;
        case SDLK_UP:
            return 0x26;
        case SDLK_RIGHT:
            return 0x27;
        case SDLK_DOWN:
            return 0x28;
        case SDLK_PRINTSCREEN:
            return 0x2C;
        case SDLK_INSERT:
            return 0x2D;
        case SDLK_DELETE:
            return 0x2E;
        case SDLK_KP_0:
            return 0x60;
        case SDLK_KP_MULTIPLY:
            return 0x6A;
        case SDLK_KP_PLUS:
            return 0x6B;
        case SDLK_KP_MINUS:
            return 0x6D;
        case SDLK_KP_PERIOD:
            return 0x6E;
        case SDLK_KP_DIVIDE:
            return 0x6F;
        case SDLK_NUMLOCKCLEAR:
            return 0x90;
        case SDLK_SCROLLLOCK:
            return 0x91;
        case SDLK_SEMICOLON:
            return 0xBA;
        case SDLK_EQUALS:
            return 0xBB;
        case SDLK_COMMA:
            return 0xBC;
        case SDLK_MINUS:
            return 0xBD;
        case SDLK_PERIOD:
            return 0xBE;
        case SDLK_SLASH:
            return 0xBF;
        case SDLK_BACKQUOTE:
            return 0xC0;
        case SDLK_LEFTBRACKET:
            return 0xDB;
        case SDLK_BACKSLASH:
            return 0xDC;
        case SDLK_RIGHTBRACKET:
            return 0xDD;
        case SDLK_QUOTE:
            return 0xDE;
        default:
            return 0;
    }
}

void ClampToScreen(int& x, int& y) {
    x = std::clamp(x, 0, std::max(0, S().width - 1));
    y = std::clamp(y, 0, std::max(0, S().height - 1));
}

// SDL's renderer maps the pointer to the picture's pixels; without it, we do.
void PointerAt(int x, int y, Event& out) {
    if (S().software) sdl::WindowToPicture(S().presenter.Placed(), x, y);
    ClampToScreen(x, y);
    out.x = x;
    out.y = y;
}

// Translates one SDL event; false when it means nothing to the framework.
bool Translate(const SDL_Event& in, Event& out) {
    auto& s = S();
    out = Event{};
    out.timeMs = MillisNow();
    switch (in.type) {
        case SDL_QUIT:
            out.type = EventType::Close;
            return true;
        case SDL_WINDOWEVENT:
            switch (in.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    out.type = EventType::Close;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.type = EventType::Activate;
                    out.active = 1;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.type = EventType::Activate;
                    out.active = 0;
                    s.altDown = false;
                    return true;
                case SDL_WINDOWEVENT_EXPOSED:
                    // What covered the window may have taken the bars with it.
                    s.presenter.Invalidate();
                    return false;
                default:
                    return false;
            }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = in.type == SDL_KEYDOWN;
            int vk = VirtualKey(in.key.keysym.sym);
            if (vk == 0x12) s.altDown = down;
            if (vk == 0) return false;
            // Windows reports Alt, F10 and keys pressed with Alt as system keys.
            bool sys = s.altDown || vk == 0x12 || vk == 0x79;
            if (down)
                out.type = sys ? EventType::SysKeyDown : EventType::KeyDown;
            else
                out.type = sys ? EventType::SysKeyUp : EventType::KeyUp;
            out.key = vk;
            out.repeat = in.key.repeat != 0;
            return true;
        }
        case SDL_MOUSEMOTION:
            out.type = EventType::MouseMove;
            PointerAt(in.motion.x, in.motion.y, out);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = in.type == SDL_MOUSEBUTTONDOWN;
            if (in.button.button == SDL_BUTTON_LEFT)
                out.type = down ? EventType::LButtonDown : EventType::LButtonUp;
            else if (in.button.button == SDL_BUTTON_RIGHT)
                out.type = down ? EventType::RButtonDown : EventType::RButtonUp;
            else
                return false;
            PointerAt(in.button.x, in.button.y, out);
            return true;
        }
        default:
            return false;
    }
}

bool TakePosted(Event& event) {
    auto& s = S();
    if (sdl::TakeRaiseRequest()) {
        event = Event{};
        event.type = EventType::Raise;
        event.timeMs = MillisNow();
        return true;
    }
    if (sdl::TakeMidiDone()) {
        event = Event{};
        event.type = EventType::MidiDone;
        event.timeMs = MillisNow();
        return true;
    }
    if (s.posted.empty()) return false;
    event = s.posted.front();
    s.posted.pop_front();
    return true;
}

// Whether the comma-separated driver list asked names driver.
bool DriverNamed(const char* asked, const char* driver) {
    if (!asked || !driver) return false;
    const std::string list = asked;
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        if (::strcasecmp(list.substr(start, comma - start).c_str(), driver) == 0) return true;
        start = comma + 1;
    }
    return false;
}

const char* NoDisplayHint() {
    if (std::getenv("SDL_VIDEODRIVER")) return "";  // the driver asked for says what it lacks
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x11 && *x11) || (wayland && *wayland)) return "";
    return " (DISPLAY is not set; SDL_VIDEODRIVER=dummy runs without a display)";
}

bool EnsureVideo() {
    auto& s = S();
    if (s.videoUp) return true;
    sdl::BeforeInit();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tolvane: cannot open the window: %s%s\n", SDL_GetError(),
                     NoDisplayHint());
        return false;
    }
    // A driver that shows nothing would leave the game running unseen: only when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !DriverNamed(std::getenv("SDL_VIDEODRIVER"), driver)) {
        std::fprintf(stderr, "tolvane: cannot open the window: no display found%s\n",
                     NoDisplayHint());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    s.videoUp = true;
    return true;
}

// SDL's renderer, unless the window's pixels are the faster way to the display here.
bool OpenPresentation(sdl::PresentSetting setting) {
    auto& s = S();
    s.software = false;
    if (setting != sdl::PresentSetting::Gpu) {
        const bool gl = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_OPENGL) != 0;
        const std::string glRenderer = gl ? sdl::GlRendererName(s.window) : "";
        if (sdl::PresentInSoftware(setting, glRenderer.empty() ? nullptr : glRenderer.c_str())) {
            // Straight to the display: not through a GL texture SDL would otherwise make for it.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            const SDL_Surface* surface = SDL_GetWindowSurface(s.window);
            s.software = surface && (surface->format->BytesPerPixel == 2 ||
                                     surface->format->BytesPerPixel == 4);
            if (s.software) return true;
        }
    }
    s.renderer = SDL_CreateRenderer(s.window, -1, 0);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer) {
        std::fprintf(stderr, "tolvane: cannot create a renderer: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

void ShowBlack() {
    auto& s = S();
    if (s.software) {
        SDL_Surface* surface = SDL_GetWindowSurface(s.window);
        if (!surface) return;
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        SDL_UpdateWindowSurface(s.window);
        return;
    }
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_RenderPresent(s.renderer);
}

}  // namespace

namespace sdl {
void BeforeInit() {
    // Without it a joystick reports nothing while another window has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // SDL would turn SIGINT and SIGTERM into a quit event, which waits unseen while a modal
    // box holds the main thread: they keep their default action and end the program at once.
    // Nothing is lost by that; the game saves only when the player quits with Esc.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}
}  // namespace sdl

uint64_t CounterFrequency() {
    return 1'000'000'000ULL;
}
uint64_t CounterNow() {
    return MonotonicNs();
}
uint32_t MillisNow() {
    return static_cast<uint32_t>(MonotonicNs() / 1'000'000ULL);
}
int64_t CalendarSeconds() {
    return static_cast<int64_t>(std::time(nullptr));
}

void SleepMs(int ms) {
    if (ms <= 0) return;
    timespec ts{ms / 1000, static_cast<long>(ms % 1000) * 1'000'000L};
    ::nanosleep(&ts, nullptr);
}

void IdleFor(uint64_t ns) {
    // Input is read once a frame anyway, so the rest need not wake for it. Wake a little early
    // and let the caller spin the rest: sleeps overshoot by tens of microseconds.
    constexpr uint64_t kWakeEarlyNs = 300'000;
    if (!S().posted.empty() || ns <= kWakeEarlyNs) return;
    ns = std::min<uint64_t>(ns - kWakeEarlyNs, 1'000'000'000ULL);
    timespec ts{static_cast<time_t>(ns / 1'000'000'000ULL),
                static_cast<long>(ns % 1'000'000'000ULL)};
    ::nanosleep(&ts, nullptr);
}

bool PollEvent(Event& event) {
    if (TakePosted(event)) return true;
    if (!S().videoUp) return false;
    SDL_Event in;
    while (SDL_PollEvent(&in)) {
        if (Translate(in, event)) return true;
    }
    return false;
}

bool WaitEvent(Event& event, int timeoutMs) {
    uint64_t start = MonotonicNs();
    for (;;) {
        if (PollEvent(event)) return true;
        int slice = 100;  // wake now and then for requests from other processes
        if (timeoutMs >= 0) {
            uint64_t spent = (MonotonicNs() - start) / 1'000'000ULL;
            if (spent >= static_cast<uint64_t>(timeoutMs)) return false;
            slice = std::min<int>(slice, timeoutMs - static_cast<int>(spent));
        }
        if (!S().videoUp) {
            SleepMs(slice);
            continue;
        }
        SDL_Event in;
        if (SDL_WaitEventTimeout(&in, slice) && Translate(in, event)) return true;
    }
}

void PostEvent(const Event& event) {
    Event e = event;
    e.timeMs = MillisNow();
    S().posted.push_back(e);
}

namespace {

bool OpenTheWindow(const char* titleSjis) {
    auto& s = S();
    if (!EnsureVideo()) return false;
    int width = 640, height = 480;  // until the screen is set up
    const char* windowedEnv = std::getenv("TOLVANE_WINDOWED");
    s.windowed = windowedEnv && std::strcmp(windowedEnv, "1") == 0;
    s.width = width;
    s.height = height;
    if (const char* inject = std::getenv("TOLVANE_INJECT_ESC_AFTER_FRAMES"))
        s.injectEscAfter = std::strtoull(inject, nullptr, 10);

    std::string title = SjisToUtf8(titleSjis ? titleSjis : "");
    SDL_DisplayMode mode{};
    bool haveMode = SDL_GetDesktopDisplayMode(0, &mode) == 0;
    s.vsyncCapable = haveMode && mode.refresh_rate > 0 && mode.refresh_rate % 60 == 0;
    Uint32 flags = SDL_WINDOW_SHOWN;
    int w = width, h = height;
    if (!s.windowed) {
        // Created at the desktop size at (0, 0): a small window made fullscreen stays cropped
        // where no window manager runs. The display mode itself is never changed.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        if (haveMode) {
            w = mode.w;
            h = mode.h;
        }
    }
    int x = s.windowed ? SDL_WINDOWPOS_CENTERED : 0;
    int y = s.windowed ? SDL_WINDOWPOS_CENTERED : 0;
    // A GL window first, to learn what draws GL here; a display without GL gets a plain one.
    const sdl::PresentSetting setting = sdl::ReadPresentSetting(std::getenv("TOLVANE_PRESENT"));
    if (setting != sdl::PresentSetting::Software)
        s.window = SDL_CreateWindow(title.c_str(), x, y, w, h, flags | SDL_WINDOW_OPENGL);
    if (!s.window) s.window = SDL_CreateWindow(title.c_str(), x, y, w, h, flags);
    if (!s.window) {
        std::fprintf(stderr, "tolvane: cannot create the window: %s\n", SDL_GetError());
        return false;
    }
    if (!OpenPresentation(setting)) {
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
        return false;
    }
    SetDisplaySize(width, height);
    ShowBlack();
    SDL_DisableScreenSaver();
    SDL_StopTextInput();
    // Windows activates a newly shown window; SDL may not say so on every driver.
    Event activate;
    activate.type = EventType::Activate;
    activate.active = 1;
    PostEvent(activate);
    return true;
}

}  // namespace

bool OpenWindow(const char* titleSjis) {
    sdl::StartFontListing();
    const bool opened = OpenTheWindow(titleSjis);
    // A program that ends here must not end while the listing still runs.
    if (!opened) sdl::AwaitFontListing();
    return opened;
}

bool SetDisplaySize(int width, int height) {
    auto& s = S();
    if ((!s.renderer && !s.software) || width <= 0 || height <= 0) return false;
    s.width = width;
    s.height = height;
    if (s.windowed) {
        // The window opens before the program knows its screen size: centre it again at its
        // own size, or an 800x600 window would sit where a 640x480 one was centred.
        SDL_SetWindowSize(s.window, width, height);
        SDL_Rect area{};
        const int display = std::max(0, SDL_GetWindowDisplayIndex(s.window));
        if (SDL_GetDisplayUsableBounds(display, &area) == 0) {
            const WindowPlace at = CentredWindow(area.x, area.y, area.w, area.h, width, height);
            SDL_SetWindowPosition(s.window, at.x, at.y);
        }
    }
    s.presenter.Invalidate();
    if (!s.renderer) return true;
    if (s.texture) SDL_DestroyTexture(s.texture);
    s.texture = nullptr;
    SDL_RenderSetLogicalSize(s.renderer, width, height);
    return true;
}

void CloseWindow() {
    auto& s = S();
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    s.texture = nullptr;
    s.renderer = nullptr;
    s.window = nullptr;
    s.software = false;
    s.presenter = sdl::SoftwarePresenter{};
}

bool WindowOpen() {
    return S().window != nullptr;
}

void RaiseWindow() {
    if (S().window) {
        SDL_RestoreWindow(S().window);
        SDL_RaiseWindow(S().window);
    }
}

void MinimizeWindow() {
    if (S().window) SDL_MinimizeWindow(S().window);
}

namespace {
// 16-bit pixels to 32-bit XRGB, one table per pixel format.
const uint32_t* ExpandTable(bool rgb555) {
    static std::vector<uint32_t> tables[2];
    std::vector<uint32_t>& t = tables[rgb555 ? 1 : 0];
    if (t.empty()) {
        t.resize(65536);
        for (uint32_t p = 0; p < 65536; ++p) t[p] = sdl::Expand16(static_cast<uint16_t>(p), rgb555);
    }
    return t.data();
}
bool PresentInWindowPixels(const uint16_t* pixels, int width, int height, int pitch, bool rgb555) {
    auto& s = S();
    if (!s.presenter.Draw(pixels, width, height, pitch, rgb555, SDL_GetWindowSurface(s.window)))
        return false;
    if (s.presenter.WholeChanged()) return SDL_UpdateWindowSurface(s.window) == 0;
    // The display already shows the rest.
    const sdl::PictureRect& at = s.presenter.Changed();
    if (at.h == 0) return true;
    const SDL_Rect band{at.x, at.y, at.w, at.h};
    return SDL_UpdateWindowSurfaceRects(s.window, &band, 1) == 0;
}

bool PresentThroughRenderer(const uint16_t* pixels, int width, int height, int pitch, bool rgb555,
                            bool waitVBlank) {
    auto& s = S();
    if (!s.renderer || !pixels) return false;
    // A software renderer scales a 16-bit texture through SDL's slowest path; there we expand
    // to 32 bits ourselves, which costs far less than SDL's per-pixel conversion.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(s.renderer, &info);
    bool expand = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Uint32 format = expand ? SDL_PIXELFORMAT_XRGB8888
                           : (rgb555 ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565);
    if (!s.texture || s.textureFormat != format) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture =
            SDL_CreateTexture(s.renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
        s.textureFormat = format;
        if (!s.texture) return false;
    }
    if (expand) {
        void* out = nullptr;
        int outPitch = 0;
        if (SDL_LockTexture(s.texture, nullptr, &out, &outPitch) != 0) return false;
        const uint32_t* table = ExpandTable(rgb555);
        for (int y = 0; y < height; ++y) {
            const auto* src = reinterpret_cast<const uint16_t*>(
                reinterpret_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
            auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) +
                                                    static_cast<ptrdiff_t>(y) * outPitch);
            for (int x = 0; x < width; ++x) dst[x] = table[src[x]];
        }
        SDL_UnlockTexture(s.texture);
    } else {
        SDL_UpdateTexture(s.texture, nullptr, pixels, pitch);
    }
    bool vsync = waitVBlank && s.vsyncCapable;
    if (vsync != s.vsyncOn) {
        SDL_RenderSetVSync(s.renderer, vsync ? 1 : 0);
        s.vsyncOn = vsync;
    }
    SDL_RenderClear(s.renderer);
    SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
    SDL_RenderPresent(s.renderer);
    return true;
}

}  // namespace

bool PresentFrame(const uint16_t* pixels, int width, int height, int pitch, bool rgb555,
                  bool waitVBlank) {
    auto& s = S();
    if (s.software) {
        if (!PresentInWindowPixels(pixels, width, height, pitch, rgb555)) return false;
    } else if (!PresentThroughRenderer(pixels, width, height, pitch, rgb555, waitVBlank)) {
        return false;
    }
    ++s.presented;
    if (s.injectEscAfter != 0 && s.presented == s.injectEscAfter) {
        std::fprintf(stderr, "tolvane: Esc injected after %llu frames\n",
                     static_cast<unsigned long long>(s.presented));
        Event e;
        e.type = EventType::KeyDown;
        e.key = 0x1B;
        PostEvent(e);
        e.type = EventType::KeyUp;
        PostEvent(e);
    }
    return true;
}

void SetCursorVisible(bool visible) {
    if (S().videoUp) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void ConfineCursor(bool on) {
    // A development window keeps the pointer free.
    if (S().window && !S().windowed) SDL_SetWindowMouseGrab(S().window, on ? SDL_TRUE : SDL_FALSE);
}

namespace sdl {
bool CursorConfined() {
    return S().window && (SDL_GetWindowFlags(S().window) & SDL_WINDOW_MOUSE_GRABBED) != 0;
}
bool PresentsInSoftware() {
    return S().software;
}
}  // namespace sdl

void WarpCursor(int x, int y) {
    if (S().window) SDL_WarpMouseInWindow(S().window, x, y);
}

void Beep() {
    std::fputc('\a', stderr);
    std::fflush(stderr);
}

namespace {

// The box is drawn by a process of its own: the program started afresh in its box mode, from a
// child that only makes system calls until it execs. SDL draws an X11 box in a child it forks, and a child
// forked from this many-threaded program could find the allocator's lock held by a thread that
// is not there to release it; a fresh, single-threaded process cannot. The box process asks the
// system to kill it when the program ends, and so does the child SDL forks from it, so a signal
// never leaves a box behind on the screen.
constexpr char kBoxMode[] = "--tolvane-message-box";

// The request goes over a socket pair (no SIGPIPE should the box process end first): the kind,
// then the caption and the text, each as a 4-byte length and its bytes; the answer comes back as
// one byte, '0' or '1' for the button chosen, or 'x' when no box could be shown.
void PutText(std::string& out, const std::string& text) {
    const uint32_t size = static_cast<uint32_t>(text.size());
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    out += text;
}
bool TakeText(const std::string& in, size_t& at, std::string& text) {
    uint32_t size = 0;
    if (in.size() - at < sizeof size) return false;
    std::memcpy(&size, in.data() + at, sizeof size);
    at += sizeof size;
    if (in.size() - at < size) return false;
    text.assign(in, at, size);
    at += size;
    return true;
}

bool SendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// The box process's own id while it shows its box: the child SDL forks from it ends with it.
std::atomic<pid_t> boxProcess{0};
void OnForkInChild() {
    const pid_t parent = boxProcess.load();
    if (parent == 0) return;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(1);  // the parent ended before the line above
}

// The X11 window the box belongs to, so that the window manager keeps the box above it; 0 when
// the window is not an X11 one.
unsigned long OwnerWindow() {
    if (!S().window) return 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(S().window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return static_cast<unsigned long>(info.info.x11.window);
}

// Starts the box process and waits for its answer: the button chosen, or -1 when no box came.
int BoxInOwnProcess(MessageBoxKind kind, const std::string& caption, const std::string& text) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return -1;
    const std::string parent = std::to_string(::getpid());
    const std::string owner = std::to_string(OwnerWindow());
    char* const args[] = {const_cast<char*>("tolvane-message-box"), const_cast<char*>(kBoxMode),
                          const_cast<char*>(parent.c_str()), const_cast<char*>(owner.c_str()),
                          nullptr};
    sigset_t none;
    sigemptyset(&none);
    const pid_t me = ::getpid();
    const pid_t box = ::fork();
    if (box == 0) {
        // Nothing but system calls from here to the exec: a lock another thread held at the fork
        // stays held in this copy. Killed with the program from the start; the box process
        // talks over its standard input, keeps standard error, and takes no other descriptor
        // of ours (the single-instance lock among them).
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != me) ::_exit(1);
        if (::dup2(ends[1], 0) < 0) ::_exit(1);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null > 1) ::dup2(null, 1);
        ::close_range(3, ~0U, 0);
        ::pthread_sigmask(SIG_SETMASK, &none, nullptr);
        ::execve("/proc/self/exe", args, environ);
        ::_exit(127);
    }
    ::close(ends[1]);
    if (box < 0) {
        ::close(ends[0]);
        return -1;
    }
    std::string request(1, kind == MessageBoxKind::YesNo ? 'y' : 'w');
    PutText(request, caption);
    PutText(request, text);
    char answer = 'x';
    if (SendAll(ends[0], request) && ::shutdown(ends[0], SHUT_WR) == 0) {
        ssize_t n;
        do n = ::recv(ends[0], &answer, 1, 0);
        while (n < 0 && errno == EINTR);
        if (n != 1) answer = 'x';  // the box process ended without an answer
    }
    ::close(ends[0]);
    while (::waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
    }
    return answer == '0' || answer == '1' ? answer - '0' : -1;
}

// The box process: shows the box asked for over standard input and answers there.
int ShowBoxAsked(pid_t parent, unsigned long ownerWindow) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) return 1;  // the program ended before the line above
    std::string request;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(0, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        request.append(chunk, static_cast<size_t>(n));
        if (request.size() > (size_t{1} << 20)) return 1;
    }
    std::string caption, text;
    size_t at = 1;
    if (request.empty() || !TakeText(request, at, caption) || !TakeText(request, at, text))
        return 1;
    const bool yesNo = request[0] == 'y';
    SDL_MessageBoxButtonData buttons[2] = {};
    buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yesNo ? "Yes" : "OK"};
    buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"};
    SDL_MessageBoxData data{};
    data.flags = yesNo ? SDL_MESSAGEBOX_INFORMATION : SDL_MESSAGEBOX_WARNING;
    data.title = caption.c_str();
    data.message = text.c_str();
    data.numbuttons = yesNo ? 2 : 1;
    data.buttons = buttons;
    // Over the program's window when it is an X11 one, which this process then knows too.
    sdl::BeforeInit();
    if (ownerWindow != 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && std::strcmp(driver, "x11") == 0)
            data.window = SDL_CreateWindowFrom(reinterpret_cast<void*>(ownerWindow));
    }
    int chosen = yesNo ? 0 : 1;
    if (::pthread_atfork(nullptr, nullptr, OnForkInChild) == 0) boxProcess.store(::getpid());
    const char answer = SDL_ShowMessageBox(&data, &chosen) == 0 ? (chosen == 1 ? '1' : '0') : 'x';
    while (::write(0, &answer, 1) < 0 && errno == EINTR) {
    }
    return 0;
}

// The box mode is taken before main, so that any program built on this backend (the games, a
// test) can draw its boxes this way: glibc hands the command line to constructors too.
__attribute__((constructor)) void RunAsBoxWhenAsked(int argc, char** argv, char**) {
    if (argc != 4 || !argv || std::strcmp(argv[1], kBoxMode) != 0) return;
    const long parent = std::strtol(argv[2], nullptr, 10);
    const unsigned long owner = std::strtoul(argv[3], nullptr, 10);
    const int status = parent > 0 ? ShowBoxAsked(static_cast<pid_t>(parent), owner) : 1;
    // Nothing of this process needs ending: what SDL and the system libraries hold goes with it.
    std::fflush(stderr);
    ::_exit(status);
}

}  // namespace

int ShowMessageBox(const char* captionSjis, const char* textSjis, MessageBoxKind kind,
                   const char* file) {
    std::string caption = SjisToUtf8(captionSjis ? captionSjis : "");
    std::string text = SjisToUtf8(textSjis ? textSjis : "");
    // The box may return at once without a desktop: the text always goes to stderr too, with
    // the file it is about, which the box's own text does not name.
    ReportBoxLine(captionSjis, textSjis, file);
    const int fallback = kind == MessageBoxKind::YesNo ? 0 : 1;
    if (!S().videoUp) return fallback;
    // The system's text as it is, and the file on a line of its own.
    std::string shown = text;
    if (file && *file) {
        if (!shown.empty() && shown.back() != '\n') shown += '\n';
        shown += file;
    }
    // The pointer is freed to answer the box and confined again afterwards, as it was.
    const bool confined = sdl::CursorConfined();
    if (S().window) SDL_SetWindowMouseGrab(S().window, SDL_FALSE);
    const int chosen = BoxInOwnProcess(kind, caption, shown);
    if (confined) SDL_SetWindowMouseGrab(S().window, SDL_TRUE);
    return chosen < 0 ? fallback : chosen;
}

void ReportBoxLine(const char* captionSjis, const char* textSjis, const char* file) {
    const std::string caption = SjisToUtf8(captionSjis ? captionSjis : "");
    const std::string text = SjisToUtf8(textSjis ? textSjis : "");
    if (file && *file)
        std::fprintf(stderr, "%s: %s (%s)\n", caption.c_str(), text.c_str(), file);
    else
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

void ReportProblem(const std::string& lineUtf8) {
    std::fprintf(stderr, "tolvane: %s\n", lineUtf8.c_str());
}

std::string ExecutablePath() {
    return ExecutablePathFromProc();
}

uint64_t FreeMemoryBytes() {
    long pages = ::sysconf(_SC_AVPHYS_PAGES);
    long size = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || size <= 0) return 0;
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(size);
}

}  // namespace plat

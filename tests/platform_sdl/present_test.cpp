// Frames written into the window's own pixels: the same picture SDL's renderer makes with a
// logical size (both programs' screens, windows of other shapes), bars cleared only when the
// window changes, and the choice of that path from what draws GL on the machine.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/sdl/sdl_present.h"

namespace {

using plat::sdl::PresentSetting;

TEST(SdlPresentChoice, SoftwareRasterisersAreKnownByName) {
    struct Case {
        const char* renderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"Gallium 0.4 on llvmpipe (LLVM 3.4, 128 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Apple Software Renderer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        // A GPU driver built on LLVM is still a GPU.
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::sdl::IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;
    EXPECT_FALSE(plat::sdl::IsSoftwareRasteriser(nullptr));
}

TEST(SdlPresentChoice, SettingOverridesWhatTheMachineSays) {
    EXPECT_EQ(plat::sdl::ReadPresentSetting(nullptr), PresentSetting::Auto);
    EXPECT_EQ(plat::sdl::ReadPresentSetting(""), PresentSetting::Auto);
    EXPECT_EQ(plat::sdl::ReadPresentSetting("software"), PresentSetting::Software);
    EXPECT_EQ(plat::sdl::ReadPresentSetting("gpu"), PresentSetting::Gpu);
    EXPECT_EQ(plat::sdl::ReadPresentSetting("1"), PresentSetting::Auto);

    struct Case {
        PresentSetting setting;
        const char* glRenderer;  // null: the window has no GL
        bool software;
    };
    const char* gpu = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";
    const char* cpu = "llvmpipe (LLVM 15.0.6, 256 bits)";
    const Case cases[] = {
        {PresentSetting::Auto, gpu, false},        {PresentSetting::Auto, cpu, true},
        {PresentSetting::Auto, nullptr, true},     {PresentSetting::Software, gpu, true},
        {PresentSetting::Software, nullptr, true}, {PresentSetting::Gpu, cpu, false},
        {PresentSetting::Gpu, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::sdl::PresentInSoftware(c.setting, c.glRenderer), c.software)
            << static_cast<int>(c.setting) << " " << (c.glRenderer ? c.glRenderer : "(no GL)");
}

// A frame in which neighbouring pixels differ, so that a column or row taken one off shows.
std::vector<uint16_t> Pattern(int width, int height) {
    std::vector<uint16_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * width + x] =
                static_cast<uint16_t>((x * 2719 + y * 40503) ^ (x * y * 7));
    return pixels;
}

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface MakeSurface(int w, int h, uint32_t format, uint8_t fill) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format),
              SDL_FreeSurface);
    if (s) std::memset(s->pixels, fill, static_cast<size_t>(s->pitch) * h);
    return s;
}

// 5-6-5 widened to 8 bits a channel by repeating each channel's top bits.
uint32_t Widen565(uint16_t p) {
    const uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}

// What SDL's software renderer shows for a frame widened to 8 bits a channel, with the frame's
// size as its logical size.
Surface RendererPicture(const std::vector<uint16_t>& frame, int width, int height, int w, int h,
                        uint32_t format) {
    Surface out = MakeSurface(w, h, format, 0x5A);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out.get());
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, width, height);
    std::vector<uint32_t> wide(frame.size());
    for (size_t i = 0; i < frame.size(); ++i) wide[i] = Widen565(frame[i]);
    SDL_UpdateTexture(texture, nullptr, wide.data(), width * 4);
    SDL_RenderSetLogicalSize(renderer, width, height);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    return out;
}

// The first pixel (x, y) where the surfaces' colours differ, or "" when none does (a byte the
// display ignores may hold anything).
std::string FirstDifference(const SDL_Surface& a, const SDL_Surface& b) {
    const int bytes = a.format->BytesPerPixel;
    const uint32_t used = a.format->Rmask | a.format->Gmask | a.format->Bmask | a.format->Amask;
    for (int y = 0; y < a.h; ++y) {
        const auto* ra =
            static_cast<const uint8_t*>(a.pixels) + static_cast<ptrdiff_t>(y) * a.pitch;
        const auto* rb =
            static_cast<const uint8_t*>(b.pixels) + static_cast<ptrdiff_t>(y) * b.pitch;
        for (int x = 0; x < a.w; ++x) {
            uint32_t va = 0, vb = 0;
            std::memcpy(&va, ra + x * bytes, static_cast<size_t>(bytes));
            std::memcpy(&vb, rb + x * bytes, static_cast<size_t>(bytes));
            if ((va & used) != (vb & used)) {
                char values[32];
                std::snprintf(values, sizeof values, " %08x %08x", va, vb);
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")" + values;
            }
        }
    }
    return "";
}

struct Screen {
    int width, height;
};
constexpr Screen kScreens[] = {{640, 480}, {800, 600}};

struct Window {
    int w, h;
    uint32_t format;
};
// The same shape larger and smaller, side bars, top and bottom bars, the screen's own size,
// shapes whose float sums come out a pixel short, and a 16-bit display.
constexpr Window kWindows[] = {
    {1024, 768, SDL_PIXELFORMAT_RGB888},  {1280, 720, SDL_PIXELFORMAT_RGB888},
    {1280, 1024, SDL_PIXELFORMAT_RGB888}, {1366, 768, SDL_PIXELFORMAT_RGB888},
    {640, 480, SDL_PIXELFORMAT_RGB888},   {800, 600, SDL_PIXELFORMAT_RGB888},
    {744, 364, SDL_PIXELFORMAT_RGB888},   {337, 241, SDL_PIXELFORMAT_ARGB8888},
    {1920, 1080, SDL_PIXELFORMAT_RGB565},
};

TEST(SdlSoftwarePresent, SamePictureAsSdlsRenderer) {
    for (const Screen& screen : kScreens) {
        const std::vector<uint16_t> frame = Pattern(screen.width, screen.height);
        for (const Window& window : kWindows) {
            SCOPED_TRACE(std::to_string(screen.width) + " in " + std::to_string(window.w) + "x" +
                         std::to_string(window.h) + " " + SDL_GetPixelFormatName(window.format));
            const Surface expected = RendererPicture(frame, screen.width, screen.height, window.w,
                                                     window.h, window.format);
            // Garbage where the bars go: the first frame must clear them.
            const Surface out = MakeSurface(window.w, window.h, window.format, 0xA5);
            plat::sdl::SoftwarePresenter presenter;
            ASSERT_TRUE(presenter.Draw(frame.data(), screen.width, screen.height, screen.width * 2,
                                       false, out.get()));
            EXPECT_TRUE(presenter.WholeChanged());
            EXPECT_EQ(FirstDifference(*out, *expected), "");
        }
    }
}

// Widened by repeating each channel's top bits; 5-5-5 green goes through six bits first.
TEST(SdlSoftwarePresent, WidensBothPixelFormats) {
    struct Case {
        uint16_t pixel;
        bool rgb555;
        uint32_t rgb;
    };
    const Case cases[] = {
        {0xF800, false, 0xFF0000}, {0x07E0, false, 0x00FF00}, {0x001F, false, 0x0000FF},
        {0x0841, false, 0x080808}, {0x8410, false, 0x848284}, {0xFFFF, false, 0xFFFFFF},
        {0x7C00, true, 0xFF0000},  {0x03E0, true, 0x00FF00},  {0x0200, true, 0x008600},
        {0x0421, true, 0x080808},  {0x0000, true, 0x000000},
    };
    for (const Case& c : cases) {
        const Surface out = MakeSurface(3, 3, SDL_PIXELFORMAT_RGB888, 0);
        const uint16_t frame[1] = {c.pixel};
        plat::sdl::SoftwarePresenter presenter;
        ASSERT_TRUE(presenter.Draw(frame, 1, 1, 2, c.rgb555, out.get()));
        const auto* pixels = static_cast<const uint32_t*>(out->pixels);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(pixels[i] & 0xFFFFFF, c.rgb) << std::hex << c.pixel << " at " << i;
    }
}

// The bars are black from the first frame on; later frames leave them alone until the window or
// the picture changes size, or the window is shown again.
TEST(SdlSoftwarePresent, ClearsTheBarsOnlyWhenTheWindowChanges) {
    const std::vector<uint16_t> frame = Pattern(640, 480);
    const Surface out = MakeSurface(1280, 720, SDL_PIXELFORMAT_RGB888, 0xA5);
    auto corner = [&] { return static_cast<const uint32_t*>(out->pixels)[0]; };
    plat::sdl::SoftwarePresenter presenter;
    ASSERT_TRUE(presenter.Draw(frame.data(), 640, 480, 1280, false, out.get()));
    EXPECT_EQ(corner(), 0u);
    const plat::sdl::PictureRect at = presenter.Placed();
    EXPECT_EQ(at.x, 160);
    EXPECT_EQ(at.w, 960);

    static_cast<uint32_t*>(out->pixels)[0] = 0x123456;  // a mark in the left bar
    ASSERT_TRUE(presenter.Draw(frame.data(), 640, 480, 1280, false, out.get()));
    EXPECT_FALSE(presenter.WholeChanged());
    EXPECT_EQ(corner(), 0x123456u);

    presenter.Invalidate();
    ASSERT_TRUE(presenter.Draw(frame.data(), 640, 480, 1280, false, out.get()));
    EXPECT_TRUE(presenter.WholeChanged());
    EXPECT_EQ(corner(), 0u);

    static_cast<uint32_t*>(out->pixels)[0] = 0x123456;
    const std::vector<uint16_t> larger = Pattern(800, 600);
    ASSERT_TRUE(presenter.Draw(larger.data(), 800, 600, 1600, false, out.get()));
    EXPECT_TRUE(presenter.WholeChanged());
    EXPECT_EQ(corner(), 0u);
}

// A frame that differs from the last in one row redraws and sends only the window rows that
// row covers (SDL's own picture of both frames says which); the rest stands as drawn.
TEST(SdlSoftwarePresent, RedrawsOnlyTheRowsThatChanged) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.width);
        const Window window{1280, 720, SDL_PIXELFORMAT_RGB888};
        std::vector<uint16_t> frame = Pattern(screen.width, screen.height);
        const Surface before =
            RendererPicture(frame, screen.width, screen.height, window.w, window.h, window.format);
        const int changedRow = screen.height / 3;
        for (int x = 0; x < screen.width; ++x)
            frame[static_cast<size_t>(changedRow) * screen.width + x] ^= 0x0821;
        const Surface after =
            RendererPicture(frame, screen.width, screen.height, window.w, window.h, window.format);
        int first = -1, last = -1;
        for (int y = 0; y < window.h; ++y) {
            const auto* a = static_cast<const uint8_t*>(before->pixels) + y * before->pitch;
            const auto* b = static_cast<const uint8_t*>(after->pixels) + y * after->pitch;
            if (std::memcmp(a, b, static_cast<size_t>(window.w) * 4) == 0) continue;
            if (first < 0) first = y;
            last = y;
        }
        ASSERT_GE(first, 0);

        const std::vector<uint16_t> original = Pattern(screen.width, screen.height);
        const Surface out = MakeSurface(window.w, window.h, window.format, 0xA5);
        plat::sdl::SoftwarePresenter presenter;
        ASSERT_TRUE(presenter.Draw(original.data(), screen.width, screen.height, screen.width * 2,
                                   false, out.get()));
        // A mark in a row that stays: drawn again, it would be gone.
        auto* mark = static_cast<uint32_t*>(out->pixels) + (last + 1) * (out->pitch / 4) + 640;
        const uint32_t kept = *mark;
        *mark = 0x123456;
        ASSERT_TRUE(presenter.Draw(frame.data(), screen.width, screen.height, screen.width * 2,
                                   false, out.get()));
        EXPECT_FALSE(presenter.WholeChanged());
        EXPECT_EQ(presenter.Changed().y, first);
        EXPECT_EQ(presenter.Changed().h, last - first + 1);
        EXPECT_EQ(*mark, 0x123456u);
        *mark = kept;
        EXPECT_EQ(FirstDifference(*out, *after), "");

        ASSERT_TRUE(presenter.Draw(frame.data(), screen.width, screen.height, screen.width * 2,
                                   false, out.get()));
        EXPECT_EQ(presenter.Changed().h, 0);
    }
}

TEST(SdlSoftwarePresent, RefusesDisplaysOfOtherPixelSizes) {
    const std::vector<uint16_t> frame = Pattern(640, 480);
    const Surface out = MakeSurface(64, 48, SDL_PIXELFORMAT_RGB24, 0);
    plat::sdl::SoftwarePresenter presenter;
    EXPECT_FALSE(presenter.Draw(frame.data(), 640, 480, 1280, false, out.get()));
}

// The pointer lands on the same picture pixel as SDL's renderer puts it, bars included.
TEST(SdlSoftwarePresent, PointerMapsAsSdlsRendererMapsIt) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    for (const Screen& screen : kScreens) {
        for (const Window& window : kWindows) {
            SDL_Window* w = SDL_CreateWindow("pointer", 0, 0, window.w, window.h, 0);
            ASSERT_NE(w, nullptr);
            SDL_Renderer* renderer = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
            ASSERT_NE(renderer, nullptr);
            SDL_RenderSetLogicalSize(renderer, screen.width, screen.height);
            const plat::sdl::PictureRect at =
                plat::sdl::FitPicture(screen.width, screen.height, window.w, window.h);
            const int xs[] = {0,           at.x - 1,    at.x, at.x + 1, at.x + at.w - 1,
                              at.x + at.w, window.w - 1};
            for (int x : xs) {
                const int y = (x * 7) % window.h;
                SDL_Event e{};
                e.type = SDL_MOUSEMOTION;
                e.motion.windowID = SDL_GetWindowID(w);
                e.motion.x = x;
                e.motion.y = y;
                SDL_PushEvent(&e);
                SDL_Event got{};
                bool seen = false;
                while (SDL_PollEvent(&got))
                    if (got.type == SDL_MOUSEMOTION) seen = true, e = got;
                ASSERT_TRUE(seen);
                int mx = x, my = y;
                plat::sdl::WindowToPicture(at, mx, my);
                EXPECT_EQ(mx, e.motion.x) << window.w << "x" << window.h << " at " << x;
                EXPECT_EQ(my, e.motion.y) << window.w << "x" << window.h << " at " << y;
            }
            SDL_DestroyRenderer(renderer);
            SDL_DestroyWindow(w);
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The dummy display has no GL: the window's pixels are used unless the setting says "gpu".
TEST(SdlSoftwarePresent, DisplayWithoutGlPresentsInSoftware) {
    ::unsetenv("TOLVANE_WINDOWED");
    for (const char* setting : {"", "software", "gpu"}) {
        ::setenv("TOLVANE_PRESENT", setting, 1);
        ASSERT_TRUE(plat::OpenWindow("Tolvane"));
        ASSERT_TRUE(plat::SetDisplaySize(800, 600));
        EXPECT_EQ(plat::sdl::PresentsInSoftware(), std::string(setting) != "gpu") << setting;
        const std::vector<uint16_t> frame = Pattern(800, 600);
        EXPECT_TRUE(plat::PresentFrame(frame.data(), 800, 600, 1600, false, false));
        plat::CloseWindow();
    }
    ::unsetenv("TOLVANE_PRESENT");
}

}  // namespace

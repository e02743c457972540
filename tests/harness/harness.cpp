#include "tests/harness/harness.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_input.h"
#include "game/flow/game.h"
#include "platform/headless/headless.h"
#include "tests/support/framework_fixture.h"

namespace harness {
namespace {

// The scene functions are wrapped so the harness can count the frames they run.
std::array<kzSystem::SceneFunction, 13> realScenes{};
uint64_t framesRun = 0;

template <int Scene>
void CountedScene() {
    ++framesRun;
    realScenes[Scene]();
}

template <int... Scenes>
void WrapScenes(kzSystem::GameHooks& hooks, std::integer_sequence<int, Scenes...>) {
    ((realScenes[Scenes] = hooks.scenes[Scenes],
      hooks.scenes[Scenes] = realScenes[Scenes] ? CountedScene<Scenes> : nullptr),
     ...);
}

}  // namespace

Game::Game(const Options& options) : options_(options) {
    testing_support::ResetFramework(options.counterFrequency);
    plat::headless::KeepAllFrames(options.keepAllFrames);
    std::string dir = options.dataDir;
    if (dir.empty()) {
        const char* env = std::getenv("TOLVANE_DATA_DIR");
        dir = env ? env : ".";
    }
    plat::headless::SetExecutablePath(dir + "/Tolvane");
    framesRun = 0;

    kzSystem::GameHooks hooks = GameHooks();
    WrapScenes(hooks, std::make_integer_sequence<int, 13>{});
    kzSystem::SetGameHooks(hooks);
    // The start-up of the program, as its entry point does it.
    kzSystem::CheckInstance("Tolvane");
    plat::OpenWindow("Tolvane");
    if (hooks.loadGameAssets) hooks.loadGameAssets();
    kzSystem::ResetClock();
    if (options_.fixedFrameMs > 0) kzSystem::SetLimiter(0);
    Observe();
}

Game::~Game() {
    plat::ReleaseInstance();
}

uint64_t Game::FramesRun() const {
    return framesRun;
}

void Game::Note(const std::string& what) {
    trace_.push_back({framesRun, what});
}

void Game::Observe() {
    if (currentScene != lastScene_) {
        char text[96];
        if (wipeStep != 0 && lastWipeStep_ == 0)
            std::snprintf(text, sizeof text, "scene %d -> %d wipe %d/%d", lastScene_, currentScene,
                          wipeType, wipeLength);
        else
            std::snprintf(text, sizeof text, "scene %d -> %d", lastScene_, currentScene);
        Note(text);
        lastScene_ = currentScene;
    }
    lastWipeStep_ = wipeStep;
}

void Game::Step() {
    if (ended_) return;
    uint64_t before = framesRun;
    if (!kzSystem::RunLoopStep()) {
        ended_ = true;
        Note("quit");
        return;
    }
    // Unpaced runs move the clock by the scripted frame time after every frame.
    if (framesRun != before && options_.fixedFrameMs > 0)
        plat::headless::AdvanceMs(static_cast<uint64_t>(options_.fixedFrameMs));
    Observe();
}

bool Game::RunFrames(int n) {
    uint64_t target = framesRun + static_cast<uint64_t>(n);
    // A guard against a loop that never runs a frame (a scene outside 1..12, say).
    for (int steps = 0; framesRun < target && !ended_ && steps < 1000 * (n + 1); ++steps) Step();
    return !ended_;
}

bool Game::RunUntilScene(int scene, int maxFrames) {
    for (int i = 0; i < maxFrames && currentScene != scene && !ended_; ++i) RunFrames(1);
    return currentScene == scene;
}

void Game::Press(int virtualKey) {
    plat::headless::PushKey(virtualKey, true);
}
void Game::Release(int virtualKey) {
    plat::headless::PushKey(virtualKey, false);
}
void Game::Tap(int virtualKey) {
    Press(virtualKey);
    RunFrames(1);
    Release(virtualKey);
}

bool Game::DumpFrame(const std::string& path) const {
    const plat::headless::Frame* frame = plat::headless::LastFrame();
    if (!frame || frame->pixels.empty()) return false;
    return WriteBmp(path, frame->pixels.data(), frame->width, frame->height);
}

bool WriteBmp(const std::string& path, const uint16_t* pixels, int width, int height) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const int rowBytes = (width * 3 + 3) & ~3;
    const uint32_t dataSize = static_cast<uint32_t>(rowBytes) * static_cast<uint32_t>(height);
    uint8_t header[54] = {'B', 'M'};
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) header[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    put32(2, 54 + dataSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    header[26] = 1;
    header[28] = 24;
    put32(34, dataSize);
    std::fwrite(header, 1, sizeof header, f);
    std::vector<uint8_t> row(static_cast<size_t>(rowBytes), 0);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            uint16_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) +
                                static_cast<size_t>(x)];
            uint8_t r = static_cast<uint8_t>(((p >> 11) & 31) << 3);
            uint8_t g = static_cast<uint8_t>(((p >> 5) & 63) << 2);
            uint8_t b = static_cast<uint8_t>((p & 31) << 3);
            row[static_cast<size_t>(x) * 3] = b;
            row[static_cast<size_t>(x) * 3 + 1] = g;
            row[static_cast<size_t>(x) * 3 + 2] = r;
        }
        std::fwrite(row.data(), 1, row.size(), f);
    }
    return std::fclose(f) == 0;
}

}  // namespace harness

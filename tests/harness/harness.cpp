#include "tests/harness/harness.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "framework/draw/kz_draw.h"
#include "framework/sound/kz_sound.h"
#include "framework/system/kz_input.h"
#include "framework/system/kz_random.h"
#include "game/flow/asset_list.h"
#include "game/flow/game.h"
#include "game/flow/keys.h"
#include "game/flow/scenes.h"
#include "game/flow/watch.h"
#include "game/world/background.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio.h"
#include "player/player.h"
#include "player/weapons.h"
#include "tests/support/framework_fixture.h"

namespace harness {
namespace {

// The scene functions are wrapped so the harness can count the frames they run.
std::array<kzSystem::SceneFunction, 13> realScenes{};
uint64_t framesRun = 0;
Game* observed = nullptr;  // the game whose trace the game's own calls are noted in

void OnGameEvent(watch::Event event, const char* detail, int /*value*/) {
    if (!observed) return;
    switch (event) {
        case watch::Event::MusicPlay:
            observed->Note(std::string("music play ") + (detail ? detail : ""));
            break;
        case watch::Event::MusicStop:
            observed->Note("music stop");
            break;
        case watch::Event::HiScoreLoad:
            observed->Note("score read");
            break;
        case watch::Event::HiScoreSave:
            observed->Note("score write");
            break;
    }
}

// A program starts with every game global at 0; tests share one process, so put them back.
void ForgetEarlierGames() {
    score = hiScore = bestScoreThisRun = 0;
    level = gameMode = gameVariant = effectsFlag = shipType = 0;
    mouseControl = keyboardControl = noDeath = backgroundOff = 0;
    scrollDistance = 0;
    stageFrame = paused = continuePrompt = continueDeclined = 0;
    replayMode = 0;
    specialAttackActive = 0;
    life = gameOver = 0;
    // The ship's keys as never pressed: one held down in an earlier game would act at once.
    ReleaseShipKeys();
    ResetDeathFragments();
}

template <int Scene>
void CountedScene() {
    ++framesRun;
    realScenes[Scene]();
}

// Each game's program folder: a folder of its own, holding links to the data folder's entries,
// where the game keeps its high-score file, so that no game reads a score another one kept.
std::map<const Game*, std::string> programFolders;

// A new folder to stand for the program's: a link to each entry of the data folder but its
// SCORE/, which the game makes there afresh; "" when no folder can be made.
std::string MakeProgramFolder(const std::string& dataDir) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tolvane-program-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return "";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir, error)) {
        const std::string name = entry.path().filename().string();
        if (::strcasecmp(name.c_str(), "SCORE") == 0) continue;
        std::filesystem::create_symlink(entry.path(), pattern + "/" + name, error);
    }
    return pattern;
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
    const std::string& programDir = programFolders[this] = MakeProgramFolder(FromStart(dir));
    plat::headless::SetExecutablePath((programDir.empty() ? FromStart(dir) : programDir) +
                                      "/Tolvane");
    framesRun = 0;
    // A fresh process has every sound slot free; earlier games in this one left theirs taken.
    kzSound::ResetSlots();
    ForgetEarlierGames();
    observed = this;
    watch::SetObserver(OnGameEvent);

    kzSystem::GameHooks hooks = GameHooks();
    WrapScenes(hooks, std::make_integer_sequence<int, 13>{});
    kzSystem::SetGameHooks(hooks);
    // The start-up of the program, as its entry point does it.
    kzSystem::CheckInstance("Tolvane");
    plat::OpenWindow("Tolvane");
    if (options_.calendarSeconds != 0) {
        plat::headless::SetCalendarSeconds(options_.calendarSeconds);
        kzRandom::Seed(static_cast<uint32_t>(plat::CalendarSeconds()));
    }
    if (hooks.loadGameAssets) hooks.loadGameAssets();
    kzSystem::ResetClock();
    if (options_.fixedFrameMs > 0) kzSystem::SetLimiter(0);
    Observe();
}

Game::~Game() {
    if (observed == this) {
        observed = nullptr;
        watch::SetObserver(nullptr);
    }
    plat::ReleaseInstance();
    std::error_code ignored;
    if (!programFolders[this].empty())
        std::filesystem::remove_all(programFolders[this], ignored);  // the links
    programFolders.erase(this);
}

uint64_t Game::FramesRun() const {
    return framesRun;
}

void Game::Note(const std::string& what) {
    trace_.push_back({framesRun, what});
}

std::vector<std::string> Game::TraceLines() const {
    std::vector<std::string> lines;
    for (const TraceEntry& e : trace_) lines.push_back(e.what);
    return lines;
}

int Game::Count(const std::string& what) const {
    return static_cast<int>(std::count_if(trace_.begin(), trace_.end(),
                                          [&](const TraceEntry& e) { return e.what == what; }));
}

void Game::EnterScene(int scene) {
    currentScene = scene;
    previousScene = 0;
    Observe();
}

void Game::StartGameAt(int scene) {
    // The title's entry sets the options and the select screen's loads the ship's sheet and
    // picks the ship that moves and fires: a frame of each, as a player passes them.
    EnterScene(scene::kTitle);
    RunFrames(1);
    EnterScene(scene::kLevelSelect);
    RunFrames(1);
    ResetStage();
    ResetGame();
    level = 1;
    gameMode = 1;
    gameVariant = 0;
    EnterScene(scene);
}

void Game::Observe() {
    // A new reverse wipe sets its step to its length; a running one only counts down.
    const bool wipeStarted =
        wipeStep != 0 && wipeDirection == -1 && (lastWipeStep_ == 0 || wipeStep > lastWipeStep_);
    if (currentScene != lastScene_) {
        char text[96];
        if (wipeStarted)
            std::snprintf(text, sizeof text, "scene %d -> %d wipe %d/%d", lastScene_, currentScene,
                          wipeType, wipeLength);
        else
            std::snprintf(text, sizeof text, "scene %d -> %d", lastScene_, currentScene);
        Note(text);
        lastScene_ = currentScene;
    }
    // A change made before its frame presented has already shown its first wipe frames.
    if (wipeStarted)
        wipeStartPresents_ =
            plat::headless::PresentCount() - static_cast<uint64_t>(wipeLength - wipeStep);
    // A copy of a sound that starts playing was played; the audio rendered after each frame
    // lets short sounds end, so that playing one again is seen again.
    for (int slot = 0; slot < kSoundSlots; ++slot) {
        for (int copy = 0; copy < kSoundCopies; ++copy) {
            const bool playing = soundSlots[slot].buffers[copy].playing;
            if (playing && !soundPlaying_[slot][copy]) Note("sound " + std::to_string(slot));
            soundPlaying_[slot][copy] = playing;
        }
    }
    // The ship's moments: its explosions, its life gauge, the prompt and the game over.
    const int explosion = DeathFragment::fragments[0].frameCount;
    if (explosion > 0 && lastExplosion_ == 0) Note("death");
    lastExplosion_ = explosion;
    if (life != lastLife_) Note("life " + std::to_string(life));
    lastLife_ = life;
    if (continuePrompt == 1 && lastPrompt_ == 0) Note("continue prompt");
    lastPrompt_ = continuePrompt;
    if (gameOver == 1 && lastGameOver_ == 0) Note("game over");
    lastGameOver_ = gameOver;
    if (wipeStep == 0 && lastWipeStep_ != 0)
        Note("wipe done " + std::to_string(plat::headless::PresentCount() - wipeStartPresents_));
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
    if (framesRun != before) {
        // The sound a frame's worth of time plays.
        plat::headless::RenderAudioFrames(kAudioRate / 60);
        // Unpaced runs move the clock by the scripted frame time after every frame.
        if (options_.fixedFrameMs > 0)
            plat::headless::AdvanceMs(static_cast<uint64_t>(options_.fixedFrameMs));
    }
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

bool Game::StartFromTitle(int levelKey) {
    RunFrames(3);
    Tap(vk::kEnter);
    if (!RunUntilScene(scene::kLevelSelect, 3)) return false;
    RunFrames(30);
    Tap(levelKey);
    return RunUntilScene(scene::kStage1, 3);
}

bool Game::DumpFrame(const std::string& path) const {
    const plat::headless::Frame* frame = plat::headless::LastFrame();
    if (!frame || frame->pixels.empty()) return false;
    return WriteBmp(FromStart(path), frame->pixels.data(), frame->width, frame->height);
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
    // A write that failed on the way (a full disk) leaves the stream's error set, though the
    // close may find nothing left to flush.
    const bool written = !std::ferror(f);
    return std::fclose(f) == 0 && written;
}

namespace {

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void WritePicture(const std::string& path, int width, int height, uint16_t colour) {
    std::vector<uint16_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), colour);
    WriteBmp(path, pixels.data(), width, height);
}

// The pictures the scenes draw whole need their real size; the rest stay small.
void PictureSize(const std::string& name, int* width, int* height) {
    *width = 16;
    *height = 16;
    if (name == "TITLEC" || name == "LEVEL0" || name == "LEVEL1") *width = 440, *height = 480;
    if (name == "MYGOODN") *width = 300, *height = 100;
    if (name == "SUJI09") *width = 200, *height = 25;
    if (name == "MYMY") *width = 240, *height = 100;
}

void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A tenth of a second of 16-bit mono silence at 22050 Hz.
std::vector<uint8_t> ShortWave() {
    const uint32_t samples = 2205, dataBytes = samples * 2;
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
    Put32(b, 36 + dataBytes);
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, 1);
    Put32(b, 22050);
    Put32(b, 44100);
    Put16(b, 2);
    Put16(b, 16);
    for (char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
    Put32(b, dataBytes);
    b.resize(b.size() + dataBytes, 0);
    return b;
}

// One quarter note, then the end of the track.
std::vector<uint8_t> ShortMidi() {
    return {'M', 'T',  'h', 'd', 0,  0,    0,  6,  0, 0,    0,    1, 0, 96,  //
            'M', 'T',  'r', 'k', 0,  0,    0,  12,                           //
            0,   0x90, 60,  64,  96, 0x80, 60, 0,  0, 0xFF, 0x2F, 0};
}

}  // namespace

uint16_t PictureColour(int row) {
    const int r = row % 31 + 1, g = (row * 5) % 63 + 1, b = (row * 3) % 31 + 1;
    return static_cast<uint16_t>(r << 11 | g << 5 | b);
}

void WriteDataFolder(const std::string& dir, const std::string& missing) {
    namespace fs = std::filesystem;
    for (const char* sub : {"IMAGE", "SOUND", "MIDI"}) fs::create_directories(fs::path(dir) / sub);
    int row = 0;
    auto picture = [&](const char* name) {
        ++row;
        if (missing == name) return;
        int width = 0, height = 0;
        PictureSize(name, &width, &height);
        WritePicture(dir + "/IMAGE/" + name + ".BMP", width, height, PictureColour(row));
    };
    auto sound = [&](const char* path) { WriteFile(dir + "/" + path, ShortWave()); };
#define TOLVANE_FIXTURE_PICTURE(handle, name) picture(name);
#define TOLVANE_FIXTURE_SOUND(handle, path) sound(path);
    TOLVANE_GAME_ASSETS(TOLVANE_FIXTURE_PICTURE, TOLVANE_FIXTURE_SOUND)
#undef TOLVANE_FIXTURE_PICTURE
#undef TOLVANE_FIXTURE_SOUND
    // The ship sheets: the select screen's in IMAGE/, the ship select's beside the program.
    WritePicture(dir + "/IMAGE/MYME1.BMP", 420, 60, PictureColour(kShipSheetRow));
    WritePicture(dir + "/MYME1.BMP", 420, 60, PictureColour(kShipSheetRow));
    WritePicture(dir + "/MYME2.BMP", 420, 60, PictureColour(kShipSheetRow + 1));
    for (const char* piece : {"TVM1", "TVM2", "TVM3", "TVM4", "TVM5", "TVM6", "HXLM3", "TLV"})
        WriteFile(dir + "/MIDI/" + piece + ".MID", ShortMidi());
}

namespace {

// Taken as the program starts, before a test or a WorkDir moves away from it.
const std::filesystem::path startFolder = std::filesystem::current_path();

}  // namespace

std::string FromStart(const std::string& path) {
    return path.empty() ? path : (startFolder / path).lexically_normal().string();
}

WorkDir::WorkDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-work-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    path_ = made ? made : "";
    previous_ = std::filesystem::current_path().string();
    if (!path_.empty()) std::filesystem::current_path(path_);
}

WorkDir::~WorkDir() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace harness

// Runs the real game code of either program on the headless platform: scripted keys per
// frame, scripted or paced frame times, a trace of what happened, and frame dumps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/system/kz_system.h"

namespace harness {

struct Options {
    // Ticks per second of the fake high-resolution counter; frames fall 16 or 17 ms apart.
    uint64_t counterFrequency = 3'579'545;
    // When not 0, frames are not paced: each one comes exactly this many ms after the last.
    int fixedFrameMs = 0;
    // Keep every presented frame (memory grows with the run).
    bool keepAllFrames = false;
    // Folder that holds IMAGE/, SOUND/ and MIDI/ (default: $TOLVANE_DATA_DIR).
    std::string dataDir;
};

struct TraceEntry {
    uint64_t frame;    // scene frames run so far
    std::string what;  // e.g. "scene 1 -> 11 wipe 3/26"
};

class Game {
  public:
    explicit Game(const Options& options = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Runs the main loop until n more scene frames have run. False when the program ended.
    bool RunFrames(int n);
    // Runs until the scene is `scene` or maxFrames frames have run; true when reached.
    bool RunUntilScene(int scene, int maxFrames);
    // Key presses reach the game before the next frame, as window messages do.
    void Press(int virtualKey);
    void Release(int virtualKey);
    void Tap(int virtualKey);  // press, one frame, release

    bool Ended() const { return ended_; }
    uint64_t FramesRun() const;
    const std::vector<TraceEntry>& Trace() const { return trace_; }
    void Note(const std::string& what);

    // Writes the last presented frame as a 24-bit BMP; false when there is none.
    bool DumpFrame(const std::string& path) const;

  private:
    void Step();
    void Observe();

    Options options_;
    bool ended_ = false;
    int lastScene_ = 0;
    int lastWipeStep_ = 0;
    std::vector<TraceEntry> trace_;
};

// Writes 16-bit RGB565 pixels as a 24-bit bottom-up BMP.
bool WriteBmp(const std::string& path, const uint16_t* pixels, int width, int height);

}  // namespace harness

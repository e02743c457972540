// Runs the real game code of either program on the headless platform: scripted keys per
// frame, scripted or paced frame times, a trace of what happened, and frame dumps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/sound/kz_sound.h"
#include "framework/system/kz_system.h"

namespace harness {

struct Options {
    // Ticks per second of the fake high-resolution counter; frames fall 16 or 17 ms apart.
    uint64_t counterFrequency = 3'579'545;
    // When not 0, frames are not paced: each one comes exactly this many ms after the last
    // (plus whatever the scene itself rests after presenting).
    int fixedFrameMs = 0;
    // Keep every presented frame (memory grows with the run).
    bool keepAllFrames = false;
    // Folder that holds IMAGE/, SOUND/ and MIDI/ (default: $TOLVANE_DATA_DIR); a relative one is
    // taken from the folder the process started in (FromStart).
    std::string dataDir;
    // When not 0, the calendar's time at start-up: it seeds the random generator there and
    // at every stage start, as the real clock does.
    int64_t calendarSeconds = 0;
};

// One line of the trace, made at the end of the pass that saw it:
//   "scene 1 -> 11 wipe 3/26"   a scene change (with the reverse wipe it started)
//   "scene 2 -> 1"              a change without a wipe
//   "wipe done 26"              the wipe ended after that many presented frames
//   "music play MIDI/TVM6.MID"  "music stop"   "sound 1" (a copy of sound 1 started)
//   "score read"  "score write" the high-score file
//   "death"                     the ship's explosion began
//   "life 983"                  the life gauge changed
//   "continue prompt"  "game over"
//   "quit"                      the program ended
struct TraceEntry {
    uint64_t frame;  // scene frames run so far
    std::string what;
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
    // A new game as a player starts one: the title's Enter, then the select screen's level key
    // (F1 or F2); returns once stage 1 runs, its wipe still going. False if it never came.
    bool StartFromTitle(int levelKey);
    // Enters a scene the way a change without a wipe does; the only way into the scenes that
    // nothing in the game enters.
    void EnterScene(int scene);
    // A level-1 game as the select screen starts one (a new game, mode 1, the options of the
    // title and the ship of the select screen), then straight into the scene.
    void StartGameAt(int scene);

    bool Ended() const { return ended_; }
    uint64_t FramesRun() const;
    const std::vector<TraceEntry>& Trace() const { return trace_; }
    // The trace's lines alone, and how many of them are exactly `what`.
    std::vector<std::string> TraceLines() const;
    int Count(const std::string& what) const;
    void Note(const std::string& what);

    // Writes the last presented frame as a 24-bit BMP (a relative path taken from the folder the
    // process started in); false when there is none.
    bool DumpFrame(const std::string& path) const;

  private:
    void Step();
    void Observe();

    Options options_;
    bool ended_ = false;
    int lastScene_ = 0;
    int lastWipeStep_ = 0;
    uint64_t wipeStartPresents_ = 0;
    int lastExplosion_ = 0, lastLife_ = 0, lastPrompt_ = 0, lastGameOver_ = 0;
    bool soundPlaying_[kSoundSlots][kSoundCopies] = {};
    std::vector<TraceEntry> trace_;
};

// Writes 16-bit RGB565 pixels as a 24-bit bottom-up BMP.
bool WriteBmp(const std::string& path, const uint16_t* pixels, int width, int height);

// A data folder of small stand-in files for every picture, sound and piece of music the game
// loads: each picture is one plain colour of its own (PictureColour), never black. A picture
// named in `missing` (e.g. "SZAK10") is left out.
void WriteDataFolder(const std::string& dir, const std::string& missing = "");
uint16_t PictureColour(int row);  // row 1 to 148 of the load order; 149 the ship sheet
constexpr int kShipSheetRow = 149;

// `path` as the folder the process started in sees it, though a WorkDir has moved the current
// folder since; an absolute or empty path stays as it is.
std::string FromStart(const std::string& path);

// The current directory for the life of the object: an empty folder, which the game leaves as
// it is (it keeps its high-score file in its program folder, a folder of each Game's own).
class WorkDir {
  public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    std::string previous_;
};

}  // namespace harness

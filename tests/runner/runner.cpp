// Runs the game headless from the command line: scripted or random keys, the harness trace,
// frame hashes and frame dumps, and the checks a long unattended run needs.
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/system/kz_system.h"
#include "game/flow/keys.h"
#include "game/flow/scenes.h"
#include "game/world/game_state.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "player/weapons.h"
#include "tests/harness/harness.h"

namespace {

// Printed by main only for --help, with argv[0] given as it was typed for the single %s. The other
// bounds named here are those ParseArgs passes to ParseWhole and ParseSeconds.
const char kUsage[] =
    "usage: %s [options]\n"
    "  --seed N           calendar seconds at start-up (seeds the game) and the random keys\n"
    "  --keys FILE        key script: lines of 'frame key down|up' (# starts a comment)\n"
    "  --random           random keys: the ship flies, fires, dies, continues or not\n"
    "  --frames N         stop after N scene frames, 1 or more (default 600)\n"
    "  --seconds S        stop after S seconds of real time (for soaks)\n"
    "  --until-scene N    stop once scene N (1 to 12) runs\n"
    "  --fixed-ms N       frames exactly N ms apart (1 to 1000) instead of paced\n"
    "  --hash-every N     print a hash of every Nth presented frame\n"
    "  --dump N:FILE      write presented frame N (from 1) as a BMP (repeatable)\n"
    "  --data DIR         folder with IMAGE/, SOUND/ and MIDI/ (default $TOLVANE_DATA_DIR,\n"
    "                     else the program's own folder)\n"
    "  --stand-ins        play on the tests' stand-in data, written to a folder of its own\n"
    "  --quiet            no trace lines, only the summary and failures\n";

// The largest key script read: the whole game's is some 150 KB.
constexpr uint64_t kMaxKeyScriptBytes = 16u << 20;
// Frames further apart than a second are no play the game knows (it runs 60 a second).
constexpr uint64_t kMaxFixedMs = 1000;

// One line of a key script. main presses or releases the key before the step once game.FramesRun()
// has reached frame, and ReadKeyScript keeps the frames in order, never going back.
struct KeyEvent {
    uint64_t frame;
    int key;
    bool down;
};

// Options after ParseArgs. framesGiven tells an explicit --frames from the default, so that
// --seconds can lift the frame limit. dataGiven and standIns may not both be set. dumps is keyed
// by presented-frame number and kept sorted, so main can walk it with lower_bound and upper_bound.
struct Args {
    uint64_t seed = 0;
    std::string keysFile;
    bool random = false;
    uint64_t frames = 600;
    bool framesGiven = false;
    double seconds = 0;
    int untilScene = 0;
    int fixedMs = 0;
    uint64_t hashEvery = 0;
    std::map<uint64_t, std::string> dumps;
    std::string dataDir;
    bool dataGiven = false;
    bool quiet = false;
    bool standIns = false;
    bool help = false;
};

// A whole number in decimal digits alone: no sign, no space, nothing after. Empty on success,
// else what is wrong with it.
std::string ParseWhole(const std::string& text, uint64_t low, uint64_t high, uint64_t* out) {
    // Wording for the messages: low 1 and high UINT64_MAX give "1 or more", and low 1 and high
    // 1000 give "1 to 1000".
    const std::string range = high == UINT64_MAX
                                  ? std::to_string(low) + " or more"
                                  : std::to_string(low) + " to " + std::to_string(high);
    if (text.empty()) return "empty, expected a whole number, " + range;
    // A leading minus is split off so that "-5" is reported as negative rather than as not a
    // number. A lone "-" leaves no digits. Forms such as "+5", " 5" and "5x" all fail the digit
    // test.
    const bool negative = text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return "not a whole number";
    // errno is cleared so that ERANGE can only come from this strtoull. Twenty nines, for example,
    // overflow and are reported as out of range.
    errno = 0;
    const unsigned long long v = std::strtoull(digits.c_str(), nullptr, 10);
    // The sign is judged after the parse, so "-0" is refused as negative too.
    if (negative) return "negative, expected " + range;
    if (errno == ERANGE || v < low || v > high) return "out of range, expected " + range;
    *out = v;
    return "";
}

// Any whole number from 0 up counts. KeyByName and the frame column of a key script use this
// yes-or-no form.
bool ParseNumber(const char* text, uint64_t* out) {
    return ParseWhole(text, 0, UINT64_MAX, out).empty();
}

// A number of seconds above 0 in decimal; empty on success, else what is wrong with it.
std::string ParseSeconds(const std::string& text, double* out) {
    // The empty case must come first, because the next test reads text[0].
    if (text.empty()) return "empty, expected a number of seconds above 0";
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // strtod would skip leading space by itself, so " 5" is refused here explicitly. end at the
    // start refuses "abc", and a character after the number refuses "5s". Forms such as "1e3"
    // pass.
    if (std::isspace(static_cast<unsigned char>(text[0])) || end == text.c_str() || *end != '\0')
        return "not a number";
    // strtod sets ERANGE both for overflow, as in "1e400", and for underflow, as in "1e-400".
    if (errno == ERANGE) return "out of range";
    // strtod accepts "inf" and "nan", so they are refused here.
    if (std::isnan(v) || std::isinf(v)) return "not a finite number of seconds";
    // "0" and "-1" both end here.
    if (v <= 0) return "expected a number of seconds above 0";
    *out = v;
    return "";
}

// "--dump N:FILE": presented frame N from 1, into a file whose folder is there.
std::string ParseDump(const std::string& value, Args* a) {
    // The first colon splits the value, so "5:a:b" dumps frame 5 into a file named "a:b".
    const size_t colon = value.find(':');
    if (colon == std::string::npos) return "expected N:FILE";
    uint64_t n = 0;
    const std::string wrong = ParseWhole(value.substr(0, colon), 1, UINT64_MAX, &n);
    if (!wrong.empty()) return "frame number " + wrong;
    const std::string file = value.substr(colon + 1);
    if (file.empty()) return "no file named after the colon";
    // A second --dump for the same frame is refused rather than replacing the first.
    if (a->dumps.count(n)) return "frame " + std::to_string(n) + " is dumped already";
    // Only the folder is checked. A bare name with no slash goes unchecked, and "/x.bmp" checks
    // "/". Whether the file itself can be written is found out only when main writes the dump.
    const size_t slash = file.rfind('/');
    if (slash != std::string::npos) {
        const std::string folder = slash == 0 ? "/" : file.substr(0, slash);
        struct stat st {};
        if (::stat(folder.c_str(), &st) != 0)
            return "cannot use the folder " + folder + ": " + std::strerror(errno);
        if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
    }
    a->dumps[n] = file;
    return "";
}

// Reads the options into a; false with *problem set to a line naming the argument at fault.
bool ParseArgs(int argc, char** argv, Args* a, std::string* problem) {
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        // --help returns at once, so the arguments after it are never read or checked.
        if (opt == "--help") {
            a->help = true;
            return true;
        }
        if (opt == "--random") {
            a->random = true;
            continue;
        }
        if (opt == "--quiet") {
            a->quiet = true;
            continue;
        }
        if (opt == "--stand-ins") {
            a->standIns = true;
            continue;
        }
        // Every option besides the four flags above must be one of these. Anything else starting
        // with "-" is an unknown option, and anything else at all is an unexpected argument.
        static const std::set<std::string> withValue = {
            "--seed",     "--keys",       "--frames", "--seconds", "--until-scene",
            "--fixed-ms", "--hash-every", "--dump",   "--data"};
        if (!withValue.count(opt)) {
            *problem = (opt.rfind("-", 0) == 0 ? "unknown option " : "unexpected argument ") + opt +
                       " (--help lists the options)";
            return false;
        }
        // A value-taking option given last has nothing to read.
        if (i + 1 >= argc) {
            *problem = opt + ": no value given";
            return false;
        }
        // The next argument is always taken as the value, even when it looks like an option:
        // "--keys --random" names a key script "--random".
        const std::string value = argv[++i];
        std::string wrong;
        // Holds the ranged values for the int fields. Their bounds, at most kMaxFixedMs and the
        // scene constants, keep the casts in range.
        uint64_t n = 0;
        // For the string options a later repeat replaces an earlier one, and empty values are
        // refused.
        if (opt == "--keys") {
            if (value.empty()) wrong = "empty, expected a key script";
            a->keysFile = value;
        } else if (opt == "--data") {
            if (value.empty()) wrong = "empty, expected a data folder";
            a->dataDir = value;
            a->dataGiven = true;
        } else if (opt == "--seconds") {
            wrong = ParseSeconds(value, &a->seconds);
        } else if (opt == "--dump") {
            wrong = ParseDump(value, a);
        } else if (opt == "--seed") {
            wrong = ParseWhole(value, 0, UINT64_MAX, &a->seed);
        } else if (opt == "--frames") {
            wrong = ParseWhole(value, 1, UINT64_MAX, &a->frames);
            a->framesGiven = true;
        } else if (opt == "--until-scene") {
            // Bounded by the scene constants, the same bounds main's loop uses to tell a scene
            // that runs nothing.
            wrong = ParseWhole(value, scene::kTitle, scene::kShipSelect, &n);
            a->untilScene = static_cast<int>(n);
        } else if (opt == "--fixed-ms") {
            // The default of 0 leaves the frames paced. 1 to kMaxFixedMs fixes the gap between
            // frames.
            wrong = ParseWhole(value, 1, kMaxFixedMs, &n);
            a->fixedMs = static_cast<int>(n);
        } else if (opt == "--hash-every") {
            wrong = ParseWhole(value, 1, UINT64_MAX, &a->hashEvery);
        }
        // Example: "--frames 0" gives "--frames 0: out of range, expected 1 or more".
        if (!wrong.empty()) {
            *problem = opt + " " + value + ": " + wrong;
            return false;
        }
    }
    // The conflicts are checked after the loop, so the order of the options makes no difference.
    if (a->random && !a->keysFile.empty()) {
        *problem = "--random and --keys " + a->keysFile + ": one or the other";
        return false;
    }
    if (a->standIns && a->dataGiven) {
        *problem = "--stand-ins and --data " + a->dataDir + ": one or the other";
        return false;
    }
    // A soak runs for its seconds, however many frames that is, unless told otherwise.
    if (a->seconds > 0 && !a->framesGiven) a->frames = UINT64_MAX;
    return true;
}

// Names are matched without regard to case. Otherwise a decimal key code from 1 to 255 is taken as
// it is, and -1 means unknown.
int KeyByName(const std::string& name) {
    static const std::map<std::string, int> keys = {
        {"left", vk::kLeft},   {"right", vk::kRight}, {"up", vk::kUp},       {"down", vk::kDown},
        {"z", vk::kZ},         {"x", vk::kX},         {"shift", vk::kShift}, {"ctrl", vk::kCtrl},
        {"enter", vk::kEnter}, {"esc", vk::kEscape},  {"space", vk::kSpace}, {"f1", vk::kF1},
        {"f2", vk::kF2},       {"f5", vk::kF5},       {"f6", vk::kF6},       {"k", vk::kK},
        {"m", vk::kM},         {"n", vk::kN},         {"o", vk::kO},         {"r", vk::kR},
        {"s", vk::kS},         {"t", vk::kT},         {"y", vk::kY},
    };
    std::string lower;
    // Lowercases only A to Z, by hand, so the map lookup does not depend on the locale.
    for (char c : name) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const auto it = keys.find(lower);
    if (it != keys.end()) return it->second;
    uint64_t code = 0;
    // Example: "37" gives 37, while "0", "256" and "0x25" all give -1.
    return ParseNumber(name.c_str(), &code) && code > 0 && code < 256 ? static_cast<int>(code) : -1;
}

// Reads a key script; false with *problem set to the line that says what is wrong. Only a regular
// file of bounded size is read: a folder, a FIFO or a device is refused without waiting on it.
bool ReadKeyScript(const std::string& path, std::vector<KeyEvent>* events, std::string* problem) {
    std::vector<uint8_t> bytes;
    plat::DataFileRefusal why = plat::DataFileRefusal::None;
    errno = 0;
    if (!plat::ReadDataFile(path.c_str(), kMaxKeyScriptBytes, bytes, &why)) {
        // errno is saved before the message strings are built, since building them could change
        // it.
        const int error = errno;
        // The refusal reason wins over errno. 16 << 20 bytes shifted back by 20 reads as "larger
        // than 16 MB".
        const std::string reason =
            why == plat::DataFileRefusal::NotRegular ? "not a regular file"
            : why == plat::DataFileRefusal::TooLarge
                ? "larger than " + std::to_string(kMaxKeyScriptBytes >> 20) + " MB"
            : error != 0 ? std::strerror(error)
                         : "cannot be read";
        *problem = "--keys " + path + ": " + reason;
        return false;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A '#' anywhere cuts the rest of the line. A line left blank then fails the first read
        // and is skipped.
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frame, key, state, extra;
        if (!(words >> frame)) continue;
        uint64_t at = 0;
        int code = -1;
        const std::string where = "--keys " + path + ":" + std::to_string(number) + ": ";
        // Exactly three words are needed. The state is case-sensitive, unlike the key name, so
        // "Down" fails.
        if (!(words >> key >> state) || (words >> extra) || !ParseNumber(frame.c_str(), &at) ||
            (code = KeyByName(key)) < 0 || (state != "down" && state != "up")) {
            *problem = where + "expected 'frame key down|up'";
            return false;
        }
        // Equal frames are allowed, and their events apply in file order. A line at frame 10 after
        // one at frame 12 is refused.
        if (!events->empty() && at < events->back().frame) {
            *problem = where + "frames must not go back";
            return false;
        }
        events->push_back({at, code, state == "down"});
    }
    return true;
}

// Where the game's data comes from, for the lines that name it.
std::string DataSource(const Args& args) {
    // main settles dataDir before this is called, so each branch names the folder actually in use.
    // The tests follow the same order as main's resolution.
    if (args.dataGiven) return "--data " + args.dataDir;
    if (args.standIns) return "--stand-ins (" + args.dataDir + ")";
    const char* env = std::getenv("TOLVANE_DATA_DIR");
    // The same non-empty test main uses when it takes the folder from the environment.
    if (env && *env) return "TOLVANE_DATA_DIR=" + args.dataDir;
    return "the program's folder " + args.dataDir;
}

// The random keys come from a generator of their own, so the game's draws stay its own.
class RandomKeys {
  public:
    // The constant is odd, so multiplying by it and adding 1 maps distinct seeds to distinct
    // starting states.
    explicit RandomKeys(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    // Presses and releases for the coming frame, by what the scene on screen wants.
    void Next(harness::Game& game) {
        for (int key : tapped_) game.Release(key);
        tapped_.clear();
        // The Chance(n) figures are odds per frame: one in 60 frames on the title presses Enter.
        if (currentScene == scene::kTitle && Chance(60)) Tap(game, vk::kEnter);
        if (currentScene == scene::kLevelSelect && Chance(40))
            Tap(game, Chance(2) ? vk::kF1 : vk::kF2);
        if (currentScene == scene::kEnding && Chance(600)) Tap(game, vk::kSpace);
        // Of the answers to a continue prompt, about one in four is N and the rest are Y.
        if (continuePrompt == 1 && Chance(30)) Tap(game, Chance(4) ? vk::kN : vk::kY);
        // Pauses are short: the S that ends one comes soon after.
        if (paused == 1 ? Chance(20) : Chance(3000)) Tap(game, vk::kS);
        if (Chance(20000)) Tap(game, vk::kR);
        if (Chance(40000)) Tap(game, vk::kT);
        // Each frame, each key here flips between down and up with odds of one in 12, or one in 40
        // for Z. held_ records which keys are down, so every release matches an earlier press.
        for (int key : {vk::kLeft, vk::kRight, vk::kUp, vk::kDown, vk::kZ, vk::kX}) {
            if (!Chance(key == vk::kZ ? 40 : 12)) continue;
            const bool down = !held_.count(key);
            if (down) {
                held_.insert(key);
                game.Press(key);
            } else {
                held_.erase(key);
                game.Release(key);
            }
        }
    }

  private:
    // Three shift-and-xor steps over the 64-bit state. Each call advances it and returns the new
    // state.
    uint64_t Draw() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    // True when the draw is a multiple of oneIn, which happens about once in oneIn calls.
    bool Chance(uint64_t oneIn) { return Draw() % oneIn == 0; }
    // Pressed now, and released by the next call to Next.
    void Tap(harness::Game& game, int key) {
        game.Press(key);
        tapped_.push_back(key);
    }
    uint64_t state_;
    std::set<int> held_;
    std::vector<int> tapped_;
};

// The scene changes play can make: the chain of menus and stages, T and the game over back
// to the title from anywhere, and R into stage 1 from anywhere.
std::string BrokenRule(const std::string& line, int* lastScene) {
    // Only trace lines of the form "scene A -> B" are judged; any other line returns "". lastScene
    // starts at 0 in main, so the first change must come from 0.
    int from = 0, to = 0;
    if (std::sscanf(line.c_str(), "scene %d -> %d", &from, &to) != 2) return "";
    static const std::set<std::pair<int, int>> chain = {
        {0, scene::kTitle},
        {scene::kTitle, scene::kLevelSelect},
        {scene::kLevelSelect, scene::kStage1},
        {scene::kStage1, scene::kStage2},
        {scene::kStage2, scene::kStage3},
        {scene::kStage3, scene::kStage4},
        {scene::kStage4, scene::kStage5},
        {scene::kStage5, scene::kEnding},
    };
    // The title and stage 1 may be reached from anywhere. Any other change must be a link of the
    // chain, so kStage1 to kStage3, for example, is refused.
    const bool allowed = to == scene::kTitle || to == scene::kStage1 || chain.count({from, to});
    const bool fromLast = from == *lastScene;
    *lastScene = to;
    if (!fromLast) return "scene change from " + std::to_string(from) + ", not the scene that ran";
    return allowed ? "" : "scene change the chain does not make: " + line;
}

// Width and height are mixed in before the pixels. Each 16-bit pixel goes in as one value: it is
// xored into h, then h is multiplied by a fixed odd constant.
uint64_t HashFrame(const plat::headless::Frame& frame) {
    uint64_t h = 0xcbf29ce484222325ULL;
    auto mix = [&](uint64_t v) {
        h ^= v;
        h *= 0x100000001b3ULL;
    };
    mix(static_cast<uint64_t>(frame.width));
    mix(static_cast<uint64_t>(frame.height));
    for (uint16_t p : frame.pixels) mix(p);
    return h;
}

// A frame that runs longer than this is a hang.
constexpr unsigned kHangSeconds = 120;
// Runs on SIGALRM. It calls only write and _Exit, which may be used in a signal handler. Exit code
// 3 sets a hang apart from 1 for a failure and 2 for bad arguments or data.
void OnHang(int) {
    const char text[] = "FAIL hang: one frame ran for two minutes\n";
    (void)!::write(2, text, sizeof text - 1);
    std::_Exit(3);
}

}  // namespace

// Exits with 0 on a passing run, 1 on a failure, 2 on bad arguments, a bad script or missing data,
// and 3 from OnHang.
int main(int argc, char** argv) {
    Args args;
    std::string program = argv[0];
    // With no slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    program = program.substr(program.rfind('/') + 1);
    std::string problem;
    if (!ParseArgs(argc, argv, &args, &problem)) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), problem.c_str());
        return 2;
    }
    if (args.help) {
        std::printf(kUsage, argv[0]);
        return 0;
    }
    std::vector<KeyEvent> script;
    // The key script is read and checked before the data folder is.
    if (!args.keysFile.empty() && !ReadKeyScript(args.keysFile, &script, &problem)) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), problem.c_str());
        return 2;
    }
    if (args.dataDir.empty() && !args.standIns) {
        const char* env = std::getenv("TOLVANE_DATA_DIR");
        if (env && *env) {
            args.dataDir = env;
        } else {
            // The stand-in data lies beside the programs.
            std::string self = argv[0];
            const size_t slash = self.rfind('/');
            args.dataDir = slash == std::string::npos ? "." : self.substr(0, slash);
        }
    }
    // Without its data the game plays on blank frames: no run is made on them.
    if (!args.standIns) {
        struct stat st {};
        const char* wrong = nullptr;
        // errno is read straight after the failed stat. ENOENT gets a plainer message.
        if (::stat(args.dataDir.c_str(), &st) != 0)
            wrong = errno == ENOENT ? "no such folder" : std::strerror(errno);
        else if (!S_ISDIR(st.st_mode))
            wrong = "not a folder";
        if (wrong) {
            std::fprintf(stderr, "%s: %s: %s\n", program.c_str(), DataSource(args).c_str(), wrong);
            return 2;
        }
    }

    // The high-score file goes to a folder of its own; the data folder and the dumps, given
    // relative to where the run started, are still found there (harness::FromStart).
    harness::WorkDir work;
    if (args.standIns) {
        args.dataDir = work.Path() + "/data";
        harness::WriteDataFolder(args.dataDir);
    }
    harness::Options options;
    options.dataDir = args.dataDir;
    options.fixedFrameMs = args.fixedMs;
    // Example: seed 42 gives 1000000042. Seeds a multiple of 10^9 apart start the game alike,
    // while the random keys still differ.
    options.calendarSeconds = 1'000'000'000 + static_cast<int64_t>(args.seed % 1'000'000'000);
    harness::Game game(options);
    // A data file the start could not load was reported in a box (and on stderr).
    const auto& boxes = plat::headless::MessageBoxes();
    const auto& problems = plat::headless::Problems();
    // Either a message box or the error flag refuses the run. The first named file is reported,
    // else the first problem line, else "unnamed".
    if (!boxes.empty() || kzSystem::GetErrorFlag()) {
        const std::string first = !boxes.empty() && !boxes[0].file.empty() ? boxes[0].file
                                  : !problems.empty()                      ? problems[0]
                                                                           : "unnamed";
        std::fprintf(stderr, "%s: %s: the game could not load its data, the first: %s\n",
                     program.c_str(), DataSource(args).c_str(), first.c_str());
        return 2;
    }
    // Seeded with the same --seed as the game's calendar seconds.
    RandomKeys randomKeys(args.seed);
    // Installed before the loop. The alarm is armed only around each step.
    std::signal(SIGALRM, OnHang);

    const auto start = std::chrono::steady_clock::now();
    // nextEvent and traced are how far the script and the trace have been handled. presents is the
    // present count at the last check, starting from the count after start-up.
    size_t nextEvent = 0, traced = 0;
    uint64_t presents = plat::headless::PresentCount();
    std::set<int> scenesSeen;
    std::string failure;
    int lastScene = 0;
    // Each pass runs one step. The loop stops at the game's end, at the frame limit, or at the
    // first failure.
    while (!game.Ended() && game.FramesRun() < args.frames && failure.empty()) {
        // Checked before stepping, so the run stops on the step after the one that made scene N
        // current.
        if (args.untilScene != 0 && currentScene == args.untilScene) break;
        // The clock is read only when FramesRun is a multiple of 64, such as frames 0, 64 and 128.
        if (args.seconds > 0 && (game.FramesRun() & 63) == 0) {
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            if (spent.count() >= args.seconds) break;
        }
        // Every event at or before the current frame count is applied before the step, so events
        // for frame 0 come before the first step.
        for (; nextEvent < script.size() && script[nextEvent].frame <= game.FramesRun();
             ++nextEvent) {
            if (script[nextEvent].down)
                game.Press(script[nextEvent].key);
            else
                game.Release(script[nextEvent].key);
        }
        if (args.random) randomKeys.Next(game);

        const uint64_t before = game.FramesRun();
        ::alarm(kHangSeconds);
        game.RunFrames(1);
        ::alarm(0);
        // A step that neither advanced the count nor ended the game counts as a hang.
        if (game.FramesRun() == before && !game.Ended()) failure = "hang: no frame ran";
        // The set keeps the scenes sorted for the summary line.
        scenesSeen.insert(currentScene);

        const std::vector<harness::TraceEntry>& trace = game.Trace();
        // Each new trace entry is printed unless --quiet, and checked. Only the first broken rule
        // is kept.
        for (; traced < trace.size(); ++traced) {
            if (!args.quiet)
                std::printf("%llu %s\n", static_cast<unsigned long long>(trace[traced].frame),
                            trace[traced].what.c_str());
            const std::string broken = BrokenRule(trace[traced].what, &lastScene);
            if (!broken.empty() && failure.empty()) failure = broken;
        }
        // After every step the replay index must stay from 0 to kReplayFrames inclusive.
        if (replayIndex < 0 || replayIndex > kReplayFrames)
            failure = "replay index " + std::to_string(replayIndex) + " out of its table";
        if (currentScene < scene::kTitle || currentScene > scene::kShipSelect)
            failure = "scene " + std::to_string(currentScene) + " runs nothing";

        const uint64_t now = plat::headless::PresentCount();
        const plat::headless::Frame* frame = plat::headless::LastFrame();
        // Only steps that presented at least once, and that have a frame to show, are hashed or
        // dumped.
        if (now != presents && frame) {
            // Only the last present of a step is kept; it is the one on screen.
            if (args.hashEvery > 0 && now / args.hashEvery != presents / args.hashEvery)
                std::printf("hash %llu %016llx\n", static_cast<unsigned long long>(now),
                            static_cast<unsigned long long>(HashFrame(*frame)));
            // Every dump numbered in (presents, now] gets this step's last frame. errno is cleared
            // so that a failed write can report its own cause.
            for (auto dump = args.dumps.lower_bound(presents + 1);
                 dump != args.dumps.end() && dump->first <= now && failure.empty(); ++dump) {
                errno = 0;
                if (game.DumpFrame(dump->second)) continue;
                const int error = errno;
                failure = "--dump " + std::to_string(dump->first) + ":" + dump->second +
                          ": cannot write " + dump->second +
                          (error != 0 ? std::string(": ") + std::strerror(error) : "");
            }
        }
        // Updated after every step, whether or not anything was presented.
        presents = now;
    }

    // Continues and game overs are the game.Count results for the trace texts "life 111" and "game
    // over".
    std::printf("frames %llu presents %llu deaths %d continues %d game-overs %d scenes",
                static_cast<unsigned long long>(game.FramesRun()),
                static_cast<unsigned long long>(presents), game.Count("death"),
                game.Count("life 111"), game.Count("game over"));
    for (int s : scenesSeen) std::printf(" %d", s);
    std::printf("\n");
    if (!failure.empty()) {
        std::fprintf(stderr, "FAIL %s at frame %llu\n", failure.c_str(),
                     static_cast<unsigned long long>(game.FramesRun()));
        return 1;
    }
    // A dump asked for but never written is a failed run too.
    const auto unwritten = args.dumps.upper_bound(presents);
    // upper_bound finds the first dump numbered above the last present count. Only that one is
    // reported.
    if (unwritten != args.dumps.end()) {
        std::fprintf(stderr, "FAIL --dump %llu:%s: the run ended after %llu presented frames\n",
                     static_cast<unsigned long long>(unwritten->first), unwritten->second.c_str(),
                     static_cast<unsigned long long>(presents));
        return 1;
    }
    // The loop breaks only once scene N is current, so reaching this means the run ended before
    // that scene came.
    if (args.untilScene != 0 && currentScene != args.untilScene) {
        std::fprintf(stderr, "FAIL scene %d never came\n", args.untilScene);
        return 1;
    }
    return 0;
}

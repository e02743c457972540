// The stage scripts: every row of every stage runs its calls exactly on the frames on which its
// windows and gates hold, the stage clocks, the boss phase, the attack block and its wrap, and
// the particular cases each stage's tables make.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bosses/common/boss_pools.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"
#include "game/flow/scenes.h"
#include "game/stages/stage_frame.h"
#include "game/world/game_state.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "tests/game/game_world_fixture.h"

namespace {

using stage::Clock;
using stage::Definition;
using stage::Line;
using stage::Window;

// What the stage frame called, by the row that called it (null: the frame's own steps).
struct Seen {
    // Null for the frame's own steps, such as the boss's Move, Draw and Die; ScriptCalls drops
    // those entries, and CountFrom tests this pointer against a script's address range.
    const Line* row;
    std::string name;
};
// Shared by every test in the file: Record appends to it through the observer, while SetUp and
// each FrameAt clear it, so after a frame it holds that frame's calls in the order they were made.
std::vector<Seen> seen;
// Handed to stage::SetObserver in SetUp, so it receives each call the stage frame reports, with
// the row that made it.
void Record(const Line* row, const char* name) {
    seen.push_back({row, name});
}

// The game options a gate can test, chosen so that every gate holds in one and fails in another.
struct Options {
    // Copied by Use into the globals level, gameMode and gameVariant, which the gates read.
    int level, mode, variant;
};
// Next to {1, 1, 0}, each option differs alone in one set: level in {3, 1, 0}, mode in {1, 0, 0}
// and variant in {1, 1, 1}.
constexpr Options kOptionSets[] = {{1, 1, 0}, {3, 1, 0}, {1, 0, 0},
                                   {3, 2, 0}, {1, 1, 1}, {3, 2, 1}};

class StageScripts : public testing_support::GameWorldTest {
  protected:
    // The base fixture is set up first and the observer is installed last, after the resets and
    // the default options {1, 1, 0}.
    void SetUp() override {
        GameWorldTest::SetUp();
        kzDraw::Screen(LayoutProfile::screenWidth, LayoutProfile::screenHeight, 2);
        ResetGame();
        ResetStage();
        Use({1, 1, 0});
        backgroundOff = 1;  // the starfield alone keeps a frame cheap
        sceneEntered = 0;
        seen.clear();
        // TearDown sets the observer back to null, so Record is not called once the fixture ends.
        stage::SetObserver(&Record);
    }
    void TearDown() override { stage::SetObserver(nullptr); }

    // Options are applied only through these globals, so a test must call Use, or set level
    // directly, before the frame that should see them.
    static void Use(const Options& o) {
        level = o.level;
        gameMode = o.mode;
        gameVariant = o.variant;
    }

    // One frame with the clocks standing where the test puts them: the stage clock d (the frame
    // adds nothing to it), the attack counter as the attack block will test it (it raises the
    // counter first), and the boss's hit points.
    static void FrameAt(const Definition& def, float d, int c, float hp) {
        // TheStageClockGrowsAtItsStagesRate shows the clock grows by the stage's rate times
        // frameSeconds, so zero here leaves scrollDistance exactly at d.
        frameSeconds = 0;
        scrollDistance = d;
        // Stored one below c: with c = 11 the counter is set to 10, and a frame whose attack block
        // opens leaves it at 11, as the attack counter test expects.
        def.boss.state->attackCounter = c - 1;
        def.boss.state->hp = hp;
        seen.clear();
        stage::RunFrame(def);
    }
    // A frame out of the boss's reach: its hit points keep the attack block shut.
    static void FrameAtDistance(const Definition& def, float d) {
        // The counter is irrelevant here, because hit points of attackBelow + 5 (1015 for stage 1)
        // keep the block shut.
        FrameAt(def, d, 1, def.boss.attackBelow + 5);
    }
    // A frame inside the boss phase with the attack block open.
    static void FrameAtCounter(const Definition& def, int c, float hp = -1) {
        // phaseFrom + 1 lies inside the phase, whose lower bound is strict. A negative hp means
        // attackBelow - 1, for example 1009 for stage 1, which is just low enough to open the
        // block.
        FrameAt(def, def.boss.phaseFrom + 1, c, hp < 0 ? def.boss.attackBelow - 1 : hp);
    }

    // Counts entries by name, whichever row made them, so the frame's own boss steps are counted
    // as well.
    static int Count(const std::string& name) {
        return static_cast<int>(
            std::count_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.name == name; }));
    }
    // Only entries whose row points into the script's own array are counted; null rows and rows of
    // other scripts fall outside the range.
    static int CountFrom(stage::Script script) {
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), [&](const Seen& s) {
            return s.row >= script.data() && s.row < script.data() + script.size();
        }));
    }
};

// ---- Every row of every stage, at both bounds of each of its windows ----

float Below(float x) {
    // The nearest float below x. Together with Above, it probes just outside a strict bound or
    // just inside an inclusive one.
    return std::nextafter(x, -std::numeric_limits<float>::infinity());
}
float Above(float x) {
    return std::nextafter(x, std::numeric_limits<float>::infinity());
}

// Points on and around a window's bounds, in the window's own unit (whole frames for the
// attack counter).
std::vector<float> Probes(const Window& w) {
    // The attack counter moves in whole frames, so the neighbours of a bound are one frame away
    // rather than one float away.
    if (w.clock == Clock::Attack)
        return {w.lo - 1, w.lo, w.lo + 1, (w.lo + w.hi) / 2, w.hi - 1, w.hi, w.hi + 1};
    // For "120 < d < 170" this yields Below(120), 120, Above(120), 145, Below(170), 170 and
    // Above(170).
    return {Below(w.lo), w.lo, Above(w.lo), (w.lo + w.hi) / 2, Below(w.hi), w.hi, Above(w.hi)};
}

// The window as the tables write it: strict or inclusive at each end.
bool Inside(const Window& w, float x) {
    // For an inclusive end, !(x < lo) acts as x >= lo for ordinary numbers. For "120 < d < 170",
    // 120 fails and Above(120) passes.
    const bool fromLo = w.loInclusive ? !(x < w.lo) : x > w.lo;
    const bool toHi = w.hiInclusive ? !(x > w.hi) : x < w.hi;
    return fromLo && toHi;
}

// ---- The stage parameters ----

struct Parameters {
    // Matched against the scene number the tests pass to stage::DefinitionOf.
    int scene;
    // Stage clock units gained per second of frameSeconds.
    float clockRate;
    // Both ends are strict: the boss flies only for d strictly between them, and it is timed out
    // from phaseTo - 100 onward.
    float phaseFrom, phaseTo;
    // The attack block runs only while 0 < hp < attackBelow. startHp is above attackBelow in every
    // row, so a boss at full hit points keeps the block shut.
    float attackBelow, startHp;
    // Prefix of the boss's call names, to which "::Move", "::Draw" and "::Die" are appended.
    const char* boss;
};
constexpr Parameters kParameters[] = {
    {scene::kStage1, 20, 1100, 10100, 1010, 1020, "Boss1"},
    {scene::kStage2, 18, 1060, 11100, 980, 1000, "Boss7"},
    {scene::kStage3, 16, 1470, 11100, 780, 800, "Boss4"},
    {scene::kStage4, 14, 1300, 11100, 980, 1000, "Boss5"},
    {scene::kStage5, 20, 1260, 11100, 1480, 1500, "Boss3"},
    {scene::kStage2Alt, 20, 1050, 11100, 590, 600, "Boss2"},
    {scene::kStage4Alt, 13, 1250, 11100, 1380, 1400, "Boss6"},
    {scene::kStage5Alt, 20, 1800, 11100, 1200, 1220, "Boss8"},
};

// An unknown scene gets the first row, stage 1's parameters, rather than an error.
const Parameters& ParametersOf(int scene) {
    for (const Parameters& p : kParameters)
        if (p.scene == scene) return p;
    return kParameters[0];
}

// ---- The scripts as the stage design tables write them ----

const char kWrittenTables[] =
#include "tests/game/stage_windows.inc"
    ;

// name is always fully qualified, as "X::Move"; gate is the bracketed text, empty when the call
// has none.
struct WrittenCall {
    std::string name, gate;
};
struct WrittenRow {
    std::vector<Window> windows;  // none: every frame
    // The text after " | " in a row's head, empty when the row has no gate.
    std::string gate;
    std::vector<WrittenCall> calls;
};
// The places of the frame that run script rows, in the order the frame runs them.
const char* const kFramePlaces[] = {"timeline", "early", "enemies", "attacks", "lasers"};
using WrittenStage = std::map<std::string, std::vector<WrittenRow>>;

// "120 < d < 170", "0 <= c <= 200": the bounds, the clock and which ends belong to it.
Window ParseWindow(const std::string& text) {
    // Splits the text into exactly five whitespace-separated tokens. "0 <= c <= 200" gives lo "0",
    // first "<=", clock "c", second "<=" and hi "200", which is an Attack window 0..200 inclusive
    // at both ends.
    std::istringstream in(text);
    std::string lo, first, clock, second, hi;
    in >> lo >> first >> clock >> second >> hi;
    Window w;
    // "c" selects the attack counter and "hp" the hit points; any other clock word selects the
    // stage clock.
    w.clock = clock == "c" ? Clock::Attack : clock == "hp" ? Clock::HitPoints : Clock::Distance;
    w.lo = std::stof(lo);
    w.hi = std::stof(hi);
    // Any operator other than "<=" is taken as a strict end.
    w.loInclusive = first == "<=";
    w.hiInclusive = second == "<=";
    return w;
}

// Only spaces are removed. An empty string, or one made only of spaces, gives "".
std::string Trim(const std::string& s) {
    const size_t from = s.find_first_not_of(' ');
    if (from == std::string::npos) return "";
    return s.substr(from, s.find_last_not_of(' ') - from + 1);
}

// "Boss1Aimed{C-H}::Aim", "Szak10Carrier::Move x2", "Szak6CrosserAShotD [gameVariant 1]",
// "Szak6CrosserA" (its Move, then its Draw): the calls, one by one.
void AddCalls(const std::string& text, std::vector<WrittenCall>& calls) {
    // The text is split on commas, and blank pieces are skipped.
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        item = Trim(item);
        if (item.empty()) continue;
        std::string gate;
        // "Szak6CrosserAShotD [gameVariant 1]" gives gate "gameVariant 1" and item
        // "Szak6CrosserAShotD". The gate is removed before " x" is searched for.
        if (const size_t open = item.find(" ["); open != std::string::npos) {
            gate = item.substr(open + 2, item.find(']') - open - 2);
            item = item.substr(0, open);
        }
        int times = 1;
        // "Szak10Carrier::Move x2" gives times 2 and item "Szak10Carrier::Move".
        if (const size_t x = item.find(" x"); x != std::string::npos) {
            times = std::stoi(item.substr(x + 2));
            item = item.substr(0, x);
        }
        std::vector<std::string> names{item};
        // The range must be one letter, a dash and one letter at fixed offsets.
        // "Boss1Aimed{C-H}::Aim" takes 'C' and 'H' at open+1 and open+3 and the suffix "::Aim"
        // from open+5, which gives six names, Boss1AimedC::Aim to Boss1AimedH::Aim.
        if (const size_t open = item.find('{'); open != std::string::npos) {
            names.clear();
            for (char letter = item[open + 1]; letter <= item[open + 3]; ++letter)
                names.push_back(item.substr(0, open) + letter + item.substr(open + 5));
        }
        // The repeats form the outer loop, so "{A-B} x2" runs A, B, A, B rather than A, A, B, B.
        for (int t = 0; t < times; ++t)
            for (const std::string& name : names) {
                if (name.find("::") != std::string::npos) {
                    calls.push_back({name, gate});
                } else {
                    // A bare name stands for its Move followed by its Draw, in that order.
                    calls.push_back({name + "::Move", gate});
                    calls.push_back({name + "::Draw", gate});
                }
            }
    }
}

// Reads the text line by line. "scene N" starts a stage, a line equal to a frame place selects
// that place, a line starting with a space adds calls to the last row of that place, and any other
// line is a new row. A scene must come before its places, and a place before its rows.
std::map<int, WrittenStage> ReadWrittenTables() {
    std::map<int, WrittenStage> stages;
    std::istringstream in(kWrittenTables);
    std::string line;
    WrittenStage* stage = nullptr;
    std::vector<WrittenRow>* place = nullptr;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line.rfind("scene ", 0) == 0) {
            // stages[] creates the stage on first mention, so a scene that appears twice adds to
            // the same stage.
            stage = &stages[std::stoi(line.substr(6))];
        } else if (std::find_if(std::begin(kFramePlaces), std::end(kFramePlaces),
                                [&](auto p) { return line == p; }) != std::end(kFramePlaces)) {
            place = &(*stage)[line];
        } else if (line[0] == ' ') {
            AddCalls(line, place->back().calls);
        } else {
            WrittenRow row;
            // The head before " :" holds the windows and the gate; the calls start two characters
            // later.
            const size_t colon = line.find(" :");
            std::string head = line.substr(0, colon);
            if (const size_t bar = head.find(" | "); bar != std::string::npos) {
                row.gate = head.substr(bar + 3);
                head = head.substr(0, bar);
            }
            // "every frame" leaves the windows empty, which WrittenCalls runs once per frame.
            if (head != "every frame") {
                std::istringstream windows(head);
                std::string one;
                while (std::getline(windows, one, ';')) row.windows.push_back(ParseWindow(one));
            }
            AddCalls(line.substr(colon + 2), row.calls);
            place->push_back(row);
        }
    }
    return stages;
}

const std::map<int, WrittenStage>& WrittenTables() {
    // A function-local static, so the tables are parsed once, on first use, and shared by every
    // test.
    static const std::map<int, WrittenStage> tables = ReadWrittenTables();
    return tables;
}

const std::vector<WrittenRow>& WrittenPlace(int scene, const std::string& place) {
    static const std::vector<WrittenRow> none;
    // at() throws std::out_of_range for a scene missing from the tables, while a missing place
    // yields the empty list.
    const WrittenStage& stage = WrittenTables().at(scene);
    const auto it = stage.find(place);
    return it == stage.end() ? none : it->second;
}

// "level 2 or 3", "gameMode 2 or gameVariant 1", "gameVariant not 1".
bool WrittenGateHolds(const std::string& gate, const Options& o) {
    // A row or call without a gate holds in every option set.
    if (gate.empty()) return true;
    std::istringstream in(gate);
    std::string word, option;
    bool negated = false, holds = false;
    // An option word resets the negation, "not" negates each later value of that option, and "or"
    // is skipped. The result is true if any value test holds. "gameMode 2 or gameVariant 1" holds
    // for {1, 1, 1} through its variant test and fails for {1, 1, 0}.
    while (in >> word) {
        if (word == "or") continue;
        if (word == "not") {
            negated = true;
        } else if (word == "level" || word == "gameMode" || word == "gameVariant") {
            option = word;
            negated = false;
        } else {
            const int value = option == "level"      ? o.level
                              : option == "gameMode" ? o.mode
                                                     : o.variant;
            // "gameVariant not 1" with variant 0 gives (0 == 1) != true, which is true, so the
            // gate holds.
            holds = holds || ((value == std::stoi(word)) != negated);
        }
    }
    return holds;
}

// The rows of a script that carry windows, in order.
std::vector<const Line*> WindowedRows(stage::Script script) {
    // Lines that are not rows, and rows without windows, are skipped, so the i-th entry pairs with
    // the i-th entry of the written overload.
    std::vector<const Line*> rows;
    for (const Line& line : script)
        if (line.isRow && line.windowCount > 0) rows.push_back(&line);
    return rows;
}
// Keeps only rows that have windows, so "every frame" rows drop out of the pairing just as they do
// on the script side.
std::vector<const WrittenRow*> WindowedRows(const std::vector<WrittenRow>& place) {
    std::vector<const WrittenRow*> rows;
    for (const WrittenRow& row : place)
        if (!row.windows.empty()) rows.push_back(&row);
    return rows;
}

// Where the clocks stand in one frame, and whether the boss's attack block runs in it.
struct Clocks {
    float d, c, hp;
    // Set by the caller from the phase bounds and hit points, not from the frame itself.
    bool attackBlock;
};

// Every call the written rows make in a frame, in the frame's order: a row runs its calls,
// each under its own gate, once for each of its windows that holds.
std::vector<std::string> WrittenCalls(int scene, const Clocks& at, const Options& o) {
    std::vector<std::string> calls;
    for (const char* place : kFramePlaces) {
        // Timeline rows are expected only in frames whose attack block runs; the other places are
        // tested whatever the boss does.
        if (std::string(place) == "timeline" && !at.attackBlock) continue;
        for (const WrittenRow& row : WrittenPlace(scene, place)) {
            if (!WrittenGateHolds(row.gate, o)) continue;
            // A row without windows runs once. Otherwise it runs once for each window that holds,
            // so two overlapping windows that both hold run its calls twice.
            int times = row.windows.empty() ? 1 : 0;
            for (const Window& w : row.windows) {
                const float x = w.clock == Clock::Attack      ? at.c
                                : w.clock == Clock::HitPoints ? at.hp
                                                              : at.d;
                if (Inside(w, x)) ++times;
            }
            for (int t = 0; t < times; ++t)
                for (const WrittenCall& call : row.calls)
                    if (WrittenGateHolds(call.gate, o)) calls.push_back(call.name);
        }
    }
    return calls;
}

// Every call the scripts made in the last frame, in order.
std::vector<std::string> ScriptCalls() {
    // Entries with a null row are the frame's own steps, which the written tables do not list.
    std::vector<std::string> calls;
    for (const Seen& s : seen)
        if (s.row) calls.push_back(s.name);
    return calls;
}

std::string FirstDifference(const std::vector<std::string>& got,
                            const std::vector<std::string>& written) {
    // The length of the common prefix is where the first difference lies.
    size_t i = 0;
    while (i < got.size() && i < written.size() && got[i] == written[i]) ++i;
    std::ostringstream out;
    // For got [A, B, C] and written [A, B, D], the message reads "3 calls, written 3; call 2: C,
    // written D, after B".
    out << got.size() << " calls, written " << written.size() << "; call " << i << ": "
        << (i < got.size() ? got[i] : "(none)") << ", written "
        << (i < written.size() ? written[i] : "(none)");
    if (i > 0) out << ", after " << got[i - 1];
    return out.str();
}

// Parameterised on the scene number, which selects both the definition and the written tables.
class EveryRow : public StageScripts, public ::testing::WithParamInterface<int> {};

TEST_P(EveryRow, HasTheWindowsAndGatesOfTheWrittenTables) {
    const Definition& def = *stage::DefinitionOf(GetParam());
    // These include level 2 and {1, 2, 0}, which kOptionSets lacks, so every level and mode value
    // is tried against each gate here.
    const Options everyGate[] = {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {1, 0, 0},
                                 {1, 2, 0}, {1, 1, 1}, {3, 2, 1}};
    // Only the enemy and timeline scripts are compared row by row; the other places are checked by
    // running frames in the next test.
    for (auto [script, place, what] : {std::tuple{def.enemies, "enemies", "wave"},
                                       std::tuple{def.timeline, "timeline", "timeline"}}) {
        const std::vector<const Line*> rows = WindowedRows(script);
        const std::vector<const WrittenRow*> table = WindowedRows(WrittenPlace(GetParam(), place));
        // Stops this stage at a count mismatch, because pairing rows by index would then compare
        // unrelated rows.
        ASSERT_EQ(rows.size(), table.size()) << def.name << ": " << what << " rows";
        for (size_t i = 0; i < rows.size(); ++i) {
            const Line& row = *rows[i];
            const WrittenRow& want = *table[i];
            ASSERT_EQ(row.windowCount, want.windows.size()) << def.name << " row " << row.name;
            for (size_t w = 0; w < want.windows.size(); ++w) {
                const Window& got = row.windows[w];
                // Bounds are compared with ==, so a bound must be the same float, not merely a
                // close one.
                EXPECT_TRUE(got.clock == want.windows[w].clock && got.lo == want.windows[w].lo &&
                            got.hi == want.windows[w].hi &&
                            got.loInclusive == want.windows[w].loInclusive &&
                            got.hiInclusive == want.windows[w].hiInclusive)
                    << def.name << " row " << row.name << " window " << w << ": " << got.lo << ".."
                    << got.hi << ", written " << want.windows[w].lo << ".." << want.windows[w].hi;
            }
            for (const Options& o : everyGate) {
                Use(o);
                // stage::GateHolds reads the globals set by Use; the written gate is worked out
                // from the same options, o.
                EXPECT_EQ(stage::GateHolds(row.gate), WrittenGateHolds(want.gate, o))
                    << def.name << " row " << row.name << " gate '" << want.gate << "' level "
                    << o.level << " mode " << o.mode << " variant " << o.variant;
            }
        }
    }
}

// On and around both bounds of every written window, and on a frame where no window holds,
// in every set of options: the scripts make exactly the written calls in the written order.
TEST_P(EveryRow, RunsItsCallsExactlyWhileItsWindowsAndGatesHold) {
    const Definition& def = *stage::DefinitionOf(GetParam());
    const Parameters& p = ParametersOf(GetParam());
    // The set removes duplicate probes shared by several windows and orders them by clock and then
    // by value.
    std::set<std::pair<Clock, float>> probes{{Clock::Distance, 5000}, {Clock::Attack, 2}};
    for (const char* place : kFramePlaces)
        for (const WrittenRow& row : WrittenPlace(GetParam(), place))
            for (const Window& w : row.windows)
                for (float x : Probes(w))
                    if (w.clock != Clock::Attack)
                        probes.insert({w.clock, x});
                    else if (x >= 1)  // whole frames
                        probes.insert({w.clock, std::floor(x)});
    int failures = 0;
    for (const auto& [clock, x] : probes) {
        // Wave probes keep the attack block shut; timeline probes run inside the boss phase.
        Clocks at{clock == Clock::Distance ? x : p.phaseFrom + 1,
                  clock == Clock::Attack      ? x
                  : clock == Clock::HitPoints ? 2
                                              : 1,
                  clock == Clock::HitPoints ? x
                  : clock == Clock::Attack  ? p.attackBelow - 1
                                            : p.attackBelow + 5,
                  false};
        // The same condition the boss tests bear out: d strictly inside the phase, and hp above 0
        // and below attackBelow. A hit-point probe at exactly attackBelow therefore expects no
        // timeline calls.
        at.attackBlock =
            at.d > p.phaseFrom && at.d < p.phaseTo && at.hp > 0 && at.hp < p.attackBelow;
        for (const Options& o : kOptionSets) {
            Use(o);
            FrameAt(def, at.d, static_cast<int>(at.c), at.hp);
            const std::vector<std::string> got = ScriptCalls();
            const std::vector<std::string> written = WrittenCalls(GetParam(), at, o);
            if (got == written) continue;
            ADD_FAILURE() << def.name << " at d " << at.d << " c " << at.c << " hp " << at.hp
                          << " level " << o.level << " mode " << o.mode << " variant " << o.variant
                          << ": " << FirstDifference(got, written);
            // The tenth difference fails this assertion, which ends the test, so a broken stage
            // reports at most ten differences.
            ASSERT_LT(++failures, 10) << def.name << ": more differences left out";
        }
    }
}

std::string SceneName(const ::testing::TestParamInfo<int>& info) {
    // The definition's name becomes the test's name, so each name must consist only of letters,
    // digits and underscores, as GoogleTest requires.
    return stage::DefinitionOf(info.param)->name;
}
// These are the same eight scenes as kParameters.
INSTANTIATE_TEST_SUITE_P(Stages, EveryRow,
                         ::testing::Values(scene::kStage1, scene::kStage2, scene::kStage2Alt,
                                           scene::kStage3, scene::kStage4, scene::kStage4Alt,
                                           scene::kStage5, scene::kStage5Alt),
                         SceneName);

// ---- The gates, as the tables word them ----

TEST_F(StageScripts, GatesReadTheOptionsAsTheTablesWordThem) {
    using stage::Gate;
    struct Case {
        Gate gate;
        Options options;
        bool holds;
    };
    // Each gate except None is tried once where it holds and once where it fails. LevelNot3 and
    // LevelNot23 also hold at level 0.
    const Case cases[] = {
        {Gate::None, {0, 0, 0}, true},
        {Gate::Level1, {1, 0, 0}, true},
        {Gate::Level1, {3, 0, 0}, false},
        {Gate::Level12, {2, 0, 0}, true},
        {Gate::Level12, {3, 0, 0}, false},
        {Gate::Level23, {2, 0, 0}, true},
        {Gate::Level23, {1, 0, 0}, false},
        {Gate::Level3, {3, 0, 0}, true},
        {Gate::Level3, {2, 0, 0}, false},
        {Gate::LevelNot3, {0, 0, 0}, true},
        {Gate::LevelNot3, {2, 0, 0}, true},
        {Gate::LevelNot3, {3, 0, 0}, false},
        {Gate::LevelNot23, {0, 0, 0}, true},
        {Gate::LevelNot23, {1, 0, 0}, true},
        {Gate::LevelNot23, {2, 0, 0}, false},
        {Gate::LevelNot23, {3, 0, 0}, false},
        {Gate::Mode1, {1, 1, 0}, true},
        {Gate::Mode1, {1, 2, 0}, false},
        {Gate::Mode2, {1, 2, 0}, true},
        {Gate::Mode2, {1, 1, 0}, false},
        {Gate::ModeNot1, {1, 0, 0}, true},
        {Gate::ModeNot1, {1, 1, 0}, false},
        {Gate::Variant1, {1, 1, 1}, true},
        {Gate::Variant1, {1, 1, 0}, false},
        {Gate::VariantNot1, {1, 1, 0}, true},
        {Gate::VariantNot1, {1, 1, 1}, false},
        {Gate::VariantNot0, {1, 1, 1}, true},
        {Gate::VariantNot0, {1, 1, 0}, false},
        {Gate::Mode2OrVariant1, {1, 2, 0}, true},
        {Gate::Mode2OrVariant1, {1, 1, 1}, true},
        {Gate::Mode2OrVariant1, {1, 1, 0}, false},
    };
    for (const Case& c : cases) {
        Use(c.options);
        // The gate is printed as its number, since the enum has no text form here.
        EXPECT_EQ(stage::GateHolds(c.gate), c.holds) << static_cast<int>(c.gate);
    }
}

TEST_F(StageScripts, TheStageClockGrowsAtItsStagesRate) {
    for (const Parameters& p : kParameters) {
        const Definition& def = *stage::DefinitionOf(p.scene);
        // Restarts the clock for each stage; the test expects the clock to start from zero.
        ResetStage();
        // Each frame adds clockRate / 64, which is exact in binary, for example 20/64 = 0.3125.
        // After 64 frames the clock equals clockRate exactly, so EXPECT_EQ can be used.
        frameSeconds = 1.0f / 64;  // exact in binary, so the clock adds up exactly
        for (int i = 0; i < 64; ++i) stage::RunFrame(def);
        EXPECT_EQ(scrollDistance, p.clockRate) << def.name;
        // 0.1 is not exact in binary, so this step is checked only to within 1e-4.
        frameSeconds = 0.1f;
        const float before = scrollDistance;
        stage::RunFrame(def);
        EXPECT_NEAR(scrollDistance - before, p.clockRate * 0.1f, 1e-4f) << def.name;
    }
}

TEST_F(StageScripts, TheBossFliesOnlyInsideItsOpenPhaseAndTimesOutItsLastHundredUnits) {
    for (const Parameters& p : kParameters) {
        const Definition& def = *stage::DefinitionOf(p.scene);
        const std::string move = std::string(p.boss) + "::Move";
        const std::string draw = std::string(p.boss) + "::Draw";
        const std::string die = std::string(p.boss) + "::Die";
        struct Probe {
            float d;
            int moves, dies;
            bool hpZero;
        };
        // For stage 1 (phaseFrom 1100, phaseTo 10100), the boss is still at 1100, flies from
        // Above(1100), is timed out from 10000 onward with its Die called and hp set to 0, and is
        // gone again at 10100.
        const Probe probes[] = {
            {p.phaseFrom, 0, 0, false},
            {Above(p.phaseFrom), 1, 0, false},
            {Below(p.phaseTo - 100), 1, 0, false},
            {p.phaseTo - 100, 1, 1, true},
            {Below(p.phaseTo), 1, 1, true},
            {p.phaseTo, 0, 0, false},
        };
        for (const Probe& probe : probes) {
            // Full hit points keep the attack block shut, so only the boss's own steps are under
            // test.
            FrameAt(def, probe.d, 1, p.startHp);
            EXPECT_EQ(Count(move), probe.moves) << def.name << " at " << probe.d;
            EXPECT_EQ(Count(draw), probe.moves) << def.name << " at " << probe.d;
            EXPECT_EQ(Count(die), probe.dies) << def.name << " at " << probe.d;
            // A timed-out boss has its hit points set to zero by the frame.
            EXPECT_EQ(def.boss.state->hp == 0, probe.hpZero) << def.name << " at " << probe.d;
        }
    }
}

TEST_F(StageScripts, TheAttackCounterMovesOnlyWhileTheBossHasLostItsFirstHitPoints) {
    for (const Parameters& p : kParameters) {
        const Definition& def = *stage::DefinitionOf(p.scene);
        struct Probe {
            float hp;
            bool runs;
        };
        // The probes at startHp and at exactly attackBelow lie above the open range, and 0 lies
        // below it. attackBelow - 0.5 and 0.5 lie inside it.
        for (const Probe probe :
             {Probe{p.startHp, false}, Probe{p.attackBelow, false},
              Probe{p.attackBelow - 0.5f, true}, Probe{0.5f, true}, Probe{0, false}}) {
            // FrameAt stores 10, so a frame whose block runs leaves 11 and a shut frame leaves 10.
            FrameAt(def, p.phaseFrom + 1, 11, probe.hp);  // the counter stands at 10
            EXPECT_EQ(def.boss.state->attackCounter, probe.runs ? 11 : 10)
                << def.name << " hp " << probe.hp;
            if (!probe.runs) {
                // With the block shut, no timeline row may run, whatever the counter.
                EXPECT_EQ(CountFrom(def.timeline), 0) << def.name;
            }
        }
    }
}

TEST_F(StageScripts, TheAttackCounterWrapsWhereEachStageAndLevelSay) {
    // atWrap: the timeline calls whose windows still hold at the wrapping value itself.
    struct Case {
        // wrap depends on both stage and level; stage 2 wraps at 1300 at level 1 but at 2710 at
        // level 3.
        int scene, level, wrap, atWrap;
    };
    const Case cases[] = {
        {scene::kStage1, 1, 4300, 4},    {scene::kStage1, 3, 4300, 4},
        {scene::kStage2, 1, 1300, 2},    {scene::kStage2, 3, 2710, 0},
        {scene::kStage3, 1, 1920, 0},    {scene::kStage3, 3, 1920, 0},
        {scene::kStage4, 1, 1770, 0},    {scene::kStage4, 3, 1770, 0},
        {scene::kStage5, 1, 3000, 2},    {scene::kStage5, 3, 4390, 8},
        {scene::kStage2Alt, 1, 1100, 3}, {scene::kStage4Alt, 1, 1610, 0},
        {scene::kStage5Alt, 3, 1220, 4},
    };
    for (const Case& c : cases) {
        const Definition& def = *stage::DefinitionOf(c.scene);
        level = c.level;
        // One frame below the wrap, the counter is raised to wrap - 1 and kept.
        FrameAtCounter(def, c.wrap - 1);
        EXPECT_EQ(def.boss.state->attackCounter, c.wrap - 1) << def.name << " level " << c.level;
        // For stage 1, the counter is stored as 4299 and raised to 4300, which the timeline still
        // tests; the frame then sets the counter to 0.
        FrameAtCounter(def, c.wrap);
        EXPECT_EQ(def.boss.state->attackCounter, 0) << def.name << " level " << c.level;
        // The frame that wraps still tests its own counter against the timeline.
        EXPECT_EQ(CountFrom(def.timeline), c.atWrap) << def.name << " level " << c.level;
        // scrollDistance, frameSeconds and hp still hold what FrameAtCounter set, so this frame's
        // block runs again and raises the counter from 0 to 1.
        def.boss.state->attackCounter = 0;
        seen.clear();
        stage::RunFrame(def);
        EXPECT_EQ(def.boss.state->attackCounter, 1) << def.name;
    }
}

// ---- What each stage's tables make particular ----

struct Particular {
    const char* what;
    int scene;
    Options options;
    // Ignored when c > 0, because FrameAtCounter places the frame at phaseFrom + 1.
    float d;   // the stage clock; with c > 0 the frame runs inside the boss phase instead
    // With c = 0, FrameAtDistance sets the hit points to attackBelow + 5 and the counter to 1.
    int c;     // the attack counter the block tests, 0 for a frame out of the boss's reach
    float hp;  // with c > 0: the boss's hit points (-1: just inside the attack block)
    const char* call;
    // The exact number of times the frame makes that call, so 0 asserts the call is absent.
    int times;
};

// clang-format off
const Particular kParticulars[] = {
    {"stage 1: carrier and first sweeper together", scene::kStage1, {1, 1, 0}, 165, 0, 0,
     "Szak30SweeperB::Schedule", 1},
    {"stage 1: the sweeper window is open at 160", scene::kStage1, {1, 1, 0}, 160, 0, 0,
     "Szak30SweeperB::Schedule", 0},
    {"stage 1: three windows at 955", scene::kStage1, {1, 1, 0}, 955, 0, 0,
     "Szak32SweeperB::Schedule", 1},
    {"stage 1: three windows at 955", scene::kStage1, {1, 1, 0}, 955, 0, 0,
     "Szak21DrifterB::SpawnAll", 1},
    {"stage 1: carriers move twice", scene::kStage1, {1, 1, 0}, 3000, 0, 0,
     "Szak10Carrier::Move", 2},
    {"stage 1: descenders thrice in 800-900", scene::kStage1, {1, 1, 0}, 850, 0, 0,
     "Szak6Descender::Move", 3},
    {"stage 1: descenders thrice in 1150-1180", scene::kStage1, {1, 1, 0}, 1170, 0, 0,
     "Szak6Descender::Move", 3},
    {"stage 1: descenders once elsewhere", scene::kStage1, {1, 1, 0}, 1000, 0, 0,
     "Szak6Descender::Move", 1},
    {"stage 1: no arms at level 1", scene::kStage1, {1, 1, 0}, 0, 100, -1,
     "Boss1ArmA::Schedule", 0},
    {"stage 1: arms at level 3 from 20", scene::kStage1, {3, 1, 0}, 0, 20, -1,
     "Boss1ArmB::Schedule", 1},
    {"stage 1: arms at level 3 to 280", scene::kStage1, {3, 1, 0}, 0, 281, -1,
     "Boss1ArmB::Schedule", 0},
    {"stage 1: gameMode 0 moves three groups twice", scene::kStage1, {1, 0, 0}, 500, 0, 0,
     "Szak6SeekerAShotA::Move", 2},
    {"stage 1: a game from the title moves them once", scene::kStage1, {1, 1, 0}, 500, 0, 0,
     "Szak6SeekerAShotA::Move", 1},
    {"stage 1: capsule window closed at 950", scene::kStage1, {1, 1, 0}, 950, 0, 0,
     "PowerUp::Spawn", 1},
    {"stage 1: no capsule at 1050", scene::kStage1, {1, 1, 0}, 1050, 0, 0,
     "PowerUp::Spawn", 0},
    {"stage 2: descenders 9 move twice", scene::kStage2, {1, 1, 0}, 9000, 0, 0,
     "Szak9Descender::Move", 2},
    {"stage 2: descenders 12 move twice", scene::kStage2, {1, 1, 0}, 9000, 0, 0,
     "Szak12Descender::Move", 2},
    {"stage 2: crossers fire E from the title", scene::kStage2, {1, 1, 0}, 200, 0, 0,
     "Szak6CrosserAShotE::Fire", 1},
    {"stage 2: crossers fire D", scene::kStage2, {1, 1, 0}, 200, 0, 0,
     "Szak6CrosserBShotD::Fire", 1},
    {"stage 2: not B from the title", scene::kStage2, {1, 1, 0}, 170, 0, 0,
     "Szak6CrosserAShotB::Fire", 0},
    {"stage 2: first descender-12 wave fires F", scene::kStage2, {1, 1, 0}, 100, 0, 0,
     "Szak12DescenderShotF::Fire", 1},
    {"stage 2: and not G", scene::kStage2, {1, 1, 0}, 100, 0, 0,
     "Szak12DescenderShotG::Fire", 0},
    {"stage 2: third wave fires all ten", scene::kStage2, {1, 1, 0}, 1050, 0, 0,
     "Szak12DescenderShotJ::Fire", 1},
    {"stage 2: gunship fans inside 200-230", scene::kStage2, {1, 1, 0}, 215, 0, 0,
     "Szak52GunshipAShotA::Schedule", 1},
    {"stage 2: and not after", scene::kStage2, {1, 1, 0}, 250, 0, 0,
     "Szak52GunshipAShotA::Schedule", 0},
    {"stage 2: no arms at level 1", scene::kStage2, {1, 1, 0}, 0, 1320, -1,
     "Boss7ArmA::Schedule", 0},
    {"stage 2: pellets start each cycle", scene::kStage2, {1, 1, 0}, 0, 1, -1,
     "Boss7PelletI::SpawnAll", 1},
    {"stage 2: descender shots B-D drawn before moved", scene::kStage2, {1, 1, 0}, 5000, 0, 0,
     "Szak9DescenderShotB::Draw", 1},
    {"stage 3: pellets on hit points at gameMode 0", scene::kStage3, {1, 0, 0}, 0, 85, 750,
     "Boss4PelletA::SpawnAll", 1},
    {"stage 3: never from the title", scene::kStage3, {1, 1, 0}, 0, 85, 750,
     "Boss4PelletI::SpawnAll", 0},
    {"stage 3: crosser B fires E in every mode", scene::kStage3, {1, 1, 0}, 950, 0, 0,
     "Szak6CrosserBShotE::Fire", 1},
    {"stage 3: crosser A fires E only at variant 1", scene::kStage3, {1, 1, 0}, 950, 0, 0,
     "Szak6CrosserAShotE::Fire", 0},
    {"stage 4: no rotor at exactly 1260", scene::kStage4, {1, 1, 0}, 1260, 0, 0,
     "Szak40RotorA::Schedule", 0},
    {"stage 4: no rotor at exactly 1260", scene::kStage4, {1, 1, 0}, 1260, 0, 0,
     "Szak41RotorB::Schedule", 0},
    {"stage 4: all rotors in 400-480", scene::kStage4, {1, 1, 0}, 450, 0, 0,
     "Szak41RotorA::Schedule", 1},
    {"stage 4: all rotors in 400-480", scene::kStage4, {1, 1, 0}, 450, 0, 0,
     "Szak40RotorB::Schedule", 1},
    {"stage 4: arcs twice at level 1, c 1200", scene::kStage4, {1, 1, 0}, 0, 1200, -1,
     "Boss5ArcB::Schedule", 2},
    {"stage 4: arm flashes at level 3", scene::kStage4, {3, 1, 0}, 0, 400, -1,
     "Boss5ArmFlashA::Fire", 1},
    {"stage 4: not at level 1", scene::kStage4, {1, 1, 0}, 0, 400, -1,
     "Boss5ArmFlashA::Fire", 0},
    {"stage 4: pellets at level 1", scene::kStage4, {1, 1, 0}, 0, 400, -1,
     "Boss5PelletE::SpawnAll", 1},
    {"stage 4: not at level 3", scene::kStage4, {3, 1, 0}, 0, 400, -1,
     "Boss5PelletE::SpawnAll", 0},
    {"stage 4: group C from the title", scene::kStage4, {1, 1, 0}, 5000, 0, 0,
     "Szak52GunshipCShotC::Move", 1},
    {"stage 4: group D only at variant 1", scene::kStage4, {1, 1, 0}, 5000, 0, 0,
     "Szak52GunshipCShotD::Move", 0},
    {"stage 5: ShotD twice at c 700", scene::kStage5, {1, 1, 0}, 0, 700, -1,
     "Boss3ShotD::Schedule", 2},
    {"stage 5: nothing opens at exactly 920", scene::kStage5, {1, 1, 0}, 920, 0, 0,
     "Szak52GunshipA::Spawn", 0},
    {"stage 5: nothing opens at exactly 920", scene::kStage5, {1, 1, 0}, 920, 0, 0,
     "Szak31SweeperB::Schedule", 0},
    {"stage 5: carriers move three times", scene::kStage5, {1, 1, 0}, 5000, 0, 0,
     "Szak10Carrier::Move", 3},
    {"stage 5: seekers B move twice", scene::kStage5, {1, 1, 0}, 5000, 0, 0,
     "Szak6SeekerB::Move", 2},
    {"stage 5: descenders 9 once from the title", scene::kStage5, {1, 1, 0}, 5000, 0, 0,
     "Szak9Descender::Move", 1},
    {"stage 5: twice at variant 1", scene::kStage5, {1, 1, 1}, 5000, 0, 0,
     "Szak9Descender::Move", 2},
    {"stage 5: carrier shots fire every frame", scene::kStage5, {1, 1, 0}, 5000, 0, 0,
     "Szak10CarrierShotC::Fire", 1},
    {"stage 5: arms only at level 3", scene::kStage5, {1, 1, 0}, 0, 700, -1,
     "Boss3ArmA::Schedule", 0},
    {"alternative 2: c 1100 holds C8 and C9", scene::kStage2Alt, {1, 1, 0}, 0, 1100, -1,
     "Boss2ShotA::Schedule", 1},
    {"alternative 2: c 1100 holds C8 and C9", scene::kStage2Alt, {1, 1, 0}, 0, 1100, -1,
     "Boss7ShotA::Schedule", 1},
    {"alternative 2: descenders thrice in 600-650", scene::kStage2Alt, {1, 1, 0}, 620, 0, 0,
     "Szak6Descender::Move", 3},
    {"alternative 2: gunship D scheduled from the title", scene::kStage2Alt, {1, 1, 0}, 700, 0, 0,
     "Szak51GunshipShotD::Schedule", 1},
    {"alternative 2: gunship A not", scene::kStage2Alt, {1, 1, 0}, 700, 0, 0,
     "Szak51GunshipShotA::Schedule", 0},
    {"alternative 2: nothing of A38 from the title", scene::kStage2Alt, {1, 1, 0}, 700, 0, 0,
     "Szak52GunshipCShotA::Schedule", 0},
    {"alternative 4: sweeper 31 twice in 200-250", scene::kStage4Alt, {1, 1, 0}, 225, 0, 0,
     "Szak31SweeperB::Schedule", 2},
    {"alternative 4: sweeper 30 once there", scene::kStage4Alt, {1, 1, 0}, 225, 0, 0,
     "Szak30SweeperB::Schedule", 1},
    {"alternative 4: only sweeper 30 in 160-200", scene::kStage4Alt, {1, 1, 0}, 180, 0, 0,
     "Szak31SweeperB::Schedule", 0},
    {"alternative 4: descenders thrice in 800-900", scene::kStage4Alt, {1, 1, 0}, 850, 0, 0,
     "Szak6Descender::Move", 3},
    {"alternative 4: and in 900-980", scene::kStage4Alt, {1, 1, 0}, 950, 0, 0,
     "Szak6Descender::Move", 3},
    {"alternative 4: the first crossers fire no A", scene::kStage4Alt, {1, 1, 0}, 650, 0, 0,
     "Szak6CrosserAShotA::Fire", 0},
    {"alternative 4: the later ones do", scene::kStage4Alt, {1, 1, 0}, 850, 0, 0,
     "Szak6CrosserBShotA::Fire", 1},
    {"alternative 4: gunship 53 shots moved twice a frame", scene::kStage4Alt, {1, 1, 0}, 5000, 0, 0,
     "Szak53GunshipAShotC::Move", 2},
    {"alternative 4: and a third time at variant 1", scene::kStage4Alt, {1, 1, 1}, 5000, 0, 0,
     "Szak53GunshipBShotA::Move", 3},
    {"alternative 5: ShotD twice at c 800", scene::kStage5Alt, {1, 1, 0}, 0, 800, -1,
     "Boss8ShotD::Schedule", 2},
    {"alternative 5: three rows at c 460", scene::kStage5Alt, {1, 1, 0}, 0, 460, -1,
     "Boss8PelletA::SpawnAll", 1},
    {"alternative 5: three rows at c 460", scene::kStage5Alt, {1, 1, 0}, 0, 460, -1,
     "Boss3RingE::Schedule", 1},
    {"alternative 5: C8 holds at c 1220", scene::kStage5Alt, {1, 1, 0}, 0, 1220, -1,
     "Boss8ShotC::Schedule", 1},
    {"alternative 5: descenders 12 move twice", scene::kStage5Alt, {1, 1, 0}, 5000, 0, 0,
     "Szak12Descender::Move", 2},
    {"alternative 5: gunship G only at variant 1", scene::kStage5Alt, {1, 1, 0}, 500, 0, 0,
     "Szak51GunshipShotG::Schedule", 0},
};
// clang-format on

TEST_F(StageScripts, EachStagesParticularCases) {
    // Rows that share a description test several calls in the same frame.
    for (const Particular& p : kParticulars) {
        const Definition& def = *stage::DefinitionOf(p.scene);
        Use(p.options);
        // c > 0 places the frame in the boss phase, where an hp of -1 becomes attackBelow - 1.
        // Otherwise the frame stands at d with the block shut.
        if (p.c > 0)
            FrameAtCounter(def, p.c, p.hp);
        else
            FrameAtDistance(def, p.d);
        // Count matches the name whichever row made the call, so a call made by two rows counts
        // twice.
        EXPECT_EQ(Count(p.call), p.times) << p.what;
    }
}

TEST_F(StageScripts, NoTimelineRowHoldsInTheGapsOfACycle) {
    struct Gap {
        int scene, level, c;
    };
    // Each counter value lies in a gap between the timeline windows of that stage and level, with
    // the attack block open.
    for (const Gap g :
         {Gap{scene::kStage2, 3, 1310}, Gap{scene::kStage3, 1, 29}, Gap{scene::kStage3, 1, 90},
          Gap{scene::kStage3, 1, 1505}, Gap{scene::kStage3, 1, 1910}}) {
        const Definition& def = *stage::DefinitionOf(g.scene);
        level = g.level;
        // The default hit points, attackBelow - 1, keep the block open, so an empty result comes
        // from the windows rather than from a shut block.
        FrameAtCounter(def, g.c);
        EXPECT_EQ(CountFrom(def.timeline), 0) << def.name << " c " << g.c;
    }
}

}  // namespace

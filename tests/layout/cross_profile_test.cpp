// The same scripted play in both programs: every stage from its start and every boss fight,
// the ship at the same height, the same keys, the same seed. Each program records where every
// object in play stands each frame. The 640x480 program writes its record to
// $TOLVANE_CROSS_PROFILE_DIR; the 800x600 program reads it there and compares (the CTest
// cross_profile runs the two in that order; alone, each program checks only its own numbers).
//
// What the comparison holds the two programs to:
//   - an object in play in both stands 80 pixels further right in the 800x600 program (its
//     offsetX) at the same height: everything here is placed on the field or from the ship
//     (the rising enemies and the death fragments excepted, see Drop below);
//   - an object leaves both programs in the same frame, unless it leaves the 640x480 program
//     beyond that screen's right or bottom edge (x > 640, y > 480) or beyond its left edge,
//     itself or with the first bullet of its chain: then it lives on in the 800x600 program (a
//     bullet at x 700 there is at 620 in the other program and gone) until it leaves there;
//   - nothing leaves the 800x600 program first;
//   - what outlives the 640x480 program leaves the 800x600 one beyond that screen's edge
//     (x > 800, y > 600, or left of or above it), a common enemy also at the field's sides
//     (x < 180, x > 620);
//   - nothing heading past the 640x480 screen's right or bottom edge leaves both programs in
//     the same frame: there the bound is screenWidth or screenHeight, 160 and 120 pixels
//     further out in the 800x600 program.
// The boss fights give the boss the hit points below which its attack timeline runs, so every
// attack family that the timeline launches is compared in flight.
// The programs play alike only while they have drawn the same random numbers and no object has
// left one of them alone; from then on only the objects that were in play in both, or come
// into play in both at matching places, are compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "bosses/common/boss_pools.h"
#include "enemies/enemy_pools.h"
#include "framework/system/kz_random.h"
#include "game/flow/keys.h"
#include "game/flow/scenes.h"
#include "game/world/background.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "player/player.h"
#include "player/weapons.h"
#include "tests/harness/harness.h"

namespace {

// The 800x600 program's offsetX and the two screens.
constexpr float kShift = 80;
struct Screen {
    float width, height;
};
constexpr Screen k640{640, 480}, k800{800, 600};
// Float paths that start 80 pixels apart round a little apart.
constexpr float kTolerance = 0.05f;

struct Place {
    float x, y;
};
// An object: its pool's number in the order of EachPool times 1024, plus its record.
using Id = uint32_t;
constexpr Id kRecordsPerPool = 1024;
struct Object {
    Id id;
    Place place;
};
struct Snapshot {
    uint32_t random = 0;
    std::vector<Object> objects;  // the objects in play, by id
};
using Record = std::vector<Snapshot>;

struct Scenario {
    const char* name;
    int scene;
    float distance;  // stage clock to start from: 0 at the start, else the boss's phase
    BossState* boss;
    float restX640, restX800;  // the boss's x at rest, y 0
    int frames;
    // The boss's hit points from the frame it comes to rest, as if the ship had worn it down
    // that far: below the stage's attack threshold its attack timeline runs (0: left alone).
    float hp = 0;
    int level = 1, mode = 1;
};

// The bosses' resting places: the field's 80-pixel shift in the 800x600 program. The fights
// run long enough for each boss's attack timeline to come round: boss 4's runs to the attack
// count 1900, boss 5's to 1750, boss 6's to 1600, boss 8's to 1220, counted from the frame the
// boss comes to rest (about 470 frames in for bosses 4 and 8, 845 for bosses 5 and 6). Boss 4
// drops its pellets only in the second game mode while its hit points are 740 to 770; bosses 5
// and 7 flash and swing their arms only at level 3, boss 7's from the attack count 1320 to 2700.
const Scenario kScenarios[] = {
    {"Stage1", scene::kStage1, 0, nullptr, 0, 0, 900},
    {"Stage2", scene::kStage2, 0, nullptr, 0, 0, 900},
    {"Stage2Alt", scene::kStage2Alt, 0, nullptr, 0, 0, 900},
    {"Stage3", scene::kStage3, 0, nullptr, 0, 0, 900},
    {"Stage4", scene::kStage4, 0, nullptr, 0, 0, 900},
    {"Stage4Alt", scene::kStage4Alt, 0, nullptr, 0, 0, 900},
    {"Stage5", scene::kStage5, 0, nullptr, 0, 0, 900},
    {"Stage5Alt", scene::kStage5Alt, 0, nullptr, 0, 0, 900},
    {"Boss1", scene::kStage1, 1100, &boss1State, 100, 180, 1500, 1000},
    {"Boss2", scene::kStage2Alt, 1050, &boss2State, 100, 180, 1500, 580},
    {"Boss3", scene::kStage5, 1260, &boss3State, 90, 170, 1500, 1470},
    {"Boss4", scene::kStage3, 1470, &boss4State, 100, 180, 2500, 770},
    {"Boss4Mode2", scene::kStage3, 1470, &boss4State, 100, 180, 1000, 760, 1, 2},
    {"Boss5", scene::kStage4, 1300, &boss5State, 130, 210, 2700, 970},
    {"Boss5Level3", scene::kStage4, 1300, &boss5State, 130, 210, 1500, 970, 3},
    {"Boss6", scene::kStage4Alt, 1250, &boss6State, 90, 170, 2500, 1370},
    {"Boss7", scene::kStage2, 1060, &boss7State, 70, 150, 1500, 970},
    {"Boss7Level3", scene::kStage2, 1060, &boss7State, 70, 150, 3200, 970, 3},
    {"Boss8", scene::kStage5Alt, 1800, &boss8State, 80, 160, 1800, 1190},
};

// The attack families each fight launches within its play and that are compared in flight:
// all that its timeline fires at that level and mode (boss 4 never launches its spinners A, B,
// J to N and V to X, its rains B and C or its rings; boss 6 none of its pellets; boss 8's ring
// of boss 3 rises from boss 3's parked place below the screens and is gone in the same frame).
struct Fired {
    const char* play;
    std::vector<std::string> families;
};
const Fired kFired[] = {
    {"Boss4",
     {"Boss4BeamA",     "Boss4BeamB",     "Boss4BeamC",    "Boss4BeamD",     "Boss4BeamE",
      "Boss4BeamF",     "Boss4FanA",      "Boss4FanB",     "Boss4RainA",     "Boss4RainD",
      "Boss4RainE",     "Boss4RainF",     "Boss4RainG",    "Boss4SpinnerAA", "Boss4SpinnerAB",
      "Boss4SpinnerAC", "Boss4SpinnerAD", "Boss4SpinnerC", "Boss4SpinnerD",  "Boss4SpinnerE",
      "Boss4SpinnerF",  "Boss4SpinnerG",  "Boss4SpinnerH", "Boss4SpinnerI",  "Boss4SpinnerO",
      "Boss4SpinnerP",  "Boss4SpinnerQ",  "Boss4SpinnerR", "Boss4SpinnerS",  "Boss4SpinnerT",
      "Boss4SpinnerU",  "Boss4SpinnerY",  "Boss4SpinnerZ", "Boss4TwinA",     "Boss4TwinB",
      "Boss4TwinC",     "Boss4WhipA",     "Boss4WhipB",    "Boss4WhipC",     "Boss4WhipD"}},
    {"Boss4Mode2",
     {"Boss4PelletA", "Boss4PelletB", "Boss4PelletC", "Boss4PelletD", "Boss4PelletE",
      "Boss4PelletF", "Boss4PelletG", "Boss4PelletH", "Boss4PelletI"}},
    {"Boss5", {"Boss5ArcA",    "Boss5ArcB",    "Boss5ArcC",    "Boss5BeamA",   "Boss5BeamB",
               "Boss5BeamC",   "Boss5BeamD",   "Boss5BeamE",   "Boss5BeamF",   "Boss5FanA",
               "Boss5FanB",    "Boss5FanC",    "Boss5FanD",    "Boss5PelletA", "Boss5PelletB",
               "Boss5PelletC", "Boss5PelletD", "Boss5PelletE", "Boss5PelletF", "Boss5PelletG",
               "Boss5PelletH", "Boss5PelletI", "Boss5RainA",   "Boss5RainB",   "Boss5RainC",
               "Boss5RainD",   "Boss5WhipA",   "Boss5WhipB"}},
    {"Boss5Level3", {"Boss5ArmFlashA", "Boss5ArmFlashB"}},
    {"Boss6",
     {"Boss6LaserA", "Boss6LaserB", "Boss6LaserC", "Boss6LaserD", "Boss6LaserE", "Boss6LaserF",
      "Boss6RingA", "Boss6ShotA", "Boss6ShotB", "Boss6ShotC", "Boss6ShotD", "Boss6ShotE",
      "Boss6ShotF", "Boss6ShotG", "Boss6ShotH", "Boss6ShotI"}},
    {"Boss7Level3",
     {"Boss7ArmA", "Boss7ArmB", "Boss7ArmC", "Boss7ArmD", "Boss7ArmE", "Boss7ArmF", "Boss7ArmG",
      "Boss7ArmH", "Boss7ArmI"}},
    {"Boss8",
     {"Boss8PelletA", "Boss8PelletB", "Boss8PelletC", "Boss8PelletD", "Boss8PelletE",
      "Boss8PelletF", "Boss8PelletG", "Boss8PelletH", "Boss8PelletI", "Boss8ShotA", "Boss8ShotB",
      "Boss8ShotC", "Boss8ShotD", "Boss8ShotE"}},
};

// The ship, the boss and the capsule as pools of one.
struct Single {
    float x, y;
    int active;
};

// Every pool of objects in play, in one fixed order: the ship, the boss (once its path has
// placed it; it waits far below either screen), the enemies, the bosses' attacks, the player's
// shots and fragments, the capsule.
template <typename Visit>
void EachPool(const Scenario& c, Visit&& visit) {
    visit("ship", std::array<Single, 1>{{{playerX, playerY, 1}}});
    const bool placed = c.boss && c.boss->y < 2000;
    visit("boss", std::array<Single, 1>{
                      {{placed ? c.boss->x : 0, placed ? c.boss->y : 0, placed ? 1 : 0}}});
#define TOLVANE_VISIT_FAMILY(name, ...) visit(#name, name::slots);
#define TOLVANE_VISIT_GROUP(name, ...) visit(#name, name::records);
#define TOLVANE_VISIT_NOTHING(number)
    TOLVANE_ENEMY_POOLS(TOLVANE_VISIT_FAMILY, TOLVANE_VISIT_GROUP)
    TOLVANE_BOSS_POOLS(TOLVANE_VISIT_NOTHING, TOLVANE_VISIT_GROUP, TOLVANE_VISIT_NOTHING)
#undef TOLVANE_VISIT_FAMILY
#undef TOLVANE_VISIT_GROUP
#undef TOLVANE_VISIT_NOTHING
    visit("MainShot", MainShot::shots);
    visit("SecondShot", SecondShot::shots);
    visit("SpecialShot", SpecialShot::slots);
    visit("BombFragment", Bomb::fragments);
    visit("DeathFragment", DeathFragment::fragments);
    visit("PowerUp", std::array<Single, 1>{{{powerUp.x, powerUp.y, powerUp.active}}});
}

std::vector<std::string> PoolNames() {
    std::vector<std::string> names;
    EachPool(kScenarios[0], [&names](const char* name, const auto&) { names.push_back(name); });
    return names;
}

// The pools of beads and the pools of plain shot records, by number.
struct KindPools {
    std::set<size_t> beads, shots;
};
KindPools PoolsByKind() {
    KindPools kinds;
    size_t pool = 0;
    EachPool(kScenarios[0], [&kinds, &pool](const char*, const auto& records) {
        using Kind = typename std::decay_t<decltype(records)>::value_type;
        if constexpr (std::is_same_v<Kind, BeamBead>) kinds.beads.insert(pool);
        if constexpr (std::is_same_v<Kind, ShotRecord>) kinds.shots.insert(pool);
        ++pool;
    });
    return kinds;
}
const KindPools& Kinds() {
    static const KindPools kinds = PoolsByKind();
    return kinds;
}
bool BeadPool(Id id) {
    return Kinds().beads.count(id / kRecordsPerPool) != 0;
}

std::string Name(Id id) {
    static const std::vector<std::string> names = PoolNames();
    const size_t pool = id / kRecordsPerPool;
    return (pool < names.size() ? names[pool] : "?") + "#" + std::to_string(id % kRecordsPerPool);
}

Snapshot Take(const Scenario& c) {
    Snapshot s;
    s.random = kzRandom::State();
    Id pool = 0;
    EachPool(c, [&s, &pool](const char*, const auto& records) {
        for (size_t i = 0; i < records.size(); ++i) {
            const auto& r = records[i];
            if constexpr (requires { r.active; }) {
                if (r.active != 0) {
                    s.objects.push_back({pool * kRecordsPerPool + static_cast<Id>(i),
                                         {static_cast<float>(r.x), static_cast<float>(r.y)}});
                }
            }
        }
        ++pool;
    });
    return s;
}

// The same keys in both programs: fire all the time and sweep left and right, never up or
// down. The play gives the ship the type that neither moves nor fires (see Play), so the ship
// stays where it was put and the aimed attacks aim at the same place.
void Keys(harness::Game& game, int frame) {
    if (frame == 0) game.Press(vk::kZ);
    const int phase = frame % 240;
    if (phase == 0) game.Press(vk::kLeft);
    if (phase == 60) game.Release(vk::kLeft);
    if (phase == 120) game.Press(vk::kRight);
    if (phase == 180) game.Release(vk::kRight);
}

Record Play(const Scenario& c, float* restX) {
    harness::WorkDir work;
    harness::Options options;
    options.fixedFrameMs = 16;
    options.calendarSeconds = 1'234'567'890;
    harness::Game game(options);
    game.RunFrames(2);
    game.StartGameAt(c.scene);
    // Ship type 0 neither moves nor fires. A shot would end at a boss's edge in one program and
    // fly on in the other: the boss's x, stepped in floats from 0 or from 80, differs in its last
    // bit, and the hit test cuts it to whole pixels.
    shipType = 0;
    level = c.level;
    gameMode = c.mode;
    // The ship stays where it is put: a death would bring it back at each program's own start.
    noDeath = 1;
    game.RunFrames(1);
    if (c.distance > 0) scrollDistance = c.distance;
    // 400 lies inside both ships' ranges (100 to 420, 220 to 540); the x is the start x.
    playerX = LayoutProfile::playerStartX;
    playerY = 400;
    // The stars fall back in at the screen's bottom, 480 or 600, and draw new random numbers
    // there: held still far above the screen, they leave both programs the same draws, from
    // one state.
    for (StarParticle& star : stars) star = StarParticle{0, 0, -100000, 0, 0};
    kzRandom::SetState(12345);
    Record record;
    *restX = -1;
    for (int frame = 0; frame < c.frames && currentScene == c.scene; ++frame) {
        Keys(game, frame);
        game.RunFrames(1);
        record.push_back(Take(c));
        if (c.boss && *restX < 0 && c.boss->y == 0) {
            *restX = c.boss->x;
            if (c.hp > 0) c.boss->hp = c.hp;
        }
        // A picture of the scene in full play, for looking at: set TOLVANE_DUMP_DIR.
        const char* dumps = std::getenv("TOLVANE_DUMP_DIR");
        if (dumps && *dumps && frame == c.frames * 2 / 3) {
            EXPECT_TRUE(game.DumpFrame(std::string(dumps) + "/" +
                                       std::to_string(LayoutProfile::screenWidth) + "-" + c.name +
                                       ".bmp"));
        }
    }
    return record;
}

std::string Serialise(const Record& record) {
    std::string text;
    char line[96];
    for (size_t f = 0; f < record.size(); ++f) {
        std::snprintf(line, sizeof line, "frame %zu %u\n", f, record[f].random);
        text += line;
        for (const Object& o : record[f].objects) {
            std::snprintf(line, sizeof line, "%u %.4f %.4f\n", o.id, o.place.x, o.place.y);
            text += line;
        }
    }
    return text;
}

bool Parse(std::istream& in, Record* record) {
    std::string line;
    while (std::getline(in, line)) {
        size_t f = 0;
        uint32_t random = 0;
        if (std::sscanf(line.c_str(), "frame %zu %u", &f, &random) == 2) {
            if (f != record->size()) return false;
            record->push_back({random, {}});
            continue;
        }
        Object o{};
        if (record->empty() ||
            std::sscanf(line.c_str(), "%u %f %f", &o.id, &o.place.x, &o.place.y) != 3)
            return false;
        std::vector<Object>& objects = record->back().objects;
        if (!objects.empty() && objects.back().id >= o.id) return false;
        objects.push_back(o);
    }
    return true;
}

std::string RecordPath(const Scenario& c) {
    const char* dir = std::getenv("TOLVANE_CROSS_PROFILE_DIR");
    if (!dir || !*dir) return "";
    return std::string(dir) + "/" + c.name + ".txt";
}

// Two kinds of objects stand apart otherwise: the rising enemies come in at the screen's
// bottom edge (y 480 or 600), so they fly 120 pixels lower in the 800x600 program; the ship's
// death fragments head from the ship for the screen point (20, 20), the same in both programs,
// so they fly other ways and are not compared.
constexpr float kRise = k800.height - k640.height;
const char* const kRisers[] = {"Szak3Riser",     "Szak4Riser",   "Szak32SweeperA",
                               "Szak33SweeperA", "Szak40RotorB", "Szak41RotorB"};
const char* const kNotCompared[] = {"DeathFragment"};

bool PoolIn(Id id, std::span<const char* const> names) {
    const std::string name = Name(id);
    const std::string pool = name.substr(0, name.find('#'));
    for (const char* n : names) {
        if (pool == n) return true;
    }
    return false;
}
float Drop(Id id) {
    return PoolIn(id, kRisers) ? kRise : 0;
}

// Off the 640x480 screen on the right, at the bottom or on the left (a riser also at the top,
// which it reaches sooner there): where the 640x480 program lets a thing go that the 800x600
// program keeps.
bool GoneFrom640(Id id, Place p800) {
    const float x640 = p800.x - kShift, y640 = p800.y - Drop(id);
    return x640 > k640.width || y640 > k640.height || x640 < 0 || (Drop(id) > 0 && y640 < 0);
}
bool Twins(Id id, Place p640, Place p800) {
    return std::fabs(p800.x - kShift - p640.x) <= kTolerance &&
           std::fabs(p800.y - Drop(id) - p640.y) <= kTolerance;
}

std::string Show(Place p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// The boss whose attack a pool holds (0: none), by the family's name: Boss7ShotA is boss 7's,
// though a stage start resets it with boss 2's families.
int AttackOwner(const std::string& pool) {
    static const std::set<std::string> attacks = [] {
        std::set<std::string> names;
#define TOLVANE_OWNED(name, ...) names.insert(#name);
#define TOLVANE_NOTHING(number)
        TOLVANE_BOSS_POOLS(TOLVANE_NOTHING, TOLVANE_OWNED, TOLVANE_NOTHING)
#undef TOLVANE_OWNED
#undef TOLVANE_NOTHING
        return names;
    }();
    if (!attacks.count(pool) || pool.size() < 5) return 0;
    return pool[4] - '0';
}
std::string PoolOf(Id id) {
    const std::string name = Name(id);
    return name.substr(0, name.find('#'));
}

// Still in play where the 800x600 program keeps it. The bosses' beads, shots, arms, pellets,
// twins, rains and arcs have no side bound: a slanting arm goes out only below the screen,
// however far to the side it has flown.
bool On800(Id id, Place p800) {
    const bool sideFree = BeadPool(id) || (Kinds().shots.count(id / kRecordsPerPool) != 0 &&
                                           AttackOwner(PoolOf(id)) != 0);
    return (sideFree || p800.x <= k800.width) && p800.y <= k800.height;
}

struct Tally {
    int twinFrames = 0;  // an object in play in both, compared
    int outlived = 0;    // objects kept by the 800x600 program past the 640x480 screen
    int lockstepFrames = 0;
    // The bosses' attack records compared: object-frames by family, and the records.
    std::map<std::string, int> attackFrames;
    std::map<std::string, std::set<Id>> attackRecords;
    std::vector<std::string> faults;
    void Fault(size_t frame, Id id, const std::string& what) {
        if (faults.size() < 12)
            faults.push_back("frame " + std::to_string(frame) + " " + Name(id) + ": " + what);
    }
};

enum class State : uint8_t { Apart, Twinned, Outliving };

// Where a record stood in its last two frames in play in one program; where it would stand
// next, moving on as it moved (twice that far, for the ones that speed up).
struct Track {
    Place last, before;
    Place Next() const {
        return {last.x + 2 * (last.x - before.x), last.y + 2 * (last.y - before.y)};
    }
};
using Tracks = std::map<Id, Track>;
Tracks Follow(const Tracks& old, const std::vector<Object>& objects) {
    Tracks now;
    for (const Object& o : objects) {
        const auto it = old.find(o.id);
        now[o.id] = {o.place, it == old.end() ? o.place : it->second.last};
    }
    return now;
}
// Beyond the screen on a side whose bound follows its size: right or bottom.
bool PastRightOrBottom(Place p, Screen s) {
    return p.x > s.width || p.y > s.height;
}
bool PastAnyEdge(Place p, Screen s) {
    return PastRightOrBottom(p, s) || p.x < 0 || p.y < 0;
}

// The 800x600 program's play field, whose side edges free the common enemies and some of
// their bullet groups.
constexpr float kFieldLeft800 = 180, kFieldRight800 = 620;

// Where an object heading for `next` leaves the 800x600 program by a bound of its own: the
// bosses' attacks at the screen's edges only; the common enemies also at the field's sides; a
// bead of a boss's beam also where its path runs out, which in the 800x600 program may come
// before the bottom edge (a bead standing still at the end of its path is freed there).
bool GoneFrom800(Id id, Place next) {
    if (PastAnyEdge(next, k800) || BeadPool(id)) return true;
    return AttackOwner(PoolOf(id)) == 0 && (next.x < kFieldLeft800 || next.x > kFieldRight800);
}

struct Comparison {
    Tally tally;
    std::map<Id, State> states;
    bool lockstep = true;
    Tracks tracks640, tracks800;  // up to the frame before the one being compared
    // The records that left the 640x480 program alone this frame, by pool, and whether each
    // lay beyond that screen then.
    std::map<Id, std::vector<std::pair<Id, bool>>> leftAlone;
    // The records that left the 800x600 program this frame after outliving the other one, and
    // the followed ones that left both this frame, by pool; whether each was heading past the
    // 800x600 screen, and (leaving both) past the 640x480 screen's right or bottom edge.
    struct Leaving {
        Id id;
        bool past800, past640;
    };
    std::map<Id, std::vector<Leaving>> left800, leftBoth;

    // One object in one frame; in640 and in800 say where it is in play.
    void Check(size_t f, Id id, const Object* in640, const Object* in800) {
        if (PoolIn(id, kNotCompared)) return;
        State& state = states[id];
        if (state == State::Outliving) {
            if (!in800) Left800(id);
            return;
        }
        if (in640 && in800) {
            const Place p640 = in640->place, p800 = in800->place;
            if (Twins(id, p640, p800)) {
                state = State::Twinned;
                ++tally.twinFrames;
                if (AttackOwner(PoolOf(id)) != 0) {
                    ++tally.attackFrames[PoolOf(id)];
                    tally.attackRecords[PoolOf(id)].insert(id);
                }
            } else if (state == State::Twinned && GoneFrom640(id, p800)) {
                // Gone from the 640x480 screen and straight back in there: the 800x600 one
                // flies on.
                LeftAlone(id, p800);
            } else {
                // Out of lockstep a record may leave and come back in the same frame from
                // states that differ: it is no longer followed.
                if (lockstep) tally.Fault(f, id, "at " + Show(p640) + " and " + Show(p800));
                state = State::Apart;
            }
            return;
        }
        const bool followed = state == State::Twinned;
        if (in800 && followed) {
            LeftAlone(id, in800->place);
        } else if (in640 && followed) {
            tally.Fault(f, id, "left the 800x600 program first, at " + Show(in640->place));
            state = State::Apart;
        } else {
            if (lockstep && (in640 || in800)) {
                tally.Fault(f, id,
                            in640 ? "came into play only in the 640x480 program"
                                  : "came into play only in the 800x600 program");
            }
            state = State::Apart;
        }
    }
    // A followed record in neither program this frame.
    void Gone(Id id) {
        State& state = states[id];
        if (state == State::Outliving) Left800(id);
        if (state == State::Twinned) {
            const Place next640 = tracks640.at(id).Next();
            leftBoth[id / kRecordsPerPool].push_back(
                {id, PastAnyEdge(tracks800.at(id).Next(), k800),
                 PastRightOrBottom({next640.x, next640.y}, k640)});
        }
        state = State::Apart;
    }
    void Left800(Id id) {
        states[id] = State::Apart;
        const auto it = tracks800.find(id);
        left800[id / kRecordsPerPool].push_back(
            {id, it != tracks800.end() && GoneFrom800(id, it->second.Next()), false});
    }
    void LeftAlone(Id id, Place p800) {
        leftAlone[id / kRecordsPerPool].push_back({id, GoneFrom640(id, p800) && On800(id, p800)});
    }
    // A record that left the 640x480 program alone did so beyond that screen's edge, or with a
    // record of its pool that did: a chain, a salvo or a line leaves with its first bullet.
    void SettleLeftAlone(size_t f) {
        for (const auto& [pool, records] : leftAlone) {
            bool beyond = false;
            for (const auto& [id, past] : records) beyond = beyond || past;
            for (const auto& [id, past] : records) {
                if (beyond) {
                    states[id] = State::Outliving;
                    ++tally.outlived;
                } else {
                    tally.Fault(f, id,
                                "left the 640x480 program alone inside its screen; at " +
                                    Show(tracks640.count(id) ? tracks640.at(id).last : Place{}) +
                                    " there the frame before, now at " +
                                    Show(tracks800.count(id) ? tracks800.at(id).last : Place{}) +
                                    " in the 800x600 program");
                    states[id] = State::Apart;
                }
            }
        }
    }
    // What outlived the 640x480 program leaves the 800x600 one beyond its screen, alone or with
    // its pool; what both let go in the same frame was not heading past the 640x480 screen's
    // right or bottom edge, whose bounds lie 160 and 120 pixels further out in the 800x600
    // program (a bullet going out below y 480 falls on to y 600 there).
    void SettleLeaving(size_t f) {
        for (const auto& [pool, records] : left800) {
            bool beyond = false;
            for (const Leaving& r : records) beyond = beyond || r.past800;
            if (!beyond) {
                const Id id = records.front().id;
                tally.Fault(f, id,
                            "left the 800x600 program inside its screen, last at " +
                                Show(tracks800.count(id) ? tracks800.at(id).last : Place{}));
            }
        }
        for (const auto& [pool, records] : leftBoth) {
            bool past640 = false, past800 = false;
            for (const Leaving& r : records) {
                past640 = past640 || r.past640;
                past800 = past800 || r.past800;
            }
            if (past640 && !past800) {
                const Id id = records.front().id;
                tally.Fault(f, id,
                            "let go at the 640x480 screen's edge in both programs, last at " +
                                Show(tracks640.at(id).last) + " and " +
                                Show(tracks800.at(id).last));
            }
        }
    }
};

Tally Compare(const Record& r640, const Record& r800) {
    Comparison c;
    const size_t frames = std::min(r640.size(), r800.size());
    if (r640.size() != r800.size()) c.tally.Fault(frames, 0, "the programs ran different frames");
    for (size_t f = 0; f < frames; ++f) {
        const std::vector<Object>& a = r640[f].objects;
        const std::vector<Object>& b = r800[f].objects;
        c.lockstep = c.lockstep && r640[f].random == r800[f].random;
        if (c.lockstep) ++c.tally.lockstepFrames;
        c.leftAlone.clear();
        c.left800.clear();
        c.leftBoth.clear();
        // Both lists run by id: walk them together, then the objects followed but in neither.
        size_t i = 0, j = 0;
        std::set<Id> seen;
        while (i < a.size() || j < b.size()) {
            const Id ia = i < a.size() ? a[i].id : UINT32_MAX;
            const Id ib = j < b.size() ? b[j].id : UINT32_MAX;
            const Id id = std::min(ia, ib);
            c.Check(f, id, ia == id ? &a[i] : nullptr, ib == id ? &b[j] : nullptr);
            seen.insert(id);
            if (ia == id) ++i;
            if (ib == id) ++j;
        }
        for (const auto& [id, state] : c.states) {
            if (!seen.count(id) && state != State::Apart) c.Gone(id);
        }
        c.SettleLeftAlone(f);
        c.SettleLeaving(f);
        c.tracks640 = Follow(c.tracks640, a);
        c.tracks800 = Follow(c.tracks800, b);
        // From here on the programs no longer play alike.
        if (!c.leftAlone.empty()) c.lockstep = false;
    }
    return c.tally;
}

int BossNumber(const BossState* boss) {
    const BossState* const states[] = {&boss1State, &boss2State, &boss3State, &boss4State,
                                       &boss5State, &boss6State, &boss7State, &boss8State};
    for (int i = 0; i < 8; ++i) {
        if (states[i] == boss) return i + 1;
    }
    return 0;
}

class CrossProfile : public ::testing::TestWithParam<Scenario> {};

TEST_P(CrossProfile, EveryObjectStandsWhereTheOtherProgramHasIt) {
    const Scenario& c = GetParam();
    float restX = -1;
    const Record record = Play(c, &restX);
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.size(), static_cast<size_t>(c.frames)) << "the scene ended early";
    // This program's own numbers: the ship is held at y 400; the boss rests on the field's
    // shifted place.
    ASSERT_FALSE(record.front().objects.empty());
    EXPECT_EQ(record.front().objects.front().id, 0u) << "the ship";
    EXPECT_FLOAT_EQ(record.front().objects.front().place.y, 400);
    if (c.boss) {
        EXPECT_EQ(restX, LayoutProfile::screenWidth == 800 ? c.restX800 : c.restX640);
    }

    const std::string path = RecordPath(c);
    if (path.empty()) return;  // alone: nothing to compare with
    if (LayoutProfile::screenWidth == 640) {
        std::ofstream out(path);
        out << Serialise(record);
        ASSERT_TRUE(out.good()) << path;
        return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in.good()) << "no record of the 640x480 program at " << path;
    Record r640;
    ASSERT_TRUE(Parse(in, &r640)) << path;
    const Tally tally = Compare(r640, record);
    for (const std::string& fault : tally.faults) ADD_FAILURE() << fault;
    EXPECT_GT(tally.twinFrames, 0);
    EXPECT_GT(tally.lockstepFrames, 0);
    std::printf("%s: %d frames in lockstep, %d object-frames compared, %d kept past 640x480\n",
                c.name, tally.lockstepFrames, tally.twinFrames, tally.outlived);
    if (!c.boss) return;
    // The boss fights back in both programs, and its attacks are compared in flight.
    const int boss = BossNumber(c.boss);
    int frames = 0, records = 0;
    std::string families;
    for (const auto& [family, count] : tally.attackFrames) {
        if (AttackOwner(family) != boss) continue;
        frames += count;
        records += static_cast<int>(tally.attackRecords.at(family).size());
        families += " " + family;
    }
    EXPECT_GT(frames, 0) << "boss " << boss << " never fired";
    for (const Fired& fired : kFired) {
        if (std::string(fired.play) != c.name) continue;
        for (const std::string& family : fired.families)
            EXPECT_TRUE(tally.attackFrames.count(family)) << family << " never compared in flight";
    }
    std::printf("%s: boss %d's attacks: %d object-frames compared, %d records:%s\n", c.name, boss,
                frames, records, families.c_str());
}

INSTANTIATE_TEST_SUITE_P(Scenes, CrossProfile, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

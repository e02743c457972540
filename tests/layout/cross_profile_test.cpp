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
//   - nothing leaves the 800x600 program first.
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
#include <span>
#include <string>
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
};

// The bosses' resting places: the field's 80-pixel shift in the 800x600 program.
const Scenario kScenarios[] = {
    {"Stage1", scene::kStage1, 0, nullptr, 0, 0, 900},
    {"Stage2", scene::kStage2, 0, nullptr, 0, 0, 900},
    {"Stage2Alt", scene::kStage2Alt, 0, nullptr, 0, 0, 900},
    {"Stage3", scene::kStage3, 0, nullptr, 0, 0, 900},
    {"Stage4", scene::kStage4, 0, nullptr, 0, 0, 900},
    {"Stage4Alt", scene::kStage4Alt, 0, nullptr, 0, 0, 900},
    {"Stage5", scene::kStage5, 0, nullptr, 0, 0, 900},
    {"Stage5Alt", scene::kStage5Alt, 0, nullptr, 0, 0, 900},
    {"Boss1", scene::kStage1, 1100, &boss1State, 100, 180, 1500},
    {"Boss2", scene::kStage2Alt, 1050, &boss2State, 100, 180, 1500},
    {"Boss3", scene::kStage5, 1260, &boss3State, 90, 170, 1500},
    {"Boss4", scene::kStage3, 1470, &boss4State, 100, 180, 1500},
    {"Boss5", scene::kStage4, 1300, &boss5State, 130, 210, 1500},
    {"Boss6", scene::kStage4Alt, 1250, &boss6State, 90, 170, 1500},
    {"Boss7", scene::kStage2, 1060, &boss7State, 70, 150, 1500},
    {"Boss8", scene::kStage5Alt, 1800, &boss8State, 80, 160, 1500},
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
// down, so the ship keeps the height it was given.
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
        if (c.boss && *restX < 0 && c.boss->y == 0) *restX = c.boss->x;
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
bool On800(Place p800) {
    return p800.x <= k800.width && p800.y <= k800.height;
}
bool Twins(Id id, Place p640, Place p800) {
    return std::fabs(p800.x - kShift - p640.x) <= kTolerance &&
           std::fabs(p800.y - Drop(id) - p640.y) <= kTolerance;
}

std::string Show(Place p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

struct Tally {
    int twinFrames = 0;  // an object in play in both, compared
    int outlived = 0;    // objects kept by the 800x600 program past the 640x480 screen
    int lockstepFrames = 0;
    std::vector<std::string> faults;
    void Fault(size_t frame, Id id, const std::string& what) {
        if (faults.size() < 12)
            faults.push_back("frame " + std::to_string(frame) + " " + Name(id) + ": " + what);
    }
};

enum class State : uint8_t { Apart, Twinned, Outliving };

struct Comparison {
    Tally tally;
    std::map<Id, State> states;
    bool lockstep = true;
    // The records that left the 640x480 program alone this frame, by pool, and whether each
    // lay beyond that screen then.
    std::map<Id, std::vector<std::pair<Id, bool>>> leftAlone;

    // One object in one frame; in640 and in800 say where it is in play.
    void Check(size_t f, Id id, const Object* in640, const Object* in800) {
        if (PoolIn(id, kNotCompared)) return;
        State& state = states[id];
        if (state == State::Outliving) {
            if (!in800) state = State::Apart;
            return;
        }
        if (in640 && in800) {
            const Place p640 = in640->place, p800 = in800->place;
            if (Twins(id, p640, p800)) {
                state = State::Twinned;
                ++tally.twinFrames;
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
    void LeftAlone(Id id, Place p800) {
        leftAlone[id / kRecordsPerPool].push_back({id, GoneFrom640(id, p800) && On800(p800)});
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
                    tally.Fault(f, id, "left the 640x480 program alone inside its screen");
                    states[id] = State::Apart;
                }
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
        // Both lists run by id: walk them together, then the objects followed but in neither.
        size_t i = 0, j = 0;
        std::map<Id, bool> seen;
        while (i < a.size() || j < b.size()) {
            const Id ia = i < a.size() ? a[i].id : UINT32_MAX;
            const Id ib = j < b.size() ? b[j].id : UINT32_MAX;
            const Id id = std::min(ia, ib);
            c.Check(f, id, ia == id ? &a[i] : nullptr, ib == id ? &b[j] : nullptr);
            seen[id] = true;
            if (ia == id) ++i;
            if (ib == id) ++j;
        }
        for (auto& [id, state] : c.states) {
            if (!seen.count(id)) state = State::Apart;  // gone from both in the same frame
        }
        c.SettleLeftAlone(f);
        // From here on the programs no longer play alike.
        if (!c.leftAlone.empty()) c.lockstep = false;
    }
    return c.tally;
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
}

INSTANTIATE_TEST_SUITE_P(Scenes, CrossProfile, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

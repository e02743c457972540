// The pellet emitters of bosses 6, 7 and 8: each boss has nine, one per letter, and a letter's
// fan and the height it leaves at are the same for all three; only the x of the release point
// is each boss's own.
#include <array>

#include "bosses/common/boss_pellet.h"
#include "bosses/common/boss_pools.h"
#include "game/flow/assets.h"

namespace {

using namespace boss_pellet;

// The fans by pool size: one fall speed, and each record's sideways px/s.
struct Fan {
    float fall;
    std::array<float, kMaxRecords> drift;
};
constexpr Fan kFan2{140, {-30, 30}};
constexpr Fan kFan3{120, {-39, 0, 39}};
constexpr Fan kFan4{110, {-28, 28, -80, 80}};

// A fan released from (x, y) off the boss's corner, drifting once a frame, its pellets
// turning through the 16 frames of their strip.
constexpr Pellet Released(const BossState& boss, float x, float y, const Fan& fan) {
    return Pellet{&boss, x, y, fan.drift, fan.fall, &img::VAL1, Drift::OnceAFrame, 16};
}

struct Emitter {
    const Fan* fan;
    float y;
    std::array<float, 3> x;  // bosses 6, 7 and 8
};

// clang-format off
//                                        fan     y    boss 6 boss 7 boss 8
constexpr std::array<Emitter, 9> kEmitters{{{&kFan2, 200, {222,   242,   232}},   // A
                                            {&kFan2, 110, {182,   212,   202}},   // B
                                            {&kFan2, 110, {242,   272,   262}},   // C
                                            {&kFan3, 200, {222,   242,   232}},   // D
                                            {&kFan3, 150, {172,   192,   182}},   // E
                                            {&kFan3, 150, {272,   292,   282}},   // F
                                            {&kFan3, 110, {142,   162,   152}},   // G
                                            {&kFan3, 110, {302,   322,   312}},   // H
                                            {&kFan4, 200, {222,   242,   232}}}}; // I
// clang-format on

constexpr std::array<Pellet, 9> Emitters(const BossState& boss, int column) {
    std::array<Pellet, 9> pellets{};
    for (int i = 0; i < 9; ++i) {
        const Emitter& e = kEmitters[i];
        pellets[i] = Released(boss, e.x[column], e.y, *e.fan);
    }
    return pellets;
}

constexpr std::array<Pellet, 9> kBoss6 = Emitters(boss6State, 0);
constexpr std::array<Pellet, 9> kBoss7 = Emitters(boss7State, 1);
constexpr std::array<Pellet, 9> kBoss8 = Emitters(boss8State, 2);

}  // namespace

TOLVANE_BOSS_PELLET(Boss6PelletA, kBoss6[0])
TOLVANE_BOSS_PELLET(Boss6PelletB, kBoss6[1])
TOLVANE_BOSS_PELLET(Boss6PelletC, kBoss6[2])
TOLVANE_BOSS_PELLET(Boss6PelletD, kBoss6[3])
TOLVANE_BOSS_PELLET(Boss6PelletE, kBoss6[4])
TOLVANE_BOSS_PELLET(Boss6PelletF, kBoss6[5])
TOLVANE_BOSS_PELLET(Boss6PelletG, kBoss6[6])
TOLVANE_BOSS_PELLET(Boss6PelletH, kBoss6[7])
TOLVANE_BOSS_PELLET(Boss6PelletI, kBoss6[8])
TOLVANE_BOSS_PELLET(Boss7PelletA, kBoss7[0])
TOLVANE_BOSS_PELLET(Boss7PelletB, kBoss7[1])
TOLVANE_BOSS_PELLET(Boss7PelletC, kBoss7[2])
TOLVANE_BOSS_PELLET(Boss7PelletD, kBoss7[3])
TOLVANE_BOSS_PELLET(Boss7PelletE, kBoss7[4])
TOLVANE_BOSS_PELLET(Boss7PelletF, kBoss7[5])
TOLVANE_BOSS_PELLET(Boss7PelletG, kBoss7[6])
TOLVANE_BOSS_PELLET(Boss7PelletH, kBoss7[7])
TOLVANE_BOSS_PELLET(Boss7PelletI, kBoss7[8])
TOLVANE_BOSS_PELLET(Boss8PelletA, kBoss8[0])
TOLVANE_BOSS_PELLET(Boss8PelletB, kBoss8[1])
TOLVANE_BOSS_PELLET(Boss8PelletC, kBoss8[2])
TOLVANE_BOSS_PELLET(Boss8PelletD, kBoss8[3])
TOLVANE_BOSS_PELLET(Boss8PelletE, kBoss8[4])
TOLVANE_BOSS_PELLET(Boss8PelletF, kBoss8[5])
TOLVANE_BOSS_PELLET(Boss8PelletG, kBoss8[6])
TOLVANE_BOSS_PELLET(Boss8PelletH, kBoss8[7])
TOLVANE_BOSS_PELLET(Boss8PelletI, kBoss8[8])

// Boss 3's bead beams: eight strings of beads from one point on its centre line, in mirrored
// pairs that bend alike to opposite sides. Its beads hurt the ship.
#include "bosses/common/bead_beam.h"
#include "bosses/common/boss_pools.h"

namespace {

using bead_beam::Window;

// Age windows (both ends included) and the step in pixels per frame taken inside each.
// clang-format off
constexpr Window kLongBend[] = {
    {0, 3, -4, 6},   {4, 6, -3, 6},   {7, 9, -2, 6},   {10, 12, -1, 6}, {13, 15, 0, 6},
    {16, 18, 1, 6},  {19, 21, 2, 6},  {22, 24, 3, 6},  {25, 27, 4, 6},  {28, 30, 5, 6},
    {31, 33, 7, 6},  {34, 280, 9, 6},
};
constexpr Window kMediumBend[] = {
    {0, 3, -4, 6},   {4, 6, -3, 6},   {7, 9, -2, 6},   {10, 12, -1, 6}, {13, 15, 0, 6},
    {16, 280, 1, 6},
};
constexpr Window kShortBend[] = {
    {0, 3, -4, 6},   {4, 6, -3, 6},   {7, 280, -2, 6},
};
constexpr Window kLeftSweep[] = {
    {0, 10, -4, 2},  {11, 15, -4, 4}, {16, 20, -4, 6}, {21, 280, -3, 6},
};
// clang-format on

constexpr bullet_model::PlayerBox kBox = bullet_model::kBox20;

constexpr bead_beam::BeadBeam Boss3Beam(int counter, int spacing, int period, float ageRate,
                                        std::span<const Window> path, int mirror) {
    return {.boss = &boss3State,
            .counter = counter,
            .emitX = 220,
            .emitY = 60,
            .picture = &img::KOR7,
            .size = 20,
            .spacing = spacing,
            .period = period,
            .ageRate = ageRate,
            .path = path,
            .mirror = mirror,
            .box = &kBox};
}

}  // namespace

// Family, schedCounter entry, spacing and period (calls), age rate (units/s), path, 1 or
// mirrored (-1).
// clang-format off
#define TOLVANE_BOSS3_BEAMS(X)                          \
    X(Boss3BeamA, 10, 3, 150, 20, kLongBend,    1)      \
    X(Boss3BeamB, 11, 3, 150, 20, kLongBend,   -1)      \
    X(Boss3BeamC, 12, 3, 150, 20, kMediumBend,  1)      \
    X(Boss3BeamD, 13, 3, 150, 20, kMediumBend, -1)      \
    X(Boss3BeamE, 14, 3, 150, 20, kShortBend,   1)      \
    X(Boss3BeamF, 15, 3, 150, 20, kShortBend,  -1)      \
    X(Boss3BeamG, 16, 2, 100, 50, kLeftSweep,   1)      \
    X(Boss3BeamH, 17, 2, 100, 50, kLeftSweep,  -1)
// clang-format on

#define TOLVANE_BOSS3_BEAM(name, counter, spacing, period, ageRate, path, mirror) \
    namespace name {                                                              \
    namespace {                                                                   \
    constexpr bead_beam::BeadBeam kFamily =                                       \
        Boss3Beam(counter, spacing, period, ageRate, path, mirror);               \
    static_assert(period / spacing <= std::tuple_size_v<decltype(records)>);      \
    }                                                                             \
    }                                                                             \
    TOLVANE_SCHEDULED_FAMILY(name, bead_beam, kFamily)
TOLVANE_BOSS3_BEAMS(TOLVANE_BOSS3_BEAM)
#undef TOLVANE_BOSS3_BEAM

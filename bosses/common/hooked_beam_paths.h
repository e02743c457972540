// The hooked bead paths of bosses 4 and 5: a bead runs sideways first, then falls and swings
// back under the boss. The three paths make the same steps until the shorter ones leave off.
#pragma once

#include "bosses/common/bead_beam.h"

namespace hooked_beam {

using bead_beam::Window;

// Age windows (both ends included) and the step in pixels per frame taken inside each.
// clang-format off
inline constexpr Window kShort[] = {
    {0, 3, -6, 0},   {4, 6, -6, 3},   {7, 9, -6, 6},   {10, 12, -3, 6}, {13, 15, 0, 6},
    {16, 18, 1, 6},  {19, 21, 2, 6},  {22, 250, 3, 6},
};
inline constexpr Window kMedium[] = {
    {0, 3, -6, 0},   {4, 6, -6, 3},   {7, 9, -6, 6},   {10, 12, -3, 6}, {13, 15, 0, 6},
    {16, 18, 1, 6},  {19, 21, 2, 6},  {22, 24, 3, 6},  {25, 27, 4, 6},  {28, 250, 5, 6},
};
// The last step is 10 after 8.
inline constexpr Window kLong[] = {
    {0, 3, -6, 0},   {4, 6, -6, 3},   {7, 9, -6, 6},   {10, 12, -3, 6}, {13, 15, 0, 6},
    {16, 18, 1, 6},  {19, 21, 2, 6},  {22, 24, 3, 6},  {25, 27, 4, 6},  {28, 30, 5, 6},
    {31, 33, 6, 6},  {34, 36, 7, 6},  {37, 39, 8, 6},  {40, 280, 10, 6},
};
// clang-format on

// Every family of both bosses: a bead every 3 calls, 50 beads a cycle, ageing 20 a second, and
// no harm to the ship.
constexpr bead_beam::BeadBeam Beam(BossState& boss, int counter, int emitX, int emitY,
                                   const ImageHandle* picture, int size,
                                   std::span<const Window> path, int mirror) {
    return {.boss = &boss,
            .counter = counter,
            .emitX = emitX,
            .emitY = emitY,
            .picture = picture,
            .size = size,
            .spacing = 3,
            .period = 150,
            .ageRate = 20,
            .path = path,
            .mirror = mirror,
            .box = nullptr};
}

}  // namespace hooked_beam

// One family: its boss, schedCounter entry, emitter, picture and drawn size, path and 1 or
// mirrored (-1).
#define TOLVANE_HOOKED_BEAM(name, boss, counter, x, y, picture, size, path, mirror)             \
    namespace name {                                                                            \
    namespace {                                                                                 \
    constexpr bead_beam::BeadBeam kFamily =                                                     \
        hooked_beam::Beam(boss, counter, x, y, &img::picture, size, hooked_beam::path, mirror); \
    static_assert(kFamily.period / kFamily.spacing <= std::tuple_size_v<decltype(records)>);    \
    }                                                                                           \
    }                                                                                           \
    TOLVANE_SCHEDULED_FAMILY(name, bead_beam, kFamily)

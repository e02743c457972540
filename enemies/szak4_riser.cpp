// Szak4Riser: the larger riser.
#include "enemies/enemy_pools.h"
#include "enemies/riser.h"
#include "layout/layout_profile.h"

namespace {
// Differs from Szak3Riser in every number except fieldRight and screenHeight; its left bound is
// offsetX itself, with no added margin.
constexpr Riser kSzak4Riser{
    340,
    80,
    {&img::SZAK4, 100, 120},
    {LayoutProfile::offsetX, LayoutProfile::fieldRight, -120, LayoutProfile::screenHeight},
    270 + LayoutProfile::offsetX,
    0,
    20,
    30};
}  // namespace

// The same macro as Szak3Riser, so the two families differ only in their constants.
TOLVANE_RISER_FAMILY(Szak4Riser, kSzak4Riser)

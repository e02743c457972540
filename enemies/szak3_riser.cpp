// Szak3Riser: the smaller riser.
#include "enemies/enemy_pools.h"
#include "enemies/riser.h"
#include "layout/layout_profile.h"

namespace {
// The -100 in the four-value group equals minus the sprite's 100, just as Szak4Riser's -120
// matches its 120.
constexpr Riser kSzak3Riser{
    360,
    100,
    {&img::SZAK3, 80, 100},
    {20 + LayoutProfile::offsetX, LayoutProfile::fieldRight, -100, LayoutProfile::screenHeight},
    280 + LayoutProfile::offsetX,
    500,
    10,
    20};
}  // namespace

// The macro takes only the family name and this constant, so every Szak3Riser number is set in
// kSzak3Riser.
TOLVANE_RISER_FAMILY(Szak3Riser, kSzak3Riser)

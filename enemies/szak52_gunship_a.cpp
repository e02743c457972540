// Szak52GunshipA: a large gunship that crosses the field from the upper left to the lower right,
// firing fans and a 5-way spread on the stage script's calls.
#include "enemies/szak52_gunship.h"

TOLVANE_SZAK52(Szak52GunshipA, LayoutProfile::fieldLeft - 200, 1, k3)

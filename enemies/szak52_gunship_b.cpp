// Szak52GunshipB: a large gunship that crosses the field from the upper right to the lower left,
// firing fans and a 5-way spread on the stage script's calls.
#include "enemies/szak52_gunship.h"

TOLVANE_SZAK52(Szak52GunshipB, LayoutProfile::fieldRight, -1, k2)

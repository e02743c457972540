// What the score panel draws, one blit per digit or icon, in drawing order.
#pragma once

#include <array>

#include "game/flow/assets.h"

struct PanelBlit {
    int x = 0, y = 0;
    ImageHandle image = 0;
    int srcLeft = 0, srcTop = 0, srcRight = 0, srcBottom = 0;
};

constexpr int kPanelBlitsMax = 9 + 9 + 3 + 2 + 2;
int ScorePanelBlits(std::array<PanelBlit, kPanelBlitsMax>& out);

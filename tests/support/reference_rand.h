// The game's random generator written out again here, apart from the game's own, so a test
// knows what a seeded draw gives: each draw steps the state to state x 214013 + 2531011 and
// gives its bits 16 to 30.
#pragma once

#include <cstdint>

namespace testing_support {

struct ReferenceRand {
    uint32_t state;
    int Next() {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }
};

}  // namespace testing_support

/*
 * Rand steps one shared 32-bit state by multiply-and-add and returns its bits 16 to 30, and State
 * and SetState save and restore that state.
 */
#include "framework/system/kz_random.h"

namespace kzRandom {
namespace {
uint32_t state = 1;
}

void Seed(uint32_t seed) {
    state = seed;
}

int Rand() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

uint32_t State() {
    return state;
}
void SetState(uint32_t s) {
    state = s;
}

}  // namespace kzRandom

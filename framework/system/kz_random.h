// The one random generator of the framework and the game: values 0..32767, the classic linear
// congruential rule, so that every draw comes out the same on every machine. Never use the C
// library's rand: its range and sequence differ. Draw once per statement (the order in which
// C++ evaluates function arguments is unspecified).
#pragma once

#include <cstdint>

namespace kzRandom {

void Seed(uint32_t seed);
int Rand();
uint32_t State();
void SetState(uint32_t state);

}  // namespace kzRandom

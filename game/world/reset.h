// The two resets that put the fixed pools and the game state into a known condition.
#pragma once

#include <cstdint>

// Prepares a new game: score, life, bombs, level, replay position, the ship's start point and
// the background layers.
void ResetGame();
// Prepares a stage: reseeds the random generator, clears the stage clock and flags, parks
// every pool and scatters the starfield.
void ResetStage();

// The calendar time in whole seconds, as the stage reset seeds the generator with it.
int64_t GameClockSeconds();

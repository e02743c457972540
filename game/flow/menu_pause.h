// The rest the menu scenes and the ending take after presenting each frame.
#pragma once

// Blocks for at least ms milliseconds; the frame time the scene goes on with is kept.
void PauseAfterFrame(int ms);

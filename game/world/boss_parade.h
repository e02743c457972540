// A fly-by of the eight boss pictures on a repeating timeline. The game keeps it, but no
// scene shows it.
#pragma once

#include <array>

struct ParadeEntry {
    int counter = 0;  // the timeline clock, in calls of Schedule
    float x = 0, y = 0;
    float vy = 0;  // pixels per second
    int active = 0;
};

namespace BossParade {
inline std::array<ParadeEntry, 8> entries;
void Schedule(int = 0);
void Draw(int = 0);
void Move(int = 0);
void Reset();
}  // namespace BossParade

// The four operations every boss has, over its body descriptor and its path.
#pragma once

#include "bosses/common/boss_body.h"
#include "bosses/common/boss_path.h"

// Defines boss number's four entry points in its own namespace. SetHit, Draw and Die forward to
// boss_body with the boss's body descriptor, and Move runs the path table on boss##number##State
// through boss_path::Run. Every int argument is ignored.
#define TOLVANE_BOSS_OPERATIONS(number, body, path)    \
    namespace Boss##number {                           \
        void SetHit(int) {                             \
            boss_body::SetHit(body);                   \
        }                                              \
        void Draw(int, int) {                          \
            boss_body::Draw(body);                     \
        }                                              \
        void Die(int, int) {                           \
            boss_body::Die(body);                      \
        }                                              \
        void Move(int, int) {                          \
            boss_path::Run(boss##number##State, path); \
        }                                              \
    }

// The recorded flight: every normal move is written to the replay table, and in replay mode
// the ship flies the table instead of the input. Both stop at the table's end.
#include <cstddef>

#include "player/weapons.h"

void RecordReplayFrame() {
    if (replayIndex < 0 || replayIndex >= kReplayFrames) return;
    replayTable[static_cast<std::size_t>(replayIndex)] = ReplayFrame{bankFrame, playerX, playerY};
    ++replayIndex;
}

void PlayReplayFrame() {
    // Past the end the ship stays where the last frame put it.
    if (replayIndex < 0 || replayIndex >= kReplayFrames) return;
    const ReplayFrame& frame = replayTable[static_cast<std::size_t>(replayIndex)];
    bankFrame = frame.bankFrame;
    playerX = frame.x;
    playerY = frame.y;
    ++replayIndex;
}

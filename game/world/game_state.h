// The game flow's own globals: score, options, the stage clock and its flags.
#pragma once

#include <array>

extern int score;    // 0 to 999999999
extern int hiScore;  // 500 after start-up, then the file's value and whatever play reaches
// The highest score play has reached since the program started; the high-score file never
// takes a high score made in this run away.
extern int bestScoreThisRun;

extern int level;     // 1 or 3 once a game is chosen on the select screen
extern int gameMode;  // the title's mode flags: they gate scoring and extra fire
extern int gameVariant;
extern int effectsFlag;  // 1: blended explosions with debris
extern int shipType;
extern int mouseControl, keyboardControl, noDeath;
extern int backgroundOff;

extern float scrollDistance;  // the stage clock
extern int stageFrame;
extern int paused;
extern int continuePrompt;
extern int continueDeclined;

// One launch counter per target slot of each of the four homing lasers.
extern std::array<std::array<int, 3>, 4> homingLaserCounter;

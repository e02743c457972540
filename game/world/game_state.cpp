/*
 * Defines the flow globals the header declares. Only hiScore starts nonzero; every other one
 * starts at zero.
 */
#include "game/world/game_state.h"

int score;
int hiScore = 500;
int bestScoreThisRun;
int level;
int gameMode;
int gameVariant;
int effectsFlag;
int shipType;
int mouseControl, keyboardControl, noDeath;
int backgroundOff;
float scrollDistance;
int stageFrame;
int paused;
int continuePrompt;
int continueDeclined;
std::array<std::array<int, 3>, 4> homingLaserCounter;

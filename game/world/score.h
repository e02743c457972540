// The score, the score panel and the high-score file.
#pragma once

#include <string_view>

constexpr int kScoreCap = 999999999;

// Adds points to the score while the title's mode flags allow scoring; caps the score and
// raises the high score in any case.
void AddScore(int points);
// Caps the score and raises the high score to it; for every path that adds points.
void SettleScore();
void DrawScorePanel();

// SCORE/score.dat beside the data folders (in the program's folder), whatever the current
// directory.
void SaveHiScore();
void LoadHiScore();
// Replay.dat beside the data folders: one recorded bank frame as text.
void SaveReplayFile();
void LoadReplayFile();

// The leading decimal integer of a text, read as atoi reads it but saturating at the int range.
int ParseLeadingInt(std::string_view text);

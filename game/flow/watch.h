// The music and high-score file calls of the game, made through one place so that an observer
// (the test harness) can follow them. Without an observer they are the plain calls.
#pragma once

namespace watch {

enum class Event { MusicPlay, MusicStop, HiScoreLoad, HiScoreSave };
// detail: the music file for MusicPlay, else null; value: the loop flag for MusicPlay.
using Observer = void (*)(Event event, const char* detail, int value);
void SetObserver(Observer observer);

// The ending's piece; the stages name theirs in their definitions.
constexpr const char* kEndingMusic = "MIDI/TVM6.MID";

// Reads every piece the game plays ahead of its play, so that a stage's first frame only
// starts its music.
void ReadMusicAhead();
void PlayMusic(const char* file, int loop);
void StopMusic();
void LoadHiScoreFile();
void SaveHiScoreFile();

}  // namespace watch

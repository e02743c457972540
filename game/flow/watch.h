// The music, sound and high-score file calls of the game, made through one place so that an
// observer (the test harness) can follow them. Without an observer they are the plain calls.
#pragma once

namespace watch {

enum class Event { MusicPlay, MusicStop, SoundPlay, HiScoreLoad, HiScoreSave };
// detail: the music file for MusicPlay, else null; value: the loop flag or the sound handle.
using Observer = void (*)(Event event, const char* detail, int value);
void SetObserver(Observer observer);

void PlayMusic(const char* file, int loop);
void StopMusic();
void PlaySound(int sound, int copy);
void LoadHiScoreFile();
void SaveHiScoreFile();

}  // namespace watch

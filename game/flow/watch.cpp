/*
 * Routes the game's music and high-score file calls through one place. Each wrapper makes the
 * framework or score call first, then tells the observer, if one is set, what happened.
 * ReadMusicAhead loads every stage definition's music and the ending's piece, so a later play only
 * starts a piece.
 */
#include "game/flow/watch.h"

#include "framework/sound/kz_sound.h"
#include "game/stages/stage_frame.h"
#include "game/world/score.h"

namespace watch {
namespace {
Observer observer = nullptr;
void Tell(Event event, const char* detail, int value) {
    // The observer hears of a call only after it has run.
    if (observer) observer(event, detail, value);
}
}  // namespace

void SetObserver(Observer o) {
    observer = o;
}

void ReadMusicAhead() {
    for (const stage::Definition* d : stage::kDefinitions)
        if (d->music) kzMidi::Load(d->music);
    kzMidi::Load(kEndingMusic);
}

void PlayMusic(const char* file, int loop) {
    kzMidi::Play(file, loop);
    Tell(Event::MusicPlay, file, loop);
}
void StopMusic() {
    kzMidi::Stop();
    Tell(Event::MusicStop, nullptr, 0);
}
void LoadHiScoreFile() {
    LoadHiScore();
    Tell(Event::HiScoreLoad, nullptr, 0);
}
void SaveHiScoreFile() {
    SaveHiScore();
    Tell(Event::HiScoreSave, nullptr, 0);
}

}  // namespace watch

// Shared between the pieces of the SDL backend.
#pragma once

namespace plat::sdl {

// The hints SDL must have before any of its parts starts; called before each SDL_Init.
void BeforeInit();
// True once after another start of the program asked this one to come to the front.
bool TakeRaiseRequest();
// True once after the audio thread reported the end of a piece of music.
bool TakeMidiDone();
// Whether the pointer is confined to the window now.
bool CursorConfined();
// Whether frames go into the window's own pixels rather than through SDL's renderer.
bool PresentsInSoftware();
// The system's first list of faces reads its whole font configuration: made on a thread of its
// own while the window opens; the next list of faces or program end waits for it.
void StartFontListing();
void AwaitFontListing();

}  // namespace plat::sdl

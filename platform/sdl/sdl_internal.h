// Shared between the pieces of the SDL backend.
#pragma once

namespace plat::sdl {

// True once after another start of the program asked this one to come to the front.
bool TakeRaiseRequest();

}  // namespace plat::sdl

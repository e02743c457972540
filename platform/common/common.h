// Helpers the two backends share, not part of the platform interface.
#pragma once

#include <string>

namespace plat {

// The program's path as /proc/self/exe tells it; "" when unknown.
std::string ExecutablePathFromProc();

}  // namespace plat

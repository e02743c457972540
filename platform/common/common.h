// Helpers the two backends share, not part of the platform interface.
#pragma once

#include <string>

namespace plat {

// The program's path as /proc/self/exe tells it; "" when unknown.
std::string ExecutablePathFromProc();

// Where a window of w x h goes to stand centred on a display whose usable area starts at
// (areaX, areaY) and is areaW x areaH; a window larger than the area starts at its corner, so
// its top-left (the title bar, the play field's corner) stays on the display.
struct WindowPlace {
    int x, y;
};
WindowPlace CentredWindow(int areaX, int areaY, int areaW, int areaH, int w, int h);

}  // namespace plat

// The screen layout the game is built for. Tolvane640 and Tolvane800 compile the same game code
// against one of the two profiles below (TOLVANE_SCREEN); nothing chooses one at run time.
// Write every layout value in profile terms (offsetX + 130, screenHeight), never resolved.
#pragma once

namespace layout {

// Both profiles derive from the screen size: a 440-pixel play field centred on the screen,
// the ship's range anchored to the screen's bottom edge.
template <int Width, int Height>
struct Profile {
    static constexpr int screenWidth = Width;
    static constexpr int screenHeight = Height;
    static constexpr int fieldLeft = (Width - 440) / 2;
    static constexpr int fieldTop = 0;
    static constexpr int fieldRight = fieldLeft + 440;
    static constexpr int offsetX = fieldLeft - 100;
    static constexpr int offsetY = Height - 480;
    static constexpr int pictureTop = offsetY / 2;
    static constexpr int playerMinX = fieldLeft;
    static constexpr int playerMaxX = fieldRight - 60;  // the ship is 60 pixels wide
    static constexpr int playerMinY = 100 + offsetY;
    static constexpr int playerMaxY = 420 + offsetY;
    static constexpr int playerStartX = 290 + offsetX;
    static constexpr int playerStartY = 400 + offsetY;
};

using Profile640 = Profile<640, 480>;
using Profile800 = Profile<800, 600>;

// The values the two programs are known by.
static_assert(Profile640::fieldLeft == 100 && Profile640::fieldRight == 540);
static_assert(Profile640::playerMaxX == 480 && Profile640::playerMaxY == 420);
static_assert(Profile640::playerStartX == 290 && Profile640::playerStartY == 400);
static_assert(Profile800::fieldLeft == 180 && Profile800::fieldRight == 620);
static_assert(Profile800::offsetX == 80 && Profile800::offsetY == 120 &&
              Profile800::pictureTop == 60);
static_assert(Profile800::playerMinX == 180 && Profile800::playerMaxX == 560);
static_assert(Profile800::playerMinY == 220 && Profile800::playerMaxY == 540);
static_assert(Profile800::playerStartX == 370 && Profile800::playerStartY == 520);

// The invariants every profile keeps.
template <typename P>
constexpr bool Consistent() {
    return P::fieldRight - P::fieldLeft == 440 && P::fieldLeft == (P::screenWidth - 440) / 2 &&
           P::fieldTop == 0 && P::offsetX == P::fieldLeft - 100 &&
           P::offsetY == P::screenHeight - 480 && P::pictureTop == P::offsetY / 2 &&
           P::playerMaxY - P::playerMinY == 320 &&
           P::playerStartX - P::fieldLeft == 190 &&  // ship centre on the field's centre line
           P::screenWidth - P::fieldRight == P::fieldLeft;
}
static_assert(Consistent<Profile640>() && Consistent<Profile800>());

}  // namespace layout

#if TOLVANE_SCREEN == 800
using LayoutProfile = layout::Profile800;
#elif TOLVANE_SCREEN == 640
using LayoutProfile = layout::Profile640;
#else
// Files that include this header are built once per layout (cmake/layout_split.cmake).
#error "built without a screen layout: TOLVANE_SCREEN must be 640 or 800 (re-run cmake)"
#endif

// The boss paths: a table of windows of the path clock, each setting the boss somewhere or
// moving it at fixed speeds, and a loop point that sends the clock back.
#pragma once

#include <span>

#include "bosses/common/boss_state.h"
#include "framework/draw/kz_draw.h"

namespace boss_path {

// How a window's lower end holds; the upper end always holds (T <= to).
enum class From { AtLeast, Above };

enum class Action {
    Set,         // x = offsetX + a, y = b
    Move,        // x += a, y += b px/s
    IntroPlace,  // draw the intro picture, then put it just below the screen
    IntroRise,   // draw the intro picture, then let it rise; park it once it is above the top
};

struct Window {
    From from;
    float lo, hi;
    Action action;
    float a = 0, b = 0;
};

// The picture that comes up over the field before a boss enters.
struct Intro {
    BossIntro* record;
    const ImageHandle* image;
    int width, height;
    float xFromOffset;  // x = offsetX + this
    float riseSpeed;    // px/s upwards
};

struct Path {
    std::span<const Window> windows;
    float loopAt, loopTo;  // T >= loopAt sends the clock to loopTo
    const Intro* intro = nullptr;
};

// One call of a boss's Move: the clock advances, every window that holds acts in table order,
// then the loop point.
void Run(BossState& boss, const Path& path);

constexpr Window Set(From from, float lo, float hi, float xFromOffset, float y) {
    return Window{from, lo, hi, Action::Set, xFromOffset, y};
}
constexpr Window Move(From from, float lo, float hi, float vx, float vy) {
    return Window{from, lo, hi, Action::Move, vx, vy};
}

}  // namespace boss_path

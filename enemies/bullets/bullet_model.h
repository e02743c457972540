// What every enemy bullet group shares: the test against the ship, parking a freed record and
// the drawing styles. The bullet kinds build on it, one file per kind.
#pragma once

#include "enemies/enemy_records.h"
#include "framework/draw/to_pixel.h"
#include "game/flow/assets.h"

namespace bullet_model {

// Where a bullet touches the ship: its top-left corner relative to the ship's, edges included.
struct PlayerBox {
    float left, right, top, bottom;
};

inline constexpr PlayerBox kBox30{0, 30, 10, 30};       // the 30x30 turned bullets and VAL151L
inline constexpr PlayerBox kBoxTall15{14, 30, 10, 30};  // VAL15L
inline constexpr PlayerBox kBox16{14, 30, 24, 30};      // the 16x16 pictures
inline constexpr PlayerBox kBox20{10, 30, 20, 30};      // VAL201, VAL20241
inline constexpr PlayerBox kBoxCell405{0, 20, 0, 20};   // the cells of VAL405

// A picture's cell: the first of a strip, or the one animFrame names when frames is above 0.
struct Sprite {
    const ImageHandle* picture;
    int width, height;
    int cell = 0;    // the fixed cell drawn when the sprite is not animated
    int frames = 0;  // cells of the animation strip; 0: not animated
};

// A hit clears playerVulnerable and nothing else: the bullet flies on.
void TestPlayer(float x, float y, const PlayerBox& box);

template <typename Record>
void Free(Record& record) {
    record.active = 0;
    record.x = kParkX;
    record.y = kParkY;
}

void DrawAddCell(int x, int y, const Sprite& sprite, int cell);

// A 30x30 picture turned to face along the heading.
void DrawTurned(float x, float y, float heading, ImageHandle picture);

// Additive, a fixed cell or the next frame of the strip (one frame per draw, not by time).
template <typename Record>
void DrawAdd(Record& record, const Sprite& sprite) {
    const int x = kzDraw::ToPixel(record.x);
    const int y = kzDraw::ToPixel(record.y);
    if (sprite.frames == 0) {
        DrawAddCell(x, y, sprite, sprite.cell);
        return;
    }
    DrawAddCell(x, y, sprite, record.animFrame);
    if (++record.animFrame >= sprite.frames) record.animFrame = 0;
}

}  // namespace bullet_model

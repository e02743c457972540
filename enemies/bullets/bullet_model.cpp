/*
 * Holds the shared ship-contact test and the cell and turned drawing that the bullet kinds call
 * each frame.
 */
#include "enemies/bullets/bullet_model.h"

#include <numbers>

#include "framework/effects/kz_effects.h"
#include "player/player.h"

namespace bullet_model {

void TestPlayer(float x, float y, const PlayerBox& box) {
    if (playerVulnerable == 0) return;
    const float ex = x - playerX;
    const float ey = y - playerY;
    // Offsets are taken from the ship's corner: with kBox16, a bullet at ship + (20, 26) hits and
    // one at ship + (13, 26) misses.
    if (box.left <= ex && ex <= box.right && box.top <= ey && ey <= box.bottom) {
        playerVulnerable = 0;
    }
}

void DrawAddCell(int x, int y, const Sprite& sprite, int cell) {
    const int left = cell * sprite.width;
    kzDraw::PutAdd(x, y, *sprite.picture, left, 0, left + sprite.width, sprite.height);
}

void DrawTurned(float x, float y, float heading, ImageHandle picture) {
    // Whole degrees truncate like positions; PutRotate brings any of them into 0..359.
    const int degrees = 270 - kzDraw::ToPixel(heading * 180 / std::numbers::pi);
    const int left = kzDraw::ToPixel(x);
    const int top = kzDraw::ToPixel(y);
    kzDraw::PutRotate(left, top, left + 30, top + 30, degrees, picture, 0, 0, 30, 30);
}

}  // namespace bullet_model

#include "bosses/common/arm_flash.h"

#include "bosses/common/boss_body.h"
#include "framework/effects/kz_effects.h"

namespace arm_flash {

namespace {
constexpr int kCycle = 4;
}

void Fire(ArmFlash& flash, const Flash& family) {
    if (flash.active != 0) return;
    flash.active = 1;
    flash.x = family.boss->x + family.fromX;
    flash.y = family.boss->y + family.fromY;
    // The frame is left as it is: after a stage reset the first flash starts from its random
    // frame, so it may show fewer cells or none at all.
    bullet_model::TestPlayer(flash.x, flash.y, family.box);
}

void Draw(ArmFlash& flash, const Flash& family) {
    if (flash.active == 0) return;
    // Frame 4 frees the flash before its cell could be drawn: a flash shows three cells.
    if (++flash.frame >= kCycle) {
        flash.frame = 0;
        flash.active = 0;
    }
    if (flash.frame == 0) return;
    const int left = (flash.frame - 1) * family.cellWidth;
    kzDraw::PutAdd(boss_body::Pixel(flash.x), boss_body::Pixel(flash.y), *family.picture, left, 0,
                   left + family.cellWidth, family.cellHeight);
}

}  // namespace arm_flash

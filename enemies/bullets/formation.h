// 2x2 blocks and Vs of 6 that a gunship drops while it hangs still: every Fire launches the
// free records and sets the whole formation back at the gunship, flying bullets included. The
// formation falls together; a few records drift sideways, once for every bullet still flying,
// so a block or an opening V spreads faster while it is whole.
#pragma once

#include <span>

#include "enemies/bullets/bullet_model.h"
#include "enemies/enemy_records.h"

struct FormationPoint {
    float x, y;   // from the gunship's corner
    float drift;  // px/s sideways per flying record of the group (+ right)
};

struct Formation {
    std::span<const FormationPoint> points;  // one per record
    float fall;                              // px/s
    bullet_model::Sprite sprite;             // an animated strip of 20x20 cells
    bool added;                              // drawn additively, else plain
};

namespace formation {

void Fire(std::span<ShotRecord> records, const EnemySlot& emitter, const Formation& shape);
void Move(std::span<ShotRecord> records, const Formation& shape);
void Draw(std::span<ShotRecord> records, const Formation& shape);

}  // namespace formation

#define TOLVANE_FORMATION_GROUP(group, family, shape)      \
    namespace group {                                      \
    void Fire(int, int) {                                  \
        formation::Fire(records, family::slots[0], shape); \
    }                                                      \
    void Schedule(int, int) {} /* fired by its gunship */  \
    void Move(int, int) {                                  \
        formation::Move(records, shape);                   \
    }                                                      \
    void Draw(int, int) {                                  \
        formation::Draw(records, shape);                   \
    }                                                      \
    }

// The hit tests of one projectile point against every enemy slot and every boss. Enemy hits
// never end a projectile, so it scores again on every frame it stays inside a box.
#include <algorithm>
#include <climits>
#include <cstddef>

#include "framework/system/kz_system.h"
#include "game/world/game_state.h"
#include "game/world/score.h"
#include "player/hit_targets.h"
#include "player/weapons.h"

namespace {

using namespace hit_targets;

Column ColumnOf(ProjectileKind kind) {
    switch (kind) {
        case ProjectileKind::Second:
            return kSecond;
        case ProjectileKind::Main:
        case ProjectileKind::Bomb:
            return kMain;
        case ProjectileKind::Special:
            break;
    }
    return kSpecial;
}

// The drifters pay their second-shot points straight into the score, whatever the mode.
void AddDirectPoints(int points) {
    long long sum = static_cast<long long>(score) + points;
    score = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    SettleScore();
}

void TestFamily(const Family& family, Column column, int px, int py) {
    const float guard = column == kSpecial ? family.specialGuard : family.guard;
    for (int k = 0; k < family.count; ++k) {
        EnemySlot& slot = family.slots[static_cast<std::size_t>(k)];
        if (slot.noHit != 0) continue;
        if (slot.y < guard) continue;
        const int ex = Whole(slot.x);
        const int ey = Whole(slot.y);
        const Range x = family.x[column];
        if (!Inside({ex + x.low, ex + x.high}, px)) continue;
        if (!Inside({ey + family.y.low, ey + family.y.high}, py)) continue;
        const int points = family.points[column];
        switch (family.rule) {
            case Rule::Plain:
                family.setHit(k);
                AddScore(points);
                break;
            case Rule::DirectInSecond:
                family.setHit(k);
                if (column == kSecond) {
                    AddDirectPoints(points);
                } else {
                    AddScore(points);
                }
                break;
            case Rule::FromTwentyFifth:
                slot.hitCount += 1;
                if (slot.hitCount >= kHitsToCount) {
                    family.setHit(k);
                    AddScore(points);
                }
                break;
        }
    }
}

void TestBoss(const Boss& boss, ProjectileKind kind, int px, int py, int* active) {
    const Column column = ColumnOf(kind);
    BossState& state = *boss.state;
    if (state.noHit != 0 || state.y < kBossGuard) return;
    const int bx = Whole(state.x);
    const int by = Whole(state.y);
    const Range x = column == kSpecial ? boss.xSpecial : boss.xShot;
    if (!Inside({bx + x.low, bx + x.high}, px)) return;
    if (!Inside({by + kBossY.low, by + kBossY.high}, py)) return;
    boss.setHit(0);
    AddScore(boss.points[column]);
    switch (kind) {
        case ProjectileKind::Second:
        case ProjectileKind::Main:
            *active = 0;
            state.hp -= boss.shotLoss * frameSeconds;
            break;
        // Special shots and bomb fragments fly on through the boss.
        case ProjectileKind::Special:
            state.hp -= boss.specialLoss * frameSeconds;
            break;
        case ProjectileKind::Bomb:
            state.hp -= boss.bombLoss * frameSeconds;
            break;
    }
}

}  // namespace

void TestProjectileHits(ProjectileKind kind, int px, int py, int* active) {
    const Column column = ColumnOf(kind);
    for (const Family& family : kFamilies) TestFamily(family, column, px, py);
    // A shot used up on one boss is still tested against the bosses after it.
    for (const Boss& boss : kBosses) TestBoss(boss, kind, px, py, active);
}

// The stage-start reset of the common enemies: every pool parked, in the list's order.
#include <cstring>
#include <span>

#include "enemies/enemy_pools.h"

namespace {

// One pool of the list: resets one of its records.
struct ResetRow {
    const char* name;
    void (*resetRecord)(int index);
    int count;
};

#define RESET_FAMILY_ROW(name, count, rule, status) \
    {#name, [](int i) { ParkSlot(name::slots[i], name::kReset); }, count},
#define RESET_GROUP_ROW(name, kind, count, rule, status) \
    {#name, [](int i) { ParkBullet(name::records[i], name::kReset); }, count},
const ResetRow kRows[] = {TOLVANE_ENEMY_POOLS(RESET_FAMILY_ROW, RESET_GROUP_ROW)};
#undef RESET_FAMILY_ROW
#undef RESET_GROUP_ROW

// Groups reset together in one pass, record 0 of each, then record 1 of each, and so on; this
// decides which random animation frame each record draws.
struct TogetherRun {
    const char* first;
    const char* last;
};
constexpr TogetherRun kTogether[] = {
    {"Szak9DescenderShotB", "Szak9DescenderShotD"},
    {"Szak6CrosserAShotD", "Szak6CrosserAShotF"},
    {"Szak6CrosserBShotD", "Szak6CrosserBShotF"},
    {"Szak12DescenderShotA", "Szak12DescenderShotE"},
    {"Szak12DescenderShotF", "Szak12DescenderShotJ"},
    {"Szak13CrosserAShotD", "Szak13CrosserAShotF"},
    {"Szak13CrosserBShotD", "Szak13CrosserBShotF"},
    {"Szak52GunshipAShotD", "Szak52GunshipAShotH"},
    {"Szak52GunshipBShotD", "Szak52GunshipBShotH"},
    {"Szak21DrifterAShotB", "Szak21DrifterAShotF"},
    {"Szak21DrifterBShotB", "Szak21DrifterBShotF"},
    {"Szak21DrifterCShotA", "Szak21DrifterCShotE"},
    {"Szak22DrifterAShotB", "Szak22DrifterAShotF"},
    {"Szak22DrifterBShotB", "Szak22DrifterBShotF"},
    {"Szak22DrifterCShotA", "Szak22DrifterCShotE"},
    {"Szak53GunshipAShotA", "Szak53GunshipAShotB"},
    {"Szak53GunshipBShotB", "Szak53GunshipBShotC"},
};

// The last row of the run that starts at row i, or i when no run starts there.
size_t RunEnd(size_t i) {
    for (const TogetherRun& run : kTogether) {
        if (std::strcmp(kRows[i].name, run.first) != 0) continue;
        for (size_t j = i; j < std::size(kRows); ++j) {
            if (std::strcmp(kRows[j].name, run.last) == 0) return j;
        }
    }
    return i;
}

void ResetPass(std::span<const ResetRow> rows) {
    int longest = 0;
    for (const ResetRow& row : rows) longest = std::max(longest, row.count);
    for (int index = 0; index < longest; ++index) {
        for (const ResetRow& row : rows) {
            if (index < row.count) row.resetRecord(index);
        }
    }
}

}  // namespace

void ResetEnemyLocks() {
#define RESET_LOCKS(name, count) \
    for (LockTarget & target : name::locks) ParkLockTarget(target);
    TOLVANE_ENEMY_LOCKS(RESET_LOCKS)
#undef RESET_LOCKS
}

void ResetEnemies() {
    for (size_t i = 0; i < std::size(kRows);) {
        size_t end = RunEnd(i);
        ResetPass(std::span(kRows).subspan(i, end - i + 1));
        i = end + 1;
    }
}

// SetHit marks one slot of its family; an index outside the family's slots, as a laser of its
// own numbering may pass, marks nothing and writes nowhere.
#include <gtest/gtest.h>

#include <climits>
#include <span>

#include "enemies/enemy_pools.h"

namespace {

struct FamilyCase {
    const char* name;
    std::span<EnemySlot> slots;
    void (*setHit)(int);
};

const FamilyCase kFamilies[] = {
    {"Szak1DescenderA", Szak1DescenderA::slots, Szak1DescenderA::SetHit},
    {"Szak6SeekerA", Szak6SeekerA::slots, Szak6SeekerA::SetHit},
    {"Szak3Riser", Szak3Riser::slots, Szak3Riser::SetHit},
};

void ClearFlags(std::span<EnemySlot> slots) {
    for (EnemySlot& s : slots) s.hitFlag = 0;
}

TEST(SetHit, MarksOnlyTheNamedSlot) {
    for (const FamilyCase& f : kFamilies) {
        const int last = static_cast<int>(f.slots.size()) - 1;
        for (int k : {0, last}) {
            ClearFlags(f.slots);
            f.setHit(k);
            for (int i = 0; i <= last; ++i)
                EXPECT_EQ(f.slots[static_cast<size_t>(i)].hitFlag, i == k ? 1 : 0)
                    << f.name << " SetHit(" << k << ") slot " << i;
        }
        ClearFlags(f.slots);
    }
}

TEST(SetHit, AnIndexOutsideTheSlotsMarksNothing) {
    for (const FamilyCase& f : kFamilies) {
        const int count = static_cast<int>(f.slots.size());
        for (int k : {-1, count, count + 1, 255, INT_MAX, INT_MIN}) {
            ClearFlags(f.slots);
            f.setHit(k);
            for (const EnemySlot& s : f.slots) EXPECT_EQ(s.hitFlag, 0) << f.name << " " << k;
        }
    }
}

}  // namespace

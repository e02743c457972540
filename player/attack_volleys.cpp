// The special attack: 147 frames of volleys of four projectiles that leave the ship sideways,
// turn upward and curl back inward, each stepping by a band of its age.
#include <array>

#include "framework/draw/kz_draw.h"
#include "framework/effects/kz_effects.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "player/weapons.h"

namespace {

constexpr int kVolleyEvery = 3;  // frames per volley
constexpr int kLength = 147;     // frames of one attack
constexpr float kAgeRate = 20;   // age units per second
constexpr int kLeaveAbove = -60;

// One band of the path of groups 0 and 2 (leaving to the left); groups 1 and 3 mirror x.
// Bands are closed at both ends; an age in the gap between two bands moves nothing.
struct AgeBand {
    float from, to;
    int dx, dy;
};

constexpr std::array<AgeBand, 10> kLargePath{{
    {0, 3, -6, 0},
    {4, 6, -6, -3},
    {7, 9, -6, -6},
    {10, 12, -3, -6},
    {13, 15, 0, -6},
    {16, 18, 1, -6},
    {19, 21, 2, -6},
    {22, 24, 3, -6},
    {25, 27, 4, -6},
    {28, 200, 5, -6},
}};

// The small projectiles curl back less after age 21.
constexpr std::array<AgeBand, 8> kSmallPath{{
    {0, 3, -6, 0},
    {4, 6, -6, -3},
    {7, 9, -6, -6},
    {10, 12, -3, -6},
    {13, 15, 0, -6},
    {16, 18, 1, -6},
    {19, 21, 2, -6},
    {22, 250, 3, -6},
}};

// Where each group leaves the ship, relative to its corner, and which way it turns.
struct Group {
    int launchX;
    int mirror;  // 1 keeps the path, -1 mirrors its x steps
    bool large;
};

constexpr std::array<Group, 4> kGroups{{
    {12, 1, true},
    {28, -1, true},
    {12, 1, false},
    {28, -1, false},
}};

constexpr int kLaunchBelow = 10;

template <size_t N>
const AgeBand* FindBand(const std::array<AgeBand, N>& path, float age) {
    for (const AgeBand& band : path)
        if (age >= band.from && age <= band.to) return &band;
    return nullptr;
}

void DrawRecords(int first, ImageHandle image, int offset, int size) {
    for (int i = first; i < first + kSpecialGroup; ++i) {
        const SpecialShotSlot& slot = SpecialShot::slots[static_cast<size_t>(i)];
        if (slot.active != 0)
            kzDraw::PutAdd(slot.x + offset, slot.y + offset, image, 0, 0, size, size);
    }
}

}  // namespace

namespace SpecialShot {

void Schedule(int, int) {
    specialAttackCounter += 1;
    int counter = specialAttackCounter;
    if (counter % kVolleyEvery == 0 && counter >= kVolleyEvery && counter <= kLength) {
        int k = counter / kVolleyEvery;
        Spawn(k, kSpecialGroup + k, 2 * kSpecialGroup + k, 3 * kSpecialGroup + k);
    }
    if (counter == kLength) {
        specialAttackCounter = 0;
        specialAttackActive = 0;
        clearShotsFlag = 0;
        mainShotEnabled = 1;
        secondShotEnabled = 1;
    }
}

void Spawn(int k0, int k1, int k2, int k3) {
    const std::array<int, 4> records{k0, k1, k2, k3};
    for (size_t g = 0; g < kGroups.size(); ++g) {
        SpecialShotSlot& slot = slots[static_cast<size_t>(records[g])];
        if (slot.active != 0) continue;
        // The age stays as it is: a free record always holds 0.
        slot.x = static_cast<int>(playerX) + kGroups[g].launchX;
        slot.y = static_cast<int>(playerY) + kLaunchBelow;
        slot.active = 1;
    }
}

void Step(int index) {
    SpecialShotSlot& slot = slots[static_cast<size_t>(index)];
    const Group& group = kGroups[static_cast<size_t>(index / kSpecialGroup)];
    slot.age += kAgeRate * frameSeconds;
    const AgeBand* band =
        group.large ? FindBand(kLargePath, slot.age) : FindBand(kSmallPath, slot.age);
    if (band) {
        slot.x += group.mirror * band->dx;
        slot.y += band->dy;
    }
    if (slot.y < kLeaveAbove) {
        slot.active = 0;
        slot.age = 0;
    }
}

void Draw() {
    DrawRecords(2 * kSpecialGroup, img::KOR2, 0, 20);
    DrawRecords(3 * kSpecialGroup, img::KOR2, 0, 20);
    DrawRecords(0, img::KOR1, -5, 30);
    DrawRecords(kSpecialGroup, img::KOR1, -5, 30);
}

}  // namespace SpecialShot

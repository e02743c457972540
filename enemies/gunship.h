// What the one-slot gunships share: a big explosion of eight blasts about the body, drawn the
// same whatever the effects setting, with the wreck flying on while it burns.
#pragma once

#include <array>

#include "enemies/enemy_model.h"

namespace gunship {

using enemy_model::Blit;

struct BlastAt {
    const ImageHandle* strip;
    int x, y;
};

inline constexpr const ImageHandle* k2 = &img::ZBAK2B;
inline constexpr const ImageHandle* k3 = &img::ZBAK3B;

// The eight blasts of a 200x160 body: its four sides, then its four corners, which may sit a
// pixel or so further out.
constexpr std::array<BlastAt, 8> About(std::array<const ImageHandle*, 8> strips, int out = 0) {
    const int at[8][2] = {{-25, 35},
                          {135, 35},
                          {55, -45},
                          {55, 115},
                          {-2 - out, -22 - out},
                          {112 + out, -22 - out},
                          {-2 - out, 92 + out},
                          {112 + out, 92 + out}};
    std::array<BlastAt, 8> blasts{};
    for (int i = 0; i < 8; ++i) blasts[i] = {strips[i], at[i][0], at[i][1]};
    return blasts;
}

template <size_t N>
constexpr std::array<enemy_model::BlastSprite, N> Blasts(const std::array<BlastAt, N>& at,
                                                         Blit blit) {
    std::array<enemy_model::BlastSprite, N> sprites{};
    for (size_t i = 0; i < N; ++i)
        sprites[i] = {at[i].strip, 80, at[i].x, at[i].y, 0, 0, blit, true};
    return sprites;
}

constexpr enemy_model::Explosion Explosion(std::span<const enemy_model::BlastSprite> sprites) {
    enemy_model::Explosion e{sprites, 7, false};
    e.ignoresEffects = true;
    return e;
}

// The blasts most gunships share, drawn additively, and the same with the corners a pixel out.
inline constexpr std::array kCommonStrips{k3, k3, k3, k3, k2, k2, k2, k3};
inline constexpr auto kCommonBlasts = Blasts(About(kCommonStrips), Blit::PutAdd);
inline constexpr auto kWideBlasts = Blasts(About(kCommonStrips, 1), Blit::PutAdd);

}  // namespace gunship

// The operations every one-slot gunship has alike, inside its family's namespace.
#define TOLVANE_GUNSHIP_COMMON_OPS(body, explosion)                 \
    void SpawnAll(int, int) {} /* one slot: enters through Spawn */ \
    void Schedule(int, int) {} /* not a scheduled family */         \
    void Draw(int, int) {                                           \
        enemy_model::DrawSlots(slots, body, explosion);             \
    }                                                               \
    void SetHit(int slot) {                                         \
        enemy_model::MarkHit(slots, slot);                          \
    }

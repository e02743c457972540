// The sweepers: craft of 5 that come in one after another from a fixed point and fly a path of
// five legs that bends in steps. The A families come down (30, 31) or up (32, 33) and sweep out
// across a side, firing salvos from slots 0 and 1; the B families come in from a side, bend
// down (30, 31) or up (32, 33) and leave by the bottom or the top, each firing aimed singles.
// 31 is 30 mirrored left to right, 32 top to bottom, 33 both ways. The rising families fire
// only in modes nothing in play selects.
#include "enemies/bullets/aimed_single.h"
#include "enemies/bullets/salvo_shot.h"
#include "enemies/enemy_model.h"
#include "enemies/group_ops.h"
#include "enemies/phased_path.h"
#include "enemies/slot_schedule.h"
#include "framework/draw/kz_draw.h"
#include "layout/layout_profile.h"

namespace {

using enemy_model::BlastSprite;
using enemy_model::Blit;
using phased_path::Gate;
using LP = LayoutProfile;

// One family's fixed numbers; each TOLVANE_SWEEPER namespace below binds one of the eight
// constants.
struct Sweeper {
    const ImageHandle* strip;  // five 100x100 cells
    // DrawBody then shows cell 4 - n for leg n.
    bool reversed;             // the B families run their strip backwards
    // Where phased_path::Enter places a slot each time Spawn is called.
    float entryX, entryY;
    bool clearsTimer;  // the A families restart a slot's timer when it comes in
    // Move parks a slot once enemy_model::Outside reports it beyond these bounds.
    enemy_model::Bounds exits;
    // Dereferenced in Draw for every hit slot, so it must point to one of the constant explosions
    // below.
    const enemy_model::Explosion* blast;
    phased_path::Path path;
};

// An explosion sprite from the slot's corner, or from (20, 20) on as the frame grows.
constexpr BlastSprite Sprite(const ImageHandle* strip, int cell, int ax, int ay, Blit blit) {
    return {strip, cell, 20, 20, ax, ay, blit, false};
}
// The corner blast is shared by all three lists; unlike Sprite's, its last flag is true.
constexpr BlastSprite kCorner{&img::ZBAK2B, 80, 0, 0, 0, 0, Blit::PutAdd, true};

// The corner blast, then six 40-pixel ZBAK6B cells spread about it, two of them half-blended.
constexpr std::array kBlastA{kCorner,
                             Sprite(&img::ZBAK6B, 40, -4, -6, Blit::PutAdd),
                             Sprite(&img::ZBAK6B, 40, 1, 7, Blit::PutAdd),
                             Sprite(&img::ZBAK6B, 40, 7, -1, Blit::PutAdd),
                             Sprite(&img::ZBAK6B, 40, -6, 3, Blit::PutAdd),
                             Sprite(&img::ZBAK6B, 40, -7, -6, Blit::PutHalf),
                             Sprite(&img::ZBAK6B, 40, 5, -8, Blit::PutHalf)};
constexpr std::array kBlastDown{Sprite(&img::ZBAK2B, 80, -6, 1, Blit::PutAdd),
                                Sprite(&img::ZBAK2B, 80, -6, -6, Blit::PutHalf),
                                Sprite(&img::ZBAK2B, 80, 6, -4, Blit::PutAdd),
                                Sprite(&img::ZBAK2B, 80, -2, 6, Blit::PutHalf),
                                kCorner,
                                Sprite(&img::ZBAK2B, 80, 6, 6, Blit::PutAdd)};
// kBlastDown with each offset negated: (-6, 1) becomes (6, -1), and so on, with the corner blast
// fifth in both.
constexpr std::array kBlastUp{Sprite(&img::ZBAK2B, 80, 6, -1, Blit::PutAdd),
                              Sprite(&img::ZBAK2B, 80, 6, 6, Blit::PutHalf),
                              Sprite(&img::ZBAK2B, 80, -6, 4, Blit::PutAdd),
                              Sprite(&img::ZBAK2B, 80, 2, -6, Blit::PutHalf),
                              kCorner,
                              Sprite(&img::ZBAK2B, 80, -6, -6, Blit::PutAdd)};
// The A wrecks always stop; the B wrecks only while the effects are on.
constexpr enemy_model::Explosion kExplosionA{kBlastA, 7, true};
constexpr enemy_model::Explosion kExplosionDown{kBlastDown, 7, true, false, true};
// Same numbers as kExplosionDown; only the sprite list differs.
constexpr enemy_model::Explosion kExplosionUp{kBlastUp, 7, true, false, true};

constexpr float kLeft = LP::offsetX;
constexpr float kRight = LP::fieldRight;
constexpr float kBottom = LP::screenHeight;
// Each set of bounds fills in only the two edges its families leave by: a side and the bottom, or
// a side and -100 at the top.
constexpr enemy_model::Bounds kOutRight{.right = kRight, .bottom = kBottom};
constexpr enemy_model::Bounds kOutLeft{.left = kLeft, .bottom = kBottom};
constexpr enemy_model::Bounds kUpRight{.right = kRight, .top = -100};
constexpr enemy_model::Bounds kUpLeft{.left = kLeft, .top = -100};

// clang-format off
constexpr Sweeper k30A{&img::SZAK30, false, LP::offsetX + 105, -100, true, kOutRight, &kExplosionA,
    {25, {{{0, 220}, {110, 220, 0}, {210, 220, 1}, {310, 220}, {410, 0}}},
     {Szak30SweeperAShotA::Fire, Szak30SweeperAShotB::Fire}}};
// k30A mirrored: it enters at offsetX + 435 instead of + 105, every x velocity is negated, and it
// leaves by the left.
constexpr Sweeper k31A{&img::SZAK31, false, LP::offsetX + 435, -100, true, kOutLeft, &kExplosionA,
    {25, {{{0, 220}, {-110, 220, 0}, {-210, 220, 1}, {-310, 220}, {-410, 0}}},
     {Szak31SweeperAShotA::Fire, Szak31SweeperAShotB::Fire}}};
// k30A with every y velocity negated; it enters at the bottom of the screen instead of -100 and
// fires only through Gate::Variant1.
constexpr Sweeper k32A{&img::SZAK32, false, LP::offsetX + 105, kBottom, true, kOutRight, &kExplosionA,
    {25, {{{0, -220}, {110, -220, 0}, {210, -220, 1}, {310, -220}, {410, 0}}},
     {Szak32SweeperAShotA::Fire, Szak32SweeperAShotB::Fire}, Gate::Variant1}};
constexpr Sweeper k33A{&img::SZAK33, false, LP::offsetX + 435, kBottom, true, kOutLeft, &kExplosionA,
    {25, {{{0, -220}, {-110, -220, 0}, {-210, -220, 1}, {-310, -220}, {-410, 0}}},
     {Szak33SweeperAShotA::Fire, Szak33SweeperAShotB::Fire}, Gate::Variant1}};
// Enters at the left edge at y 100, moving right at 220. Its downward speed then grows to 110, 210
// and 310, and the last leg goes straight down at 410.
constexpr Sweeper k30B{&img::SZAK30, true, LP::offsetX, 100, false, kOutRight, &kExplosionDown,
    {30, {{{220, 0}, {220, 110, 0}, {220, 210}, {220, 310}, {0, 410}}},
     {Szak30SweeperBShotA::Fire}}};
constexpr Sweeper k31B{&img::SZAK31, true, LP::fieldRight, 100, false, kOutLeft, &kExplosionDown,
    {25, {{{-220, 0}, {-220, 110, 0}, {-220, 210}, {-220, 310}, {0, 410}}},
     {Szak31SweeperBShotA::Fire}}};
// Like k30B, but it enters lower, at y 240, bends upward and leaves by the top at -100.
constexpr Sweeper k32B{&img::SZAK32, true, LP::offsetX, 240, false, kUpRight, &kExplosionUp,
    {30, {{{220, 0}, {220, -110, 0}, {220, -210}, {220, -310}, {0, -410}}},
     {Szak32SweeperBShotA::Fire}, Gate::Mode2OrVariant1}};
constexpr Sweeper k33B{&img::SZAK33, true, LP::fieldRight, 240, false, kUpLeft, &kExplosionUp,
    {30, {{{-220, 0}, {-220, -110, 0}, {-220, -210}, {-220, -310}, {0, -410}}},
     {Szak33SweeperBShotA::Fire}, Gate::Mode2OrVariant1}};
// clang-format on

constexpr slot_schedule::Timing kTiming{150, 30};

// Only active slots step along the path, but every slot is tested against the exits. Leave gets a
// value-initialised park point here.
void Move(std::span<EnemySlot> slots, const Sweeper& family) {
    for (size_t k = 0; k < slots.size(); ++k) {
        EnemySlot& slot = slots[k];
        if (slot.active != 0) phased_path::Step(slot, static_cast<int>(k), family.path);
        if (enemy_model::Outside(slot, family.exits)) enemy_model::Leave(slot, {});
    }
}

// The cell of each leg, drawn while the phase lies in its window; on a window's edge both
// neighbours show, and past 100 none does.
void DrawBody(const EnemySlot& slot, const Sweeper& family) {
    // Leg n shows while kFirst[n] <= movePhase <= kLast[n]. At phase 20, legs 1 and 2 both draw;
    // at phase 55, only leg 4 draws; at phase 101, nothing does.
    constexpr float kFirst[] = {0, 10, 20, 30, 40};
    constexpr float kLast[] = {10, 20, 30, 40, 100};
    // The position is truncated to whole pixels before drawing.
    const int x = static_cast<int>(slot.x);
    const int y = static_cast<int>(slot.y);
    for (int n = 0; n < 5; ++n) {
        if (slot.movePhase < kFirst[n] || slot.movePhase > kLast[n]) continue;
        // For a reversed strip, leg 1 shows cell 3.
        const int cell = family.reversed ? 4 - n : n;
        // The source rectangle is one 100x100 cell; cell 2 spans x 200 to 300.
        kzDraw::Put(x, y, *family.strip, 100 * cell, 0, 100 * cell + 100, 100);
    }
}

// Every slot is drawn, the free ones off the screen; an explosion runs whatever active holds.
void Draw(std::span<EnemySlot> slots, const Sweeper& family) {
    for (EnemySlot& slot : slots) {
        if (slot.hitFlag > 0) {
            // ExplodeStep's result is not used, as no lock point needs parking.
            enemy_model::ExplodeStep(slot, *family.blast);
        } else {
            DrawBody(slot, family);
        }
    }
}

}  // namespace

// Defines each family's six entry points. Spawn hands the slot to phased_path::Enter without
// testing active. Schedule offers slot k when its timer reaches 30 * (k + 1): slot 0 at 30 and
// slot 4 at 150, after which the timers wrap to 0.
#define TOLVANE_SWEEPER(name, family)                                                   \
    namespace name {                                                                    \
    void SpawnAll(int, int) {}                                                          \
    void Spawn(int k, int) {                                                            \
        phased_path::Enter(slots[static_cast<size_t>(k)], family.entryX, family.entryY, \
                           family.clearsTimer);                                         \
    }                                                                                   \
    void Schedule(int, int) {                                                           \
        slot_schedule::Run(slots, kTiming, [](int k) { Spawn(k); });                    \
    }                                                                                   \
    void Move(int, int) {                                                               \
        ::Move(slots, family);                                                          \
    }                                                                                   \
    void Draw(int, int) {                                                               \
        ::Draw(slots, family);                                                          \
    }                                                                                   \
    void SetHit(int slot) {                                                             \
        enemy_model::MarkHit(slots, slot);                                              \
    }                                                                                   \
    }
// The A paths name the ShotA and ShotB Fire functions, which the fired groups at the end define.
TOLVANE_SWEEPER(Szak30SweeperA, k30A)
TOLVANE_SWEEPER(Szak31SweeperA, k31A)
TOLVANE_SWEEPER(Szak32SweeperA, k32A)
TOLVANE_SWEEPER(Szak33SweeperA, k33A)
TOLVANE_SWEEPER(Szak30SweeperB, k30B)
TOLVANE_SWEEPER(Szak31SweeperB, k31B)
TOLVANE_SWEEPER(Szak32SweeperB, k32B)
TOLVANE_SWEEPER(Szak33SweeperB, k33B)
#undef TOLVANE_SWEEPER

// ---- The B families' aimed singles: record i from slot i ---------------------------------

namespace {
// One set of numbers shared by all four B families' singles.
constexpr AimedSingle kSingle{{&img::VAL16241, 16, 16, 0, 24},
                              42,
                              50,
                              210,
                              100,
                              22,
                              16,
                              LP::fieldRight,
                              true,
                              bullet_model::kBox16};
}

// Schedule does nothing here; these singles fire through Fire, which each B path lists as its
// hook.
#define TOLVANE_SWEEPER_SINGLES(group, family)                               \
    namespace group {                                                        \
    void Fire(int, int) {                                                    \
        aimed_single::Fire<AimedChainShot>(records, family::slots, kSingle); \
    }                                                                        \
    void Schedule(int, int) {}                                               \
    void Move(int, int) {                                                    \
        aimed_single::Move<AimedChainShot>(records, kSingle);                \
    }                                                                        \
    void Draw(int, int) {                                                    \
        aimed_single::Draw<AimedChainShot>(records, kSingle);                \
    }                                                                        \
    }
TOLVANE_SWEEPER_SINGLES(Szak30SweeperBShotA, Szak30SweeperB)
TOLVANE_SWEEPER_SINGLES(Szak31SweeperBShotA, Szak31SweeperB)
TOLVANE_SWEEPER_SINGLES(Szak32SweeperBShotA, Szak32SweeperB)
TOLVANE_SWEEPER_SINGLES(Szak33SweeperBShotA, Szak33SweeperB)
#undef TOLVANE_SWEEPER_SINGLES

// ---- The A families' salvos: ShotA from slot 0, ShotB from slot 1 -------------------------

namespace {
constexpr bullet_model::Sprite kSalvoSprite{&img::VAL20241, 20, 20, 0, 24};
// Unlike the rotors' salvos, these keep SalvoShot's own leavesWhole and testsClearShots values.
constexpr SalvoShot Salvo(int emitter, std::array<float, 5> speeds) {
    return {kSalvoSprite, emitter, 40, 50, speeds, 22};
}
// The rising families' slot-0 salvo has only three records.
constexpr SalvoShot kSalvoDownA = Salvo(0, {230, 270, 310, 350});
constexpr SalvoShot kSalvoDownB = Salvo(1, {200, 230, 260, 290, 340});
// std::array sets the speeds not listed to zero, so the last two here are 0.
constexpr SalvoShot kSalvoUpA = Salvo(0, {80, 100, 120});
constexpr SalvoShot kSalvoUpB = Salvo(1, {80, 100, 120, 140, 160});
}  // namespace

// Mirror pairs share one salvo constant, and Salvo's first argument picks the emitting slot.
TOLVANE_FIRED_GROUP(Szak30SweeperAShotA, Szak30SweeperA, salvo_shot, kSalvoDownA)
TOLVANE_FIRED_GROUP(Szak30SweeperAShotB, Szak30SweeperA, salvo_shot, kSalvoDownB)
TOLVANE_FIRED_GROUP(Szak31SweeperAShotA, Szak31SweeperA, salvo_shot, kSalvoDownA)
TOLVANE_FIRED_GROUP(Szak31SweeperAShotB, Szak31SweeperA, salvo_shot, kSalvoDownB)
TOLVANE_FIRED_GROUP(Szak32SweeperAShotA, Szak32SweeperA, salvo_shot, kSalvoUpA)
TOLVANE_FIRED_GROUP(Szak32SweeperAShotB, Szak32SweeperA, salvo_shot, kSalvoUpB)
TOLVANE_FIRED_GROUP(Szak33SweeperAShotA, Szak33SweeperA, salvo_shot, kSalvoUpA)
TOLVANE_FIRED_GROUP(Szak33SweeperAShotB, Szak33SweeperA, salvo_shot, kSalvoUpB)

// The rotors: spinning craft of 5 on the sweepers' phased scheme, each publishing a lock point.
// The A families come down from above the field firing a salvo from slot 0 and then one from
// slot 1, bend sideways in steps and cross out to the right (40) or the left (41); the B
// families rise fast from the bottom edge and bend out the same ways without firing.
#include "enemies/bullets/salvo_shot.h"
#include "enemies/group_ops.h"
#include "enemies/lock_points.h"
#include "enemies/phased_path.h"
#include "enemies/slot_schedule.h"
#include "layout/layout_profile.h"

namespace {

using enemy_model::BlastSprite;
using enemy_model::Blit;
using LP = LayoutProfile;

struct Rotor {
    enemy_model::Body body;
    float entryX, entryY;
    bool clearsTimer;  // the A families restart a slot's timer when it comes in
    lock_points::Marker marker;
    phased_path::Path path;
};

constexpr BlastSprite Sprite(int ax, int ay, Blit blit) {
    return {&img::ZBAK3B, 80, 20, 20, ax, ay, blit, false};
}
// The large blast with four more about it; without effects a single small blast instead.
constexpr std::array kBlast{BlastSprite{&img::ZBAK3B, 80, 0, 0, 0, 0, Blit::PutAdd, false},
                            Sprite(-6, -6, Blit::PutHalf),
                            Sprite(6, 2, Blit::PutAdd),
                            Sprite(-6, 6, Blit::PutAdd),
                            Sprite(1, -6, Blit::PutAdd),
                            BlastSprite{&img::ZBAK2B, 80, 0, 0, 0, 0, Blit::None, true}};
constexpr enemy_model::Explosion kExplosion{kBlast, 7, true, true, true};

constexpr enemy_model::Bounds kBounds{LP::offsetX - 20, LP::fieldRight, -120, LP::screenHeight};
constexpr enemy_model::ParkPoint kPark{LP::offsetX + 260, kParkY};

constexpr enemy_model::Body Body(const ImageHandle* picture) {
    return {picture, 119, 119, true, true};
}

// clang-format off
constexpr Rotor k40A{Body(&img::SZAK40), LP::offsetX + 125, -120, true, {30, 540},
    {40, {{{0, 220, 0}, {110, 220, 1}, {210, 220}, {310, 220}, {180, 0}}},
     {Szak40RotorAShotA::Fire, Szak40RotorAShotB::Fire}}};
constexpr Rotor k41A{Body(&img::SZAK41), LP::offsetX + 415, -120, true, {30, 541},
    {25, {{{0, 220, 0}, {-110, 220, 1}, {-210, 220}, {-310, 220}, {-180, 0}}},
     {Szak41RotorAShotA::Fire, Szak41RotorAShotB::Fire}}};
constexpr Rotor k40B{Body(&img::SZAK40), LP::offsetX + 105, LP::screenHeight, false, {30, 542},
    {25, {{{0, -400}, {110, -220}, {210, -220}, {310, -220}, {180, 0}}}}};
constexpr Rotor k41B{Body(&img::SZAK41), LP::offsetX + 435, LP::screenHeight, false, {30, 543},
    {25, {{{0, -400}, {-110, -220}, {-210, -220}, {-310, -220}, {-180, 0}}}}};
// clang-format on

constexpr slot_schedule::Timing kTiming{150, 30};

void Spawn(EnemySlot& slot, LockTarget& lock, const Rotor& family) {
    if (slot.active != 0) return;
    phased_path::Enter(slot, family.entryX, family.entryY, family.clearsTimer);
    lock_points::Park(lock);
}

void Move(std::span<EnemySlot> slots, std::span<LockTarget> locks, const Rotor& family) {
    lock_points::MoveSlots(
        slots, locks,
        [&family](EnemySlot& slot, int k) { phased_path::Step(slot, k, family.path); }, kBounds,
        kPark, family.marker);
}

}  // namespace

#define TOLVANE_ROTOR(name, family)                                                   \
    namespace name {                                                                  \
    void SpawnAll(int, int) {}                                                        \
    void Spawn(int k, int) {                                                          \
        const auto i = static_cast<size_t>(k);                                        \
        ::Spawn(slots[i], locks[i], family);                                          \
    }                                                                                 \
    void Schedule(int, int) {                                                         \
        slot_schedule::Run(slots, kTiming, [](int k) { Spawn(k); });                  \
    }                                                                                 \
    void Move(int, int) {                                                             \
        ::Move(slots, locks, family);                                                 \
    }                                                                                 \
    void Draw(int, int) {                                                             \
        lock_points::DrawSlots(slots, locks, family.body, kExplosion, family.marker); \
    }                                                                                 \
    void SetHit(int slot) {                                                           \
        enemy_model::MarkHit(slots, slot);                                            \
    }                                                                                 \
    }
TOLVANE_ROTOR(Szak40RotorA, k40A)
TOLVANE_ROTOR(Szak41RotorA, k41A)
TOLVANE_ROTOR(Szak40RotorB, k40B)
TOLVANE_ROTOR(Szak41RotorB, k41B)
#undef TOLVANE_ROTOR

// ---- The A families' salvos: ShotA from slot 0, ShotB from slot 1 -------------------------
// A salvo flies as one: it is cleared where it stands once its first, slowest bullet leaves,
// and only then can the next be fired.

namespace {
constexpr SalvoShot Salvo(int emitter, std::array<float, 5> speeds) {
    SalvoShot salvo{{&img::VAL20241, 20, 20, 0, 24}, emitter, 50, 50, speeds, 22};
    salvo.leavesWhole = true;
    salvo.testsClearShots = false;
    return salvo;
}
constexpr SalvoShot kSalvoA = Salvo(0, {260, 280, 300, 320});
constexpr SalvoShot kSalvoB = Salvo(1, {260, 280, 300, 320, 340});
}  // namespace

TOLVANE_FIRED_GROUP(Szak40RotorAShotA, Szak40RotorA, salvo_shot, kSalvoA)
TOLVANE_FIRED_GROUP(Szak40RotorAShotB, Szak40RotorA, salvo_shot, kSalvoB)
TOLVANE_FIRED_GROUP(Szak41RotorAShotA, Szak41RotorA, salvo_shot, kSalvoA)
TOLVANE_FIRED_GROUP(Szak41RotorAShotB, Szak41RotorA, salvo_shot, kSalvoB)

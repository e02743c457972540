// The 44 common enemy families and their bullet groups: one namespace each, with its fixed pool.
//
// The list below is in the order in which a stage start resets them: every family followed by
// its groups. Columns: name, slot or record count, reset rule, and P while the family's own
// behaviour is still to come (its operations do nothing yet) or R once it has its own file.
// A record kind and count of a bullet group is part of that group's own work and may change
// when it lands; the reset rules are fixed.
#pragma once

#include <array>

#include "enemies/enemy_records.h"
#include "player/lock_target.h"

namespace enemy_reset {
// This rule takes every default of FamilyReset. The carrier, both risers, the A and B Szak1
// descenders, the Szak13 crossers, all six drifter families and every single-slot gunship except
// the two Szak53 ones reset with it.
constexpr FamilyReset kHigh{};
// This rule parks at kParkLowY with both flags false. Szak9Descender, Szak12Descender and all
// eight sweeper families, A and B, reset with it.
constexpr FamilyReset kLow{kParkLowY, false, false};
// This rule keeps kParkY and sets the second flag. Exactly the five Szak6 families use it: both
// seekers, the descender and both crossers.
constexpr FamilyReset kHighSpin{kParkY, true, false};
// This rule is kLow's park height with the second flag set, as in kHighSpin. Only the four rotor
// families use it, and they are also the only lockable families with five lock points.
constexpr FamilyReset kLowSpin{kParkLowY, true, false};
// This rule differs from kHighSpin in both flags: the second is clear and the third is set. Only
// Szak53GunshipA and Szak53GunshipB reset with it.
constexpr FamilyReset kKeepCounters{kParkY, false, true};
// This rule takes every default of GroupReset. Every group that kFrame7 and kFrame0 do not claim
// uses it, whatever its record kind, including the FanShot groups of the carrier and of
// Szak50GunshipB and Szak50GunshipC.
constexpr GroupReset kFrame10{};
// This rule resets with the Random7 frame and kParkHeading. Only gunship groups use it, and only
// with FanShot or AimedRingShot records. Every Szak51Gunship and Szak52GunshipC group is among
// them, while the gunships' ShotRecord groups stay on kFrame10.
constexpr GroupReset kFrame7{ResetFrame::Random7, kParkHeading};
// This rule resets with the Zero frame and kParkHeading. Only two groups use it:
// Szak6CrosserAShotG and Szak6CrosserBShotG, each an AimedRingShot group of 25 records.
constexpr GroupReset kFrame0{ResetFrame::Zero, kParkHeading};
}  // namespace enemy_reset

// F(family, slots, rule, status)  G(group, record kind, records, rule, status)
#define TOLVANE_ENEMY_POOLS(F, G)                           \
    F(Szak10Carrier, 3, kHigh, R)                           \
    G(Szak10CarrierShotA, FanShot, 21, kFrame10, R)         \
    G(Szak10CarrierShotB, FanShot, 21, kFrame10, R)         \
    G(Szak10CarrierShotC, ShotRecord, 15, kFrame10, R)      \
    F(Szak3Riser, 3, kHigh, R)                              \
    F(Szak4Riser, 3, kHigh, R)                              \
    F(Szak1DescenderA, 4, kHigh, R)                         \
    G(Szak1DescenderAShotA, AimedChainShot, 4, kFrame10, R) \
    F(Szak1DescenderB, 4, kHigh, R)                         \
    G(Szak1DescenderBShotA, AimedRingShot, 4, kFrame10, R)  \
    F(Szak6SeekerA, 3, kHighSpin, R)                        \
    G(Szak6SeekerAShotA, AimedRingShot, 3, kFrame10, R)     \
    F(Szak6SeekerB, 3, kHighSpin, R)                        \
    G(Szak6SeekerBShotA, AimedRingShot, 3, kFrame10, R)     \
    F(Szak6Descender, 3, kHighSpin, R)                      \
    G(Szak6DescenderShotA, AimedRingShot, 3, kFrame10, R)   \
    F(Szak9Descender, 3, kLow, R)                           \
    G(Szak9DescenderShotA, ShotRecord, 15, kFrame10, R)     \
    G(Szak9DescenderShotB, ShotRecord, 3, kFrame10, R)      \
    G(Szak9DescenderShotC, ShotRecord, 3, kFrame10, R)      \
    G(Szak9DescenderShotD, ShotRecord, 3, kFrame10, R)      \
    F(Szak6CrosserA, 3, kHighSpin, R)                       \
    G(Szak6CrosserAShotA, AimedChainShot, 15, kFrame10, R)  \
    G(Szak6CrosserAShotB, AimedChainShot, 4, kFrame10, R)   \
    G(Szak6CrosserAShotC, AimedChainShot, 5, kFrame10, R)   \
    G(Szak6CrosserAShotD, ShotRecord, 3, kFrame10, R)       \
    G(Szak6CrosserAShotE, ShotRecord, 3, kFrame10, R)       \
    G(Szak6CrosserAShotF, ShotRecord, 3, kFrame10, R)       \
    G(Szak6CrosserAShotG, AimedRingShot, 25, kFrame0, R)    \
    F(Szak6CrosserB, 3, kHighSpin, R)                       \
    G(Szak6CrosserBShotA, AimedChainShot, 15, kFrame10, R)  \
    G(Szak6CrosserBShotB, AimedChainShot, 4, kFrame10, R)   \
    G(Szak6CrosserBShotC, AimedChainShot, 5, kFrame10, R)   \
    G(Szak6CrosserBShotD, ShotRecord, 3, kFrame10, R)       \
    G(Szak6CrosserBShotE, ShotRecord, 3, kFrame10, R)       \
    G(Szak6CrosserBShotF, ShotRecord, 3, kFrame10, R)       \
    G(Szak6CrosserBShotG, AimedRingShot, 25, kFrame0, R)    \
    F(Szak12Descender, 3, kLow, R)                          \
    G(Szak12DescenderShotA, ShotRecord, 3, kFrame10, R)     \
    G(Szak12DescenderShotB, ShotRecord, 3, kFrame10, R)     \
    G(Szak12DescenderShotC, ShotRecord, 3, kFrame10, R)     \
    G(Szak12DescenderShotD, ShotRecord, 3, kFrame10, R)     \
    G(Szak12DescenderShotE, ShotRecord, 3, kFrame10, R)     \
    G(Szak12DescenderShotF, ShotRecord, 15, kFrame10, R)    \
    G(Szak12DescenderShotG, ShotRecord, 15, kFrame10, R)    \
    G(Szak12DescenderShotH, ShotRecord, 15, kFrame10, R)    \
    G(Szak12DescenderShotI, ShotRecord, 15, kFrame10, R)    \
    G(Szak12DescenderShotJ, ShotRecord, 15, kFrame10, R)    \
    F(Szak13CrosserA, 3, kHigh, R)                          \
    G(Szak13CrosserAShotA, AimedChainShot, 3, kFrame10, R)  \
    G(Szak13CrosserAShotB, AimedChainShot, 4, kFrame10, R)  \
    G(Szak13CrosserAShotC, AimedChainShot, 5, kFrame10, R)  \
    G(Szak13CrosserAShotD, ShotRecord, 3, kFrame10, R)      \
    G(Szak13CrosserAShotE, ShotRecord, 3, kFrame10, R)      \
    G(Szak13CrosserAShotF, ShotRecord, 3, kFrame10, R)      \
    F(Szak13CrosserB, 3, kHigh, R)                          \
    G(Szak13CrosserBShotA, AimedChainShot, 3, kFrame10, R)  \
    G(Szak13CrosserBShotB, AimedChainShot, 4, kFrame10, R)  \
    G(Szak13CrosserBShotC, AimedChainShot, 5, kFrame10, R)  \
    G(Szak13CrosserBShotD, ShotRecord, 3, kFrame10, R)      \
    G(Szak13CrosserBShotE, ShotRecord, 3, kFrame10, R)      \
    G(Szak13CrosserBShotF, ShotRecord, 3, kFrame10, R)      \
    F(Szak52GunshipA, 1, kHigh, R)                          \
    G(Szak52GunshipAShotA, FanShot, 25, kFrame7, R)         \
    G(Szak52GunshipAShotB, FanShot, 15, kFrame7, R)         \
    G(Szak52GunshipAShotC, FanShot, 15, kFrame7, R)         \
    G(Szak52GunshipAShotD, ShotRecord, 1, kFrame10, R)      \
    G(Szak52GunshipAShotE, ShotRecord, 1, kFrame10, R)      \
    G(Szak52GunshipAShotF, ShotRecord, 1, kFrame10, R)      \
    G(Szak52GunshipAShotG, ShotRecord, 1, kFrame10, R)      \
    G(Szak52GunshipAShotH, ShotRecord, 1, kFrame10, R)      \
    F(Szak52GunshipB, 1, kHigh, R)                          \
    G(Szak52GunshipBShotA, FanShot, 25, kFrame7, R)         \
    G(Szak52GunshipBShotB, FanShot, 15, kFrame7, R)         \
    G(Szak52GunshipBShotC, FanShot, 15, kFrame7, R)         \
    G(Szak52GunshipBShotD, ShotRecord, 1, kFrame10, R)      \
    G(Szak52GunshipBShotE, ShotRecord, 1, kFrame10, R)      \
    G(Szak52GunshipBShotF, ShotRecord, 1, kFrame10, R)      \
    G(Szak52GunshipBShotG, ShotRecord, 1, kFrame10, R)      \
    G(Szak52GunshipBShotH, ShotRecord, 1, kFrame10, R)      \
    F(Szak21DrifterA, 3, kHigh, R)                          \
    G(Szak21DrifterAShotA, ShotRecord, 15, kFrame10, R)     \
    G(Szak21DrifterAShotB, ShotRecord, 3, kFrame10, R)      \
    G(Szak21DrifterAShotC, ShotRecord, 3, kFrame10, R)      \
    G(Szak21DrifterAShotD, ShotRecord, 3, kFrame10, R)      \
    G(Szak21DrifterAShotE, ShotRecord, 3, kFrame10, R)      \
    G(Szak21DrifterAShotF, ShotRecord, 3, kFrame10, R)      \
    F(Szak21DrifterB, 2, kHigh, R)                          \
    G(Szak21DrifterBShotA, ShotRecord, 10, kFrame10, R)     \
    G(Szak21DrifterBShotB, ShotRecord, 2, kFrame10, R)      \
    G(Szak21DrifterBShotC, ShotRecord, 2, kFrame10, R)      \
    G(Szak21DrifterBShotD, ShotRecord, 2, kFrame10, R)      \
    G(Szak21DrifterBShotE, ShotRecord, 2, kFrame10, R)      \
    G(Szak21DrifterBShotF, ShotRecord, 2, kFrame10, R)      \
    F(Szak21DrifterC, 5, kHigh, R)                          \
    G(Szak21DrifterCShotA, ShotRecord, 5, kFrame10, R)      \
    G(Szak21DrifterCShotB, ShotRecord, 5, kFrame10, R)      \
    G(Szak21DrifterCShotC, ShotRecord, 5, kFrame10, R)      \
    G(Szak21DrifterCShotD, ShotRecord, 5, kFrame10, R)      \
    G(Szak21DrifterCShotE, ShotRecord, 5, kFrame10, R)      \
    F(Szak22DrifterA, 3, kHigh, R)                          \
    G(Szak22DrifterAShotA, ShotRecord, 15, kFrame10, R)     \
    G(Szak22DrifterAShotB, ShotRecord, 3, kFrame10, R)      \
    G(Szak22DrifterAShotC, ShotRecord, 3, kFrame10, R)      \
    G(Szak22DrifterAShotD, ShotRecord, 3, kFrame10, R)      \
    G(Szak22DrifterAShotE, ShotRecord, 3, kFrame10, R)      \
    G(Szak22DrifterAShotF, ShotRecord, 3, kFrame10, R)      \
    F(Szak22DrifterB, 2, kHigh, R)                          \
    G(Szak22DrifterBShotA, ShotRecord, 10, kFrame10, R)     \
    G(Szak22DrifterBShotB, ShotRecord, 2, kFrame10, R)      \
    G(Szak22DrifterBShotC, ShotRecord, 2, kFrame10, R)      \
    G(Szak22DrifterBShotD, ShotRecord, 2, kFrame10, R)      \
    G(Szak22DrifterBShotE, ShotRecord, 2, kFrame10, R)      \
    G(Szak22DrifterBShotF, ShotRecord, 2, kFrame10, R)      \
    F(Szak22DrifterC, 5, kHigh, R)                          \
    G(Szak22DrifterCShotA, ShotRecord, 5, kFrame10, R)      \
    G(Szak22DrifterCShotB, ShotRecord, 5, kFrame10, R)      \
    G(Szak22DrifterCShotC, ShotRecord, 5, kFrame10, R)      \
    G(Szak22DrifterCShotD, ShotRecord, 5, kFrame10, R)      \
    G(Szak22DrifterCShotE, ShotRecord, 5, kFrame10, R)      \
    F(Szak30SweeperA, 5, kLow, R)                           \
    G(Szak30SweeperAShotA, AimedChainShot, 4, kFrame10, R)  \
    G(Szak30SweeperAShotB, AimedChainShot, 5, kFrame10, R)  \
    F(Szak31SweeperA, 5, kLow, R)                           \
    G(Szak31SweeperAShotA, AimedChainShot, 4, kFrame10, R)  \
    G(Szak31SweeperAShotB, AimedChainShot, 5, kFrame10, R)  \
    F(Szak32SweeperA, 5, kLow, R)                           \
    G(Szak32SweeperAShotA, AimedChainShot, 3, kFrame10, R)  \
    G(Szak32SweeperAShotB, AimedChainShot, 5, kFrame10, R)  \
    F(Szak33SweeperA, 5, kLow, R)                           \
    G(Szak33SweeperAShotA, AimedChainShot, 3, kFrame10, R)  \
    G(Szak33SweeperAShotB, AimedChainShot, 5, kFrame10, R)  \
    F(Szak30SweeperB, 5, kLow, R)                           \
    G(Szak30SweeperBShotA, AimedChainShot, 5, kFrame10, R)  \
    F(Szak31SweeperB, 5, kLow, R)                           \
    G(Szak31SweeperBShotA, AimedChainShot, 5, kFrame10, R)  \
    F(Szak32SweeperB, 5, kLow, R)                           \
    G(Szak32SweeperBShotA, AimedChainShot, 5, kFrame10, R)  \
    F(Szak33SweeperB, 5, kLow, R)                           \
    G(Szak33SweeperBShotA, AimedChainShot, 5, kFrame10, R)  \
    F(Szak40RotorA, 5, kLowSpin, R)                         \
    G(Szak40RotorAShotA, AimedChainShot, 4, kFrame10, R)    \
    G(Szak40RotorAShotB, AimedChainShot, 5, kFrame10, R)    \
    F(Szak41RotorA, 5, kLowSpin, R)                         \
    G(Szak41RotorAShotA, AimedChainShot, 4, kFrame10, R)    \
    G(Szak41RotorAShotB, AimedChainShot, 5, kFrame10, R)    \
    F(Szak40RotorB, 5, kLowSpin, R)                         \
    F(Szak41RotorB, 5, kLowSpin, R)                         \
    F(Szak50GunshipA, 1, kHigh, R)                          \
    F(Szak51Gunship, 1, kHigh, R)                           \
    G(Szak51GunshipShotA, FanShot, 25, kFrame7, R)          \
    G(Szak51GunshipShotB, FanShot, 15, kFrame7, R)          \
    G(Szak51GunshipShotC, FanShot, 15, kFrame7, R)          \
    G(Szak51GunshipShotD, AimedRingShot, 20, kFrame7, R)    \
    G(Szak51GunshipShotE, AimedRingShot, 20, kFrame7, R)    \
    G(Szak51GunshipShotF, AimedRingShot, 25, kFrame7, R)    \
    G(Szak51GunshipShotG, AimedRingShot, 25, kFrame7, R)    \
    G(Szak51GunshipShotH, AimedRingShot, 25, kFrame7, R)    \
    F(Szak52GunshipC, 1, kHigh, R)                          \
    G(Szak52GunshipCShotA, AimedRingShot, 20, kFrame7, R)   \
    G(Szak52GunshipCShotB, AimedRingShot, 20, kFrame7, R)   \
    G(Szak52GunshipCShotC, AimedRingShot, 25, kFrame7, R)   \
    G(Szak52GunshipCShotD, AimedRingShot, 120, kFrame7, R)  \
    F(Szak53GunshipA, 1, kKeepCounters, R)                  \
    G(Szak53GunshipAShotA, FanShot, 36, kFrame7, R)         \
    G(Szak53GunshipAShotB, FanShot, 36, kFrame7, R)         \
    G(Szak53GunshipAShotC, ShotRecord, 4, kFrame10, R)      \
    F(Szak53GunshipB, 1, kKeepCounters, R)                  \
    G(Szak53GunshipBShotB, FanShot, 36, kFrame7, R)         \
    G(Szak53GunshipBShotC, FanShot, 36, kFrame7, R)         \
    G(Szak53GunshipBShotA, ShotRecord, 4, kFrame10, R)      \
    F(Szak50GunshipB, 1, kHigh, R)                          \
    G(Szak50GunshipBShotA, FanShot, 7, kFrame10, R)         \
    G(Szak50GunshipBShotB, FanShot, 7, kFrame10, R)         \
    G(Szak50GunshipBShotC, ShotRecord, 4, kFrame10, R)      \
    F(Szak50GunshipC, 1, kHigh, R)                          \
    G(Szak50GunshipCShotA, FanShot, 7, kFrame10, R)         \
    G(Szak50GunshipCShotB, FanShot, 7, kFrame10, R)         \
    G(Szak50GunshipCShotC, ShotRecord, 4, kFrame10, R)      \
    F(Szak54GunshipA, 1, kHigh, R)                          \
    G(Szak54GunshipAShotA, ShotRecord, 6, kFrame10, R)      \
    F(Szak54GunshipB, 1, kHigh, R)                          \
    G(Szak54GunshipBShotA, ShotRecord, 6, kFrame10, R)      \
    F(Szak60Gunship, 1, kHigh, R)                           \
    G(Szak60GunshipShotA, ShotRecord, 6, kFrame10, R)

// The lockable families' lock points, in the order a stage start resets them. The B drifters
// use the lock points of their A family.
#define TOLVANE_ENEMY_LOCKS(L) \
    L(Szak3Riser, 3)           \
    L(Szak4Riser, 3)           \
    L(Szak6CrosserA, 3)        \
    L(Szak6CrosserB, 3)        \
    L(Szak13CrosserA, 3)       \
    L(Szak13CrosserB, 3)       \
    L(Szak21DrifterA, 3)       \
    L(Szak22DrifterA, 3)       \
    L(Szak40RotorA, 5)         \
    L(Szak41RotorA, 5)         \
    L(Szak40RotorB, 5)         \
    L(Szak41RotorB, 5)

// Every operation takes integers it does not use, as the stage scripts call them.
#define TOLVANE_DECLARE_ENEMY_FAMILY(name, count, rule, status) \
    namespace name {                                            \
    inline constexpr FamilyReset kReset = enemy_reset::rule;    \
    inline std::array<EnemySlot, count> slots;                  \
    void SpawnAll(int = 0, int = 0);                            \
    void Spawn(int = 0, int = 0);                               \
    void Schedule(int = 0, int = 0);                            \
    void Move(int = 0, int = 0);                                \
    void Draw(int = 0, int = 0);                                \
    void SetHit(int slot = 0);                                  \
    inline void Reset() {                                       \
        ParkSlots(slots, kReset);                               \
    }                                                           \
    }
// Declares one bullet group. Its records array is an inline variable, so every file that includes
// this header shares one pool per group, typed by the kind column and sized by the count column. A
// group has Fire where a family has SpawnAll, Spawn and SetHit, and its Reset hands the whole
// array to ParkBullets with the group's rule. The count need not equal the family's slots:
// Szak21DrifterAShotA holds 15 records for 3 slots, that is 5 per slot for a stream of 5. The
// Szak21DrifterB stream holds 10 for 2 slots.
#define TOLVANE_DECLARE_ENEMY_GROUP(name, kind, count, rule, status) \
    namespace name {                                                 \
    inline constexpr GroupReset kReset = enemy_reset::rule;          \
    inline std::array<kind, count> records;                          \
    void Fire(int = 0, int = 0);                                     \
    void Schedule(int = 0, int = 0);                                 \
    void Move(int = 0, int = 0);                                     \
    void Draw(int = 0, int = 0);                                     \
    inline void Reset() {                                            \
        ParkBullets(records, kReset);                                \
    }                                                                \
    }
// This is only an array of LockTarget, with no operations of its own. Lockable family code takes
// locks next to slots and pairs lock k with slot k, as crosser::Move and crosser::Draw index
// locks[k] for each slots[k]. Each count here therefore equals its family's slot count: 3 for the
// risers, crossers and A drifters, and 5 for the rotors.
#define TOLVANE_DECLARE_ENEMY_LOCKS(name, count) \
    namespace name {                             \
    inline std::array<LockTarget, count> locks;  \
    }

// Expands the pool list once into one namespace per family and per group, then the lock list into
// lock arrays. Each name becomes a namespace that defines slots or records, so a name repeated in
// either list redefines that variable and fails to compile. A new family's line and its groups'
// lines go where its stage-start reset should fall.
TOLVANE_ENEMY_POOLS(TOLVANE_DECLARE_ENEMY_FAMILY, TOLVANE_DECLARE_ENEMY_GROUP)
TOLVANE_ENEMY_LOCKS(TOLVANE_DECLARE_ENEMY_LOCKS)

namespace Szak21DrifterB {
// Szak21DrifterB's 2 slots pair with Szak21DrifterA's lock points 0 and 1 through this reference,
// and lock point 2 stays with A alone. A B spawn parks locks[k] for each free B slot k, which
// moves A's points 0 and 1 even while A's slots there are live. B has no entry in the lock list:
// its points reset with A's.
inline auto& locks = Szak21DrifterA::locks;
}
namespace Szak22DrifterB {
// The same sharing holds for Szak22. Code that walks Szak22DrifterB::locks sees all three of
// Szak22DrifterA's points, though B has only two slots. The drifter code passes B only the first
// two of A's points.
inline auto& locks = Szak22DrifterA::locks;
}

// Stage-start resets of the whole subsystem, in their order.
void ResetEnemyLocks();
// Both functions take no arguments and return nothing. The state they act on is the inline slot,
// record and lock arrays declared above, together with each pool's own reset rule.
void ResetEnemies();

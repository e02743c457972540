// The eight bosses and their attack families: one namespace each, with its fixed pool.
//
// The list below is in the order in which a stage start resets them: boss by boss, its state
// (S), its attack families (A) and its explosions (E); a few families are reset with another
// boss than their owner. Columns of A: name, record kind, records, reset rule, and P while the
// family's own behaviour is still to come (its operations do nothing yet) or R once it has its
// own file. A record kind and count is part of the family's own work and may change when it
// lands; the reset rules are fixed.
#pragma once

#include <array>

#include "bosses/common/boss_state.h"
#include "player/lock_target.h"

namespace boss_reset {
// The rule built from GroupReset{}, with no field set here. Every family not named with one of the
// three rules below takes it: all ShotRecord, AimedChainShot, BeamBead, WhipLink and ArmFlash
// families, and the AimedRingShot families other than Boss4FanA/B, Boss5FanC/D and Boss6RingA. A
// change to GroupReset's own defaults therefore changes how all of these park. Of these kinds,
// BeamBead's ParkBullet ignores the rule, and ArmFlash's reads only its frame, through
// ResetAnimFrame.
constexpr GroupReset kFrame10{};
// ResetFrame::Random7 with kParkHeading. It is the rule of every FanShot family: the Boss1 and
// Boss3 spirals and triple spirals, Boss1's four spreads, and Boss5FanA/B. It is also the rule of
// Boss1VolleyA, the one VolleyShot family. At each stage start ParkBullets applies it to every
// record of those arrays, for example to all 108 records of Boss1TripleSpiralA or all 36 of
// Boss3SpiralH.
constexpr GroupReset kFrame7{ResetFrame::Random7, kParkHeading};
// ResetFrame::Random10 with kParkHeadingFan, used by Boss6RingA alone. It shares the fan heading
// with kFrame7Fan but names the Random10 frame. Boss6RingA's 300 AimedRingShot records therefore
// park under this rule, while Boss3RingB's and Boss3RingD's 300 records of the same kind use
// kFrame10.
constexpr GroupReset kFrame10Fan{ResetFrame::Random10, kParkHeadingFan};
// ResetFrame::Random7 with kParkHeadingFan. Only the AimedRingShot families Boss4FanA/B, with 15
// records each, and Boss5FanC/D, with 25 each, use it. The other AimedRingShot families take
// kFrame10 or, for Boss6RingA, kFrame10Fan, so the kind alone does not decide the rule; each A
// entry names it.
constexpr GroupReset kFrame7Fan{ResetFrame::Random7, kParkHeadingFan};
}  // namespace boss_reset

// S(boss)  A(family, record kind, records, rule, status)  E(boss)
#define TOLVANE_BOSS_POOLS(S, A, E)                   \
    S(1)                                              \
    A(Boss1ShotA, ShotRecord, 20, kFrame10, R)        \
    A(Boss1ShotB, ShotRecord, 20, kFrame10, R)        \
    A(Boss1ShotE, ShotRecord, 20, kFrame10, R)        \
    A(Boss1ShotF, ShotRecord, 20, kFrame10, R)        \
    A(Boss1ArmA, ShotRecord, 20, kFrame10, R)         \
    A(Boss1ArmB, ShotRecord, 20, kFrame10, R)         \
    A(Boss1AimedA, AimedChainShot, 5, kFrame10, R)    \
    A(Boss1AimedB, AimedChainShot, 5, kFrame10, R)    \
    A(Boss1AimedC, AimedChainShot, 5, kFrame10, R)    \
    A(Boss1AimedD, AimedChainShot, 5, kFrame10, R)    \
    A(Boss1AimedE, AimedChainShot, 5, kFrame10, R)    \
    A(Boss1AimedF, AimedChainShot, 5, kFrame10, R)    \
    A(Boss1AimedG, AimedChainShot, 5, kFrame10, R)    \
    A(Boss1AimedH, AimedChainShot, 5, kFrame10, R)    \
    A(Boss1AimedI, AimedChainShot, 5, kFrame10, R)    \
    A(Boss1AimedJ, AimedChainShot, 5, kFrame10, R)    \
    A(Boss1VolleyA, VolleyShot, 20, kFrame7, R)       \
    A(Boss1SpiralA, FanShot, 36, kFrame7, R)          \
    A(Boss1SpiralB, FanShot, 36, kFrame7, R)          \
    A(Boss1SpiralC, FanShot, 36, kFrame7, R)          \
    A(Boss1SpiralD, FanShot, 36, kFrame7, R)          \
    A(Boss1SpiralE, FanShot, 36, kFrame7, R)          \
    A(Boss1SpiralF, FanShot, 36, kFrame7, R)          \
    A(Boss1TripleSpiralA, FanShot, 108, kFrame7, R)   \
    A(Boss1TripleSpiralB, FanShot, 108, kFrame7, R)   \
    A(Boss1TripleSpiralC, FanShot, 108, kFrame7, R)   \
    A(Boss1TripleSpiralD, FanShot, 108, kFrame7, R)   \
    A(Boss1TripleSpiralE, FanShot, 108, kFrame7, R)   \
    A(Boss1TripleSpiralF, FanShot, 108, kFrame7, R)   \
    A(Boss1SpreadA, FanShot, 25, kFrame7, R)          \
    A(Boss1SpreadB, FanShot, 25, kFrame7, R)          \
    A(Boss1SpreadC, FanShot, 35, kFrame7, R)          \
    A(Boss1SpreadD, FanShot, 35, kFrame7, R)          \
    A(Boss1ShotC, ShotRecord, 30, kFrame10, R)        \
    A(Boss1ShotD, ShotRecord, 30, kFrame10, R)        \
    A(Boss1ShotG, ShotRecord, 35, kFrame10, R)        \
    A(Boss1ShotH, ShotRecord, 50, kFrame10, R)        \
    A(Boss1ShotI, ShotRecord, 50, kFrame10, R)        \
    A(Boss1PelletA, ShotRecord, 2, kFrame10, R)       \
    A(Boss1PelletB, ShotRecord, 3, kFrame10, R)       \
    A(Boss1PelletC, ShotRecord, 4, kFrame10, R)       \
    E(1)                                              \
    S(2)                                              \
    A(Boss7ShotC, ShotRecord, 20, kFrame10, R)        \
    A(Boss7ShotD, ShotRecord, 20, kFrame10, R)        \
    A(Boss2RingA, AimedRingShot, 72, kFrame10, R)     \
    A(Boss2RingB, AimedRingShot, 72, kFrame10, R)     \
    A(Boss7ShotA, ShotRecord, 30, kFrame10, R)        \
    A(Boss7ShotB, ShotRecord, 30, kFrame10, R)        \
    A(Boss2ShotA, ShotRecord, 50, kFrame10, R)        \
    A(Boss2ShotB, ShotRecord, 50, kFrame10, R)        \
    A(Boss2ShotC, ShotRecord, 50, kFrame10, R)        \
    A(Boss2ShotD, ShotRecord, 50, kFrame10, R)        \
    A(Boss2ShotE, ShotRecord, 50, kFrame10, R)        \
    A(Boss2PelletA, ShotRecord, 2, kFrame10, R)       \
    A(Boss2PelletB, ShotRecord, 3, kFrame10, R)       \
    A(Boss2PelletC, ShotRecord, 3, kFrame10, R)       \
    A(Boss2PelletD, ShotRecord, 3, kFrame10, R)       \
    A(Boss2PelletE, ShotRecord, 4, kFrame10, R)       \
    E(2)                                              \
    S(3)                                              \
    A(Boss3BeamA, BeamBead, 50, kFrame10, R)          \
    A(Boss3BeamB, BeamBead, 50, kFrame10, R)          \
    A(Boss3BeamC, BeamBead, 50, kFrame10, R)          \
    A(Boss3BeamD, BeamBead, 50, kFrame10, R)          \
    A(Boss3BeamE, BeamBead, 50, kFrame10, R)          \
    A(Boss3BeamF, BeamBead, 50, kFrame10, R)          \
    A(Boss3BeamG, BeamBead, 50, kFrame10, R)          \
    A(Boss3BeamH, BeamBead, 50, kFrame10, R)          \
    A(Boss3SpiralA, FanShot, 36, kFrame7, R)          \
    A(Boss3SpiralB, FanShot, 36, kFrame7, R)          \
    A(Boss3SpiralC, FanShot, 36, kFrame7, R)          \
    A(Boss3SpiralD, FanShot, 36, kFrame7, R)          \
    A(Boss3SpiralE, FanShot, 36, kFrame7, R)          \
    A(Boss3SpiralF, FanShot, 36, kFrame7, R)          \
    A(Boss3SpiralG, FanShot, 36, kFrame7, R)          \
    A(Boss3SpiralH, FanShot, 36, kFrame7, R)          \
    A(Boss3TripleSpiralA, FanShot, 108, kFrame7, R)   \
    A(Boss3TripleSpiralB, FanShot, 108, kFrame7, R)   \
    A(Boss3ArmA, ShotRecord, 20, kFrame10, R)         \
    A(Boss3ArmB, ShotRecord, 20, kFrame10, R)         \
    A(Boss3ArmC, ShotRecord, 20, kFrame10, R)         \
    A(Boss3ArmD, ShotRecord, 20, kFrame10, R)         \
    A(Boss3ShotA, ShotRecord, 20, kFrame10, R)        \
    A(Boss3ShotB, ShotRecord, 20, kFrame10, R)        \
    A(Boss3RingA, AimedRingShot, 200, kFrame10, R)    \
    A(Boss3RingB, AimedRingShot, 300, kFrame10, R)    \
    A(Boss3RingC, AimedRingShot, 200, kFrame10, R)    \
    A(Boss3RingD, AimedRingShot, 300, kFrame10, R)    \
    A(Boss3ShotC, ShotRecord, 50, kFrame10, R)        \
    A(Boss3ShotD, ShotRecord, 50, kFrame10, R)        \
    A(Boss3ShotE, ShotRecord, 50, kFrame10, R)        \
    A(Boss3ShotF, ShotRecord, 50, kFrame10, R)        \
    A(Boss3ShotG, ShotRecord, 50, kFrame10, R)        \
    A(Boss3PelletA, ShotRecord, 2, kFrame10, R)       \
    A(Boss3PelletB, ShotRecord, 3, kFrame10, R)       \
    A(Boss3PelletC, ShotRecord, 3, kFrame10, R)       \
    A(Boss3PelletD, ShotRecord, 3, kFrame10, R)       \
    A(Boss3PelletE, ShotRecord, 3, kFrame10, R)       \
    A(Boss3PelletF, ShotRecord, 3, kFrame10, R)       \
    A(Boss3PelletG, ShotRecord, 4, kFrame10, R)       \
    E(3)                                              \
    S(4)                                              \
    A(Boss4BeamA, BeamBead, 50, kFrame10, R)          \
    A(Boss4BeamB, BeamBead, 50, kFrame10, R)          \
    A(Boss4BeamC, BeamBead, 50, kFrame10, R)          \
    A(Boss4BeamD, BeamBead, 50, kFrame10, R)          \
    A(Boss4BeamE, BeamBead, 50, kFrame10, R)          \
    A(Boss4BeamF, BeamBead, 50, kFrame10, R)          \
    A(Boss4WhipA, WhipLink, 7, kFrame10, R)           \
    A(Boss4WhipB, WhipLink, 7, kFrame10, R)           \
    A(Boss4WhipC, WhipLink, 7, kFrame10, R)           \
    A(Boss4WhipD, WhipLink, 7, kFrame10, R)           \
    A(Boss4FanA, AimedRingShot, 15, kFrame7Fan, R)    \
    A(Boss4FanB, AimedRingShot, 15, kFrame7Fan, R)    \
    A(Boss4SpinnerY, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerZ, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerAA, AimedChainShot, 5, kFrame10, R) \
    A(Boss4SpinnerAB, AimedChainShot, 5, kFrame10, R) \
    A(Boss4SpinnerAC, AimedChainShot, 8, kFrame10, R) \
    A(Boss4SpinnerAD, AimedChainShot, 8, kFrame10, R) \
    A(Boss4SpinnerA, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerB, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerC, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerD, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerE, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerF, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerG, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerH, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerI, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerJ, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerK, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerL, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerM, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerN, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerO, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerP, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerQ, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerR, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerS, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerT, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerU, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerV, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerW, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4SpinnerX, AimedChainShot, 5, kFrame10, R)  \
    A(Boss4TwinA, ShotRecord, 20, kFrame10, R)        \
    A(Boss4TwinB, ShotRecord, 20, kFrame10, R)        \
    A(Boss4TwinC, ShotRecord, 20, kFrame10, R)        \
    A(Boss4RingA, AimedRingShot, 72, kFrame10, R)     \
    A(Boss4RingB, AimedRingShot, 72, kFrame10, R)     \
    A(Boss4RainA, ShotRecord, 50, kFrame10, R)        \
    A(Boss4RainB, ShotRecord, 50, kFrame10, R)        \
    A(Boss4RainC, ShotRecord, 50, kFrame10, R)        \
    A(Boss4RainD, ShotRecord, 50, kFrame10, R)        \
    A(Boss4RainE, ShotRecord, 50, kFrame10, R)        \
    A(Boss4RainF, ShotRecord, 50, kFrame10, R)        \
    A(Boss4RainG, ShotRecord, 50, kFrame10, R)        \
    A(Boss4PelletA, ShotRecord, 2, kFrame10, R)       \
    A(Boss4PelletB, ShotRecord, 2, kFrame10, R)       \
    A(Boss4PelletC, ShotRecord, 2, kFrame10, R)       \
    A(Boss4PelletD, ShotRecord, 3, kFrame10, R)       \
    A(Boss4PelletE, ShotRecord, 3, kFrame10, R)       \
    A(Boss4PelletF, ShotRecord, 3, kFrame10, R)       \
    A(Boss4PelletG, ShotRecord, 3, kFrame10, R)       \
    A(Boss4PelletH, ShotRecord, 3, kFrame10, R)       \
    A(Boss4PelletI, ShotRecord, 4, kFrame10, R)       \
    E(4)                                              \
    S(5)                                              \
    A(Boss5ArmFlashA, ArmFlash, 1, kFrame10, R)       \
    A(Boss5ArmFlashB, ArmFlash, 1, kFrame10, R)       \
    A(Boss5BeamA, BeamBead, 50, kFrame10, R)          \
    A(Boss5BeamB, BeamBead, 50, kFrame10, R)          \
    A(Boss5BeamC, BeamBead, 50, kFrame10, R)          \
    A(Boss5BeamD, BeamBead, 50, kFrame10, R)          \
    A(Boss5BeamE, BeamBead, 50, kFrame10, R)          \
    A(Boss5BeamF, BeamBead, 50, kFrame10, R)          \
    A(Boss5WhipA, WhipLink, 7, kFrame10, R)           \
    A(Boss5WhipB, WhipLink, 7, kFrame10, R)           \
    A(Boss5FanA, FanShot, 35, kFrame7, R)             \
    A(Boss5FanB, FanShot, 35, kFrame7, R)             \
    A(Boss5FanC, AimedRingShot, 25, kFrame7Fan, R)    \
    A(Boss5FanD, AimedRingShot, 25, kFrame7Fan, R)    \
    A(Boss5ArcA, ShotRecord, 50, kFrame10, R)         \
    A(Boss5RainA, ShotRecord, 50, kFrame10, R)        \
    A(Boss5RainB, ShotRecord, 50, kFrame10, R)        \
    A(Boss5RainC, ShotRecord, 50, kFrame10, R)        \
    A(Boss5RainD, ShotRecord, 50, kFrame10, R)        \
    A(Boss5ArcB, ShotRecord, 50, kFrame10, R)         \
    A(Boss5ArcC, ShotRecord, 50, kFrame10, R)         \
    A(Boss5PelletA, ShotRecord, 2, kFrame10, R)       \
    A(Boss5PelletB, ShotRecord, 2, kFrame10, R)       \
    A(Boss5PelletC, ShotRecord, 2, kFrame10, R)       \
    A(Boss5PelletD, ShotRecord, 3, kFrame10, R)       \
    A(Boss5PelletE, ShotRecord, 3, kFrame10, R)       \
    A(Boss5PelletF, ShotRecord, 3, kFrame10, R)       \
    A(Boss5PelletG, ShotRecord, 3, kFrame10, R)       \
    A(Boss5PelletH, ShotRecord, 3, kFrame10, R)       \
    A(Boss5PelletI, ShotRecord, 4, kFrame10, R)       \
    E(5)                                              \
    S(6)                                              \
    A(Boss6LaserA, AimedChainShot, 6, kFrame10, R)    \
    A(Boss6LaserB, AimedChainShot, 6, kFrame10, R)    \
    A(Boss6LaserC, AimedChainShot, 6, kFrame10, R)    \
    A(Boss6LaserD, AimedChainShot, 6, kFrame10, R)    \
    A(Boss6LaserE, AimedChainShot, 6, kFrame10, R)    \
    A(Boss6LaserF, AimedChainShot, 6, kFrame10, R)    \
    A(Boss6ShotA, ShotRecord, 20, kFrame10, R)        \
    A(Boss6ShotB, ShotRecord, 20, kFrame10, R)        \
    A(Boss6ShotC, ShotRecord, 50, kFrame10, R)        \
    A(Boss6ShotD, ShotRecord, 50, kFrame10, R)        \
    A(Boss6ShotE, ShotRecord, 50, kFrame10, R)        \
    A(Boss6ShotF, ShotRecord, 50, kFrame10, R)        \
    A(Boss6ShotG, ShotRecord, 50, kFrame10, R)        \
    A(Boss6ShotH, ShotRecord, 50, kFrame10, R)        \
    A(Boss6ShotI, ShotRecord, 50, kFrame10, R)        \
    A(Boss6RingA, AimedRingShot, 300, kFrame10Fan, R) \
    A(Boss6PelletA, ShotRecord, 2, kFrame10, R)       \
    A(Boss6PelletB, ShotRecord, 2, kFrame10, R)       \
    A(Boss6PelletC, ShotRecord, 2, kFrame10, R)       \
    A(Boss6PelletD, ShotRecord, 3, kFrame10, R)       \
    A(Boss6PelletE, ShotRecord, 3, kFrame10, R)       \
    A(Boss6PelletF, ShotRecord, 3, kFrame10, R)       \
    A(Boss6PelletG, ShotRecord, 3, kFrame10, R)       \
    A(Boss6PelletH, ShotRecord, 3, kFrame10, R)       \
    A(Boss6PelletI, ShotRecord, 4, kFrame10, R)       \
    E(6)                                              \
    S(7)                                              \
    A(Boss7ArmA, ShotRecord, 20, kFrame10, R)         \
    A(Boss7ArmB, ShotRecord, 20, kFrame10, R)         \
    A(Boss7ArmC, ShotRecord, 20, kFrame10, R)         \
    A(Boss7ArmD, ShotRecord, 20, kFrame10, R)         \
    A(Boss7ArmE, ShotRecord, 20, kFrame10, R)         \
    A(Boss7ArmF, ShotRecord, 20, kFrame10, R)         \
    A(Boss7ArmG, ShotRecord, 20, kFrame10, R)         \
    A(Boss7ArmH, ShotRecord, 20, kFrame10, R)         \
    A(Boss7ArmI, ShotRecord, 20, kFrame10, R)         \
    A(Boss7SpinnerA, AimedChainShot, 5, kFrame10, R)  \
    A(Boss7SpinnerB, AimedChainShot, 5, kFrame10, R)  \
    A(Boss7SpinnerC, AimedChainShot, 5, kFrame10, R)  \
    A(Boss7SpinnerD, AimedChainShot, 5, kFrame10, R)  \
    A(Boss7SpinnerE, AimedChainShot, 5, kFrame10, R)  \
    A(Boss7SpinnerF, AimedChainShot, 5, kFrame10, R)  \
    A(Boss7SpinnerG, AimedChainShot, 5, kFrame10, R)  \
    A(Boss7SpinnerH, AimedChainShot, 5, kFrame10, R)  \
    A(Boss7SpinnerI, AimedChainShot, 5, kFrame10, R)  \
    A(Boss7SpinnerJ, AimedChainShot, 5, kFrame10, R)  \
    A(Boss7SpinnerK, AimedChainShot, 5, kFrame10, R)  \
    A(Boss7SpinnerL, AimedChainShot, 5, kFrame10, R)  \
    A(Boss7ShotE, ShotRecord, 20, kFrame10, R)        \
    A(Boss7ShotF, ShotRecord, 20, kFrame10, R)        \
    A(Boss7RingA, AimedRingShot, 72, kFrame10, R)     \
    A(Boss7RingB, AimedRingShot, 72, kFrame10, R)     \
    A(Boss7ShotG, ShotRecord, 50, kFrame10, R)        \
    A(Boss7ShotH, ShotRecord, 50, kFrame10, R)        \
    A(Boss7ShotI, ShotRecord, 50, kFrame10, R)        \
    A(Boss7ShotJ, ShotRecord, 50, kFrame10, R)        \
    A(Boss7ShotK, ShotRecord, 50, kFrame10, R)        \
    A(Boss7ShotL, ShotRecord, 50, kFrame10, R)        \
    A(Boss7ShotM, ShotRecord, 50, kFrame10, R)        \
    A(Boss7PelletA, ShotRecord, 2, kFrame10, R)       \
    A(Boss7PelletB, ShotRecord, 2, kFrame10, R)       \
    A(Boss7PelletC, ShotRecord, 2, kFrame10, R)       \
    A(Boss7PelletD, ShotRecord, 3, kFrame10, R)       \
    A(Boss7PelletE, ShotRecord, 3, kFrame10, R)       \
    A(Boss7PelletF, ShotRecord, 3, kFrame10, R)       \
    A(Boss7PelletG, ShotRecord, 3, kFrame10, R)       \
    A(Boss7PelletH, ShotRecord, 3, kFrame10, R)       \
    A(Boss7PelletI, ShotRecord, 4, kFrame10, R)       \
    E(7)                                              \
    S(8)                                              \
    A(Boss8ShotA, ShotRecord, 50, kFrame10, R)        \
    A(Boss8ShotB, ShotRecord, 50, kFrame10, R)        \
    A(Boss8ShotC, ShotRecord, 50, kFrame10, R)        \
    A(Boss8ShotD, ShotRecord, 50, kFrame10, R)        \
    A(Boss8ShotE, ShotRecord, 50, kFrame10, R)        \
    A(Boss3RingE, AimedRingShot, 300, kFrame10, R)    \
    A(Boss8PelletA, ShotRecord, 2, kFrame10, R)       \
    A(Boss8PelletB, ShotRecord, 2, kFrame10, R)       \
    A(Boss8PelletC, ShotRecord, 2, kFrame10, R)       \
    A(Boss8PelletD, ShotRecord, 3, kFrame10, R)       \
    A(Boss8PelletE, ShotRecord, 3, kFrame10, R)       \
    A(Boss8PelletF, ShotRecord, 3, kFrame10, R)       \
    A(Boss8PelletG, ShotRecord, 3, kFrame10, R)       \
    A(Boss8PelletH, ShotRecord, 3, kFrame10, R)       \
    A(Boss8PelletI, ShotRecord, 4, kFrame10, R)       \
    E(8)

// The bosses: number, starting hit points, lock points per list, status as above.
#define TOLVANE_BOSSES(B) \
    B(1, 1020, 3, R)      \
    B(2, 600, 3, R)       \
    B(3, 1500, 5, R)      \
    B(4, 800, 3, R)       \
    B(5, 1000, 5, R)      \
    B(6, 1400, 9, R)      \
    B(7, 1000, 5, R)      \
    B(8, 1220, 5, R)

// Declares one boss from its TOLVANE_BOSSES entry. It declares the extern state bossNState, which
// boss_reset.cpp defines, and namespace BossN. BossN holds kStartHp, two lock lists of lockCount
// targets and 6 small and 8 big explosion sprites, plus Move, Draw, Die and SetHit declarations
// whose int arguments default to 0. The namespace-scope arrays are inline variables, so every file
// including this header shares one object of each. For boss 6, lockCount 9 gives two arrays of 9
// LockTargets, and startHp 1400 becomes the float that ResetState writes into hp. status is not
// used.
#define TOLVANE_DECLARE_BOSS(number, startHp, lockCount, status) \
    extern BossState boss##number##State;                        \
    namespace Boss##number {                                     \
        inline constexpr float kStartHp = startHp;               \
        inline std::array<LockTarget, lockCount> lockListA;      \
        inline std::array<LockTarget, lockCount> lockListB;      \
        inline std::array<BossExplosion, 6> smallExplosions;     \
        inline std::array<BossExplosion, 8> bigExplosions;       \
        void Move(int = 0, int = 0);                             \
        void Draw(int = 0, int = 0);                             \
        void Die(int = 0, int = 0);                              \
        void SetHit(int = 0);                                    \
    }
// Declares one attack family as a namespace named after it. kReset copies the named boss_reset
// rule, and records is a fixed array of count records of the given kind. Six operations are
// declared, with int arguments defaulting to 0. Reset hands the whole array and the rule to
// ParkBullets, so changing count or kind changes what each stage start parks. Checks in a family's
// own file read this count: a hooked beam needs period / spacing, 150 / 3 = 50, to fit in its 50
// beads, and a whip needs exactly curving_chain::kLinks records. status is not used.
#define TOLVANE_DECLARE_BOSS_FAMILY(name, kind, count, rule, status) \
    namespace name {                                                 \
    inline constexpr GroupReset kReset = boss_reset::rule;           \
    inline std::array<kind, count> records;                          \
    void Aim(int = 0, int = 0);                                      \
    void Schedule(int = 0, int = 0);                                 \
    void SpawnAll(int = 0, int = 0);                                 \
    void Fire(int = 0, int = 0);                                     \
    void Move(int = 0, int = 0);                                     \
    void Draw(int = 0, int = 0);                                     \
    inline void Reset() {                                            \
        ParkBullets(records, kReset);                                \
    }                                                                \
    }
// Expands to nothing. Passed as S and E, it makes TOLVANE_BOSS_POOLS yield only its A entries, so
// the next line declares families without redeclaring states or explosions, which
// TOLVANE_DECLARE_BOSS already covers.
#define TOLVANE_BOSS_NOTHING(number)

// Declares all eight bosses, then one namespace per A entry. Family namespaces sit at global scope
// under their own names, so a family listed in another boss's section, such as Boss7ShotA under
// boss 2 or Boss3RingE under boss 8, is still declared once and reached by that name everywhere. A
// name entered twice in the list would define its kReset and records twice and fail to compile.
TOLVANE_BOSSES(TOLVANE_DECLARE_BOSS)
TOLVANE_BOSS_POOLS(TOLVANE_BOSS_NOTHING, TOLVANE_DECLARE_BOSS_FAMILY, TOLVANE_BOSS_NOTHING)

// The intro pictures of bosses 1, 5 and 7.
extern BossIntro boss1Intro, boss5Intro, boss7Intro;

// Stage-start resets of the bosses' side, in their order.
void ResetBossLocks();
// Parks boss1Intro, boss5Intro and boss7Intro at kParkX, kParkY with riseSpeed 0, and each keeps
// its own spare value across the reset. It reads and writes only those three objects.
void ResetBossIntros();
// Walks TOLVANE_BOSS_POOLS in list order. For each boss, its state first returns to kStartHp at
// the park point, then every family listed after it has all its records parked by its own rule,
// and then its 6 small and 8 big explosions are parked. Boss7ShotA to D therefore reset during
// boss 2's turn and Boss3RingE during boss 8's. Moving an entry in the list moves its reset to
// that place in the sequence.
void ResetBosses();

// Stage 5: carriers, descenders, seekers, gunships, sweepers and drifters, then boss 3.
#include "bosses/common/boss_pools.h"
#include "enemies/enemy_pools.h"
#include "game/flow/scenes.h"
#include "game/stages/stage_frame.h"
#include "game/world/background.h"
#include "player/player.h"

namespace stage {
namespace {

// Runs as the stage's background step on each frame that backgroundOff is 0, and RunningFrame then
// records this function as lastBackground. Layer 3 is a keyed blit, so ScrollLayer leaves
// lastOpaqueLayer null. OpaqueCover then returns false, and the next ClearFrame clears the whole
// screen rather than only the strips around a cover.
void Background() {
    // Layer 3 moves by BandSpeed times frameSeconds each frame, and BandSpeed adds up every closed
    // band that holds the clock. At 1260, when the boss phase opens, only the last band holds and
    // the speed is 150. At exactly 500 the first two bands both hold and give 140 + 150 = 290.
    Invoke(nullptr, "ScrollBackground3", &ScrollBackground3);
}

// Eight beam schedules used by row C4 under Level1, by C9 under Level23, and by the ungated C10.
// An edit here changes all three rows at once. Each of these Boss3Beam families also appears as an
// MD entry in row B2 of list B.
#define BOSS3_BEAMS                                                                   \
    OP(Boss3BeamA::Schedule), OP(Boss3BeamB::Schedule), OP(Boss3BeamC::Schedule),     \
        OP(Boss3BeamD::Schedule), OP(Boss3BeamE::Schedule), OP(Boss3BeamF::Schedule), \
        OP(Boss3BeamG::Schedule), OP(Boss3BeamH::Schedule)
// Spiral schedules A to D, shared by C2 under Level1 and by C6 under Level23. Their counter spans
// differ: 1500 to 2500 against 1900 to 3300.
#define BOSS3_SPIRALS_A_TO_D                                                            \
    OP(Boss3SpiralA::Schedule), OP(Boss3SpiralB::Schedule), OP(Boss3SpiralC::Schedule), \
        OP(Boss3SpiralD::Schedule)
// Spiral schedules E to H, shared by C3 (Level1, 2000 to 2500) and C7 (Level23, 2400 to 3300). Row
// C1, which has no gate, runs only E and F, from 5 to 500.
#define BOSS3_SPIRALS_E_TO_H                                                            \
    OP(Boss3SpiralE::Schedule), OP(Boss3SpiralF::Schedule), OP(Boss3SpiralG::Schedule), \
        OP(Boss3SpiralH::Schedule)

// Table C: the boss 3 timeline.
// clang-format off
constexpr Line kTimeline[] = {
    Row("C1", Counter(5, 500)), OP(Boss3SpiralE::Schedule), OP(Boss3SpiralF::Schedule),
    Row("C2", Gate::Level1, Counter(1500, 2500)), BOSS3_SPIRALS_A_TO_D,
    Row("C3", Gate::Level1, Counter(2000, 2500)), BOSS3_SPIRALS_E_TO_H,
    Row("C4", Gate::Level1, Counter(2350, 2800)), BOSS3_BEAMS,
    Row("C5", Gate::Level1, Counter(2510, 3000)), OP(Boss3TripleSpiralA::Schedule),
        OP(Boss3TripleSpiralB::Schedule),
    Row("C6", Gate::Level23, Counter(1900, 3300)), BOSS3_SPIRALS_A_TO_D,
    Row("C7", Gate::Level23, Counter(2400, 3300)), BOSS3_SPIRALS_E_TO_H,
    Row("C8", Gate::Level23, Counter(3310, 4000)), OP(Boss3TripleSpiralA::Schedule),
        OP(Boss3TripleSpiralB::Schedule),
    Row("C9", Gate::Level23, Counter(3800, 4390)), BOSS3_BEAMS,
    Row("C10", Counter(0, 400)), BOSS3_BEAMS,
    Row("C11", Counter(50, 100)), OP(Boss3ShotD::Schedule), OP(Boss3ShotE::Schedule),
    Row("C12", Counter(100, 400)), OP(Boss3ShotF::Schedule), OP(Boss3ShotG::Schedule),
    Row("C13", Counter(150, 400)), OP(Boss3ShotD::Schedule), OP(Boss3ShotE::Schedule),
    Row("C14", Counter(400, 600)), OP(Boss3RingC::Schedule),
    Row("C15", Counter(450, 500)), OP(Boss3ShotC::Schedule),
    Row("C16", Counter(500, 700)), OP(Boss3ShotD::Schedule), OP(Boss3ShotE::Schedule),
    Row("C17", Counter(480, 580)), OP(Boss3ShotA::Schedule), OP(Boss3ShotB::Schedule),
    Row("C18", Counter(700, 1000)), OP(Boss3ShotD::Schedule), OP(Boss3ShotE::Schedule),
    Row("C19", Counter(880, 1080)), OP(Boss3RingE::Schedule),
    Row("C20", Gate::Level23, Counter(680, 980)), OP(Boss3ArmA::Schedule), OP(Boss3ArmB::Schedule),
    Row("C21", Counter(750, 1100)), OP(Boss3ShotF::Schedule), OP(Boss3ShotG::Schedule),
    Row("C22", Gate::Level23, Counter(1100, 1500)), OP(Boss3ArmA::Schedule),
        OP(Boss3ArmB::Schedule),
    Row("C23", Counter(1270, 1400)), OP(Boss3ShotF::Schedule), OP(Boss3ShotG::Schedule),
    Row("C24", Counter(1300, 1400)), OP(Boss3ShotD::Schedule), OP(Boss3ShotE::Schedule),
    Row("C25", Counter(1340, 1500)), OP(Boss3RingA::Schedule),
    Row("C26", Counter(1800, 2100)), OP(Boss3RingC::Schedule),
    Row("C27", Counter(2100, 2400)), OP(Boss3RingD::Schedule),
    Row("C28", Gate::Level23, Counter(1500, 1960)), OP(Boss3ArmC::Schedule),
        OP(Boss3ArmD::Schedule),
    Row("C29", Gate::Level23, Counter(1750, 1900)), OP(Boss3ArmA::Schedule),
        OP(Boss3ArmB::Schedule),
};
// clang-format on

#define GUNSHIP52_WAVE(g)                                                                         \
    OP(g::Spawn), OP(g##ShotD::Fire), OP(g##ShotE::Fire), OP(g##ShotF::Fire), OP(g##ShotG::Fire), \
        OP(g##ShotH::Fire), OP(g##ShotB::Schedule), OP(g##ShotC::Schedule)

// Table A: the per-frame families and the wave rows, in one list.
// clang-format off
constexpr Line kEnemies[] = {
    Row("A1"), OP(Szak10Carrier::Move), OP(Szak10Carrier::Move), MD(Szak10Carrier),
        OP(Szak10CarrierShotC::Fire),
    Row("A2", Open(100, 200)), OP(Szak10Carrier::SpawnAll),
    Row("A3"), OP_IF(Variant1, Szak9Descender::Move), MD(Szak9Descender),
    Row("A4", Open(200, 400), Open(900, 1200)), OP(Szak9Descender::SpawnAll),
        OP(Szak9DescenderShotA::Fire), OP(Szak9DescenderShotB::Fire), OP(Szak9DescenderShotC::Fire),
        OP(Szak9DescenderShotD::Fire),
    Row("A5"), OP_IF(Variant1, Szak6SeekerA::Move), MD(Szak6SeekerA),
    Row("A6", Open(500, 650)), OP(Szak6SeekerA::SpawnAll), OP(Szak6SeekerAShotA::Fire),
    Row("A7"), OP(Szak6SeekerB::Move), MD(Szak6SeekerB),
    Row("A8", Open(600, 750)), OP(Szak6SeekerB::SpawnAll), OP(Szak6SeekerBShotA::Fire),
    Row("A9"), OP(Szak6Descender::Move), MD(Szak6Descender),
    Row("A10", Open(650, 900)), OP(Szak6Descender::SpawnAll), OP(Szak6DescenderShotA::Fire),
    Row("A11"), MD(Szak52GunshipA),
    Row("A12", Open(500, 650), Open(920, 1000)), GUNSHIP52_WAVE(Szak52GunshipA),
    Row("A13"), MD(Szak52GunshipB),
    Row("A14", Open(500, 650), Open(920, 1000)), GUNSHIP52_WAVE(Szak52GunshipB),
    Row("A15"), MD(Szak30SweeperB),
    Row("A16", Open(50, 100), Open(430, 500), Open(830, 900), Open(920, 1000)),
        OP(Szak30SweeperB::Schedule),
    Row("A17"), MD(Szak31SweeperB),
    Row("A18", Open(50, 100), Open(400, 500), Open(850, 900), Open(920, 1000)),
        OP(Szak31SweeperB::Schedule),
    Row("A19"), MD(Szak21DrifterA),
    Row("A20", Open(820, 900), Open(1100, 1230)), OP(Szak21DrifterA::SpawnAll),
        OP(Szak21DrifterAShotA::Fire),
    Row("A21"), MD(Szak22DrifterA),
    Row("A22", Open(820, 900), Open(1100, 1230)), OP(Szak22DrifterA::SpawnAll),
        OP(Szak22DrifterAShotA::Fire),
    Row("A23"), MD(Szak21DrifterC), MD(Szak22DrifterC),
    Row("A24", Open(1220, 1310)), OP(Szak21DrifterC::Schedule), OP(Szak21DrifterCShotA::Fire),
        OP(Szak21DrifterCShotB::Fire), OP(Szak21DrifterCShotC::Fire), OP(Szak21DrifterCShotD::Fire),
        OP(Szak22DrifterC::Schedule), OP(Szak22DrifterCShotA::Fire), OP(Szak22DrifterCShotB::Fire),
        OP(Szak22DrifterCShotC::Fire), OP(Szak22DrifterCShotD::Fire),
    Row("A25"), MD(Szak53GunshipA), MD(Szak53GunshipB),
    Row("A26", Open(600, 640), Open(770, 810)), OP(Szak53GunshipA::Spawn),
        OP(Szak53GunshipB::Spawn), OP(Szak53GunshipAShotA::Schedule),
        OP(Szak53GunshipAShotB::Schedule), OP(Szak53GunshipBShotB::Schedule),
        OP(Szak53GunshipBShotC::Schedule),
    Row("A27"), MD(Szak50GunshipB), MD(Szak50GunshipC),
    Row("A28", Open(250, 300), Open(660, 700)), OP(Szak50GunshipB::Spawn),
        OP(Szak50GunshipC::Spawn),
    Row("A29"), MD(Szak54GunshipA), MD(Szak54GunshipB),
    Row("A30", Open(700, 750)), OP(Szak54GunshipA::Spawn), OP(Szak54GunshipB::Spawn),
};
// clang-format on

// List B.
// clang-format off
constexpr Line kAttacks[] = {
    Row("B1"), MD(Boss7RingA), MD(Boss7RingB), MD(Boss7ShotJ), MD(Boss7ShotK), MD(Boss7ShotL),
        MD(Boss7ShotM), MD(Boss7ShotH), MD(Boss7ShotI), MD(Boss7ShotG), MD(Boss7ShotE),
        MD(Boss7ShotF), MD(Boss7PelletA), MD(Boss7PelletB), MD(Boss7PelletC), MD(Boss7PelletD),
        MD(Boss7PelletE), MD(Boss7PelletF), MD(Boss7PelletG), MD(Boss7PelletH), MD(Boss7PelletI),
    Row("B2"), MD(Boss3ArmA), MD(Boss3ArmB), MD(Boss3ArmC), MD(Boss3ArmD), MD(Boss3ShotF),
        MD(Boss3ShotG), MD(Boss3ShotD), MD(Boss3ShotE), MD(Boss3ShotC), MD(Boss3RingC),
        MD(Boss3RingD), MD(Boss3RingA), MD(Boss3ShotA), MD(Boss3ShotB), MD(Boss3PelletA),
        MD(Boss3PelletB), MD(Boss3PelletC), MD(Boss3PelletD), MD(Boss3PelletE), MD(Boss3PelletF),
        MD(Boss3PelletG), MD(Boss3RingE), MD(Boss3SpiralA), MD(Boss3SpiralB), MD(Boss3SpiralC),
        MD(Boss3SpiralD), MD(Boss3SpiralE), MD(Boss3SpiralF), MD(Boss3SpiralG), MD(Boss3SpiralH),
        MD(Boss3TripleSpiralA), MD(Boss3TripleSpiralB), MD(Boss3BeamA), MD(Boss3BeamB),
        MD(Boss3BeamC), MD(Boss3BeamD), MD(Boss3BeamE), MD(Boss3BeamF), MD(Boss3BeamG),
        MD(Boss3BeamH),
    Row("B3", Gate::Variant1), OP(Boss3ShotF::Move), OP(Boss3ShotG::Move), OP(Boss3ShotD::Move),
        OP(Boss3ShotE::Move), OP(Boss3ShotC::Move),
    Row("B4"), MD(Szak9DescenderShotB), MD(Szak9DescenderShotC), MD(Szak9DescenderShotD),
    Row("B5", Gate::Variant1), OP(Szak9DescenderShotB::Move), OP(Szak9DescenderShotC::Move),
        OP(Szak9DescenderShotD::Move), OP(Szak6SeekerAShotA::Move),
    Row("B6"), MD(Szak6SeekerAShotA),
    Row("B7", Gate::Variant1), OP(Szak6SeekerBShotA::Move),
    Row("B8"), MD(Szak6SeekerBShotA), MD(Szak6DescenderShotA), MD(Szak52GunshipAShotD),
        MD(Szak52GunshipAShotE), MD(Szak52GunshipAShotF), MD(Szak52GunshipAShotG),
        MD(Szak52GunshipAShotH), MD(Szak52GunshipAShotA), MD(Szak52GunshipAShotB),
        MD(Szak52GunshipAShotC), MD(Szak52GunshipBShotD), MD(Szak52GunshipBShotE),
        MD(Szak52GunshipBShotF), MD(Szak52GunshipBShotG), MD(Szak52GunshipBShotH),
        MD(Szak52GunshipBShotA), MD(Szak52GunshipBShotB), MD(Szak52GunshipBShotC),
        MD(Szak21DrifterAShotB), MD(Szak21DrifterAShotC), MD(Szak21DrifterAShotD),
        MD(Szak21DrifterAShotE), MD(Szak21DrifterAShotF), MD(Szak22DrifterAShotB),
        MD(Szak22DrifterAShotC), MD(Szak22DrifterAShotD), MD(Szak22DrifterAShotE),
        MD(Szak22DrifterAShotF), MD(Szak21DrifterCShotA), MD(Szak21DrifterCShotB),
        MD(Szak21DrifterCShotC), MD(Szak21DrifterCShotD), MD(Szak22DrifterCShotA),
        MD(Szak22DrifterCShotB), MD(Szak22DrifterCShotC), MD(Szak22DrifterCShotD),
        MD(Szak30SweeperBShotA), MD(Szak31SweeperBShotA), MD(Szak53GunshipAShotA),
        MD(Szak53GunshipAShotB), MD(Szak53GunshipAShotC), MD(Szak53GunshipBShotB),
        MD(Szak53GunshipBShotC), MD(Szak53GunshipBShotA), MD(Szak50GunshipBShotC),
        MD(Szak50GunshipCShotC), MD(Szak54GunshipAShotA), MD(Szak54GunshipBShotA),
        MD(Szak10CarrierShotC), MD(Szak9DescenderShotA), MD(Szak21DrifterAShotA),
        MD(Szak22DrifterAShotA), MD(Szak50GunshipBShotA), MD(Szak50GunshipBShotB),
        MD(Szak50GunshipCShotA), MD(Szak50GunshipCShotB),
};
// clang-format on

// clang-format off
constexpr Line kLaserMovers[] = {
    Row("lasers"), OP(HomingLaserA::Move), OP(HomingLaserB::Move), OP(HomingLaserC::Move),
        OP(HomingLaserD::Move), OP(LockLaserC::Move), OP(LockLaserD::Move),
        OP(BossLockLaser7A::Move), OP(BossLockLaser7B::Move), OP(BossLockLaser3A::Move),
        OP(BossLockLaser3B::Move),
};
// clang-format on

}  // namespace

// At clockRate 20 the clock gains 20 units a second, so the boss block runs only while 1260 <
// scrollDistance < 11100. From 11000 (phaseTo - 100) on, RunBossBlock sets hp to 0 and invokes
// Boss3::Die. The timeline runs while 0 < hp < 1480. The two wraps send the attack counter back to
// 0 where the gated rows end: 3000 under Gate::LevelNot23, matching the end of the Level1 row C5,
// and 4390 under Gate::Level23, matching the end of C9.
const Definition kStage5{
    .name = "RunStage5",
    .scene = scene::kStage5,
    .music = "MIDI/TVM5.MID",
    .clockRate = 20,
    .background = &Background,
    .starsOffA = 200,
    .starsOffB = 200,
    .boss = {STAGE_BOSS(3), .phaseFrom = 1260, .phaseTo = 11100, .attackBelow = 1480,
             .wraps = {{{Gate::LevelNot23, 3000}, {Gate::Level23, 4390}}}},
    .timeline = kTimeline,
    .enemies = kEnemies,
    .attacks = kAttacks,
    .lastCapsule = Closed(1000, 1050),
    .laserMovers = kLaserMovers,
    .replayBlock = true,
    .continueBombs = 3,
};

}  // namespace stage

// The scene function for scene::kStage5, and DefinitionOf finds the same definition through
// kDefinitions by that scene number. Every field left out keeps the header's default: the capsule
// is drawn before it moves, there are no side panels or homing lasers, and the special attack is
// on. musicOnEntry is false, so with countsFrames true the music starts on the frame stageFrame
// becomes 1.
void RunStage5() {
    // While paused, RunFrame only answers the continue prompt, and a Y sets bombStock to this
    // stage's continueBombs, 3 rather than the default 5. While backgroundOff is not 0, the
    // starfield replaces Background. Each star that leaves the screen then respawns with vy =
    // Rand() % 200 + 200, which lies between 200 and 399.
    stage::RunFrame(stage::kStage5);
}

// The fourth stage's other version: a slower clock, its own waves, then boss 6. No scene
// change enters it.
#include "bosses/common/boss_pools.h"
#include "enemies/enemy_pools.h"
#include "game/flow/scenes.h"
#include "game/stages/stage_frame.h"
#include "game/world/background.h"
#include "player/player.h"

namespace stage {
namespace {

// Gives kStage4Alt its background routine. Unlike the fourth stage's Background, which invokes two
// scroll routines, this one invokes ScrollBackgroundA alone. The anonymous namespace keeps it
// apart from the function of the same name in stage4.cpp.
void Background() {
    // The string passed to Invoke names the same function as the pointer beside it, so keep the
    // two matched when replacing the routine. The first argument is null, as in every Invoke call
    // shown.
    Invoke(nullptr, "ScrollBackgroundA", &ScrollBackgroundA);
}

// Each of the three laser macros expands to two Aim entries, pairing lasers A with B, C with D and
// E with F. The timeline fires the pairs in staggered triplets. C4 to C6 start at 200, 220 and 240
// and end at 300, 320 and 340. C7 to C9 run 360 to 500, 370 to 510 and 380 to 520. C16 to C18 run
// 900 to 1300, 910 to 1310 and 920 to 1320. Only C1, with 30 to 100, fires this pair alone.
#define BOSS6_LASERS_AB OP(Boss6LaserA::Aim), OP(Boss6LaserB::Aim)
// Used only in rows C5, C8 and C17, which start 20, 10 and 10 units after their matching AB rows.
// Shifting one row of a triplet without the others changes that spacing.
#define BOSS6_LASERS_CD OP(Boss6LaserC::Aim), OP(Boss6LaserD::Aim)
// Used only in rows C6, C9 and C18, each starting 20 or 10 units after the CD row before it and
// ending the same distance later. Each triplet therefore spans 40, 20 or 20 units from its first
// start to its last. All six lasers also have MD entries in row B1 of kAttacks.
#define BOSS6_LASERS_EF OP(Boss6LaserE::Aim), OP(Boss6LaserF::Aim)

// Table C: the boss 6 timeline.
// clang-format off
constexpr Line kTimeline[] = {
    Row("C1", Counter(30, 100)), BOSS6_LASERS_AB,
    Row("C2", Counter(100, 150)), OP(Boss6ShotC::Schedule),
    Row("C3", Counter(0, 170)), OP(Boss6ShotA::Schedule), OP(Boss6ShotB::Schedule),
    Row("C4", Counter(200, 300)), BOSS6_LASERS_AB,
    Row("C5", Counter(220, 320)), BOSS6_LASERS_CD,
    Row("C6", Counter(240, 340)), BOSS6_LASERS_EF,
    Row("C7", Counter(360, 500)), BOSS6_LASERS_AB,
    Row("C8", Counter(370, 510)), BOSS6_LASERS_CD,
    Row("C9", Counter(380, 520)), BOSS6_LASERS_EF,
    Row("C10", Counter(450, 600)), OP(Boss6RingA::Schedule),
    Row("C11", Counter(400, 600)), OP(Boss6ShotH::Schedule), OP(Boss6ShotI::Schedule),
    Row("C12", Counter(600, 950)), OP(Boss6ShotA::Schedule), OP(Boss6ShotB::Schedule),
    Row("C13", Counter(650, 900)), OP(Boss6ShotF::Schedule), OP(Boss6ShotG::Schedule),
    Row("C14", Counter(700, 900)), OP(Boss6ShotC::Schedule),
    Row("C15", Counter(800, 950)), OP(Boss6ShotD::Schedule), OP(Boss6ShotE::Schedule),
    Row("C16", Counter(900, 1300)), BOSS6_LASERS_AB,
    Row("C17", Counter(910, 1310)), BOSS6_LASERS_CD,
    Row("C18", Counter(920, 1320)), BOSS6_LASERS_EF,
    Row("C19", Counter(950, 1500)), OP(Boss6ShotF::Schedule), OP(Boss6ShotG::Schedule),
    Row("C20", Counter(1100, 1500)), OP(Boss6ShotD::Schedule), OP(Boss6ShotE::Schedule),
    Row("C21", Counter(1450, 1550)), OP(Boss6ShotA::Schedule), OP(Boss6ShotB::Schedule),
    Row("C22", Counter(1150, 1600)), OP(Boss6RingA::Schedule),
};
// clang-format on

#define CROSSER6_WAVE_REST                                                                \
    OP_IF(Variant1, Szak6CrosserAShotD::Fire), OP_IF(Variant1, Szak6CrosserAShotE::Fire), \
        OP(Szak6CrosserAShotF::Fire), OP(Szak6CrosserB::SpawnAll)

// Table A: the per-frame families and the wave rows, in one list.
// clang-format off
constexpr Line kEnemies[] = {
    Row("A1"), MD(Szak3Riser), MD(Szak4Riser), OP(Szak10Carrier::Move), MD(Szak10Carrier),
        MD(Szak21DrifterB), MD(Szak22DrifterB), MD(Szak40RotorA), MD(Szak41RotorA),
        MD(Szak1DescenderA), MD(Szak1DescenderB), MD(Szak30SweeperB), MD(Szak31SweeperB),
        MD(Szak6SeekerA), MD(Szak6SeekerB), MD(Szak6Descender), MD(Szak53GunshipA),
        MD(Szak53GunshipB), MD(Szak21DrifterC), MD(Szak22DrifterC),
    Row("A2", Open(160, 200)), OP(Szak30SweeperB::Schedule),
    Row("A3", Open(200, 250)), OP(Szak31SweeperB::Schedule),
    Row("A4", Open(250, 300)), OP(Szak10Carrier::SpawnAll),
    Row("A5", Open(200, 250)), OP(Szak30SweeperB::Schedule), OP(Szak31SweeperB::Schedule),
    Row("A6", Open(300, 350)), OP(Szak21DrifterB::SpawnAll), OP(Szak22DrifterB::SpawnAll),
    Row("A7", Open(350, 450)), OP(Szak40RotorA::Schedule),
    Row("A8", Open(450, 500)), OP(Szak41RotorA::Schedule),
    Row("A9", Open(500, 700)), OP(Szak6SeekerA::SpawnAll), OP(Szak6SeekerAShotA::Fire),
    Row("A10", Open(600, 800)), OP(Szak6SeekerB::SpawnAll), OP(Szak6SeekerBShotA::Fire),
    Row("A11", Open(800, 900)), OP(Szak6Descender::Move), OP(Szak6Descender::Move),
        OP(Szak6Descender::SpawnAll), OP(Szak6DescenderShotA::Fire),
    Row("A12", Open(750, 850)), OP(Szak40RotorA::Schedule), OP(Szak41RotorA::Schedule),
    Row("A13", Open(850, 950)), OP(Szak30SweeperB::Schedule), OP(Szak31SweeperB::Schedule),
    Row("A14", Open(900, 980)), OP(Szak6Descender::Move), OP(Szak6Descender::Move),
        OP(Szak6Descender::SpawnAll), OP(Szak6DescenderShotA::Fire),
    Row("A15", Open(950, 1050)), OP(Szak21DrifterB::SpawnAll), OP(Szak22DrifterB::SpawnAll),
    Row("A16", Open(1050, 1200)), OP(Szak21DrifterC::Schedule), OP(Szak21DrifterCShotA::Fire),
        OP(Szak21DrifterCShotB::Fire), OP(Szak21DrifterCShotC::Fire), OP(Szak21DrifterCShotD::Fire),
        OP(Szak22DrifterC::Schedule), OP(Szak22DrifterCShotA::Fire), OP(Szak22DrifterCShotB::Fire),
        OP(Szak22DrifterCShotC::Fire), OP(Szak22DrifterCShotD::Fire),
    Row("A17"), MD(Szak6CrosserA), MD(Szak6CrosserB),
    Row("A18", Open(600, 680)), OP(Szak6CrosserA::SpawnAll), CROSSER6_WAVE_REST,
        OP_IF(Variant1, Szak6CrosserBShotD::Fire), OP(Szak6CrosserBShotE::Fire),
        OP_IF(Variant1, Szak6CrosserBShotF::Fire),
    Row("A19", Open(800, 900), Open(1000, 1100)), OP(Szak6CrosserA::SpawnAll),
        OP(Szak6CrosserAShotA::Fire), CROSSER6_WAVE_REST, OP(Szak6CrosserBShotA::Fire),
        OP_IF(Variant1, Szak6CrosserBShotD::Fire), OP(Szak6CrosserBShotE::Fire),
        OP_IF(Variant1, Szak6CrosserBShotF::Fire),
    Row("A20"), MD(Szak13CrosserA), MD(Szak13CrosserB),
    Row("A21", Open(560, 600), Open(800, 900), Open(1000, 1200)), OP(Szak13CrosserA::SpawnAll),
        OP(Szak13CrosserAShotA::Fire), OP_IF(Variant1, Szak13CrosserAShotD::Fire),
        OP_IF(Variant1, Szak13CrosserAShotE::Fire), OP(Szak13CrosserAShotF::Fire),
        OP(Szak13CrosserB::SpawnAll), OP(Szak13CrosserBShotA::Fire),
        OP_IF(Variant1, Szak13CrosserBShotD::Fire), OP(Szak13CrosserBShotE::Fire),
        OP_IF(Variant1, Szak13CrosserBShotF::Fire),
    Row("A22"), MD(Szak52GunshipC),
    Row("A23", Open(520, 950)), OP(Szak52GunshipC::Spawn),
        OP_IF(Variant1, Szak52GunshipCShotC::Schedule),
        OP_IF(Mode2OrVariant1, Szak52GunshipCShotA::Schedule),
        OP_IF(Variant1, Szak52GunshipCShotB::Schedule),
        OP_IF(Variant1, Szak52GunshipCShotD::Schedule),
    Row("A24"), MD(Szak51Gunship),
    Row("A25", Open(600, 980)), OP(Szak51Gunship::Spawn), OP(Szak51GunshipShotA::Schedule),
        OP(Szak51GunshipShotB::Schedule), OP(Szak51GunshipShotC::Schedule),
        OP_IF(Variant1, Szak51GunshipShotF::Schedule), OP(Szak51GunshipShotD::Schedule),
        OP_IF(Variant1, Szak51GunshipShotE::Schedule),
        OP_IF(Variant1, Szak51GunshipShotG::Schedule),
        OP_IF(Variant1, Szak51GunshipShotH::Schedule),
};
// clang-format on

// List B.
// clang-format off
constexpr Line kAttacks[] = {
    Row("B1"), MD(Boss6ShotF), MD(Boss6ShotG), MD(Boss6ShotD), MD(Boss6ShotE), MD(Boss6ShotH),
        MD(Boss6ShotI), MD(Boss6ShotC), MD(Boss6LaserA), MD(Boss6LaserB), MD(Boss6LaserC),
        MD(Boss6LaserD), MD(Boss6LaserE), MD(Boss6LaserF), MD(Boss6RingA), MD(Boss6PelletA),
        MD(Boss6PelletB), MD(Boss6PelletC), MD(Boss6PelletD), MD(Boss6PelletE), MD(Boss6PelletF),
        MD(Boss6PelletG), MD(Boss6PelletH), MD(Boss6PelletI), MD(Boss6ShotA), MD(Boss6ShotB),
    Row("B2"), MD(Szak1DescenderAShotA), MD(Szak1DescenderBShotA), MD(Szak6SeekerAShotA),
        MD(Szak6SeekerBShotA), MD(Szak6DescenderShotA), MD(Szak6CrosserAShotD),
        MD(Szak6CrosserAShotE), MD(Szak6CrosserAShotF), MD(Szak6CrosserAShotA),
        MD(Szak6CrosserBShotD), MD(Szak6CrosserBShotE), MD(Szak6CrosserBShotF),
        MD(Szak6CrosserBShotA), MD(Szak13CrosserAShotD), MD(Szak13CrosserAShotE),
        MD(Szak13CrosserAShotF), MD(Szak13CrosserBShotD), MD(Szak13CrosserBShotE),
        MD(Szak13CrosserBShotF), MD(Szak30SweeperBShotA), MD(Szak31SweeperBShotA),
        MD(Szak40RotorAShotA), MD(Szak40RotorAShotB), MD(Szak41RotorAShotA), MD(Szak41RotorAShotB),
        MD(Szak21DrifterCShotA), MD(Szak21DrifterCShotB), MD(Szak21DrifterCShotC),
        MD(Szak21DrifterCShotD), MD(Szak22DrifterCShotA), MD(Szak22DrifterCShotB),
        MD(Szak22DrifterCShotC), MD(Szak22DrifterCShotD), MD(Szak52GunshipCShotC),
        MD(Szak53GunshipAShotC), MD(Szak53GunshipBShotA), MD(Szak51GunshipShotA),
        MD(Szak51GunshipShotB), MD(Szak51GunshipShotC),
    Row("B3", Gate::Variant1), MD(Szak51GunshipShotF), OP(Szak53GunshipAShotC::Move),
        OP(Szak53GunshipBShotA::Move),
    Row("B4", Gate::ModeNot1), OP(Szak1DescenderAShotA::Move), OP(Szak1DescenderBShotA::Move),
        OP(Szak6SeekerAShotA::Move),
    Row("B5"), MD(Szak53GunshipAShotC), MD(Szak53GunshipBShotA), MD(Szak54GunshipAShotA),
        MD(Szak54GunshipBShotA), MD(Szak30SweeperAShotA), MD(Szak30SweeperAShotB),
        MD(Szak31SweeperAShotA), MD(Szak31SweeperAShotB), MD(Szak32SweeperAShotA),
        MD(Szak32SweeperAShotB), MD(Szak33SweeperAShotA), MD(Szak33SweeperAShotB),
    Row("B6", Gate::Variant1), MD(Szak51GunshipShotG), MD(Szak51GunshipShotH),
    Row("B6", Gate::VariantNot1), MD(Szak51GunshipShotF), MD(Szak51GunshipShotD),
        MD(Szak51GunshipShotE),
    Row("B7"), MD(Szak52GunshipCShotA), MD(Szak52GunshipCShotB), MD(Szak60GunshipShotA),
};
// clang-format on

// clang-format off
constexpr Line kLaserMovers[] = {
    Row("lasers"),          OP(LockLaserA::Move),      OP(LockLaserB::Move),
        OP(HomingLaserA::Move), OP(HomingLaserB::Move),    OP(HomingLaserC::Move),
        OP(HomingLaserD::Move), OP(LockLaserC::Move),      OP(LockLaserD::Move),
        OP(LockLaserE::Move),   OP(LockLaserF::Move),      OP(LockLaserG::Move),
        OP(LockLaserH::Move),   OP(BossLockLaser6A::Move), OP(BossLockLaser6B::Move),
};
// clang-format on

}  // namespace

// Bundles this version's tables and settings for stage::RunFrame, with designated initializers in
// Definition's declaration order. It sets musicOnEntry and countsFrames, which kStage4 leaves at
// their defaults, and omits homingLasers, which kStage4 sets true. Its clockRate is 13 against 14
// there. Boss 6 uses phaseFrom 1250, attackBelow 1380 and one ungated wrap at 1610, above the
// latest timeline end of 1600 in C22. In kEnemies, rows A18 and A19 share CROSSER6_WAVE_REST, and
// A19 adds both crossers' ShotA fire entries, which A18 lacks.
const Definition kStage4Alt{
    .name = "RunStage4Alt",
    .scene = scene::kStage4Alt,
    .music = "MIDI/TLV.MID",
    .musicOnEntry = true,
    .countsFrames = false,
    .clockRate = 13,
    .background = &Background,
    .starsOffA = 180,
    .starsOffB = 180,
    .boss = {STAGE_BOSS(6), .phaseFrom = 1250, .phaseTo = 11100, .attackBelow = 1380,
             .wraps = {{{Gate::None, 1610}}}},
    .timeline = kTimeline,
    .enemies = kEnemies,
    .attacks = kAttacks,
    .lastCapsule = Closed(1000, 1050),
    .laserMovers = kLaserMovers,
    .replayBlock = true,
};

}  // namespace stage

// Runs the alternate stage by handing kStage4Alt to stage::RunFrame, the same route RunStage4
// takes with kStage4. Any difference in behaviour between the two versions therefore comes from
// their Definitions and tables. For example, this kLaserMovers moves LockLaserA and LockLaserB
// ahead of the lasers shared with stage 4, and it moves boss 6's lock lasers instead of boss 5's.
void RunStage4Alt() {
    stage::RunFrame(stage::kStage4Alt);
}

// Stage 4: crossers, descenders, carriers, drifters, gunships and rotors, then boss 5.
#include "bosses/common/boss_pools.h"
#include "enemies/enemy_pools.h"
#include "game/flow/scenes.h"
#include "game/stages/stage_frame.h"
#include "game/world/background.h"
#include "player/player.h"

namespace stage {
namespace {

// Supplies the routine stored in kStage4's background field. It does no drawing of its own: it
// routes two scroll routines through Invoke, so changing this stage's background means editing
// only these calls.
void Background() {
    // Each Invoke call pairs a name string with a pointer to the function of that name, and passes
    // a null first argument. When renaming or replacing a scroll routine, change the string and
    // the pointer together so they keep naming the same routine.
    Invoke(nullptr, "ScrollBackground3", &ScrollBackground3);
    // The two routines run in this fixed order on every call, ScrollBackground3 first. The
    // alternate version's Background in stage4_alt.cpp invokes a single routine instead.
    Invoke(nullptr, "ScrollBackground1", &ScrollBackground1);
}

// Expands to nine comma-separated OP entries, one SpawnAll for each pellet family A to I, so it
// can only stand where a list element of a Line array is expected. The timeline uses it in rows
// C13 (window 300 to 500) and C14 (window 1020 to 1200), and both rows are gated Level1. The same
// nine families appear as MD entries in row B2 and as Move entries in row B3 of kAttacks, so keep
// those rows in step when adding a family. The macro is never undefined, so it stays visible
// through the rest of this file.
#define BOSS5_PELLETS                                                                       \
    OP(Boss5PelletA::SpawnAll), OP(Boss5PelletB::SpawnAll), OP(Boss5PelletC::SpawnAll),     \
        OP(Boss5PelletD::SpawnAll), OP(Boss5PelletE::SpawnAll), OP(Boss5PelletF::SpawnAll), \
        OP(Boss5PelletG::SpawnAll), OP(Boss5PelletH::SpawnAll), OP(Boss5PelletI::SpawnAll)
// Expands to six Schedule entries, for beam families A to F. It opens the boss timeline in C1 with
// the window 5 to 200 and closes it in C19 with 1500 to 1750. That is the latest end in kTimeline
// and stays below the 1770 wrap value in kStage4's boss settings. Each beam family also has an MD
// entry in row B4 of kAttacks.
#define BOSS5_BEAMS                                                               \
    OP(Boss5BeamA::Schedule), OP(Boss5BeamB::Schedule), OP(Boss5BeamC::Schedule), \
        OP(Boss5BeamD::Schedule), OP(Boss5BeamE::Schedule), OP(Boss5BeamF::Schedule)

// Table C: the boss 5 timeline.
// clang-format off
constexpr Line kTimeline[] = {
    Row("C1", Counter(5, 200)), BOSS5_BEAMS,
    Row("C2", Counter(50, 120)), OP(Boss5WhipA::SpawnAll), OP(Boss5WhipB::SpawnAll),
    Row("C3", Counter(0, 100)), OP(Boss5ArcB::Schedule), OP(Boss5ArcC::Schedule),
    Row("C4", Counter(200, 300)), OP(Boss5ArcA::Schedule),
    Row("C5", Counter(240, 280)), OP(Boss5FanA::Schedule), OP(Boss5FanB::Schedule),
    Row("C6", Gate::Level23, Counter(300, 600)), OP(Boss5ArmFlashA::Fire), OP(Boss5ArmFlashB::Fire),
    Row("C7", Counter(600, 700)), OP(Boss5WhipA::SpawnAll), OP(Boss5WhipB::SpawnAll),
    Row("C8", Counter(500, 700)), OP(Boss5FanC::Schedule), OP(Boss5FanD::Schedule),
    Row("C9", Counter(770, 900)), OP(Boss5RainC::Schedule), OP(Boss5RainD::Schedule),
    Row("C10", Counter(800, 980)), OP(Boss5RainA::Schedule), OP(Boss5RainB::Schedule),
    Row("C11", Gate::Level23, Counter(1000, 1300)), OP(Boss5ArmFlashA::Fire),
        OP(Boss5ArmFlashB::Fire),
    Row("C12", Counter(1200, 1300)), OP(Boss5ArcB::Schedule), OP(Boss5ArcC::Schedule),
    Row("C13", Gate::Level1, Counter(300, 500)), BOSS5_PELLETS,
    Row("C14", Gate::Level1, Counter(1020, 1200)), BOSS5_PELLETS,
    Row("C15", Gate::Level1, Counter(1120, 1200)), OP(Boss5ArcB::Schedule), OP(Boss5ArcC::Schedule),
    Row("C16", Gate::Level1, Counter(1100, 1200)), OP(Boss5ArcA::Schedule),
    Row("C17", Counter(1300, 1450)), OP(Boss5FanC::Schedule), OP(Boss5FanD::Schedule),
    Row("C18", Counter(1450, 1500)), OP(Boss5FanA::Schedule), OP(Boss5FanB::Schedule),
    Row("C19", Counter(1500, 1750)), BOSS5_BEAMS,
};
// clang-format on

#define ROTOR_WINDOWS_A Open(1150, 1260), Open(1260, 1300)

// Table A: the per-frame families and the wave rows, in one list.
// clang-format off
constexpr Line kEnemies[] = {
    Row("A1"), MD(Szak6CrosserA), MD(Szak6CrosserB),
    Row("A2", Open(600, 680), Open(800, 900), Open(1000, 1100)), OP(Szak6CrosserA::SpawnAll),
        OP(Szak6CrosserAShotA::Fire), OP_IF(Variant1, Szak6CrosserAShotD::Fire),
        OP_IF(Variant1, Szak6CrosserAShotE::Fire), OP(Szak6CrosserAShotF::Fire),
        OP(Szak6CrosserB::SpawnAll), OP(Szak6CrosserBShotA::Fire),
        OP_IF(Variant1, Szak6CrosserBShotD::Fire), OP(Szak6CrosserBShotE::Fire),
        OP_IF(Variant1, Szak6CrosserBShotF::Fire),
    Row("A3"), MD(Szak13CrosserA), MD(Szak13CrosserB),
    Row("A4", Open(560, 600), Open(700, 800), Open(1100, 1200)), OP(Szak13CrosserA::SpawnAll),
        OP(Szak13CrosserAShotA::Fire), OP_IF(Variant1, Szak13CrosserAShotD::Fire),
        OP_IF(Variant1, Szak13CrosserAShotE::Fire), OP(Szak13CrosserAShotF::Fire),
        OP(Szak13CrosserB::SpawnAll), OP(Szak13CrosserBShotA::Fire),
        OP_IF(Variant1, Szak13CrosserBShotD::Fire), OP(Szak13CrosserBShotE::Fire),
        OP_IF(Variant1, Szak13CrosserBShotF::Fire),
    Row("A5"), MD(Szak12Descender),
    Row("A6", Open(500, 600)), OP(Szak12Descender::SpawnAll),
        OP_IF(Mode2, Szak12DescenderShotA::Fire), OP_IF(Variant1, Szak12DescenderShotB::Fire),
        OP_IF(Variant1, Szak12DescenderShotC::Fire), OP_IF(Variant1, Szak12DescenderShotD::Fire),
        OP_IF(Variant1, Szak12DescenderShotE::Fire), OP(Szak12DescenderShotF::Fire),
    Row("A7"), MD(Szak10Carrier),
    Row("A8", Open(30, 200)), OP(Szak10Carrier::SpawnAll),
    Row("A9"), MD(Szak9Descender),
    Row("A10", Open(240, 590)), OP(Szak9Descender::SpawnAll), OP(Szak9DescenderShotA::Fire),
        OP_IF(Variant1, Szak9DescenderShotB::Fire), OP_IF(Mode2, Szak9DescenderShotC::Fire),
        OP_IF(Mode2, Szak9DescenderShotD::Fire),
    Row("A11", Open(900, 1200)), OP(Szak9Descender::SpawnAll), OP(Szak9DescenderShotA::Fire),
        OP_IF(Variant1, Szak9DescenderShotB::Fire), OP(Szak9DescenderShotC::Fire),
        OP(Szak9DescenderShotD::Fire),
    Row("A12"), MD(Szak6SeekerA), MD(Szak6SeekerB), MD(Szak6Descender), MD(Szak21DrifterA),
    Row("A13", Open(100, 200), Open(400, 500), Open(1180, 1260)), OP(Szak21DrifterA::SpawnAll),
    Row("A14"), MD(Szak22DrifterA),
    Row("A15", Open(100, 200), Open(400, 500), Open(1180, 1260)), OP(Szak22DrifterA::SpawnAll),
    Row("A16"), MD(Szak51Gunship),
    Row("A17", Open(600, 800)), OP(Szak51Gunship::Spawn), OP(Szak51GunshipShotF::Schedule),
        OP(Szak51GunshipShotA::Schedule), OP(Szak51GunshipShotB::Schedule),
        OP(Szak51GunshipShotC::Schedule),
    Row("A18"), MD(Szak52GunshipC),
    Row("A19", Open(640, 900)), OP(Szak52GunshipC::Spawn), OP(Szak52GunshipCShotC::Schedule),
        OP_IF(Variant1, Szak52GunshipCShotD::Schedule),
    Row("A20"), MD(Szak40RotorA),
    Row("A21", Open(200, 240), Open(400, 480), ROTOR_WINDOWS_A), OP(Szak40RotorA::Schedule),
    Row("A22"), MD(Szak41RotorA),
    Row("A23", Open(240, 280), Open(400, 480), ROTOR_WINDOWS_A), OP(Szak41RotorA::Schedule),
    Row("A24"), MD(Szak40RotorB),
    Row("A25", Open(280, 320), Open(400, 480), Open(640, 680), ROTOR_WINDOWS_A),
        OP(Szak40RotorB::Schedule),
    Row("A26"), MD(Szak41RotorB),
    Row("A27", Open(320, 360), Open(400, 480), Open(640, 680), ROTOR_WINDOWS_A),
        OP(Szak41RotorB::Schedule),
};
// clang-format on

// List B.
// clang-format off
constexpr Line kAttacks[] = {
    Row("B1"), OP(Boss5ArmFlashA::Draw), OP(Boss5ArmFlashB::Draw),
    Row("B2"), MD(Boss5ArcA), MD(Boss5ArcB), MD(Boss5ArcC), MD(Boss5RainC), MD(Boss5RainD),
        MD(Boss5RainA), MD(Boss5RainB), MD(Boss5FanA), MD(Boss5FanB), MD(Boss5FanC), MD(Boss5FanD),
        MD(Boss5PelletA), MD(Boss5PelletB), MD(Boss5PelletC), MD(Boss5PelletD), MD(Boss5PelletE),
        MD(Boss5PelletF), MD(Boss5PelletG), MD(Boss5PelletH), MD(Boss5PelletI),
    Row("B3", Gate::Variant1), OP(Boss5ArcA::Move), OP(Boss5RainC::Move), OP(Boss5RainD::Move),
        OP(Boss5RainA::Move), OP(Boss5RainB::Move), OP(Boss5FanC::Move), OP(Boss5FanD::Move),
        OP(Boss5PelletA::Move), OP(Boss5PelletB::Move), OP(Boss5PelletC::Move),
        OP(Boss5PelletD::Move), OP(Boss5PelletE::Move), OP(Boss5PelletF::Move),
        OP(Boss5PelletG::Move), OP(Boss5PelletH::Move), OP(Boss5PelletI::Move),
    Row("B4"), MD(Boss5WhipA), MD(Boss5WhipB), MD(Boss5BeamA), MD(Boss5BeamB), MD(Boss5BeamC),
        MD(Boss5BeamD), MD(Boss5BeamE), MD(Boss5BeamF),
    Row("B5"), MD(Szak6CrosserAShotD), MD(Szak6CrosserAShotE), MD(Szak6CrosserAShotF),
        MD(Szak6CrosserAShotA), MD(Szak6CrosserBShotD), MD(Szak6CrosserBShotE),
        MD(Szak6CrosserBShotF), MD(Szak6CrosserBShotA), MD(Szak13CrosserAShotA),
        MD(Szak13CrosserAShotD), MD(Szak13CrosserAShotE), MD(Szak13CrosserAShotF),
        MD(Szak13CrosserBShotA), MD(Szak13CrosserBShotD), MD(Szak13CrosserBShotE),
        MD(Szak13CrosserBShotF), MD(Szak12DescenderShotA), MD(Szak12DescenderShotB),
        MD(Szak12DescenderShotC), MD(Szak12DescenderShotD), MD(Szak12DescenderShotE),
        MD(Szak12DescenderShotF), MD(Szak12DescenderShotG), MD(Szak12DescenderShotH),
        MD(Szak12DescenderShotI), MD(Szak12DescenderShotJ), MD(Szak9DescenderShotB),
        MD(Szak9DescenderShotC), MD(Szak9DescenderShotD), MD(Szak6SeekerAShotA),
        MD(Szak6SeekerBShotA), MD(Szak6DescenderShotA), MD(Szak40RotorAShotA),
        MD(Szak40RotorAShotB), MD(Szak41RotorAShotA), MD(Szak41RotorAShotB), MD(Szak51GunshipShotA),
        MD(Szak51GunshipShotB), MD(Szak51GunshipShotC), MD(Szak51GunshipShotF),
        MD(Szak9DescenderShotA),
    Row("B6", Gate::Variant1), MD(Szak52GunshipCShotD),
    Row("B6", Gate::VariantNot1), MD(Szak52GunshipCShotC),
};
// clang-format on

// clang-format off
constexpr Line kLaserMovers[] = {
    Row("lasers"), OP(HomingLaserA::Move), OP(HomingLaserB::Move), OP(HomingLaserC::Move),
        OP(HomingLaserD::Move), OP(LockLaserC::Move), OP(LockLaserD::Move), OP(LockLaserE::Move),
        OP(LockLaserF::Move), OP(LockLaserG::Move), OP(LockLaserH::Move), OP(BossLockLaser5A::Move),
        OP(BossLockLaser5B::Move),
};
// clang-format on

}  // namespace

// Ties this file's tables and settings into one Definition for stage::RunFrame. Designated
// initializers must follow Definition's field declaration order. Omitted fields, such as
// musicOnEntry and countsFrames that kStage4Alt sets, are initialized from their default member
// initializers or from {}. kAttacks repeats the label B6 with Gate::Variant1 and
// Gate::VariantNot1, so gunship C's ShotD or ShotC entry is chosen by gate. lastCapsule uses
// Closed where the wave rows use Open. Boss 5 uses phaseFrom 1300, phaseTo 11100, attackBelow 980
// and a single ungated wrap at 1770.
const Definition kStage4{
    .name = "RunStage4",
    .scene = scene::kStage4,
    .music = "MIDI/TVM4.MID",
    .clockRate = 14,
    .background = &Background,
    .starsOffA = 220,
    .starsOffB = 200,
    .boss = {STAGE_BOSS(5), .phaseFrom = 1300, .phaseTo = 11100, .attackBelow = 980,
             .wraps = {{{Gate::None, 1770}}}},
    .timeline = kTimeline,
    .enemies = kEnemies,
    .attacks = kAttacks,
    .lastCapsule = Closed(1000, 1050),
    .homingLasers = true,
    .laserMovers = kLaserMovers,
    .replayBlock = true,
};

}  // namespace stage

// Runs the fourth stage by handing kStage4 to stage::RunFrame. The tables sit in an anonymous
// namespace and are constexpr, so other files reach them only through kStage4. This stage's
// behaviour is therefore changed by editing kStage4 and its tables, not this call.
void RunStage4() {
    stage::RunFrame(stage::kStage4);
}

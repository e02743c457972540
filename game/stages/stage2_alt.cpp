// The second stage's other version: its own waves, then boss 2. No scene change enters it.
#include "bosses/common/boss_pools.h"
#include "enemies/enemy_pools.h"
#include "game/flow/scenes.h"
#include "game/stages/stage_frame.h"
#include "game/world/background.h"
#include "player/player.h"

namespace stage {
namespace {

// The anonymous-namespace counterpart of stage2's Background, reached only through
// kStage2Alt.background. It reverses stage2's order: the background scrolls first and the
// starfield updates second.
void Background() {
    // ScrollBackgroundD gets no arguments beyond Invoke's name string and pointer.
    Invoke(nullptr, "ScrollBackgroundD", &ScrollBackgroundD);
    // The two values, 100 and 100, go to UpdateStarfield through Invoke. They are separate from
    // the starsOffA and starsOffB values of 120 in kStage2Alt.
    Invoke(nullptr, "UpdateStarfield", &UpdateStarfield, 100, 100);
}

// Table C: the boss 2 timeline.
// clang-format off
constexpr Line kTimeline[] = {
    Row("C1", Counter(0, 100)), OP(Boss7ShotA::Schedule), OP(Boss7ShotB::Schedule),
    Row("C2", Counter(100, 200)), OP(Boss7ShotC::Schedule), OP(Boss7ShotD::Schedule),
    Row("C3", Counter(200, 300)), OP(Boss2ShotB::Schedule), OP(Boss2ShotC::Schedule),
    Row("C4", Counter(300, 370)), OP(Boss2ShotA::Schedule),
    Row("C5", Counter(380, 600)), OP(Boss7ShotA::Schedule), OP(Boss7ShotB::Schedule),
    Row("C6", Counter(600, 800)), OP(Boss2ShotD::Schedule), OP(Boss2ShotE::Schedule),
    Row("C7", Counter(700, 900)), OP(Boss7ShotC::Schedule), OP(Boss7ShotD::Schedule),
    Row("C8", Counter(900, 1100)), OP(Boss7ShotA::Schedule), OP(Boss7ShotB::Schedule),
    Row("C9", Counter(980, 1180)), OP(Boss2ShotA::Schedule),
    Row("C10", Gate::ModeNot1, Counter(50, 100)), OP(Boss2PelletA::SpawnAll),
        OP(Boss2PelletE::SpawnAll),
    Row("C11", Gate::ModeNot1, Counter(250, 300)), OP(Boss2PelletA::SpawnAll),
        OP(Boss2PelletB::SpawnAll), OP(Boss2PelletC::SpawnAll), OP(Boss2PelletD::SpawnAll),
        OP(Boss2PelletE::SpawnAll),
    Row("C12", Gate::ModeNot1, Counter(500, 600)), OP(Boss2PelletA::SpawnAll),
        OP(Boss2PelletB::SpawnAll), OP(Boss2PelletE::SpawnAll),
};
// clang-format on

// Table A: the per-frame families and the wave rows, in one list.
// clang-format off
constexpr Line kEnemies[] = {
    Row("A1"), OP(Szak10Carrier::Move), OP(Szak10Carrier::Move), MD(Szak10Carrier),
    Row("A2", Open(50, 100)), OP(Szak10Carrier::SpawnAll),
    Row("A3"), MD(Szak1DescenderA), MD(Szak1DescenderB),
    Row("A4", Open(150, 200), Open(750, 840)), OP(Szak1DescenderA::SpawnAll),
        OP(Szak1DescenderAShotA::Fire), OP(Szak1DescenderB::SpawnAll),
        OP(Szak1DescenderBShotA::Fire),
    Row("A5"), MD(Szak9Descender),
    Row("A6", Open(200, 300)), OP(Szak9Descender::SpawnAll), OP(Szak9DescenderShotB::Fire),
        OP(Szak9DescenderShotC::Fire), OP(Szak9DescenderShotD::Fire), OP(Szak9Descender::Move),
        OP_IF(ModeNot1, Szak9DescenderShotB::Move), OP_IF(ModeNot1, Szak9DescenderShotC::Move),
        OP_IF(ModeNot1, Szak9DescenderShotD::Move),
    Row("A7"), MD(Szak32SweeperA),
    Row("A8", Open(300, 350), Open(500, 550)), OP(Szak32SweeperA::Schedule),
    Row("A9"), MD(Szak33SweeperA),
    Row("A10", Open(300, 350), Open(500, 550)), OP(Szak33SweeperA::Schedule),
    Row("A11"), MD(Szak30SweeperB),
    Row("A12", Open(550, 600), Open(800, 860), Open(1000, 1100)), OP(Szak30SweeperB::Schedule),
    Row("A13"), MD(Szak31SweeperB),
    Row("A14", Open(550, 600), Open(800, 860), Open(1000, 1100)), OP(Szak31SweeperB::Schedule),
    Row("A15"), MD(Szak32SweeperB),
    Row("A16", Open(600, 650), Open(750, 800)), OP(Szak32SweeperB::Schedule),
    Row("A17"), MD(Szak33SweeperB),
    Row("A18", Open(600, 650), Open(750, 800)), OP(Szak33SweeperB::Schedule),
    Row("A19"), MD(Szak6SeekerA),
    Row("A20", Open(350, 450)), OP(Szak6SeekerA::SpawnAll), OP(Szak6SeekerAShotA::Fire),
    Row("A21"), MD(Szak6SeekerB),
    Row("A22", Open(400, 500)), OP(Szak6SeekerB::SpawnAll), OP(Szak6SeekerBShotA::Fire),
    Row("A23"), MD(Szak6Descender),
    Row("A24", Open(600, 650)), OP(Szak6Descender::Move), OP(Szak6Descender::Move),
        OP(Szak6Descender::SpawnAll), OP(Szak6DescenderShotA::Fire),
    Row("A25"), MD(Szak40RotorA),
    Row("A26", Open(100, 150)), OP(Szak40RotorA::Schedule),
    Row("A27"), MD(Szak41RotorA),
    Row("A28", Open(650, 700)), OP(Szak41RotorA::Schedule),
    Row("A29"), MD(Szak21DrifterC),
    Row("A30", Open(100, 200), Open(400, 500)), OP(Szak21DrifterC::Schedule),
        OP(Szak21DrifterCShotA::Fire), OP(Szak21DrifterCShotB::Fire), OP(Szak21DrifterCShotC::Fire),
        OP(Szak21DrifterCShotD::Fire),
    Row("A31"), MD(Szak22DrifterC),
    Row("A32", Open(100, 200), Open(400, 500)), OP(Szak22DrifterC::Schedule),
        OP(Szak22DrifterCShotA::Fire), OP(Szak22DrifterCShotB::Fire), OP(Szak22DrifterCShotC::Fire),
        OP(Szak22DrifterCShotD::Fire),
    Row("A33"), MD(Szak21DrifterA),
    Row("A34", Open(700, 750), Open(850, 1000)), OP(Szak21DrifterA::SpawnAll),
        OP(Szak21DrifterAShotB::Fire), OP(Szak21DrifterAShotC::Fire), OP(Szak21DrifterAShotD::Fire),
        OP(Szak21DrifterAShotE::Fire), OP(Szak21DrifterAShotF::Fire),
    Row("A35"), MD(Szak22DrifterA),
    Row("A36", Open(700, 750), Open(850, 1000)), OP(Szak22DrifterA::SpawnAll),
        OP(Szak22DrifterAShotB::Fire), OP(Szak22DrifterAShotC::Fire), OP(Szak22DrifterAShotD::Fire),
        OP(Szak22DrifterAShotE::Fire), OP(Szak22DrifterAShotF::Fire),
    Row("A37"), MD(Szak52GunshipC),
    Row("A38", Open(680, 950)), OP_IF(Variant1, Szak52GunshipCShotC::Schedule),
        OP_IF(Mode2OrVariant1, Szak52GunshipCShotA::Schedule),
        OP_IF(Variant1, Szak52GunshipCShotB::Schedule),
        OP_IF(Variant1, Szak52GunshipCShotD::Schedule),
    Row("A39"), MD(Szak51Gunship),
    Row("A40", Open(600, 980)), OP_IF(Mode2OrVariant1, Szak51GunshipShotA::Schedule),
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
    Row("B1"), MD(Boss2ShotD), MD(Boss2ShotE), MD(Boss2ShotB), MD(Boss2ShotC), MD(Boss2ShotA),
        MD(Boss2RingA), MD(Boss2RingB), MD(Boss2PelletA), MD(Boss2PelletB), MD(Boss2PelletC),
        MD(Boss2PelletD), MD(Boss2PelletE), MD(Boss7ShotA), MD(Boss7ShotB), MD(Boss7ShotC),
        MD(Boss7ShotD),
    Row("B2", Gate::Variant1), OP(Boss2ShotD::Move), OP(Boss2ShotE::Move), OP(Boss2ShotB::Move),
        OP(Boss2ShotC::Move), OP(Boss2ShotA::Move),
    Row("B3"), MD(Szak9DescenderShotB), MD(Szak9DescenderShotC), MD(Szak9DescenderShotD),
        MD(Szak6SeekerAShotA), MD(Szak6SeekerBShotA), MD(Szak6DescenderShotA),
        MD(Szak32SweeperAShotA), MD(Szak32SweeperAShotB), MD(Szak33SweeperAShotA),
        MD(Szak33SweeperAShotB), MD(Szak40RotorAShotA), MD(Szak40RotorAShotB),
        MD(Szak41RotorAShotA), MD(Szak41RotorAShotB), MD(Szak30SweeperBShotA),
        MD(Szak31SweeperBShotA), MD(Szak32SweeperBShotA), MD(Szak33SweeperBShotA),
        MD(Szak21DrifterCShotA), MD(Szak21DrifterCShotB), MD(Szak21DrifterCShotC),
        MD(Szak21DrifterCShotD), MD(Szak22DrifterCShotA), MD(Szak22DrifterCShotB),
        MD(Szak22DrifterCShotC), MD(Szak22DrifterCShotD),
    Row("B4", Gate::Variant1), MD(Szak51GunshipShotG), MD(Szak51GunshipShotH),
    Row("B4", Gate::VariantNot1), MD(Szak51GunshipShotF), MD(Szak51GunshipShotD),
        MD(Szak51GunshipShotE),
    Row("B5"), MD(Szak51GunshipShotA), MD(Szak51GunshipShotB), MD(Szak51GunshipShotC),
        MD(Szak52GunshipCShotA), MD(Szak52GunshipCShotB), MD(Szak60GunshipShotA),
};
// clang-format on

// clang-format off
constexpr Line kLaserMovers[] = {
    Row("lasers"), OP(HomingLaserA::Move), OP(HomingLaserB::Move), OP(HomingLaserC::Move),
        OP(HomingLaserD::Move), OP(LockLaserC::Move), OP(LockLaserD::Move), OP(LockLaserE::Move),
        OP(LockLaserF::Move), OP(LockLaserG::Move), OP(LockLaserH::Move), OP(BossLockLaser2A::Move),
        OP(BossLockLaser2B::Move),
};
// clang-format on

}  // namespace

// Unlike kStage2, this definition sets musicOnEntry, countsFrames, capsuleMovesFirst, sidePanels
// and specialAttack explicitly. Every member it leaves out takes Definition's defaults. kTimeline
// schedules Boss7ShotA to D in C1, C2, C5, C7 and C8 alongside boss 2's own groups, and kAttacks
// row B1 carries MD entries for those same four groups. Only C10 to C12 are gated, on ModeNot1,
// and they spawn boss 2's pellets. wraps has one entry with Gate::None, so a single counter value
// of 1100 serves every level. lastCapsule's window closes at 1050, the same value as phaseFrom.
const Definition kStage2Alt{
    .name = "RunStage2Alt",
    .scene = scene::kStage2Alt,
    .music = "MIDI/HXLM3.MID",
    .musicOnEntry = true,
    .countsFrames = false,
    .clockRate = 20,
    .background = &Background,
    .starsOffA = 120,
    .starsOffB = 120,
    .boss = {STAGE_BOSS(2), .phaseFrom = 1050, .phaseTo = 11100, .attackBelow = 590,
             .wraps = {{{Gate::None, 1100}}}},
    .timeline = kTimeline,
    .enemies = kEnemies,
    .attacks = kAttacks,
    .lastCapsule = Closed(1000, 1050),
    .capsuleMovesFirst = true,
    .sidePanels = true,
    .specialAttack = false,
    .laserMovers = kLaserMovers,
};

}  // namespace stage

// The entry point for this stage. It forwards kStage2Alt to stage::RunFrame unchanged, so every
// per-stage difference from RunStage2 comes from the definition data. The .name string spells this
// function's name.
void RunStage2Alt() {
    // Qualified with stage:: because this function sits in the global namespace.
    stage::RunFrame(stage::kStage2Alt);
}

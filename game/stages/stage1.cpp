// Stage 1: carriers, sweepers, drifters, rotors, seekers and descenders, then boss 1.
#include "bosses/common/boss_pools.h"
#include "enemies/enemy_pools.h"
#include "game/flow/scenes.h"
#include "game/stages/stage_frame.h"
#include "game/world/background.h"
#include "player/player.h"

namespace stage {
namespace {

// The stage's backdrop step, handed to the frame through the definition's background field. Both
// calls go through Invoke with a null row, which tells an observer that they are the frame's own
// steps and not calls made by a script row.
void Background() {
    // UpdateStarfield passes as an Op, so it takes two ints. Here they are 80 and 80: the pair the
    // ending scene also updates its starfield with, and the values the definition gives starsOffA
    // and starsOffB.
    Invoke(nullptr, "UpdateStarfield", &UpdateStarfield, 80, 80);
    // ScrollBackground1 takes no arguments, so it goes through the other Invoke overload. The name
    // string is only what the observer records, so keep it equal to the function's name, as OP
    // does for script calls by stringizing.
    Invoke(nullptr, "ScrollBackground1", &ScrollBackground1);
}

// The boss 1 timeline, on its attack counter.
// clang-format off
constexpr Line kTimeline[] = {
    Row("C1", Counter(0, 200)), OP(Boss1SpreadA::Schedule),
    Row("C2", Counter(600, 900)), OP(Boss1SpreadA::Schedule),
    Row("C3", Counter(1400, 1900)), OP(Boss1SpreadA::Schedule),
    Row("C4", Counter(2300, 2800)), OP(Boss1AimedI::Aim), OP(Boss1AimedJ::Aim),
    Row("C5", Counter(3300, 3600)), OP(Boss1AimedI::Aim), OP(Boss1AimedJ::Aim),
    Row("C6", Counter(3600, 4250)), OP(Boss1AimedC::Aim), OP(Boss1AimedD::Aim),
        OP(Boss1AimedE::Aim), OP(Boss1AimedF::Aim), OP(Boss1AimedG::Aim), OP(Boss1AimedH::Aim),
    Row("C7", Counter(0, 3000)), OP(Boss1SpiralC::Schedule), OP(Boss1SpiralE::Schedule),
    Row("C8", Counter(1400, 4300)), OP(Boss1SpiralA::Schedule), OP(Boss1SpiralB::Schedule),
    Row("C9", Counter(2000, 4300)), OP(Boss1SpiralD::Schedule), OP(Boss1SpiralF::Schedule),
    Row("C10", Gate::Level23, Counter(20, 280)), OP(Boss1ArmA::Schedule), OP(Boss1ArmB::Schedule),
    Row("C11", Counter(100, 170)), OP(Boss1AimedI::Aim), OP(Boss1AimedJ::Aim),
    Row("C12", Counter(170, 200)), OP(Boss1AimedC::Aim), OP(Boss1AimedD::Aim), OP(Boss1AimedE::Aim),
        OP(Boss1AimedF::Aim), OP(Boss1AimedG::Aim), OP(Boss1AimedH::Aim),
    Row("C13", Gate::Mode2OrVariant1, Counter(100, 200)), OP(Boss1AimedA::Aim),
        OP(Boss1AimedB::Aim),
    Row("C14", Counter(200, 300)), OP(Boss1SpreadB::Schedule),
    Row("C15", Counter(250, 460)), OP(Boss1SpreadC::Schedule),
    Row("C16", Counter(400, 580)), OP(Boss1SpreadD::Schedule),
    Row("C17", Gate::Mode2OrVariant1, Counter(400, 500)), OP(Boss1AimedA::Aim),
        OP(Boss1AimedB::Aim),
    Row("C18", Counter(500, 600)), OP(Boss1ShotA::Schedule), OP(Boss1ShotB::Schedule),
    Row("C19", Counter(600, 800)), OP(Boss1ShotE::Schedule), OP(Boss1ShotF::Schedule),
    Row("C20", Counter(600, 720)), OP(Boss1AimedI::Aim), OP(Boss1AimedJ::Aim),
    Row("C21", Counter(720, 760)), OP(Boss1AimedC::Aim), OP(Boss1AimedD::Aim), OP(Boss1AimedE::Aim),
        OP(Boss1AimedF::Aim), OP(Boss1AimedG::Aim), OP(Boss1AimedH::Aim),
    Row("C22", Counter(800, 900)), OP(Boss1ShotC::Schedule), OP(Boss1ShotD::Schedule),
        OP(Boss1ShotA::Schedule), OP(Boss1ShotB::Schedule),
    Row("C23", Counter(900, 1100)), OP(Boss1ShotG::Schedule),
    Row("C24", Counter(1100, 1400)), OP(Boss1AimedC::Aim), OP(Boss1AimedD::Aim),
        OP(Boss1AimedE::Aim), OP(Boss1AimedF::Aim), OP(Boss1AimedG::Aim), OP(Boss1AimedH::Aim),
};
// clang-format on

// The per-frame enemy list, then every wave row after it.
// clang-format off
constexpr Line kEnemies[] = {
    Row("enemies"), MD(Szak3Riser), MD(Szak4Riser), OP(Szak10Carrier::Move), MD(Szak10Carrier),
        MD(Szak21DrifterB), MD(Szak22DrifterB), MD(Szak40RotorA), MD(Szak41RotorA),
        MD(Szak1DescenderA), MD(Szak1DescenderB), MD(Szak30SweeperB), MD(Szak31SweeperB),
        MD(Szak32SweeperB), MD(Szak33SweeperB), MD(Szak6SeekerA), MD(Szak6SeekerB),
        MD(Szak6Descender), MD(Szak53GunshipA), MD(Szak53GunshipB), MD(Szak21DrifterC),
        MD(Szak22DrifterC),
    Row("A1", Open(120, 170)), OP(Szak10Carrier::SpawnAll), OP(Szak10CarrierShotC::Fire),
        OP(Szak10CarrierShotA::Fire), OP(Szak10CarrierShotB::Fire),
    Row("A2", Open(160, 200)), OP(Szak30SweeperB::Schedule),
    Row("A3", Open(200, 250)), OP(Szak31SweeperB::Schedule),
    Row("A4", Open(250, 400)), OP(Szak10Carrier::SpawnAll), OP(Szak10CarrierShotC::Fire),
        OP(Szak10CarrierShotA::Fire), OP(Szak10CarrierShotB::Fire),
    Row("A5", Open(400, 450)), OP(Szak32SweeperB::Schedule),
    Row("A6", Open(500, 550)), OP(Szak33SweeperB::Schedule),
    Row("A7", Open(550, 600)), OP(Szak21DrifterB::SpawnAll), OP(Szak21DrifterBShotA::Fire),
        OP(Szak22DrifterB::SpawnAll), OP(Szak22DrifterBShotA::Fire),
    Row("A8", Open(600, 650)), OP(Szak40RotorA::Schedule), OP(Szak41RotorA::Schedule),
    Row("A9", Open(650, 750)), OP(Szak6SeekerA::SpawnAll), OP(Szak6SeekerAShotA::Fire),
    Row("A10", Open(750, 850)), OP(Szak6SeekerB::SpawnAll), OP(Szak6SeekerBShotA::Fire),
    Row("A11", Open(800, 900)), OP(Szak6Descender::Move), OP(Szak6Descender::Move),
        OP(Szak6Descender::SpawnAll), OP(Szak6DescenderShotA::Fire),
    Row("A12", Open(900, 960)), OP(Szak30SweeperB::Schedule), OP(Szak31SweeperB::Schedule),
    Row("A13", Open(950, 1000)), OP(Szak32SweeperB::Schedule), OP(Szak33SweeperB::Schedule),
    Row("A14", Open(950, 1050)), OP(Szak21DrifterB::SpawnAll), OP(Szak21DrifterBShotA::Fire),
        OP(Szak22DrifterB::SpawnAll), OP(Szak22DrifterBShotA::Fire),
    Row("A15", Open(1050, 1150)), OP(Szak21DrifterC::Schedule), OP(Szak21DrifterCShotA::Fire),
        OP(Szak21DrifterCShotB::Fire), OP(Szak21DrifterCShotC::Fire), OP(Szak21DrifterCShotD::Fire),
        OP(Szak22DrifterC::Schedule), OP(Szak22DrifterCShotA::Fire), OP(Szak22DrifterCShotB::Fire),
        OP(Szak22DrifterCShotC::Fire), OP(Szak22DrifterCShotD::Fire),
    Row("A16", Open(1150, 1200)), OP(Szak32SweeperB::Schedule), OP(Szak33SweeperB::Schedule),
    Row("A17", Open(1150, 1180)), OP(Szak6Descender::Move), OP(Szak6Descender::Move),
        OP(Szak6Descender::SpawnAll), OP(Szak6DescenderShotA::Fire),
};
// clang-format on

// The boss's attack families and the enemy bullet groups, after the ship.
// clang-format off
constexpr Line kAttacks[] = {
    Row("B1"), MD(Boss1ArmA), MD(Boss1ArmB), MD(Boss1AimedC), MD(Boss1AimedD), MD(Boss1AimedE),
        MD(Boss1AimedF), MD(Boss1AimedG), MD(Boss1AimedH), MD(Boss1VolleyA), MD(Boss1AimedI),
        MD(Boss1AimedJ), MD(Boss1AimedA), MD(Boss1AimedB), MD(Boss1SpreadB), MD(Boss1SpreadA),
        MD(Boss1SpreadC), MD(Boss1ShotE), MD(Boss1ShotF), MD(Boss1ShotA), MD(Boss1ShotB),
        MD(Boss1ShotC), MD(Boss1ShotD), MD(Boss1ShotG), MD(Boss1PelletA), MD(Boss1PelletB),
        MD(Boss1PelletC), MD(Boss1SpreadD), MD(Boss1SpiralA), MD(Boss1SpiralB), MD(Boss1SpiralC),
        MD(Boss1SpiralE), MD(Boss1SpiralD), MD(Boss1SpiralF), MD(Boss1TripleSpiralA),
        MD(Boss1TripleSpiralB), MD(Boss1TripleSpiralC), MD(Boss1TripleSpiralD),
        MD(Boss1TripleSpiralE), MD(Boss1TripleSpiralF),
    Row("B2", Gate::Variant1), OP(Boss1ShotC::Move), OP(Boss1ShotD::Move),
    Row("B3"), MD(Szak1DescenderAShotA), MD(Szak1DescenderBShotA), MD(Szak6SeekerAShotA),
        MD(Szak6SeekerBShotA), MD(Szak6DescenderShotA), MD(Szak30SweeperBShotA),
        MD(Szak31SweeperBShotA), MD(Szak32SweeperBShotA), MD(Szak33SweeperBShotA),
        MD(Szak40RotorAShotA), MD(Szak40RotorAShotB), MD(Szak41RotorAShotA), MD(Szak41RotorAShotB),
        MD(Szak21DrifterCShotA), MD(Szak21DrifterCShotB), MD(Szak21DrifterCShotC),
        MD(Szak21DrifterCShotD), MD(Szak22DrifterCShotA), MD(Szak22DrifterCShotB),
        MD(Szak22DrifterCShotC), MD(Szak22DrifterCShotD), MD(Szak52GunshipCShotC),
        MD(Szak53GunshipAShotC), MD(Szak53GunshipBShotA), MD(Szak10CarrierShotC),
        MD(Szak10CarrierShotA), MD(Szak10CarrierShotB), MD(Szak21DrifterBShotA),
        MD(Szak22DrifterBShotA),
    Row("B4", Gate::Variant1), MD(Szak51GunshipShotF), OP(Szak53GunshipAShotC::Move),
        OP(Szak53GunshipBShotA::Move),
    Row("B5", Gate::ModeNot1), OP(Szak1DescenderAShotA::Move), OP(Szak1DescenderBShotA::Move),
        OP(Szak6SeekerAShotA::Move),
};
// clang-format on

// clang-format off
constexpr Line kLaserMovers[] = {
    Row("lasers"),          OP(LockLaserA::Move),      OP(LockLaserB::Move),
        OP(HomingLaserA::Move), OP(HomingLaserB::Move),    OP(HomingLaserC::Move),
        OP(HomingLaserD::Move), OP(LockLaserC::Move),      OP(LockLaserD::Move),
        OP(LockLaserE::Move),   OP(LockLaserF::Move),      OP(LockLaserG::Move),
        OP(LockLaserH::Move),   OP(BossLockLaser1A::Move), OP(BossLockLaser1B::Move),
};
// clang-format on

}  // namespace

// Everything that sets stage 1 apart, read by the shared stage frame; the designated initializers
// must keep the fields' declared order. Enemy rows use Open windows on the stage clock, exclusive
// at both ends: at d = 165 both A1 (120 to 170) and A2 (160 to 200) run, while at d = 170 only A2
// does. Timeline rows use inclusive Counter windows: at attack counter 3600 both C5 and C6 run,
// and at 150 both C1 and C11 do. The boss's 4300 wrap equals the upper end of C8 and C9.
const Definition kStage1{
    .name = "RunStage1",
    .scene = scene::kStage1,
    .music = "MIDI/TVM1.MID",
    .entryClearsFlags = true,
    .clockRate = 20,
    .background = &Background,
    .starsOffA = 80,
    .starsOffB = 80,
    .boss = {STAGE_BOSS(1), .phaseFrom = 1100, .phaseTo = 10100, .attackBelow = 1010,
             .wraps = {{{Gate::None, 4300}}}},
    .timeline = kTimeline,
    .enemies = kEnemies,
    .attacks = kAttacks,
    .lastCapsule = Closed(950, 1000),
    .bombNeedsMainShotOff = true,
    .laserMovers = kLaserMovers,
    .replayBlock = true,
};

}  // namespace stage

// Registered for scene::kStage1 in the scene table; the select screen's StartGame and the R key
// command both reach it. Each table's rows run in listed order every frame, so in kEnemies the
// every-frame move and draw list comes before any wave spawns. Some moves run more than once: the
// carrier's Move is listed twice in that list, and inside A11 and A17 the descender's Move runs
// twice more besides.
void RunStage1() {
    // C10 carries Level23. StartGame sets level after its resets, to 1 for F1 and to 3 for F2, and
    // the R command sets 1. Of these starts, only an F2 game schedules the boss arms. The other
    // gated rows read gameMode and gameVariant as they stand in that frame.
    stage::RunFrame(stage::kStage1);
}

// Stage 2: crossers, descenders, gunships, rotors and sweepers, then boss 7.
#include "bosses/common/boss_pools.h"
#include "enemies/enemy_pools.h"
#include "game/flow/scenes.h"
#include "game/stages/stage_frame.h"
#include "game/world/background.h"
#include "player/player.h"

namespace stage {
namespace {

// Only reachable through kStage2.background below. It sits in the anonymous namespace, so each
// stage file can define its own Background, kTimeline, kEnemies, kAttacks and kLaserMovers without
// clashing across translation units. Invoke receives each callee's name as a string next to its
// function pointer, followed by that callee's own arguments.
void Background() {
    // In this stage the starfield update runs before the scroll, while stage2_alt and stage3
    // scroll first and update the starfield second. Swapping these two calls changes that
    // per-frame order. Both numeric arguments, 130 and 130, pass through Invoke to UpdateStarfield
    // unchanged.
    Invoke(nullptr, "UpdateStarfield", &UpdateStarfield, 130, 130);
    // ScrollBackground2 takes no arguments of its own, so Invoke gets only the name string and the
    // pointer.
    Invoke(nullptr, "ScrollBackground2", &ScrollBackground2);
}

// Expands to twelve Aim entries, spinners A through L, in that order. kTimeline uses it twice, in
// C5 on counter 350 to 380 and in C11 on counter 800 to 900, so one edit here changes both rows.
// The macro only aims the spinners. Their per-frame Move and Draw entries come from the twelve MD
// entries for the same spinners in kAttacks row B1. A spinner added here but left out of B1 would
// be aimed but have no MD entry in this stage.
#define BOSS7_SPINNERS_AIM                                                      \
    OP(Boss7SpinnerA::Aim), OP(Boss7SpinnerB::Aim), OP(Boss7SpinnerC::Aim),     \
        OP(Boss7SpinnerD::Aim), OP(Boss7SpinnerE::Aim), OP(Boss7SpinnerF::Aim), \
        OP(Boss7SpinnerG::Aim), OP(Boss7SpinnerH::Aim), OP(Boss7SpinnerI::Aim), \
        OP(Boss7SpinnerJ::Aim), OP(Boss7SpinnerK::Aim), OP(Boss7SpinnerL::Aim)

// The boss 7 timeline, on its attack counter.
// clang-format off
constexpr Line kTimeline[] = {
    Row("C1", Counter(30, 150)), OP(Boss7ShotA::Schedule), OP(Boss7ShotB::Schedule),
    Row("C2", Counter(110, 200)), OP(Boss7ShotC::Schedule), OP(Boss7ShotD::Schedule),
    Row("C3", Counter(200, 250)), OP(Boss7ShotJ::Schedule), OP(Boss7ShotK::Schedule),
        OP(Boss7ShotH::Schedule), OP(Boss7ShotI::Schedule),
    Row("C4", Counter(250, 400)), OP(Boss7ShotJ::Schedule), OP(Boss7ShotK::Schedule),
        OP(Boss7ShotH::Schedule), OP(Boss7ShotI::Schedule),
    Row("C5", Counter(350, 380)), BOSS7_SPINNERS_AIM,
    Row("C6", Counter(400, 500)), OP(Boss7RingA::Schedule), OP(Boss7RingB::Schedule),
    Row("C7", Counter(450, 500)), OP(Boss7ShotG::Schedule),
    Row("C8", Counter(500, 700)), OP(Boss7ShotH::Schedule), OP(Boss7ShotI::Schedule),
    Row("C9", Counter(480, 580)), OP(Boss7ShotE::Schedule), OP(Boss7ShotF::Schedule),
    Row("C10", Counter(580, 700)), OP(Boss7ShotL::Schedule), OP(Boss7ShotM::Schedule),
    Row("C11", Counter(800, 900)), BOSS7_SPINNERS_AIM,
    Row("C12", Counter(700, 1000)), OP(Boss7ShotH::Schedule), OP(Boss7ShotI::Schedule),
    Row("C13", Counter(750, 1100)), OP(Boss7ShotJ::Schedule), OP(Boss7ShotK::Schedule),
    Row("C14", Counter(1050, 1300)), OP(Boss7ShotL::Schedule), OP(Boss7ShotM::Schedule),
    Row("C15", Gate::Level3, Counter(1320, 1600)), OP(Boss7ArmA::Schedule),
    Row("C16", Gate::Level3, Counter(1380, 1650)), OP(Boss7ArmB::Schedule), OP(Boss7ArmC::Schedule),
    Row("C17", Gate::Level3, Counter(1660, 1900)), OP(Boss7ArmD::Schedule), OP(Boss7ArmG::Schedule),
    Row("C18", Gate::Level3, Counter(1690, 1950)), OP(Boss7ArmE::Schedule), OP(Boss7ArmF::Schedule),
        OP(Boss7ArmH::Schedule), OP(Boss7ArmI::Schedule),
    Row("C19", Gate::Level3, Counter(1960, 2700)), OP(Boss7ArmB::Schedule), OP(Boss7ArmC::Schedule),
    Row("C20", Gate::Level3, Counter(1990, 2700)), OP(Boss7ArmE::Schedule), OP(Boss7ArmF::Schedule),
        OP(Boss7ArmH::Schedule), OP(Boss7ArmI::Schedule),
    Row("C21", Gate::Level3, Counter(2300, 2700)), OP(Boss7ArmD::Schedule), OP(Boss7ArmG::Schedule),
        OP(Boss7ArmA::Schedule),
    Row("C22", Counter(0, 30)), OP(Boss7PelletA::SpawnAll), OP(Boss7PelletB::SpawnAll),
        OP(Boss7PelletC::SpawnAll), OP(Boss7PelletD::SpawnAll), OP(Boss7PelletE::SpawnAll),
        OP(Boss7PelletF::SpawnAll), OP(Boss7PelletG::SpawnAll), OP(Boss7PelletH::SpawnAll),
        OP(Boss7PelletI::SpawnAll),
};
// clang-format on

#define GUNSHIP52_WAVE(g)                                                                         \
    OP(g::Spawn), OP(g##ShotD::Fire), OP(g##ShotE::Fire), OP(g##ShotF::Fire), OP(g##ShotG::Fire), \
        OP(g##ShotH::Fire), OP(g##ShotA::Schedule), OP(g##ShotB::Schedule), OP(g##ShotC::Schedule)

// Each family's per-frame Move and Draw, then its wave rows.
// clang-format off
constexpr Line kEnemies[] = {
    Row("crossers"), MD(Szak6CrosserA), MD(Szak6CrosserB),
    Row("crossers again", Gate::Variant1), OP(Szak6CrosserA::Move), OP(Szak6CrosserB::Move),
    Row("A1", Open(150, 220)), OP(Szak6CrosserA::SpawnAll), OP(Szak6CrosserAShotD::Fire),
        OP(Szak6CrosserAShotA::Fire),
    Row("A2", Gate::Variant1, Open(150, 190)), OP(Szak6CrosserAShotB::Fire),
        OP(Szak6CrosserAShotC::Fire),
    Row("A3", Gate::Mode1, Open(150, 220)), OP(Szak6CrosserAShotE::Fire),
        OP(Szak6CrosserAShotF::Fire),
    Row("A4", Gate::Mode2, Open(160, 200)), OP(Szak6CrosserAShotG::Schedule),
    Row("A5", Open(150, 220)), OP(Szak6CrosserB::SpawnAll), OP(Szak6CrosserBShotD::Fire),
        OP(Szak6CrosserBShotA::Fire),
    Row("A6", Gate::Variant1, Open(150, 190)), OP(Szak6CrosserBShotB::Fire),
        OP(Szak6CrosserBShotC::Fire),
    Row("A7", Gate::Mode1, Open(150, 220)), OP(Szak6CrosserBShotE::Fire),
        OP(Szak6CrosserBShotF::Fire),
    Row("A8", Gate::Mode2, Open(160, 200)), OP(Szak6CrosserBShotG::Schedule),
    Row("A9", Open(750, 890)), OP(Szak6CrosserA::SpawnAll), OP(Szak6CrosserAShotD::Fire),
        OP(Szak6CrosserAShotA::Fire),
    Row("A10", Gate::Variant1, Open(750, 790)), OP(Szak6CrosserAShotB::Fire),
        OP(Szak6CrosserAShotC::Fire),
    Row("A11", Gate::Variant1, Open(840, 890)), OP(Szak6CrosserAShotB::Fire),
        OP(Szak6CrosserAShotC::Fire),
    Row("A12", Gate::Mode1, Open(750, 890)), OP(Szak6CrosserAShotE::Fire),
        OP(Szak6CrosserAShotF::Fire),
    Row("A13", Gate::Mode2, Open(810, 850)), OP(Szak6CrosserAShotG::Schedule),
    Row("A14", Open(750, 890)), OP(Szak6CrosserB::SpawnAll), OP(Szak6CrosserBShotD::Fire),
        OP(Szak6CrosserBShotA::Fire),
    Row("A15", Gate::Variant1, Open(750, 790)), OP(Szak6CrosserBShotB::Fire),
        OP(Szak6CrosserBShotC::Fire),
    Row("A16", Gate::Variant1, Open(840, 890)), OP(Szak6CrosserBShotB::Fire),
        OP(Szak6CrosserBShotC::Fire),
    Row("A17", Gate::Mode1, Open(750, 890)), OP(Szak6CrosserBShotE::Fire),
        OP(Szak6CrosserBShotF::Fire),
    Row("A18", Gate::Mode2, Open(810, 850)), OP(Szak6CrosserBShotG::Schedule),

    Row("descender 9"), OP(Szak9Descender::Move), MD(Szak9Descender),
    Row("A19", Open(300, 500)), OP(Szak9Descender::SpawnAll),
    Row("A20", Gate::VariantNot1, Open(300, 500)), OP(Szak9DescenderShotB::Fire),
    Row("A21", Open(300, 500)), OP(Szak9DescenderShotC::Fire), OP(Szak9DescenderShotD::Fire),
    Row("A22", Open(500, 750)), OP(Szak9Descender::SpawnAll), OP(Szak9DescenderShotA::Fire),
    Row("A23", Gate::VariantNot1, Open(500, 750)), OP(Szak9DescenderShotB::Fire),
    Row("A24", Open(500, 750)), OP(Szak9DescenderShotC::Fire), OP(Szak9DescenderShotD::Fire),
    Row("A25", Open(900, 1100)), OP(Szak9Descender::SpawnAll), OP(Szak9DescenderShotA::Fire),
    Row("A26", Gate::VariantNot1, Open(900, 1100)), OP(Szak9DescenderShotB::Fire),
    Row("A27", Open(900, 1100)), OP(Szak9DescenderShotC::Fire), OP(Szak9DescenderShotD::Fire),

    Row("descender 12"), OP(Szak12Descender::Move), MD(Szak12Descender),
    Row("A28", Open(80, 130)), OP(Szak12Descender::SpawnAll),
    Row("A29", Gate::Mode1, Open(80, 130)), OP(Szak12DescenderShotF::Fire),
    Row("A30", Gate::Mode2OrVariant1, Open(80, 130)), OP(Szak12DescenderShotG::Fire),
        OP(Szak12DescenderShotH::Fire),
    Row("A31", Open(700, 800)), OP(Szak12Descender::SpawnAll),
    Row("A32", Gate::Mode1, Open(700, 800)), OP(Szak12DescenderShotF::Fire),
    Row("A33", Gate::Mode2OrVariant1, Open(700, 800)), OP(Szak12DescenderShotG::Fire),
        OP(Szak12DescenderShotH::Fire),
    Row("A34", Open(1000, 1100)), OP(Szak12Descender::SpawnAll), OP(Szak12DescenderShotA::Fire),
        OP(Szak12DescenderShotB::Fire), OP(Szak12DescenderShotC::Fire),
        OP(Szak12DescenderShotD::Fire), OP(Szak12DescenderShotE::Fire),
        OP(Szak12DescenderShotF::Fire), OP(Szak12DescenderShotG::Fire),
        OP(Szak12DescenderShotH::Fire), OP(Szak12DescenderShotI::Fire),
        OP(Szak12DescenderShotJ::Fire),

    Row("gunship 52A"), MD(Szak52GunshipA),
    Row("A35", Open(200, 230)), GUNSHIP52_WAVE(Szak52GunshipA),
    Row("A36", Open(670, 700)), GUNSHIP52_WAVE(Szak52GunshipA),
    Row("gunship 52B"), MD(Szak52GunshipB),
    Row("A37", Open(200, 230)), GUNSHIP52_WAVE(Szak52GunshipB),
    Row("A38", Open(670, 700)), GUNSHIP52_WAVE(Szak52GunshipB),

    Row("rotor 40A"), MD(Szak40RotorA),
    Row("A39", Open(300, 350)), OP(Szak40RotorA::Schedule),
    Row("rotor 41A"), MD(Szak41RotorA),
    Row("A40", Open(350, 400)), OP(Szak41RotorA::Schedule),
    Row("rotor 40B"), MD(Szak40RotorB),
    Row("A41", Open(100, 150)), OP(Szak40RotorB::Schedule),
    Row("A42", Open(960, 1000)), OP(Szak40RotorB::Schedule),
    Row("rotor 41B"), MD(Szak41RotorB),
    Row("A43", Open(700, 750)), OP(Szak41RotorB::Schedule),
    Row("A44", Open(960, 1000)), OP(Szak41RotorB::Schedule),

    Row("gunship 51", Gate::Variant1), MD(Szak51Gunship),
    Row("A45", Gate::Variant1, Open(200, 400)), OP(Szak51Gunship::Spawn),
        OP(Szak51GunshipShotA::Schedule), OP(Szak51GunshipShotB::Schedule),
        OP(Szak51GunshipShotC::Schedule), OP(Szak51GunshipShotF::Schedule),
        OP(Szak51GunshipShotG::Schedule), OP(Szak51GunshipShotH::Schedule),
    Row("A46", Gate::Variant1, Open(700, 1100)), OP(Szak51Gunship::Spawn),
        OP(Szak51GunshipShotF::Schedule), OP(Szak51GunshipShotG::Schedule),
        OP(Szak51GunshipShotH::Schedule),

    Row("sweeper 30B"), MD(Szak30SweeperB),
    Row("A47", Open(550, 600)), OP(Szak30SweeperB::Schedule),
    Row("A48", Open(800, 860)), OP(Szak30SweeperB::Schedule),
    Row("A49", Open(1000, 1100)), OP(Szak30SweeperB::Schedule),
    Row("sweeper 31B"), MD(Szak31SweeperB),
    Row("A50", Open(550, 600)), OP(Szak31SweeperB::Schedule),
    Row("A51", Open(800, 860)), OP(Szak31SweeperB::Schedule),
    Row("A52", Open(1000, 1100)), OP(Szak31SweeperB::Schedule),
    Row("sweeper 32B"), MD(Szak32SweeperB),
    Row("A53", Open(600, 650)), OP(Szak32SweeperB::Schedule),
    Row("A54", Open(750, 800)), OP(Szak32SweeperB::Schedule),
    Row("sweeper 33B"), MD(Szak33SweeperB),
    Row("A55", Open(600, 650)), OP(Szak33SweeperB::Schedule),
    Row("A56", Open(750, 800)), OP(Szak33SweeperB::Schedule),

    Row("gunships 50"), MD(Szak50GunshipB), MD(Szak50GunshipC),
    Row("A57", Open(900, 940)), OP(Szak50GunshipB::Spawn), OP(Szak50GunshipC::Spawn),
    Row("A58", Open(1120, 1200)), OP(Szak50GunshipB::Spawn), OP(Szak50GunshipC::Spawn),
};
// clang-format on

// The attack families and bullet groups, after the ship.
// clang-format off
constexpr Line kAttacks[] = {
    Row("B1"), MD(Boss7ArmB), MD(Boss7ArmC), MD(Boss7ArmA), MD(Boss7ArmE), MD(Boss7ArmF),
        MD(Boss7ArmD), MD(Boss7ArmH), MD(Boss7ArmI), MD(Boss7ArmG), MD(Boss7SpinnerA),
        MD(Boss7SpinnerB), MD(Boss7SpinnerC), MD(Boss7SpinnerD), MD(Boss7SpinnerE),
        MD(Boss7SpinnerF), MD(Boss7SpinnerG), MD(Boss7SpinnerH), MD(Boss7SpinnerI),
        MD(Boss7SpinnerJ), MD(Boss7SpinnerK), MD(Boss7SpinnerL), MD(Boss7RingA), MD(Boss7RingB),
        MD(Boss7ShotJ), MD(Boss7ShotK), MD(Boss7ShotL), MD(Boss7ShotM), MD(Boss7ShotH),
        MD(Boss7ShotI), MD(Boss7ShotG), MD(Boss7ShotE), MD(Boss7ShotF), MD(Boss7PelletA),
        MD(Boss7PelletB), MD(Boss7PelletC), MD(Boss7PelletD), MD(Boss7PelletE), MD(Boss7PelletF),
        MD(Boss7PelletG), MD(Boss7PelletH), MD(Boss7PelletI), MD(Boss7ShotA), MD(Boss7ShotB),
        MD(Boss7ShotC), MD(Boss7ShotD),
    Row("B2"), MD(Boss3ShotF), MD(Boss3ShotG), MD(Boss3ShotD), MD(Boss3ShotE), MD(Boss3ShotC),
        MD(Boss3RingA), MD(Boss3ShotA), MD(Boss3ShotB), MD(Boss3PelletA), MD(Boss3PelletB),
        MD(Boss3PelletC), MD(Boss3PelletD), MD(Boss3PelletE), MD(Boss3PelletF), MD(Boss3PelletG),
    Row("B3", Gate::Variant1), OP(Boss3ShotF::Move), OP(Boss3ShotG::Move), OP(Boss3ShotD::Move),
        OP(Boss3ShotE::Move), OP(Boss3ShotC::Move),
    Row("B4"), MD(Szak6CrosserAShotD), MD(Szak6CrosserAShotE), MD(Szak6CrosserAShotF),
        MD(Szak6CrosserAShotB), MD(Szak6CrosserAShotC), MD(Szak6CrosserAShotA),
        MD(Szak6CrosserAShotG), MD(Szak6CrosserBShotD), MD(Szak6CrosserBShotE),
        MD(Szak6CrosserBShotF), MD(Szak6CrosserBShotB), MD(Szak6CrosserBShotC),
        MD(Szak6CrosserBShotA), MD(Szak6CrosserBShotG), DM(Szak9DescenderShotB),
        DM(Szak9DescenderShotC), DM(Szak9DescenderShotD), MD(Szak30SweeperBShotA),
        MD(Szak31SweeperBShotA), MD(Szak32SweeperBShotA), MD(Szak33SweeperBShotA),
        MD(Szak40RotorAShotA), MD(Szak40RotorAShotB), MD(Szak41RotorAShotA), MD(Szak41RotorAShotB),
        MD(Szak50GunshipBShotA), MD(Szak50GunshipBShotB), MD(Szak50GunshipCShotA),
        MD(Szak50GunshipCShotB),
    Row("B5", Gate::VariantNot0), OP(Szak9DescenderShotB::Move), OP(Szak9DescenderShotC::Move),
        OP(Szak9DescenderShotD::Move),
    Row("B6"), MD(Szak12DescenderShotA), MD(Szak12DescenderShotB), MD(Szak12DescenderShotC),
        MD(Szak12DescenderShotD), MD(Szak12DescenderShotE), MD(Szak12DescenderShotF),
        MD(Szak12DescenderShotG), MD(Szak12DescenderShotH), MD(Szak12DescenderShotI),
        MD(Szak12DescenderShotJ), MD(Szak9DescenderShotA),
    Row("B7", Gate::ModeNot1), OP(Szak12DescenderShotA::Move), OP(Szak12DescenderShotB::Move),
        OP(Szak12DescenderShotC::Move), OP(Szak12DescenderShotD::Move),
        OP(Szak12DescenderShotE::Move),
    Row("B8"), MD(Szak52GunshipAShotD), MD(Szak52GunshipAShotE), MD(Szak52GunshipAShotF),
        MD(Szak52GunshipAShotG), MD(Szak52GunshipAShotH), MD(Szak52GunshipAShotA),
        MD(Szak52GunshipAShotB), MD(Szak52GunshipAShotC), MD(Szak52GunshipBShotD),
        MD(Szak52GunshipBShotE), MD(Szak52GunshipBShotF), MD(Szak52GunshipBShotG),
        MD(Szak52GunshipBShotH), MD(Szak52GunshipBShotA), MD(Szak52GunshipBShotB),
        MD(Szak52GunshipBShotC),
    Row("B9", Gate::Variant1), MD(Szak51GunshipShotF), MD(Szak51GunshipShotG),
        MD(Szak51GunshipShotH),
    Row("B10"), MD(Szak51GunshipShotA), MD(Szak51GunshipShotB), MD(Szak51GunshipShotC),
        MD(Szak50GunshipBShotC), MD(Szak50GunshipCShotC),
};
// clang-format on

// clang-format off
constexpr Line kLaserMovers[] = {
    Row("lasers"), OP(HomingLaserA::Move), OP(HomingLaserB::Move), OP(HomingLaserC::Move),
        OP(HomingLaserD::Move), OP(LockLaserC::Move), OP(LockLaserD::Move), OP(LockLaserE::Move),
        OP(LockLaserF::Move), OP(LockLaserG::Move), OP(LockLaserH::Move), OP(BossLockLaser3A::Move),
        OP(BossLockLaser3B::Move), OP(BossLockLaser7A::Move), OP(BossLockLaser7B::Move),
};
// clang-format on

}  // namespace

// Holds every stage-specific setting that RunFrame reads for this stage. Members left unnamed,
// such as musicOnEntry, countsFrames, capsuleMovesFirst, sidePanels, specialAttack and
// replayBlock, take Definition's default member initializers or are value-initialized. The two
// wraps entries mirror kTimeline's ends. Under LevelNot3 the value is 1300, where C14, the last
// ungated counter row, stops. Under Level3 it is 2710, just past 2700, where the Level3-only rows
// C19 to C21 stop. Changing those rows' ends without these values separates the two. lastCapsule
// closes at 1050, ten below phaseFrom 1060.
const Definition kStage2{
    .name = "RunStage2",
    .scene = scene::kStage2,
    .music = "MIDI/TVM2.MID",
    .clockRate = 18,
    .background = &Background,
    .starsOffA = 150,
    .starsOffB = 150,
    .boss = {STAGE_BOSS(7), .phaseFrom = 1060, .phaseTo = 11100, .attackBelow = 980,
             .wraps = {{{Gate::LevelNot3, 1300}, {Gate::Level3, 2710}}}},
    .timeline = kTimeline,
    .enemies = kEnemies,
    .attacks = kAttacks,
    .lastCapsule = Closed(1000, 1050),
    .homingLasers = true,
    .laserMovers = kLaserMovers,
};

}  // namespace stage

// This is the stage's only entry point, and it adds no logic of its own. It hands the whole
// kStage2 aggregate to stage::RunFrame, so waves, boss timing, music and scenery are changed in
// the tables and the definition above, not here. The .name string inside kStage2 spells this
// function's name.
void RunStage2() {
    // Qualified with stage:: because this function lives in the global namespace, outside
    // namespace stage where RunFrame and kStage2 are declared.
    stage::RunFrame(stage::kStage2);
}

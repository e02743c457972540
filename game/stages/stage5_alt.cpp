// The last stage's other version: its own waves, then boss 8, without music. No scene change
// enters it.
#include "bosses/common/boss_pools.h"
#include "enemies/enemy_pools.h"
#include "game/flow/scenes.h"
#include "game/stages/stage_frame.h"
#include "game/world/background.h"
#include "player/player.h"

namespace stage {
namespace {

// Layer D is keyed, so it leaves no opaque layer for ClearFrame to keep. Each frame of this stage
// with backgroundOff 0 therefore begins with a full clear.
void Background() {
    // LayOutBackgrounds lays layer D out at x -500, and its FrameX::FieldLeft puts each moved tile
    // at fieldLeft. Its speed comes from the layer D bands: 150 up to clock 500, and 400 between
    // 560 and 590. At exactly 560 two bands hold, giving 300 + 400 = 700.
    Invoke(nullptr, "ScrollBackgroundD", &ScrollBackgroundD);
}

// Nine pellet SpawnAll calls, where the other timeline entries use Schedule. C6 (counter 390 to
// 460) and C10 (1140 to 1200) both use this list. Each Boss8Pellet family also has an MD entry in
// kEarlyAttacks.
#define BOSS8_PELLETS                                                                       \
    OP(Boss8PelletA::SpawnAll), OP(Boss8PelletB::SpawnAll), OP(Boss8PelletC::SpawnAll),     \
        OP(Boss8PelletD::SpawnAll), OP(Boss8PelletE::SpawnAll), OP(Boss8PelletF::SpawnAll), \
        OP(Boss8PelletG::SpawnAll), OP(Boss8PelletH::SpawnAll), OP(Boss8PelletI::SpawnAll)

// Table C: the boss 8 timeline.
// clang-format off
constexpr Line kTimeline[] = {
    Row("C1", Counter(20, 80)), OP(Boss8ShotD::Schedule), OP(Boss8ShotE::Schedule),
    Row("C2", Counter(80, 160)), OP(Boss8ShotB::Schedule), OP(Boss8ShotC::Schedule),
    Row("C3", Counter(160, 260)), OP(Boss8ShotA::Schedule),
    Row("C4", Counter(260, 360)), OP(Boss3RingE::Schedule),
    Row("C5", Counter(360, 460)), OP(Boss8ShotA::Schedule),
    Row("C6", Counter(390, 460)), BOSS8_PELLETS,
    Row("C7", Counter(460, 800)), OP(Boss3RingE::Schedule), OP(Boss8ShotD::Schedule),
        OP(Boss8ShotE::Schedule),
    Row("C8", Counter(800, 1220)), OP(Boss8ShotD::Schedule), OP(Boss8ShotE::Schedule),
        OP(Boss8ShotB::Schedule), OP(Boss8ShotC::Schedule),
    Row("C9", Counter(1000, 1050)), OP(Boss3RingE::Schedule),
    Row("C10", Counter(1140, 1200)), BOSS8_PELLETS,
};
// clang-format on

// List B1: the attack groups, which this stage runs before its enemies.
// clang-format off
constexpr Line kEarlyAttacks[] = {
    Row("B1"),        MD(Boss8ShotD),   MD(Boss8ShotE),   MD(Boss8ShotB),
        MD(Boss8ShotC),   MD(Boss8ShotA),   MD(Boss3RingE),   MD(Boss8PelletA),
        MD(Boss8PelletB), MD(Boss8PelletC), MD(Boss8PelletD), MD(Boss8PelletE),
        MD(Boss8PelletF), MD(Boss8PelletG), MD(Boss8PelletH), MD(Boss8PelletI),
};
// clang-format on

#define GUNSHIP52_WAVE(g)                                                                         \
    OP(g::Spawn), OP(g##ShotD::Fire), OP(g##ShotE::Fire), OP(g##ShotF::Fire), OP(g##ShotG::Fire), \
        OP(g##ShotH::Fire)

// Table A: the per-frame families and the wave rows, in one list.
// clang-format off
constexpr Line kEnemies[] = {
    Row("A1"), OP(Szak9Descender::Move), MD(Szak9Descender),
    Row("A2", Open(220, 400)), OP(Szak9Descender::SpawnAll), OP(Szak9DescenderShotB::Fire),
        OP(Szak9DescenderShotC::Fire), OP(Szak9DescenderShotD::Fire),
    Row("A3"), OP(Szak12Descender::Move), MD(Szak12Descender),
    Row("A4", Open(400, 550)), OP(Szak12Descender::SpawnAll), OP(Szak12DescenderShotA::Fire),
        OP(Szak12DescenderShotB::Fire), OP(Szak12DescenderShotC::Fire),
        OP(Szak12DescenderShotD::Fire), OP(Szak12DescenderShotE::Fire),
    Row("A5"), MD(Szak52GunshipA),
    Row("A6", Open(800, 900), Open(1120, 1170), Open(1480, 1550)), GUNSHIP52_WAVE(Szak52GunshipA),
    Row("A7"), MD(Szak52GunshipB),
    Row("A8", Open(800, 900), Open(1120, 1170), Open(1480, 1550)), GUNSHIP52_WAVE(Szak52GunshipB),
    Row("A9"), MD(Szak21DrifterA),
    Row("A10", Open(700, 800), Open(1550, 1650)), OP(Szak21DrifterA::SpawnAll),
        OP(Szak21DrifterAShotB::Fire),
    Row("A11"), MD(Szak22DrifterA),
    Row("A12", Open(700, 800), Open(1550, 1650)), OP(Szak22DrifterA::SpawnAll),
        OP(Szak22DrifterAShotB::Fire),
    Row("A13"), MD(Szak51Gunship),
    Row("A14", Open(400, 770)), OP(Szak51Gunship::Spawn), OP(Szak51GunshipShotF::Schedule),
        OP_IF(Variant1, Szak51GunshipShotG::Schedule),
        OP_IF(Variant1, Szak51GunshipShotH::Schedule),
    Row("A15"), MD(Szak53GunshipA), MD(Szak53GunshipB),
    Row("A16", Open(600, 690), Open(770, 790), Open(1000, 1050), Open(1200, 1250),
        Open(1350, 1400)), OP(Szak53GunshipA::Spawn), OP(Szak53GunshipB::Spawn),
    Row("A17"), MD(Szak50GunshipB), MD(Szak50GunshipC),
    Row("A18", Open(250, 300), Open(700, 750), Open(1250, 1300)), OP(Szak50GunshipB::Spawn),
        OP(Szak50GunshipC::Spawn),
    Row("A19"), MD(Szak54GunshipA), MD(Szak54GunshipB),
    Row("A20", Open(1300, 1350), Open(1070, 1120), Open(1400, 1480)), OP(Szak54GunshipA::Spawn),
        OP(Szak54GunshipB::Spawn),
};
// clang-format on

// List B2: the enemy bullet groups, after the ship.
// clang-format off
constexpr Line kAttacks[] = {
    Row("B2.1"), MD(Szak9DescenderShotB), MD(Szak9DescenderShotC), MD(Szak9DescenderShotD),
    Row("B2.2", Gate::Mode2), OP(Szak9DescenderShotB::Move), OP(Szak9DescenderShotC::Move),
        OP(Szak9DescenderShotD::Move),
    Row("B2.3"), MD(Szak12DescenderShotA), MD(Szak12DescenderShotB), MD(Szak12DescenderShotC),
        MD(Szak12DescenderShotD), MD(Szak12DescenderShotE),
    Row("B2.4", Gate::Variant1), OP(Szak12DescenderShotA::Move), OP(Szak12DescenderShotB::Move),
        OP(Szak12DescenderShotC::Move), OP(Szak12DescenderShotD::Move),
        OP(Szak12DescenderShotE::Move),
    Row("B2.5"), MD(Szak52GunshipAShotD), MD(Szak52GunshipAShotE), MD(Szak52GunshipAShotF),
        MD(Szak52GunshipAShotG), MD(Szak52GunshipAShotH), MD(Szak52GunshipBShotD),
        MD(Szak52GunshipBShotE), MD(Szak52GunshipBShotF), MD(Szak52GunshipBShotG),
        MD(Szak52GunshipBShotH), MD(Szak21DrifterAShotB), MD(Szak21DrifterAShotC),
        MD(Szak21DrifterAShotD), MD(Szak21DrifterAShotE), MD(Szak21DrifterAShotF),
        MD(Szak22DrifterAShotB), MD(Szak22DrifterAShotC), MD(Szak22DrifterAShotD),
        MD(Szak22DrifterAShotE), MD(Szak22DrifterAShotF), MD(Szak53GunshipAShotC),
        MD(Szak53GunshipBShotA), MD(Szak50GunshipBShotC), MD(Szak50GunshipCShotC),
        MD(Szak54GunshipAShotA), MD(Szak54GunshipBShotA),
    Row("B2.6", Gate::Variant1), MD(Szak51GunshipShotG), MD(Szak51GunshipShotH),
    Row("B2.6", Gate::VariantNot1), MD(Szak51GunshipShotF),
};
// clang-format on

// clang-format off
constexpr Line kLaserMovers[] = {
    Row("lasers"),          OP(HomingLaserA::Move),    OP(HomingLaserB::Move),
        OP(HomingLaserC::Move), OP(HomingLaserD::Move),    OP(LockLaserC::Move),
        OP(LockLaserD::Move),   OP(BossLockLaser8A::Move), OP(BossLockLaser8B::Move),
};
// clang-format on

}  // namespace

// With countsFrames false, stageFrame is left untouched, and with music left null nothing plays
// either way. The boss block runs past clock 1800 and times out from 11000, and the timeline runs
// while 0 < hp < 1200. The single wrap, under Gate::None, sends the counter back to 0 once it
// reaches 1220, where C8 ends; the second slot keeps at 0 and is skipped. kEarlyAttacks runs right
// after DrawPlayerShots, before the enemies. starsOffA and starsOffB of 300 give each respawned
// star a vy from 300 to 599.
const Definition kStage5Alt{
    .name = "RunStage5Alt",
    .scene = scene::kStage5Alt,
    .countsFrames = false,
    .clockRate = 20,
    .background = &Background,
    .starsOffA = 300,
    .starsOffB = 300,
    .boss = {STAGE_BOSS(8), .phaseFrom = 1800, .phaseTo = 11100, .attackBelow = 1200,
             .wraps = {{{Gate::None, 1220}}}},
    .timeline = kTimeline,
    .earlyAttacks = kEarlyAttacks,
    .enemies = kEnemies,
    .attacks = kAttacks,
    .lastCapsule = Closed(1000, 1050),
    .laserMovers = kLaserMovers,
    .replayBlock = true,
};

}  // namespace stage

// Like RunStage5, this only forwards its definition, and everything stage-specific lives in
// kStage5Alt. kStage5Alt is the one definition shown here that sets earlyAttacks.
void RunStage5Alt() {
    // kStage5Alt sets neither entryClearsFlags nor musicOnEntry, so the entry block on the frame
    // sceneEntered is 1 does nothing for this stage.
    stage::RunFrame(stage::kStage5Alt);
}

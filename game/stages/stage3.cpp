// Stage 3: descenders, sweepers, two kinds of crossers, gunships, drifters and rotors, then
// boss 4.
#include "bosses/common/boss_pools.h"
#include "enemies/enemy_pools.h"
#include "game/flow/scenes.h"
#include "game/stages/stage_frame.h"
#include "game/world/background.h"
#include "player/player.h"

namespace stage {
namespace {

// Reached only through kStage3.background. Like stage2_alt, it scrolls the background before
// updating the starfield, the reverse of stage2.
void Background() {
    // ScrollBackground6 gets no arguments beyond the name string and the pointer.
    Invoke(nullptr, "ScrollBackground6", &ScrollBackground6);
    // The arguments 200 and 150 are the same pair that kStage3 gives as starsOffA and starsOffB.
    // The two places are written separately, so changing one leaves the other as it is.
    Invoke(nullptr, "UpdateStarfield", &UpdateStarfield, 200, 150);
}

// Expands to nine SpawnAll entries, boss 4 pellets A through I. It appears only in P1, P2 and P3,
// which are gated on ModeNot1 and keyed to hit-point windows (740 to 770, 460 to 490 and 60 to 90)
// rather than to the attack counter. Outside gameMode 1 this gives three separate spawn windows.
// kAttacks row B1 holds the matching MD entries for the same nine pellet groups.
#define BOSS4_PELLETS                                                                       \
    OP(Boss4PelletA::SpawnAll), OP(Boss4PelletB::SpawnAll), OP(Boss4PelletC::SpawnAll),     \
        OP(Boss4PelletD::SpawnAll), OP(Boss4PelletE::SpawnAll), OP(Boss4PelletF::SpawnAll), \
        OP(Boss4PelletG::SpawnAll), OP(Boss4PelletH::SpawnAll), OP(Boss4PelletI::SpawnAll)
#define BOSS4_SPINNERS_C_TO_H_O_TO_T                                            \
    OP(Boss4SpinnerC::Aim), OP(Boss4SpinnerD::Aim), OP(Boss4SpinnerE::Aim),     \
        OP(Boss4SpinnerF::Aim), OP(Boss4SpinnerG::Aim), OP(Boss4SpinnerH::Aim), \
        OP(Boss4SpinnerO::Aim), OP(Boss4SpinnerP::Aim), OP(Boss4SpinnerQ::Aim), \
        OP(Boss4SpinnerR::Aim), OP(Boss4SpinnerS::Aim), OP(Boss4SpinnerT::Aim)

// The boss 4 timeline, on its attack counter; then the pellet rows on its hit points.
// clang-format off
constexpr Line kTimeline[] = {
    Row("C1", Counter(30, 60)), OP(Boss4FanA::Schedule), OP(Boss4FanB::Schedule),
    Row("C2", Counter(60, 80)), OP(Boss4TwinA::Schedule), OP(Boss4TwinB::Schedule),
        OP(Boss4TwinC::Schedule),
    Row("C3", Counter(100, 200)), OP(Boss4SpinnerAC::Aim), OP(Boss4SpinnerAD::Aim),
    Row("C4", Counter(160, 200)), OP(Boss4SpinnerY::Aim), OP(Boss4SpinnerZ::Aim),
    Row("C5", Counter(200, 300)), OP(Boss4RainF::Schedule), OP(Boss4RainG::Schedule),
    Row("C6", Counter(250, 280)), BOSS4_SPINNERS_C_TO_H_O_TO_T,
    Row("C7", Counter(300, 500)), OP(Boss4SpinnerAA::Aim), OP(Boss4SpinnerAB::Aim),
    Row("C8", Counter(380, 500)), OP(Boss4SpinnerY::Aim), OP(Boss4SpinnerZ::Aim),
    Row("C9", Gate::Variant1, Counter(300, 400)), OP(Boss4FanA::Schedule), OP(Boss4FanB::Schedule),
    Row("C10", Counter(450, 500)), OP(Boss4TwinA::Schedule), OP(Boss4TwinB::Schedule),
        OP(Boss4TwinC::Schedule),
    Row("C11", Counter(510, 540)), BOSS4_SPINNERS_C_TO_H_O_TO_T,
    Row("C12", Counter(400, 500)), OP(Boss4RainD::Schedule), OP(Boss4RainE::Schedule),
    Row("C13", Counter(500, 550)), OP(Boss4FanA::Schedule), OP(Boss4FanB::Schedule),
    Row("C14", Counter(550, 800)), OP(Boss4RainD::Schedule), OP(Boss4RainE::Schedule),
    Row("C15", Counter(600, 750)), OP(Boss4WhipA::SpawnAll), OP(Boss4WhipB::SpawnAll),
    Row("C16", Counter(800, 950)), OP(Boss4RainA::Schedule),
    Row("C17", Counter(950, 1200)), OP(Boss4SpinnerAC::Aim), OP(Boss4SpinnerAD::Aim),
    Row("C18", Counter(1000, 1200)), OP(Boss4SpinnerAA::Aim), OP(Boss4SpinnerAB::Aim),
    Row("C19", Counter(1050, 1200)), OP(Boss4SpinnerY::Aim), OP(Boss4SpinnerZ::Aim),
    Row("C20", Counter(1200, 1250)), OP(Boss4SpinnerC::Aim), OP(Boss4SpinnerD::Aim),
        OP(Boss4SpinnerE::Aim), OP(Boss4SpinnerF::Aim), OP(Boss4SpinnerG::Aim),
        OP(Boss4SpinnerH::Aim), OP(Boss4SpinnerI::Aim), OP(Boss4SpinnerO::Aim),
        OP(Boss4SpinnerP::Aim), OP(Boss4SpinnerQ::Aim), OP(Boss4SpinnerR::Aim),
        OP(Boss4SpinnerS::Aim), OP(Boss4SpinnerT::Aim), OP(Boss4SpinnerU::Aim),
    Row("C21", Counter(1250, 1500)), OP(Boss4WhipA::SpawnAll), OP(Boss4WhipB::SpawnAll),
        OP(Boss4WhipC::SpawnAll), OP(Boss4WhipD::SpawnAll),
    Row("C22", Counter(1510, 1900)), OP(Boss4BeamA::Schedule), OP(Boss4BeamB::Schedule),
        OP(Boss4BeamC::Schedule), OP(Boss4BeamD::Schedule), OP(Boss4BeamE::Schedule),
        OP(Boss4BeamF::Schedule),
    Row("P1", Gate::ModeNot1, HitPoints(740, 770)), BOSS4_PELLETS,
    Row("P2", Gate::ModeNot1, HitPoints(460, 490)), BOSS4_PELLETS,
    Row("P3", Gate::ModeNot1, HitPoints(60, 90)), BOSS4_PELLETS,
};
// clang-format on

#define GUNSHIP52_WAVE(g)                                                                         \
    OP(g::Spawn), OP(g##ShotD::Fire), OP(g##ShotE::Fire), OP(g##ShotF::Fire), OP(g##ShotG::Fire), \
        OP(g##ShotH::Fire), OP(g##ShotA::Schedule), OP(g##ShotB::Schedule), OP(g##ShotC::Schedule)

// Each family's per-frame Move and Draw, then its wave rows. The rows named D fire the
// crossers' group D at gameMode 1 right after the family's rows for groups B and C, as the
// game does; step 11 moves and draws those groups only at gameVariant 1.
// clang-format off
constexpr Line kEnemies[] = {
    Row("descenders 1"), MD(Szak1DescenderA), MD(Szak1DescenderB),
    Row("A1", Open(130, 200)), OP(Szak1DescenderA::SpawnAll), OP(Szak1DescenderAShotA::Fire),
        OP(Szak1DescenderB::SpawnAll), OP(Szak1DescenderBShotA::Fire),
    Row("A2", Open(1000, 1100)), OP(Szak1DescenderA::SpawnAll), OP(Szak1DescenderAShotA::Fire),
        OP(Szak1DescenderB::SpawnAll), OP(Szak1DescenderBShotA::Fire),

    Row("sweeper 30A"), MD(Szak30SweeperA),
    Row("A3", Open(50, 100)), OP(Szak30SweeperA::Schedule),
    Row("A4", Open(500, 550)), OP(Szak30SweeperA::Schedule),
    Row("A5", Open(1300, 1350)), OP(Szak30SweeperA::Schedule),
    Row("sweeper 31A"), MD(Szak31SweeperA),
    Row("A6", Open(150, 200)), OP(Szak31SweeperA::Schedule),
    Row("A7", Open(500, 550)), OP(Szak31SweeperA::Schedule),
    Row("A8", Open(1300, 1350)), OP(Szak31SweeperA::Schedule),
    Row("sweeper 32A"), MD(Szak32SweeperA),
    Row("A9", Open(150, 200)), OP(Szak32SweeperA::Schedule),
    Row("A10", Open(1300, 1350)), OP(Szak32SweeperA::Schedule),
    Row("sweeper 33A"), MD(Szak33SweeperA),
    Row("A11", Open(50, 100)), OP(Szak33SweeperA::Schedule),
    Row("A12", Open(1300, 1350)), OP(Szak33SweeperA::Schedule),

    Row("crossers 6"), MD(Szak6CrosserA), MD(Szak6CrosserB),
    Row("crossers 6 again", Gate::Variant1), OP(Szak6CrosserA::Move), OP(Szak6CrosserB::Move),
    Row("A13", Open(360, 500)), OP(Szak6CrosserA::SpawnAll), OP(Szak6CrosserAShotA::Fire),
    Row("A14", Gate::Mode2OrVariant1, Open(360, 410)), OP(Szak6CrosserAShotB::Fire),
        OP(Szak6CrosserAShotC::Fire),
    Row("A15", Gate::Mode2OrVariant1, Open(450, 500)), OP(Szak6CrosserAShotB::Fire),
        OP(Szak6CrosserAShotC::Fire),
    Row("D1", Gate::Mode1, Open(360, 500)), OP(Szak6CrosserAShotD::Fire),
    Row("A16", Gate::Variant1, Open(360, 500)), OP(Szak6CrosserAShotE::Fire),
        OP(Szak6CrosserAShotF::Fire),
    Row("A17", Open(360, 500)), OP(Szak6CrosserB::SpawnAll), OP(Szak6CrosserBShotA::Fire),
    Row("A18", Gate::Mode2OrVariant1, Open(360, 410)), OP(Szak6CrosserBShotB::Fire),
        OP(Szak6CrosserBShotC::Fire),
    Row("A19", Gate::Mode2OrVariant1, Open(450, 500)), OP(Szak6CrosserBShotB::Fire),
        OP(Szak6CrosserBShotC::Fire),
    Row("D2", Gate::Mode1, Open(360, 500)), OP(Szak6CrosserBShotD::Fire),
    Row("A20", Gate::Variant1, Open(360, 500)), OP(Szak6CrosserBShotE::Fire),
        OP(Szak6CrosserBShotF::Fire),
    Row("A21", Open(900, 1000)), OP(Szak6CrosserA::SpawnAll), OP(Szak6CrosserAShotA::Fire),
    Row("A22", Gate::Mode2OrVariant1, Open(900, 950)), OP(Szak6CrosserAShotB::Fire),
        OP(Szak6CrosserAShotC::Fire),
    Row("D3", Gate::Mode1, Open(900, 1000)), OP(Szak6CrosserAShotD::Fire),
    Row("A23", Gate::Variant1, Open(900, 1000)), OP(Szak6CrosserAShotE::Fire),
        OP(Szak6CrosserAShotF::Fire),
    Row("A24", Open(900, 1000)), OP(Szak6CrosserB::SpawnAll), OP(Szak6CrosserBShotA::Fire),
    Row("A25", Gate::Mode2OrVariant1, Open(900, 950)), OP(Szak6CrosserBShotB::Fire),
        OP(Szak6CrosserBShotC::Fire),
    Row("D4", Gate::Mode1, Open(900, 1000)), OP(Szak6CrosserBShotD::Fire),
    Row("A26", Open(900, 1000)), OP(Szak6CrosserBShotE::Fire),
    Row("A27", Gate::Variant1, Open(900, 1000)), OP(Szak6CrosserBShotF::Fire),
    Row("A28", Open(1220, 1400)), OP(Szak6CrosserA::SpawnAll), OP(Szak6CrosserAShotA::Fire),
    Row("D5", Gate::Mode1, Open(1220, 1400)), OP(Szak6CrosserAShotD::Fire),
    Row("A29", Gate::Variant1, Open(1220, 1400)), OP(Szak6CrosserAShotE::Fire),
        OP(Szak6CrosserAShotF::Fire),
    Row("A30", Open(1220, 1400)), OP(Szak6CrosserB::SpawnAll), OP(Szak6CrosserBShotA::Fire),
    Row("D6", Gate::Mode1, Open(1220, 1400)), OP(Szak6CrosserBShotD::Fire),
    Row("A31", Open(1220, 1400)), OP(Szak6CrosserBShotE::Fire),
    Row("A32", Gate::Variant1, Open(1220, 1400)), OP(Szak6CrosserBShotF::Fire),

    Row("crossers 13"), MD(Szak13CrosserA), MD(Szak13CrosserB),
    Row("crossers 13 again", Gate::Variant1), OP(Szak13CrosserA::Move), OP(Szak13CrosserB::Move),
    Row("A33", Open(360, 400)), OP(Szak13CrosserA::SpawnAll), OP(Szak13CrosserAShotA::Fire),
    Row("A34", Gate::Mode2OrVariant1, Open(360, 400)), OP(Szak13CrosserAShotB::Fire),
        OP(Szak13CrosserAShotC::Fire),
    Row("D7", Gate::Mode1, Open(360, 400)), OP(Szak13CrosserAShotD::Fire),
    Row("A35", Open(360, 400)), OP(Szak13CrosserAShotE::Fire), OP(Szak13CrosserAShotF::Fire),
        OP(Szak13CrosserB::SpawnAll), OP(Szak13CrosserBShotA::Fire),
    Row("A36", Gate::Mode2OrVariant1, Open(360, 400)), OP(Szak13CrosserBShotB::Fire),
        OP(Szak13CrosserBShotC::Fire),
    Row("D8", Gate::Mode1, Open(360, 400)), OP(Szak13CrosserBShotD::Fire),
    Row("A37", Open(360, 400)), OP(Szak13CrosserBShotE::Fire), OP(Szak13CrosserBShotF::Fire),
    Row("A38", Open(900, 1000)), OP(Szak13CrosserA::SpawnAll), OP(Szak13CrosserAShotA::Fire),
    Row("A39", Gate::Mode2OrVariant1, Open(950, 1000)), OP(Szak13CrosserAShotB::Fire),
        OP(Szak13CrosserAShotC::Fire),
    Row("D9", Gate::Mode1, Open(900, 1000)), OP(Szak13CrosserAShotD::Fire),
    Row("A40", Open(900, 1000)), OP(Szak13CrosserAShotE::Fire), OP(Szak13CrosserAShotF::Fire),
        OP(Szak13CrosserB::SpawnAll), OP(Szak13CrosserBShotA::Fire),
    Row("A41", Gate::Mode2OrVariant1, Open(950, 1000)), OP(Szak13CrosserBShotB::Fire),
        OP(Szak13CrosserBShotC::Fire),
    Row("D10", Gate::Mode1, Open(900, 1000)), OP(Szak13CrosserBShotD::Fire),
    Row("A42", Open(900, 1000)), OP(Szak13CrosserBShotE::Fire), OP(Szak13CrosserBShotF::Fire),
    Row("A43", Open(1300, 1450)), OP(Szak13CrosserA::SpawnAll), OP(Szak13CrosserAShotA::Fire),
        OP(Szak13CrosserAShotE::Fire), OP(Szak13CrosserAShotF::Fire), OP(Szak13CrosserB::SpawnAll),
        OP(Szak13CrosserBShotA::Fire), OP(Szak13CrosserBShotE::Fire), OP(Szak13CrosserBShotF::Fire),
    Row("D11", Gate::Mode1, Open(1300, 1450)), OP(Szak13CrosserAShotD::Fire),
        OP(Szak13CrosserBShotD::Fire),

    Row("descender 12"), MD(Szak12Descender),
    Row("A44", Open(550, 800)), OP(Szak12Descender::SpawnAll), OP(Szak12DescenderShotA::Fire),
        OP(Szak12DescenderShotB::Fire), OP(Szak12DescenderShotC::Fire),
    Row("A45", Gate::Mode2OrVariant1, Open(550, 800)), OP(Szak12DescenderShotD::Fire),
        OP(Szak12DescenderShotE::Fire), OP(Szak12DescenderShotF::Fire),
    Row("A46", Gate::Variant1, Open(550, 800)), OP(Szak12DescenderShotG::Fire),
        OP(Szak12DescenderShotH::Fire),

    Row("gunship 52A"), MD(Szak52GunshipA),
    Row("A47", Open(550, 590)), GUNSHIP52_WAVE(Szak52GunshipA),
    Row("A48", Open(1100, 1200)), GUNSHIP52_WAVE(Szak52GunshipA),
    Row("gunship 52B"), MD(Szak52GunshipB),
    Row("A49", Open(550, 590)), GUNSHIP52_WAVE(Szak52GunshipB),
    Row("A50", Open(1100, 1200)), GUNSHIP52_WAVE(Szak52GunshipB),

    Row("drifter 21A"), MD(Szak21DrifterA),
    Row("A51", Open(700, 750)), OP(Szak21DrifterA::SpawnAll),
    Row("drifter 22A"), MD(Szak22DrifterA),
    Row("A52", Open(700, 750)), OP(Szak22DrifterA::SpawnAll),
    Row("drifters B"), MD(Szak21DrifterB), MD(Szak22DrifterB),
    Row("A53", Open(900, 1000)), OP(Szak21DrifterB::SpawnAll), OP(Szak22DrifterB::SpawnAll),

    Row("gunship 51"), MD(Szak51Gunship),
    Row("A54", Open(200, 500)), OP(Szak51Gunship::Spawn), OP(Szak51GunshipShotA::Schedule),
    Row("A55", Gate::Mode2OrVariant1, Open(200, 500)), OP(Szak51GunshipShotB::Schedule),
        OP(Szak51GunshipShotC::Schedule),
    Row("A56", Gate::Variant1, Open(200, 500)), OP(Szak51GunshipShotF::Schedule),
        OP(Szak51GunshipShotG::Schedule), OP(Szak51GunshipShotH::Schedule),
    Row("A57", Open(850, 950)), OP(Szak51Gunship::Spawn), OP(Szak51GunshipShotA::Schedule),
        OP(Szak51GunshipShotB::Schedule), OP(Szak51GunshipShotC::Schedule),
        OP(Szak51GunshipShotF::Schedule),
    Row("A58", Gate::Variant1, Open(850, 950)), OP(Szak51GunshipShotG::Schedule),
        OP(Szak51GunshipShotH::Schedule),

    Row("rotor 40A"), MD(Szak40RotorA),
    Row("A59", Open(200, 240)), OP(Szak40RotorA::Schedule),
    Row("rotor 41A"), MD(Szak41RotorA),
    Row("A60", Open(240, 280)), OP(Szak41RotorA::Schedule),
    Row("rotor 40B"), MD(Szak40RotorB),
    Row("A61", Open(280, 320)), OP(Szak40RotorB::Schedule),
    Row("A62", Open(640, 680)), OP(Szak40RotorB::Schedule),
    Row("rotor 41B"), MD(Szak41RotorB),
    Row("A63", Open(320, 360)), OP(Szak41RotorB::Schedule),
    Row("A64", Open(640, 680)), OP(Szak41RotorB::Schedule),

    Row("gunships 54"), MD(Szak54GunshipA), MD(Szak54GunshipB),
    Row("A65", Open(600, 630)), OP(Szak54GunshipA::Spawn), OP(Szak54GunshipB::Spawn),
    Row("A66", Open(800, 860)), OP(Szak54GunshipA::Spawn),
    Row("A67", Open(830, 880)), OP(Szak54GunshipB::Spawn),
    Row("gunships 50"), MD(Szak50GunshipB), MD(Szak50GunshipC),
    Row("A68", Open(1200, 1270)), OP(Szak50GunshipB::Spawn), OP(Szak50GunshipC::Spawn),

    Row("sweeper shots"), MD(Szak30SweeperAShotA), MD(Szak30SweeperAShotB), MD(Szak31SweeperAShotA),
        MD(Szak31SweeperAShotB), MD(Szak32SweeperAShotA), MD(Szak32SweeperAShotB),
        MD(Szak33SweeperAShotA), MD(Szak33SweeperAShotB), MD(Szak1DescenderAShotA),
        MD(Szak1DescenderBShotA),
};
// clang-format on

// The attack families and bullet groups, after the ship. The crossers' groups D sit just
// before their E groups, moved and drawn only at gameVariant 1.
// clang-format off
constexpr Line kAttacks[] = {
    Row("B1"), MD(Boss4SpinnerA), MD(Boss4SpinnerB), MD(Boss4SpinnerC), MD(Boss4SpinnerD),
        MD(Boss4SpinnerE), MD(Boss4SpinnerF), MD(Boss4SpinnerG), MD(Boss4SpinnerH),
        MD(Boss4SpinnerI), MD(Boss4SpinnerJ), MD(Boss4SpinnerK), MD(Boss4SpinnerL),
        MD(Boss4SpinnerM), MD(Boss4SpinnerN), MD(Boss4SpinnerO), MD(Boss4SpinnerP),
        MD(Boss4SpinnerQ), MD(Boss4SpinnerR), MD(Boss4SpinnerS), MD(Boss4SpinnerT),
        MD(Boss4SpinnerU), MD(Boss4SpinnerV), MD(Boss4SpinnerW), MD(Boss4SpinnerX), MD(Boss4RainF),
        MD(Boss4RainG), MD(Boss4RainD), MD(Boss4RainE), MD(Boss4RainB), MD(Boss4RainC),
        MD(Boss4RainA), MD(Boss4SpinnerAC), MD(Boss4SpinnerAD), MD(Boss4SpinnerY),
        MD(Boss4SpinnerZ), MD(Boss4SpinnerAA), MD(Boss4SpinnerAB), MD(Boss4FanA), MD(Boss4FanB),
        MD(Boss4RingA), MD(Boss4RingB), MD(Boss4TwinA), MD(Boss4TwinB), MD(Boss4TwinC),
        MD(Boss4PelletA), MD(Boss4PelletB), MD(Boss4PelletC), MD(Boss4PelletD), MD(Boss4PelletE),
        MD(Boss4PelletF), MD(Boss4PelletG), MD(Boss4PelletH), MD(Boss4PelletI), MD(Boss4BeamA),
        MD(Boss4BeamB), MD(Boss4BeamC), MD(Boss4BeamD), MD(Boss4BeamE), MD(Boss4BeamF),
    Row("B2", Gate::Variant1), OP(Boss4RainF::Move), OP(Boss4RainG::Move), OP(Boss4RainD::Move),
        OP(Boss4RainE::Move), OP(Boss4RainB::Move), OP(Boss4RainC::Move), OP(Boss4RainA::Move),
    Row("B3"), MD(Boss4WhipA), MD(Boss4WhipB), MD(Boss4WhipC), MD(Boss4WhipD),
    Row("B4 D1", Gate::Variant1), MD(Szak6CrosserAShotD),
    Row("B4"), MD(Szak6CrosserAShotE), MD(Szak6CrosserAShotF),
    Row("B4 D2", Gate::Variant1), MD(Szak6CrosserBShotD),
    Row("B4"), MD(Szak6CrosserBShotE), MD(Szak6CrosserBShotF),
    Row("B4 D3", Gate::Variant1), MD(Szak13CrosserAShotD),
    Row("B4"), MD(Szak13CrosserAShotE), MD(Szak13CrosserAShotF),
    Row("B4 D4", Gate::Variant1), MD(Szak13CrosserBShotD),
    Row("B4"), MD(Szak13CrosserBShotE), MD(Szak13CrosserBShotF),
    Row("B5", Gate::Variant1), OP(Szak6CrosserAShotD::Move), OP(Szak6CrosserAShotE::Move),
        OP(Szak6CrosserAShotF::Move), OP(Szak6CrosserBShotD::Move), OP(Szak6CrosserBShotE::Move),
        OP(Szak6CrosserBShotF::Move), OP(Szak13CrosserAShotD::Move), OP(Szak13CrosserAShotE::Move),
        OP(Szak13CrosserAShotF::Move), OP(Szak13CrosserBShotD::Move), OP(Szak13CrosserBShotE::Move),
        OP(Szak13CrosserBShotF::Move),
    Row("B6"), MD(Szak6CrosserAShotB), MD(Szak6CrosserAShotC), MD(Szak6CrosserAShotA),
        MD(Szak6CrosserBShotB), MD(Szak6CrosserBShotC), MD(Szak6CrosserBShotA),
        MD(Szak13CrosserAShotA), MD(Szak13CrosserAShotB), MD(Szak13CrosserAShotC),
        MD(Szak13CrosserBShotA), MD(Szak13CrosserBShotB), MD(Szak13CrosserBShotC),
        MD(Szak12DescenderShotA), MD(Szak12DescenderShotB), MD(Szak12DescenderShotC),
        MD(Szak12DescenderShotD), MD(Szak12DescenderShotE), MD(Szak12DescenderShotF),
        MD(Szak12DescenderShotG), MD(Szak12DescenderShotH), MD(Szak12DescenderShotI),
        MD(Szak12DescenderShotJ),
    Row("B7", Gate::Variant1), OP(Szak12DescenderShotA::Move), OP(Szak12DescenderShotB::Move),
        OP(Szak12DescenderShotC::Move), OP(Szak12DescenderShotD::Move),
        OP(Szak12DescenderShotE::Move),
    Row("B8"), MD(Szak52GunshipAShotD), MD(Szak52GunshipAShotE), MD(Szak52GunshipAShotF),
        MD(Szak52GunshipAShotG), MD(Szak52GunshipAShotH), MD(Szak52GunshipAShotA),
        MD(Szak52GunshipAShotB), MD(Szak52GunshipAShotC), MD(Szak52GunshipBShotD),
        MD(Szak52GunshipBShotE), MD(Szak52GunshipBShotF), MD(Szak52GunshipBShotG),
        MD(Szak52GunshipBShotH), MD(Szak52GunshipBShotA), MD(Szak52GunshipBShotB),
        MD(Szak52GunshipBShotC), MD(Szak51GunshipShotF), MD(Szak51GunshipShotA),
        MD(Szak51GunshipShotB), MD(Szak51GunshipShotC), MD(Szak54GunshipAShotA),
        MD(Szak54GunshipBShotA), MD(Szak50GunshipBShotC), MD(Szak50GunshipCShotC),
        MD(Szak50GunshipBShotA), MD(Szak50GunshipBShotB), MD(Szak50GunshipCShotA),
        MD(Szak50GunshipCShotB),
};
// clang-format on

// clang-format off
constexpr Line kLaserMovers[] = {
    Row("lasers"), OP(HomingLaserA::Move), OP(HomingLaserB::Move), OP(HomingLaserC::Move),
        OP(HomingLaserD::Move), OP(LockLaserC::Move), OP(LockLaserD::Move), OP(LockLaserE::Move),
        OP(LockLaserF::Move), OP(LockLaserG::Move), OP(LockLaserH::Move), OP(BossLockLaser4A::Move),
        OP(BossLockLaser4B::Move),
};
// clang-format on

}  // namespace

// Only this stage sets replayBlock, and like kStage2 it turns on homingLasers. Members left
// unnamed take Definition's defaults. wraps has one ungated entry at 1920, just past 1900, where
// C22, the last counter row of kTimeline, ends. Every Open window in kEnemies ends by 1450: A43
// and D11 on 1300 to 1450 are the last. That is below phaseFrom at 1470. The hit-point rows P1 to
// P3 are keyed to hit points, not to the counter, so 1920 does not apply to them.
const Definition kStage3{
    .name = "RunStage3",
    .scene = scene::kStage3,
    .music = "MIDI/TVM3.MID",
    .clockRate = 16,
    .background = &Background,
    .starsOffA = 200,
    .starsOffB = 150,
    .boss = {STAGE_BOSS(4), .phaseFrom = 1470, .phaseTo = 11100, .attackBelow = 780,
             .wraps = {{{Gate::None, 1920}}}},
    .timeline = kTimeline,
    .enemies = kEnemies,
    .attacks = kAttacks,
    .lastCapsule = Closed(1000, 1050),
    .homingLasers = true,
    .laserMovers = kLaserMovers,
    .replayBlock = true,
};

}  // namespace stage

// The entry point for this stage. It passes kStage3 whole to stage::RunFrame, so every behavior
// particular to stage 3 comes from the definition and its tables. The .name string spells this
// function's name.
void RunStage3() {
    // Qualified with stage:: because this function sits in the global namespace.
    stage::RunFrame(stage::kStage3);
}

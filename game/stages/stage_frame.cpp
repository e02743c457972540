/*
 * Runs one frame of a stage scene from its Definition: first the entry block when the scene was
 * just entered, then either the continue-prompt answer while paused or a running frame in a fixed
 * order of steps. The running frame clears the screen, advances the stage clock and draws the
 * background or the starfield. It then runs the boss block and the four scripts around the
 * player's update, and shows the frame. Only after that does it move the player, apply bombs and
 * collisions, and fire lasers. frameStage and lastBackground carry the last frame's background
 * over to the next ClearFrame.
 */
#include "game/stages/stage_frame.h"

#include "framework/draw/kz_draw.h"
#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"
#include "game/flow/keys.h"
#include "game/flow/watch.h"
#include "game/world/background.h"
#include "game/world/background_cover.h"
#include "game/world/game_state.h"
#include "game/world/score.h"
#include "player/player.h"

namespace stage {

namespace {

// The music would start again on the next frame once the counter wraps here.
constexpr int kStageFrameWrap = 100999999;
// The continue prompt's answer.
constexpr int kContinueLife = 111;
// The capsule windows every stage shares, before its own last one.
constexpr std::array<Window, 4> kCapsuleWindows{Closed(100, 150), Closed(300, 350),
                                                Closed(500, 550), Closed(800, 850)};

// Stringizing the argument makes each step's label match the function it invokes.
#define STEP(fn) Invoke(nullptr, #fn, &fn)

// The stage whose frame runs, and the background the last stage frame drew.
const Definition* frameStage = nullptr;
// Null after a starfield frame, so the next ClearFrame clears the whole screen.
void (*lastBackground)() = nullptr;

// Runs as step 2, before this frame's ForgetOpaqueLayer, so OpaqueCover still sees the opaque
// layer the previous frame drew. Swapping those two steps would make every clear a full one.
void ClearFrame() {
    // The same background draws its opaque layer again over what it covered: only the rest
    // needs clearing.
    int left = 0, top = 0, right = 0, bottom = 0;
    // A partial clear needs the same background as the last frame, drawn again this frame because
    // backgroundOff is 0, and a single rectangle covered by its tiles.
    if (backgroundOff == 0 && frameStage && frameStage->background == lastBackground &&
        OpaqueCover(left, top, right, bottom)) {
        kzDraw::FillBlack(0, 0, screenWidth, top);
        kzDraw::FillBlack(0, bottom, screenWidth, screenHeight);
        kzDraw::FillBlack(0, top, left, bottom);
        kzDraw::FillBlack(right, top, screenWidth, bottom);
        return;
    }
    kzDraw::Clear();
}
void PresentFrame() {
    kzDraw::SetVSync(1);
    kzDraw::Present();
}

// Runs only while paused. Any key other than Y or N leaves the game paused, and the key is checked
// again on the next frame. A Y restarts with the stage's continueBombs and a score of 0.
void AnswerContinuePrompt(const Definition& stage) {
    if (continuePrompt != 1) return;
    if (lastKey == vk::kY) {
        paused = 0;
        continuePrompt = 0;
        bombStock = stage.continueBombs;
        life = kContinueLife;
        score = 0;
        playerInvulnerable = 1;
        playerVulnerable = 1;
    } else if (lastKey == vk::kN) {
        paused = 0;
        continueDeclined = 1;
    }
}

// The counter is raised before the timeline runs, so the first attack frame sees 1. For stage 5
// the block runs only while 1260 < scrollDistance < 11100.
void RunBossBlock(const Definition& stage) {
    const Boss& boss = stage.boss;
    BossState& state = *boss.state;
    if (!(scrollDistance > boss.phaseFrom && scrollDistance < boss.phaseTo)) return;
    Invoke(nullptr, boss.moveName, boss.move);
    Invoke(nullptr, boss.drawName, boss.draw);  // runs the boss's Die while hp <= 0
    if (state.hp > 0 && state.hp < boss.attackBelow) {
        state.attackCounter += 1;
        Run(stage.timeline, state);
        // A wrap whose at is 0, such as an unused second slot, never fires. The reset comes after
        // the timeline has run, so the frame that reaches at still runs with that value, and the
        // next frame sees 1.
        for (const Wrap& wrap : boss.wraps)
            if (wrap.at > 0 && GateHolds(wrap.gate) && state.attackCounter >= wrap.at)
                state.attackCounter = 0;
    }
    // The time-out; a Die above may have reset the stage, so the clock is read again.
    if (scrollDistance >= boss.phaseTo - 100) {
        // With phaseTo 11100 this holds from 11000 on, on each frame that the block still runs.
        state.hp = 0;
        Invoke(nullptr, boss.dieName, boss.die);
    }
}

void RunCapsule(const Definition& stage) {
    if (stage.capsuleMovesFirst) {
        STEP(PowerUp::Move);
        STEP(PowerUp::Draw);
    } else {
        STEP(PowerUp::Draw);
        STEP(PowerUp::Move);
    }
    // Spawn is invoked on every frame that the clock lies in a window, not once per window. At
    // clockRate 20, the window from 100 to 150 spans about 2.5 seconds of frames.
    for (const Window& w : kCapsuleWindows)
        if (w.Holds(scrollDistance)) STEP(PowerUp::Spawn);
    if (stage.lastCapsule.Holds(scrollDistance)) STEP(PowerUp::Spawn);
}

// A shipType other than 1 or 2 schedules neither shot. MarkBossLocks runs after the eight lock
// lasers and before the boss lock lasers, which fire for all eight bosses whatever the stage.
void RunReplayBlock() {
    if (shipType == 1) STEP(MainShot::Schedule);
    if (shipType == 2) STEP(SecondShot::Schedule);
    STEP(LockLaserA::Fire);
    STEP(LockLaserB::Fire);
    STEP(LockLaserC::Fire);
    STEP(LockLaserD::Fire);
    STEP(LockLaserE::Fire);
    STEP(LockLaserF::Fire);
    STEP(LockLaserG::Fire);
    STEP(LockLaserH::Fire);
    STEP(MarkBossLocks);
    STEP(BossLockLaser1A::Fire);
    STEP(BossLockLaser1B::Fire);
    STEP(BossLockLaser2A::Fire);
    STEP(BossLockLaser2B::Fire);
    STEP(BossLockLaser3A::Fire);
    STEP(BossLockLaser3B::Fire);
    STEP(BossLockLaser4A::Fire);
    STEP(BossLockLaser4B::Fire);
    STEP(BossLockLaser5A::Fire);
    STEP(BossLockLaser5B::Fire);
    STEP(BossLockLaser6A::Fire);
    STEP(BossLockLaser6B::Fire);
    STEP(BossLockLaser7A::Fire);
    STEP(BossLockLaser7B::Fire);
    STEP(BossLockLaser8A::Fire);
    STEP(BossLockLaser8B::Fire);
}

void RunningFrame(const Definition& stage) {
    // Set before ClearFrame, so the partial-clear test compares against this stage's background.
    frameStage = &stage;
    // 1: the music starts on the stage's first running frame.
    if (stage.countsFrames) {
        stageFrame += 1;
        if (stageFrame == 1 && stage.music) watch::PlayMusic(stage.music, 1);
        if (stageFrame >= kStageFrameWrap) stageFrame = 0;
    }
    STEP(ClearFrame);                                  // 2
    // Because the step is scaled by frameSeconds, the clock rises by clockRate units a second at
    // any frame rate.
    scrollDistance += stage.clockRate * frameSeconds;  // 3
    // 4: the background, or the starfield alone.
    ForgetOpaqueLayer();
    lastBackground = nullptr;
    if (backgroundOff == 0) {
        Invoke(nullptr, "background", stage.background);
        lastBackground = stage.background;
    } else {
        Invoke(nullptr, "UpdateStarfield", &UpdateStarfield, stage.starsOffA, stage.starsOffB);
    }
    STEP(Bomb::Draw);       // 5
    RunBossBlock(stage);    // 6
    STEP(DrawPlayerShots);  // 7
    Run(stage.earlyAttacks, *stage.boss.state);
    Run(stage.enemies, *stage.boss.state);  // 8
    RunCapsule(stage);                      // 9
    STEP(UpdatePlayer);                     // 10
    Run(stage.attacks, *stage.boss.state);  // 11
    // 12: the panel, the banners and the prompt, then the frame is shown.
    STEP(DrawScorePanel);
    STEP(DrawGameOverBanner);
    STEP(ShowContinuePrompt);
    if (stage.sidePanels) STEP(DrawSidePanels);
    STEP(PresentFrame);
    STEP(MovePlayer);  // 13
    // 14: the bomb runs only while the shots are being cleared.
    if (clearShotsFlag == 1 && (!stage.bombNeedsMainShotOff || mainShotEnabled == 0))
        STEP(Bomb::Schedule);
    // The bomb's collision is tested on every frame, whether or not Bomb::Schedule ran.
    STEP(CollideBomb);
    if (stage.specialAttack && specialAttackActive == 1) STEP(SpecialShot::Schedule);
    STEP(CollideShots);                      // 16
    if (stage.homingLasers && level == 3) {  // 17
        STEP(HomingLaserA::Schedule);
        STEP(HomingLaserB::Schedule);
        STEP(HomingLaserC::Schedule);
        STEP(HomingLaserD::Schedule);
    }
    Run(stage.laserMovers, *stage.boss.state);                   // 18
    if (stage.replayBlock && replayMode == 1) RunReplayBlock();  // 19
    STEP(RunGameOverTimer);                                      // 20
}

}  // namespace

// The entry block runs before the pause test. With entryClearsFlags set, entering a scene while
// paused clears paused and goes straight on to the running frame.
void RunFrame(const Definition& stage) {
    if (sceneEntered == 1) {
        if (stage.entryClearsFlags) {
            paused = 0;
            continuePrompt = 0;
            continueDeclined = 0;
        }
        if (stage.musicOnEntry && stage.music) watch::PlayMusic(stage.music, 1);
    }
    // A paused frame skips clearing, drawing and PresentFrame altogether.
    if (paused != 0) {
        AnswerContinuePrompt(stage);
        return;
    }
    RunningFrame(stage);
}

const std::array<const Definition*, 8> kDefinitions{
    &kStage1, &kStage2, &kStage2Alt, &kStage3, &kStage4, &kStage4Alt, &kStage5, &kStage5Alt};

// A linear search over kDefinitions that returns the first definition whose scene matches.
const Definition* DefinitionOf(int scene) {
    for (const Definition* d : kDefinitions)
        if (d->scene == scene) return d;
    return nullptr;
}

}  // namespace stage

// The ship as a moving object: input from the joystick, the keyboard and the mouse, the bank
// swing, movement inside the clamp rectangle, and its drawing.
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"
#include "game/flow/assets.h"
#include "game/world/background.h"
#include "game/world/game_state.h"
#include "layout/layout_profile.h"
#include "player/weapons.h"

KeyState keyStateLeft, keyStateRight, keyStateUp, keyStateDown;
KeyState keyStateZ, keyStateX, keyStateShift, keyStateCtrl;

namespace {

constexpr KeyState kHeld = 3;  // a key acts from its second frame down

bool Held(KeyState state) {
    return state == kHeld;
}

void ClampShipX() {
    if (playerX < LayoutProfile::playerMinX) playerX = LayoutProfile::playerMinX;
    if (playerX > LayoutProfile::playerMaxX) playerX = LayoutProfile::playerMaxX;
}

void ClampShipY() {
    if (playerY < LayoutProfile::playerMinY) playerY = LayoutProfile::playerMinY;
    if (playerY > LayoutProfile::playerMaxY) playerY = LayoutProfile::playerMaxY;
}

}  // namespace

float ShipSpeed(int type) {
    if (type == 1) return 160.0f;
    if (type == 2) return 200.0f;
    return 0.0f;
}

void StartSpecialAttack() {
    clearShotsFlag = 0;
    mainShotEnabled = 0;
    secondShotEnabled = 0;
    bombCounter = 0;
    specialAttackActive = 1;
    specialAttackCounter = 0;
}

void ReadPlayerJoystick() {
    int dx = 0, dy = 0;
    kzInput::JoyDirection(0, &dx, &dy);
    // A ship type without a speed banks but never moves.
    bool moves = shipType == 1 || shipType == 2;
    float speed = ShipSpeed(shipType);
    if (dx < 0) {
        bankStep = 1;
        if (moves) playerVX = -speed;
    } else if (dx > 0) {
        bankStep = -1;
        if (moves) playerVX = speed;
    }
    if (moves) {
        if (dy < 0) playerVY = -speed;
        if (dy > 0) playerVY = speed;
    }
    int button1 = kzInput::JoyButton(0, 1);
    int button2 = kzInput::JoyButton(0, 2);
    if (specialAttackActive == 0 && button1 != 0 && button2 != 0) StartSpecialAttack();
    if (mainShotEnabled == 1 && button1 != 0 && shipType == 1) MainShot::Schedule();
    if (secondShotEnabled == 1 && button2 != 0 && shipType == 1) SecondShot::Schedule();
}

void ReleaseShipKeys() {
    keyStateLeft = keyStateRight = keyStateUp = keyStateDown = 0;
    keyStateZ = keyStateX = keyStateShift = keyStateCtrl = 0;
}

void ReadPlayerKeys() {
    kzInput::UpdateKey(vk::kLeft, &keyStateLeft);
    kzInput::UpdateKey(vk::kRight, &keyStateRight);
    kzInput::UpdateKey(vk::kUp, &keyStateUp);
    kzInput::UpdateKey(vk::kDown, &keyStateDown);
    kzInput::UpdateKey(vk::kZ, &keyStateZ);
    kzInput::UpdateKey(vk::kX, &keyStateX);
    kzInput::UpdateKey(vk::kShift, &keyStateShift);
    kzInput::UpdateKey(vk::kCtrl, &keyStateCtrl);
    // The game-over banner blocks the keyboard only; the mouse and the joystick still act.
    if (gameOver != 0) ReleaseShipKeys();

    bool moves = shipType == 1 || shipType == 2;
    float speed = ShipSpeed(shipType);
    // Right is read after Left and Down after Up, so they win when both are held.
    if (Held(keyStateLeft)) {
        bankStep = 1;
        if (moves) playerVX = -speed;
        DriftLayers(50.0f, 55.0f, 65.0f);
    }
    if (Held(keyStateRight)) {
        bankStep = -1;
        if (moves) playerVX = speed;
        DriftLayers(-50.0f, -55.0f, -65.0f);
    }
    if (moves) {
        if (Held(keyStateUp)) playerVY = -speed;
        if (Held(keyStateDown)) playerVY = speed;
    }

    if (specialAttackActive == 0) {
        if ((Held(keyStateX) && Held(keyStateZ)) || leftDoubleClick != 0) StartSpecialAttack();
        if (Held(keyStateCtrl) && Held(keyStateShift)) StartSpecialAttack();
    }
    // Each input calls the cadence once: two inputs held fire twice as often.
    if (mainShotEnabled == 1 && (Held(keyStateShift) || leftButton != 0) && shipType == 1)
        MainShot::Schedule();
    if (secondShotEnabled == 1 && (Held(keyStateCtrl) || rightButton != 0) && shipType == 1)
        SecondShot::Schedule();
    if (mainShotEnabled == 1 && Held(keyStateZ) && shipType == 1) MainShot::Schedule();
    if (secondShotEnabled == 1 && Held(keyStateX) && shipType == 1) SecondShot::Schedule();
}

void MovePlayer() {
    if (replayMode != 0) {
        PlayReplayFrame();
        return;
    }
    bankFrame += bankStep;
    if (bankFrame < 0) bankFrame = 0;
    if (bankFrame > 6) bankFrame = 6;
    if (bankFrame == 3) bankStep = 0;

    playerVX = 0;
    playerVY = 0;
    ReadPlayerJoystick();
    ReadPlayerKeys();

    playerX += playerVX * frameSeconds;
    ClampShipX();
    playerY += playerVY * frameSeconds;
    ClampShipY();

    // With no direction given, a sheet at its end swings back towards level flight.
    if (playerVX == 0.0f && playerVY == 0.0f && (bankFrame == 0 || bankFrame == 6))
        bankStep = -bankStep;
    RecordReplayFrame();
}

void DrawShip() {
    int left = 60 * bankFrame;
    if (keyboardControl == 1)
        kzDraw::Put(static_cast<int>(playerX), static_cast<int>(playerY), shipImage, left, 0,
                    left + 60, 70);
    if (mouseControl == 1) {
        kzDraw::Put(static_cast<int>(playerX), static_cast<int>(playerY), shipImage, left, 0,
                    left + 60, 70);
        // Unclamped until this frame's move: the bullets in between test the cursor's place.
        playerX = static_cast<float>(mouseX - 30);
        playerY = static_cast<float>(mouseY - 30);
    }
}

void UpdatePlayer() {
    DrawShip();
    HandlePlayerHit();
}

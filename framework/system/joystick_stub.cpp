// Joystick services until the joystick reader lands: no joystick is ever present.
#include "framework/system/kz_input.h"

namespace kzInput {

void InitJoystick() {}
void CalibrateJoystick() {}
void ResetJoyLevels() {}
void SetJoyRates(int, float, float) {}
void GetJoyCentre(int, int* x, int* y) {
    if (x) *x = 0;
    if (y) *y = 0;
}
int JoyButton(int, int) {
    return 0;
}
void JoyButtons(int, int* b1, int* b2, int* b3, int* b4) {
    for (int* b : {b1, b2, b3, b4})
        if (b) *b = 0;
}
KeyState JoyButtonState(int, int) {
    return 0;
}
void JoyButtonStates(int, int* s1, int* s2, int* s3, int* s4) {
    // Button states and levels reuse JoyButtons, which writes 0 through each non-null pointer; the
    // joystick number is ignored.
    JoyButtons(0, s1, s2, s3, s4);
}
int JoyButtonLevel(int, int) {
    return 0;
}
void JoyButtonLevels(int, int* l1, int* l2, int* l3, int* l4) {
    JoyButtons(0, l1, l2, l3, l4);
}
void JoyDirection(int, int* dx, int* dy) {
    // Direction, axes and analogue values all come out as 0 through GetJoyCentre.
    GetJoyCentre(0, dx, dy);
}
int JoyPad(int) {
    // 5 is the keypad's centre digit, which the real reader also returns when a joystick cannot be
    // read.
    return 5;
}
void JoyAxes(int, int* x, int* y) {
    GetJoyCentre(0, x, y);
}
void JoyAnalog(int, int* x, int* y) {
    GetJoyCentre(0, x, y);
}

}  // namespace kzInput

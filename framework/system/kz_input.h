// kzInput: key and mouse state kept from the window messages, per-frame key edge states, and
// the joystick services.
#pragma once

#include <initializer_list>

// Per-frame edge state of a polled key or button: 0 up, 1 pressed this frame, 3 held,
// 2 released this frame.
using KeyState = int;

// ---- Key state ----
extern int lastKey;     // virtual-key code of the last key pressed; 0 once it is released
extern int waitKey;     // the last key pressed, kept until KeyReleased takes it
extern int keyCapture;  // 1: presses run no command and every KeyState reads 0
extern int countedKey;
extern int releaseCount;
extern int keyReleaseState;
extern int keyReleaseCode;

// ---- Mouse state ----
extern int mouseX, mouseY;
extern int leftButton, rightButton;
extern int leftDoubleClick;  // latched until the end of the next pass that ran a frame
extern int heldButton;       // 1 left, 2 right, 0 neither (the button pressed last decides)
extern int lastButton;

namespace kzInput {

// Down state of a virtual key as of the last message taken from the queue.
bool IsKeyDown(int virtualKey);
void SetKeyDown(int virtualKey, bool down);
void ClearKeyTable();

void InitState();  // key and mouse state back to 0
void UpdateKey(int virtualKey, KeyState* state);
// The edge-state transition alone (with the forcing to 0), for keys and joystick buttons.
KeyState NextKeyState(KeyState state, bool down);
void StartCapture();
void StopCapture();
void SetCountedKey(int virtualKey);
int GetReleaseCount();
int KeyReleased(std::initializer_list<int> codes);

// Message handlers of the window procedure.
void OnKeyDown(int virtualKey);
void OnKeyUp(int virtualKey);
void OnMouseMove(int x, int y);
void OnLeftDown();
void OnLeftUp();
void OnRightDown();
void OnRightUp();
void OnLeftDoubleClick();

// ---- Joysticks 0 and 1 ----
void InitJoystick();
void CalibrateJoystick();
void ResetJoyLevels();
void SetJoyRates(int joystick, float axisRate, float buttonRate);
void GetJoyCentre(int joystick, int* x, int* y);
int JoyButton(int joystick, int button);
void JoyButtons(int joystick, int* b1, int* b2, int* b3, int* b4);
KeyState JoyButtonState(int joystick, int button);
void JoyButtonStates(int joystick, int* s1, int* s2, int* s3, int* s4);
int JoyButtonLevel(int joystick, int button);
void JoyButtonLevels(int joystick, int* l1, int* l2, int* l3, int* l4);
void JoyDirection(int joystick, int* dx, int* dy);
int JoyPad(int joystick);
void JoyAxes(int joystick, int* x, int* y);
void JoyAnalog(int joystick, int* x, int* y);

}  // namespace kzInput

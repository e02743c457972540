// The joystick services for joysticks 0 and 1: directions against the calibrated centre, button
// edge states and held levels, and ramped analogue axes.
#include <array>
#include <cstddef>

#include "framework/system/kz_input.h"
#include "framework/system/kz_system.h"

// Axis positions run 0..65535; this is their middle, for a joystick whose centre was never read.
constexpr int kJoyNominalCentre = 32767;

struct JoystickState {
    float axisX = 0.0f;  // -100..100
    float axisY = 0.0f;
    float axisRate = 0.0f;      // axis units per second
    float buttonLevel[4] = {};  // 0..100, buttons 1 to 4
    float buttonRate = 0.0f;    // level units per second
    KeyState buttonState[4] = {};
};

int joyCentreX[2] = {};
int joyCentreY[2] = {};
JoystickState joystickState[2];

namespace kzInput {
namespace {

// A joystick whose centre has not been read yet (absent at calibration, or pulled out since):
// its first reading after it appears is taken as its centre.
std::array<bool, 2> awaitingCentre{};

bool ValidJoystick(int joystick) {
    return joystick == 0 || joystick == 1;
}

bool Read(int joystick, plat::JoyReading& r) {
    if (!ValidJoystick(joystick)) return false;
    size_t j = static_cast<size_t>(joystick);
    if (!plat::ReadJoystick(joystick, r)) {
        awaitingCentre[j] = true;
        return false;
    }
    if (awaitingCentre[j]) {
        joyCentreX[j] = static_cast<int>(r.x);
        joyCentreY[j] = static_cast<int>(r.y);
        awaitingCentre[j] = false;
    }
    return true;
}

// -1 at or below half the centre, +1 at or above one and a half times it (that test wins).
int Direction(uint32_t value, int centre) {
    int v = static_cast<int>(value);
    int d = 0;
    if (v <= centre / 2) d = -1;
    if (v >= centre + centre / 2) d = 1;
    return d;
}

// The keypad reads the low side first: there the low test wins.
int PadCell(uint32_t value, int centre) {
    int v = static_cast<int>(value);
    if (v <= centre / 2) return -1;
    if (v >= centre + centre / 2) return 1;
    return 0;
}

bool ButtonDown(const plat::JoyReading& r, int button) {
    return button >= 1 && button <= 32 && (r.buttons >> (button - 1)) & 1u;
}

bool ValidButton(int button) {
    return button >= 1 && button <= 4;
}

void Ramp(float& value, int d, float rate) {
    if (d != 0) {
        value += static_cast<float>(d) * rate * frameSeconds;
        if (value >= 100.0f) value = 100.0f;
        if (value <= -100.0f) value = -100.0f;
    } else if (value > 0.0f) {
        value -= rate * frameSeconds;
        if (value < 0.0f) value = 0.0f;
    } else if (value < 0.0f) {
        value += rate * frameSeconds;
        if (value > 0.0f) value = 0.0f;
    }
}

void Put(int* p, int v) {
    if (p) *p = v;
}

}  // namespace

void InitJoystick() {
    plat::JoystickConfigChanged();
    CalibrateJoystick();
    for (auto& s : joystickState) s = JoystickState{};
}

void CalibrateJoystick() {
    for (int j = 0; j < 2; ++j) {
        plat::JoyReading r;
        size_t i = static_cast<size_t>(j);
        if (plat::ReadJoystick(j, r)) {
            joyCentreX[i] = static_cast<int>(r.x);
            joyCentreY[i] = static_cast<int>(r.y);
            awaitingCentre[i] = false;
        } else {
            // Centres of 0 would read every later position as right and down.
            joyCentreX[i] = kJoyNominalCentre;
            joyCentreY[i] = kJoyNominalCentre;
            awaitingCentre[i] = true;
        }
    }
}

void ResetJoyLevels() {
    for (auto& s : joystickState) {
        s.axisX = s.axisY = 0.0f;
        for (float& level : s.buttonLevel) level = 0.0f;
    }
}

void SetJoyRates(int joystick, float axisRate, float buttonRate) {
    if (!ValidJoystick(joystick)) return;
    joystickState[joystick].axisRate = axisRate;
    joystickState[joystick].buttonRate = buttonRate;
}

void GetJoyCentre(int joystick, int* x, int* y) {
    bool ok = ValidJoystick(joystick);
    Put(x, ok ? joyCentreX[joystick] : 0);
    Put(y, ok ? joyCentreY[joystick] : 0);
}

int JoyButton(int joystick, int button) {
    plat::JoyReading r;
    if (!Read(joystick, r)) return 0;
    return ButtonDown(r, button) ? 1 : 0;
}

void JoyButtons(int joystick, int* b1, int* b2, int* b3, int* b4) {
    plat::JoyReading r;
    bool ok = Read(joystick, r);
    int* out[4] = {b1, b2, b3, b4};
    for (int b = 0; b < 4; ++b) Put(out[b], ok && ButtonDown(r, b + 1) ? 1 : 0);
}

KeyState JoyButtonState(int joystick, int button) {
    plat::JoyReading r;
    if (!Read(joystick, r) || !ValidButton(button)) return 0;
    KeyState& state = joystickState[joystick].buttonState[button - 1];
    state = NextKeyState(state, ButtonDown(r, button));
    return state;
}

void JoyButtonStates(int joystick, int* s1, int* s2, int* s3, int* s4) {
    plat::JoyReading r;
    int* out[4] = {s1, s2, s3, s4};
    if (!Read(joystick, r)) {
        for (int* p : out) Put(p, 0);
        return;
    }
    for (int b = 0; b < 4; ++b) {
        KeyState& state = joystickState[joystick].buttonState[b];
        state = NextKeyState(state, ButtonDown(r, b + 1));
        Put(out[b], state);
    }
}

int JoyButtonLevel(int joystick, int button) {
    if (!ValidJoystick(joystick) || !ValidButton(button)) return 0;
    JoystickState& s = joystickState[joystick];
    float& level = s.buttonLevel[button - 1];
    // A failed read counts as a released button.
    if (JoyButton(joystick, button)) {
        level += s.buttonRate * frameSeconds;
        if (level >= 100.0f) level = 100.0f;
    } else {
        level = 0.0f;
    }
    return static_cast<int>(level);
}

void JoyButtonLevels(int joystick, int* l1, int* l2, int* l3, int* l4) {
    plat::JoyReading r;
    int* out[4] = {l1, l2, l3, l4};
    if (!Read(joystick, r)) {
        for (int* p : out) Put(p, 0);
        return;
    }
    JoystickState& s = joystickState[joystick];
    for (int b = 0; b < 4; ++b) {
        float& level = s.buttonLevel[b];
        if (ButtonDown(r, b + 1)) {
            level += s.buttonRate * frameSeconds;
            if (level >= 100.0f) level = 100.0f;
        } else {
            level = 0.0f;
        }
        Put(out[b], static_cast<int>(level));
    }
}

void JoyDirection(int joystick, int* dx, int* dy) {
    plat::JoyReading r;
    if (!Read(joystick, r)) {
        Put(dx, 0);
        Put(dy, 0);
        return;
    }
    Put(dx, Direction(r.x, joyCentreX[joystick]));
    Put(dy, Direction(r.y, joyCentreY[joystick]));
}

int JoyPad(int joystick) {
    plat::JoyReading r;
    if (!Read(joystick, r)) return 5;
    int column = PadCell(r.x, joyCentreX[joystick]);
    int row = PadCell(r.y, joyCentreY[joystick]);
    // Keypad digits: top row 7 8 9, middle 4 5 6, bottom 1 2 3.
    int rowBase = row < 0 ? 7 : (row > 0 ? 1 : 4);
    return rowBase + column + 1;
}

void JoyAxes(int joystick, int* x, int* y) {
    plat::JoyReading r;
    bool ok = Read(joystick, r);
    Put(x, ok ? static_cast<int>(r.x) : 0);
    Put(y, ok ? static_cast<int>(r.y) : 0);
}

void JoyAnalog(int joystick, int* x, int* y) {
    plat::JoyReading r;
    if (!Read(joystick, r)) {
        Put(x, 0);
        Put(y, 0);
        return;
    }
    JoystickState& s = joystickState[joystick];
    Ramp(s.axisX, Direction(r.x, joyCentreX[joystick]), s.axisRate);
    Ramp(s.axisY, Direction(r.y, joyCentreY[joystick]), s.axisRate);
    Put(x, static_cast<int>(s.axisX));
    Put(y, static_cast<int>(s.axisY));
}

}  // namespace kzInput

// Boss 7's spinner chains beyond what every aimed chain shares: the middle chain of each fan
// shows its own picture, and the turns the fans reach beyond straight up draw in range.
#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <string>

#include "tests/bosses/aimed_fixture.h"
#include "tests/bosses/late_boss_fixture.h"

namespace {

struct Spinner {
    const char* name;
    void (*aim)(int, int);
    void (*move)(int, int);
    void (*draw)(int, int);
    std::span<AimedChainShot> records;
    bool ownPicture;  // VALL302 instead of VALL301
};

#define SPINNER(name) #name, &name::Aim, &name::Move, &name::Draw, name::records

const Spinner kSpinners[] = {
    {SPINNER(Boss7SpinnerA), false}, {SPINNER(Boss7SpinnerB), false},
    {SPINNER(Boss7SpinnerC), false}, {SPINNER(Boss7SpinnerD), true},
    {SPINNER(Boss7SpinnerE), false}, {SPINNER(Boss7SpinnerF), false},
    {SPINNER(Boss7SpinnerG), false}, {SPINNER(Boss7SpinnerH), false},
    {SPINNER(Boss7SpinnerI), false}, {SPINNER(Boss7SpinnerJ), true},
    {SPINNER(Boss7SpinnerK), false}, {SPINNER(Boss7SpinnerL), false},
};

class Boss7Spinners : public late_boss_test::LateBossTest {};

TEST_F(Boss7Spinners, TheMiddleChainOfEachFanShowsItsOwnPicture) {
    constexpr uint16_t kUsual = 0x07E0, kOwn = 0x001F;
    img::VALL301 = Solid(30, 30, kUsual);
    img::VALL302 = Solid(30, 30, kOwn);
    playerX = 300;
    playerY = 400;
    for (const Spinner& s : kSpinners) {
        SCOPED_TRACE(s.name);
        s.aim(0, 0);
        kzDraw::Clear();
        s.draw(0, 0);
        EXPECT_GT(CountPixels(s.ownPicture ? kOwn : kUsual), 0);
        EXPECT_EQ(CountPixels(s.ownPicture ? kUsual : kOwn), 0);
    }
}

// Chain G aimed up and to the right gives a raw rotation of 370, chain A aimed up and to the
// left one of -40: they draw as 10 and 320.
TEST_F(Boss7Spinners, RotationsBeyondTheRangeDrawAsTheSameTurn) {
    img::VALL301 = aimed_test::TopMarked(30);
    struct Case {
        const Spinner* spinner;
        aimed_test::RotationCase rotation;
    };
    const Case cases[] = {{&kSpinners[6], {-100.5, 10}}, {&kSpinners[0], {310.5, 320}}};
    const int left = 200 + LayoutProfile::offsetX;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spinner->name);
        aimed_test::ExpectSameTurn(c.rotation, img::VALL301, 30, left, 150, [&](float heading) {
            for (AimedChainShot& r : c.spinner->records) r = AimedChainShot{0, kParkX, kParkY};
            c.spinner->records[0].x = left + 0.7f;
            c.spinner->records[0].y = 150.2f;
            c.spinner->records[0].angle = heading;
            c.spinner->draw(0, 0);
        });
    }
}

// Points flung far along their heading, or to no number at all, draw nothing.
TEST_F(Boss7Spinners, ChainsFarOffScreenDrawNothing) {
    img::VALL301 = Solid(30, 30, 0x07E0);
    img::VALL302 = Solid(30, 30, 0x07E0);
    const float far[] = {1e30f, -1e30f, 5e9f, -5e9f, std::numeric_limits<float>::quiet_NaN()};
    for (const Spinner& s : kSpinners) {
        for (size_t k = 0; k < s.records.size(); ++k) {
            s.records[k].active = 1;
            s.records[k].x = far[k];
            s.records[k].y = far[(k + 2) % 5];
            s.records[k].angle = far[(k + 1) % 5];
        }
    }
    kzDraw::Clear();
    for (const Spinner& s : kSpinners) s.draw(0, 0);
    EXPECT_EQ(CountPixels(0), static_cast<int>(kzDraw::BackSurface()->pixels.size()));
}

}  // namespace

// The aim rule: the four quadrants and the cases where it parts from atan2.
#include <gtest/gtest.h>

#include <cctype>
#include <numbers>
#include <ostream>
#include <string>

#include "enemies/aim.h"

namespace {

// A float pi, so the expected headings are in the same precision as AimHeading's result.
constexpr float kPi = std::numbers::pi_v<float>;

struct AimCase {
    const char* what;
    float dx, dy;
    float heading;
};

// y grows downward and the headings never come out below -pi/2. Up-left gives 5pi/4 where atan2
// gives -3pi/4, straight up gives 3pi/2 rather than -pi/2, and (0, 0) also gives 3pi/2.
const AimCase kAimCases[] = {
    {"down and right", 1, 1, kPi / 4},
    {"up and right", 1, -1, -kPi / 4},
    {"down and left", -1, 1, 3 * kPi / 4},
    {"up and left", -1, -1, 5 * kPi / 4},
    {"steep down and right", 3, 4, 0.9272952f},  // atan(4/3)
    {"steep down and left", -3, 4, 2.2142974f},  // pi - atan(4/3)
    {"straight right", 5, 0, 0},
    {"straight left", -5, 0, kPi},
    {"straight down", 0, 7, kPi / 2},
    {"straight up", 0, -7, 3 * kPi / 2},
    {"on the aim point: up, not atan2's 0", 0, 0, 3 * kPi / 2},
};

void PrintTo(const AimCase& c, std::ostream* os) {
    *os << c.what;
}

class AimRule : public ::testing::TestWithParam<AimCase> {};

TEST_P(AimRule, GivesTheGamesHeading) {
    const AimCase& c = GetParam();
    // A tolerance of 1e-6 lets through only float rounding, not a heading that differs by 2pi.
    EXPECT_NEAR(AimHeading(c.dx, c.dy), c.heading, 1e-6f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Quadrants, AimRule, ::testing::ValuesIn(kAimCases),
                         [](const ::testing::TestParamInfo<AimCase>& info) {
                             // Test names may hold only letters, digits and underscores, so only
                             // alphanumerics are kept. "straight up" becomes "straightup".
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace

// Where the player's weapons can hurt: every enemy family and boss, its hit box, its y guard and
// its points against each kind of projectile, in the order the weapons test them. The shots
// and, with the main-shot column, the bomb fragments all read these two tables.
#pragma once

#include <array>
#include <span>

#include "bosses/common/boss_pools.h"
#include "enemies/enemy_pools.h"

namespace hit_targets {

// Columns of the tables: second shot, main shot, special shot.
enum Column { kSecond, kMain, kSpecial, kColumns };

// Both edges inside.
struct Range {
    int low, high;
};

enum class Rule {
    Plain,
    DirectInSecond,   // a second-shot hit adds its points to the score even outside scoring modes
    FromTwentyFifth,  // only the 25th projectile-frame in the box and every later one hits
};

struct Family {
    const char* name;
    std::span<EnemySlot> slots;
    int count;  // the slots tested: the whole pool
    void (*setHit)(int);
    float guard;         // a slot above this y is not tested
    float specialGuard;  // the same for special shots
    Range y;
    std::array<Range, kColumns> x;
    std::array<int, kColumns> points;
    Rule rule;
};

struct Boss {
    const char* name;
    BossState* state;
    void (*setHit)(int);
    Range xShot;     // second and main shots
    Range xSpecial;  // special shots
    std::array<int, kColumns> points;
    float shotLoss;  // hit points per second of frame time, second and main shots
    float specialLoss;
    float bombLoss;  // bomb fragments
};

// A boss is tested once its top edge has come down to 0, over the same height for all.
constexpr float kBossGuard = 0;
constexpr Range kBossY{10, 200};

constexpr int kHitsToCount = 25;  // the heavy gunship is hurt from this projectile-frame on

#define TOLVANE_HIT_FAMILY(name, n) #name, name::slots, n, name::SetHit

// clang-format off
inline constexpr Family kFamilies[] = {
    // family, n                              guard  special  y range    x second   x main     x special   points second/main/special
    {TOLVANE_HIT_FAMILY(Szak10Carrier, 3),    -45,   -45,     {-60, 50}, {{{-40, 50}, {-60, 70}, {-20, 70}}},  {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak3Riser, 3),       -30,   -30,     {-60, 60}, {{{-40, 60}, {-40, 60}, {0, 60}}},    {250, 250, 250}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak4Riser, 3),       -30,   -30,     {-60, 60}, {{{-40, 80}, {-40, 80}, {0, 80}}},    {250, 250, 250}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak1DescenderA, 4),  -50,   -50,     {-60, 50}, {{{-40, 40}, {-60, 60}, {-20, 60}}},  {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak1DescenderB, 4),  -50,   -50,     {-60, 50}, {{{-40, 40}, {-60, 60}, {-20, 60}}},  {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak6SeekerA, 3),     -30,   -30,     {-60, 50}, {{{-40, 60}, {-60, 80}, {-20, 80}}},  {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak6SeekerB, 3),     -30,   -30,     {-60, 50}, {{{-40, 60}, {-60, 80}, {-20, 80}}},  {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak6Descender, 3),   -30,   -30,     {-60, 50}, {{{-40, 60}, {-60, 80}, {-20, 80}}},  {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak9Descender, 3),   -30,   -30,     {-60, 50}, {{{-40, 60}, {-60, 80}, {-20, 80}}},  {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak6CrosserA, 3),    -60,   -60,     {-60, 50}, {{{-40, 60}, {-60, 80}, {-20, 80}}},  {150,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak6CrosserB, 3),    -60,   -60,     {-60, 50}, {{{-40, 60}, {-60, 80}, {-20, 80}}},  {150,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak12Descender, 3),  -30,   -30,     {-60, 50}, {{{-40, 60}, {-60, 80}, {-20, 80}}},  {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak13CrosserA, 3),   -30,   -30,     {-60, 50}, {{{-40, 60}, {-60, 80}, {-20, 80}}},  {200,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak13CrosserB, 3),   -30,   -30,     {-60, 50}, {{{-40, 60}, {-60, 80}, {-20, 80}}},  {200,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak52GunshipA, 1),   -30,     5,     {-60, 50}, {{{0, 140}, {0, 140}, {0, 180}}},     {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak52GunshipB, 1),   -30,     5,     {-60, 50}, {{{0, 140}, {0, 140}, {0, 180}}},     {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak21DrifterA, 3),   -30,   -30,     {-60, 50}, {{{0, 30}, {0, 30}, {0, 70}}},        { 20,  50,  50}, Rule::DirectInSecond},
    {TOLVANE_HIT_FAMILY(Szak21DrifterB, 2),   -30,   -30,     {-60, 50}, {{{0, 30}, {0, 30}, {0, 70}}},        { 20,  50,  50}, Rule::DirectInSecond},
    {TOLVANE_HIT_FAMILY(Szak21DrifterC, 5),   -30,   -30,     {-60, 50}, {{{0, 30}, {0, 30}, {0, 70}}},        { 20,  50,  50}, Rule::DirectInSecond},
    {TOLVANE_HIT_FAMILY(Szak22DrifterA, 3),   -30,   -30,     {-60, 50}, {{{0, 30}, {0, 30}, {0, 70}}},        { 20,  50,  50}, Rule::DirectInSecond},
    {TOLVANE_HIT_FAMILY(Szak22DrifterB, 2),   -30,   -30,     {-60, 50}, {{{0, 30}, {0, 30}, {0, 70}}},        { 20,  50,  50}, Rule::DirectInSecond},
    {TOLVANE_HIT_FAMILY(Szak22DrifterC, 5),   -30,   -30,     {-60, 50}, {{{0, 30}, {0, 30}, {0, 70}}},        { 20,  50,  50}, Rule::DirectInSecond},
    {TOLVANE_HIT_FAMILY(Szak30SweeperA, 5),   -30,   -30,     {-60, 50}, {{{0, 40}, {0, 40}, {0, 80}}},        {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak31SweeperA, 5),   -30,   -30,     {-60, 50}, {{{0, 40}, {0, 40}, {0, 80}}},        {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak32SweeperA, 5),   -30,   -30,     {-60, 50}, {{{0, 40}, {0, 40}, {0, 80}}},        {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak33SweeperA, 5),   -30,   -30,     {-60, 50}, {{{0, 40}, {0, 40}, {0, 80}}},        {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak30SweeperB, 5),   -30,   -30,     {-60, 50}, {{{0, 40}, {0, 40}, {0, 80}}},        {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak31SweeperB, 5),   -30,   -30,     {-60, 50}, {{{0, 40}, {0, 40}, {0, 80}}},        {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak32SweeperB, 5),   -32,   -32,     {-60, 50}, {{{0, 40}, {0, 40}, {0, 80}}},        {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak33SweeperB, 5),   -30,   -30,     {-60, 50}, {{{0, 40}, {0, 40}, {0, 80}}},        {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak40RotorA, 5),     -30,   -30,     {-60, 50}, {{{0, 60}, {0, 60}, {0, 100}}},       {250, 250, 250}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak41RotorA, 5),     -30,   -30,     {-60, 50}, {{{0, 60}, {0, 60}, {0, 100}}},       {250, 250, 250}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak40RotorB, 5),     -30,   -30,     {-60, 50}, {{{0, 60}, {0, 60}, {0, 100}}},       {250, 250, 250}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak41RotorB, 5),     -30,   -30,     {-60, 50}, {{{0, 60}, {0, 60}, {0, 100}}},       {250, 250, 250}, Rule::Plain},
    // Its shot boxes came with a right edge of +20, left of the left edge, so nothing could hit
    // them: they take the +80 of its siblings B and C.
    {TOLVANE_HIT_FAMILY(Szak50GunshipA, 1),   -30,   -30,     {-60, 50}, {{{60, 80}, {60, 80}, {40, 80}}},     {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak51Gunship, 1),    -30,     5,     {-60, 50}, {{{60, 120}, {60, 120}, {40, 180}}},  {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak52GunshipC, 1),   -30,     5,     {-60, 50}, {{{60, 80}, {60, 80}, {40, 140}}},    {100,  50,  50}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak53GunshipA, 1),   -30,   -30,     {-60, 50}, {{{60, 80}, {60, 80}, {40, 140}}},    {300, 300, 300}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak53GunshipB, 1),   -30,   -30,     {-60, 50}, {{{60, 80}, {60, 80}, {40, 140}}},    {300, 300, 300}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak50GunshipB, 1),   -30,   -30,     {-60, 50}, {{{60, 80}, {60, 80}, {40, 140}}},    {300, 300, 300}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak50GunshipC, 1),   -30,   -30,     {-60, 50}, {{{60, 80}, {60, 80}, {40, 140}}},    {300, 300, 300}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak54GunshipA, 1),   -30,   -30,     {-60, 50}, {{{60, 80}, {60, 80}, {40, 140}}},    {300, 300, 300}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak54GunshipB, 1),   -30,   -30,     {-60, 50}, {{{60, 80}, {60, 80}, {40, 140}}},    {300, 300, 300}, Rule::Plain},
    {TOLVANE_HIT_FAMILY(Szak60Gunship, 1),    -30,   -30,     {-60, 200}, {{{60, 180}, {60, 180}, {40, 240}}}, {500, 500, 500}, Rule::FromTwentyFifth},
};

inline constexpr Boss kBosses[] = {
    // boss                                          x second, main  x special   points second/main/special  loss shot/special/bomb
    {"Boss1", &boss1State, Boss1::SetHit,            {80, 300},      {80, 340},  {100, 50, 50},              100, 3, 40},
    {"Boss2", &boss2State, Boss2::SetHit,            {80, 300},      {80, 340},  {100, 50, 50},              100, 3, 40},
    {"Boss3", &boss3State, Boss3::SetHit,            {80, 320},      {80, 360},  {100, 50, 50},              100, 3, 40},
    {"Boss4", &boss4State, Boss4::SetHit,            {80, 300},      {80, 340},  {100, 50, 50},              100, 3, 40},
    {"Boss5", &boss5State, Boss5::SetHit,            {50, 270},      {50, 310},  {100, 50, 50},              100, 3, 40},
    {"Boss6", &boss6State, Boss6::SetHit,            {50, 330},      {50, 370},  {250, 50, 50},              100, 3, 35},
    {"Boss7", &boss7State, Boss7::SetHit,            {50, 390},      {50, 430},  {250, 60, 60},              100, 3, 35},
    {"Boss8", &boss8State, Boss8::SetHit,            {50, 370},      {50, 410},  {100, 50, 50},              100, 3, 40},
};
// clang-format on

#undef TOLVANE_HIT_FAMILY

// Every row tests exactly its family's pool.
constexpr bool CountsMatchPools() {
    for (const Family& family : kFamilies) {
        if (family.count != static_cast<int>(family.slots.size())) return false;
    }
    return true;
}
static_assert(CountsMatchPools());

// The truncated position of an enemy or boss, as the boxes are measured from it.
inline int Whole(float position) {
    return static_cast<int>(position);
}

inline bool Inside(Range range, int value) {
    return range.low <= value && value <= range.high;
}

}  // namespace hit_targets

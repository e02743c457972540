// The new-game and stage-start resets: what they set, what they park and what they keep.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "bosses/common/boss_pools.h"
#include "enemies/enemy_pools.h"
#include "framework/system/kz_random.h"
#include "game/world/background.h"
#include "game/world/boss_parade.h"
#include "game/world/reset.h"
#include "layout/layout_profile.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "tests/game/game_world_fixture.h"

namespace {

using testing_support::GameWorldTest;

// Three degrees in radians (π/60); a parked record that has an angle is expected to hold its
// negative, unless its group is in kFanHeadings.
constexpr float kThreeDegrees = std::numbers::pi_v<float> / 60.0f;
// The groups listed in kFanHeadings are expected at the negative of this angle instead of minus
// three degrees.
constexpr float kFanHeading = 3.0f * std::numbers::pi_v<float> / 580.0f;

// Each requires-expression is true only when the record type has that member, so one template
// dirties every record kind and skips fields a kind lacks; 200 and 99 lie outside the parked
// values -500, 500 and 2550 and outside the frame ranges checked later.
template <typename Record>
void DirtyRecord(Record& r) {
    r.active = 1;
    r.x = 200;
    r.y = 200;
    if constexpr (requires { r.animFrame; }) r.animFrame = 99;
    if constexpr (requires { r.frame; }) r.frame = 99;
    if constexpr (requires { r.angle; }) r.angle = 1;
    if constexpr (requires { r.age; }) r.age = 3;
    if constexpr (requires { r.speed; }) r.speed = 4;
}

// DirtyRecord first sets angle to 1 and this then sets it to 77; the kept-angle families must
// still hold 77, and the kept-counter families 5 and 6, after the reset.
void DirtySlot(EnemySlot& s) {
    DirtyRecord(s);
    s.hitFlag = 1;
    s.noHit = 1;
    s.vx = 3;
    s.explodeFrame = 4;
    s.spawnTimer = 9;
    s.angle = 77;
    s.fireCounterA = 5;
    s.fireCounterB = 6;
}

// Sets every field of each lock target nonzero, so ExpectLocksParked catches any field a reset
// skips.
void DirtyLocks(auto& list) {
    for (LockTarget& t : list) t = LockTarget{200, 200, 1, 1};
}

// Every record of every pool in play, somewhere on the field.
void DirtyWorld() {
// The pool lists are expanded with one macro per entry kind: enemy families, record groups, enemy
// lock lists, bosses and laser segments each get their own dirtying code, and DIRTY_NOTHING drops
// entries with nothing to dirty.
#define DIRTY_FAMILY(name, count, rule, status) \
    for (EnemySlot & s : name::slots) DirtySlot(s);
#define DIRTY_GROUP(name, kind, count, rule, status) \
    for (auto& r : name::records) DirtyRecord(r);
#define DIRTY_NOTHING(number)
#define DIRTY_ENEMY_LOCKS(name, count) DirtyLocks(name::locks);
// hp is set to 0 as a time-out would leave it, so the later check that a stage start restores the
// starting hit points has something to undo.
#define DIRTY_BOSS(number, startHp, lockCount, status)                         \
    boss##number##State.hp = 0;                                                \
    boss##number##State.attackCounter = 99;                                    \
    boss##number##State.deathTimer = 71;                                       \
    boss##number##State.pathTimer = 5;                                         \
    boss##number##State.schedCounter.fill(3);                                  \
    boss##number##State.x = 200;                                               \
    boss##number##State.y = 200;                                               \
    DirtyLocks(Boss##number::lockListA);                                       \
    DirtyLocks(Boss##number::lockListB);                                       \
    for (BossExplosion & e : Boss##number::smallExplosions) e = {3, 200, 200}; \
    for (BossExplosion & e : Boss##number::bigExplosions) e = {3, 200, 200};
#define DIRTY_HOMING(name) \
    for (LaserSegment & s : name::segments) DirtyRecord(s);
#define DIRTY_LOCK_LASER(name, count) DIRTY_HOMING(name)
    TOLVANE_ENEMY_POOLS(DIRTY_FAMILY, DIRTY_GROUP)
    TOLVANE_ENEMY_LOCKS(DIRTY_ENEMY_LOCKS)
    TOLVANE_BOSS_POOLS(DIRTY_NOTHING, DIRTY_GROUP, DIRTY_NOTHING)
    TOLVANE_BOSSES(DIRTY_BOSS)
    TOLVANE_PLAYER_LASERS(DIRTY_HOMING, DIRTY_LOCK_LASER)
    for (PlayerShot& s : MainShot::shots) s = PlayerShot{200, 200, 1, -9, 1};
    // Like the main shots, these get a direction (2, -8) that a stage start must keep while it
    // parks them.
    for (PlayerShot& s : SecondShot::shots) s = PlayerShot{200, 200, 2, -8, 1};
    for (SpecialShotSlot& s : SpecialShot::slots) s = SpecialShotSlot{200, 200, 1, 1};
    for (BombFragmentSlot& s : Bomb::fragments) s = BombFragmentSlot{200, 200, 3, 1, 1};
    for (DeathFragmentSlot& s : DeathFragment::fragments) DirtyRecord(s);
    for (ParadeEntry& e : BossParade::entries) e = ParadeEntry{5, 200, 200, 178, 1};
    boss1Intro = boss5Intro = boss7Intro = BossIntro{200, 200, 0, 40};
    // spreadShot, secondFlag and spawnCount are made nonzero too; a stage start is expected to
    // keep them and only a new game to clear them.
    powerUp = PowerUpState{200, 200, 50, 1, 1, 1, 1, 4};
    // The stage clock, the flags and the shot switches are set opposite to what a stage start
    // gives, so each check in AStageStartClearsTheStageClockAndFlags sees a change.
    stageFrame = 77;
    scrollDistance = 1234;
    paused = continuePrompt = continueDeclined = 1;
    playerVulnerable = 0;
    gameOver = 1;
    mainShotEnabled = secondShotEnabled = 0;
    specialAttackActive = clearShotsFlag = 1;
    bankFrame = 6;
    homingLaserCounter[2][1] = 7;
}

// The rule table's exceptions, by name.
const std::set<std::string> kParkedLow = {
    "Szak9Descender", "Szak12Descender", "Szak30SweeperA", "Szak31SweeperA", "Szak32SweeperA",
    "Szak33SweeperA", "Szak30SweeperB",  "Szak31SweeperB", "Szak32SweeperB", "Szak33SweeperB",
    "Szak40RotorA",   "Szak41RotorA",    "Szak40RotorB",   "Szak41RotorB"};
// These families keep their angle through a stage start; kParkedLow families park at y -500
// instead of 2550, and kKeepCounters families keep both fire counters.
const std::set<std::string> kKeepAngle = {"Szak6SeekerA",  "Szak6SeekerB",  "Szak6Descender",
                                          "Szak6CrosserA", "Szak6CrosserB", "Szak40RotorA",
                                          "Szak41RotorA",  "Szak40RotorB",  "Szak41RotorB"};
const std::set<std::string> kKeepCounters = {"Szak53GunshipA", "Szak53GunshipB"};

// The lambda appends one name per letter, both ends included: range("Boss1Spiral", 'A', 'F') adds
// Boss1SpiralA through Boss1SpiralF, six names. Groups named here get a random frame below 7
// instead of below 10.
std::set<std::string> Frame7Groups() {
    std::set<std::string> names = {
        "Szak53GunshipAShotA", "Szak53GunshipAShotB", "Szak53GunshipBShotB",
        "Szak53GunshipBShotC", "Boss1VolleyA",        "Boss3TripleSpiralA",
        "Boss3TripleSpiralB",  "Boss4FanA",           "Boss4FanB"};
    auto range = [&](const std::string& prefix, char from, char to) {
        for (char c = from; c <= to; ++c) names.insert(prefix + c);
    };
    range("Szak52GunshipAShot", 'A', 'C');
    range("Szak52GunshipBShot", 'A', 'C');
    range("Szak51GunshipShot", 'A', 'H');
    range("Szak52GunshipCShot", 'A', 'D');
    range("Boss1Spiral", 'A', 'F');
    range("Boss1TripleSpiral", 'A', 'F');
    range("Boss1Spread", 'A', 'D');
    range("Boss3Spiral", 'A', 'H');
    range("Boss5Fan", 'A', 'D');
    return names;
}
const std::set<std::string> kFrame7 = Frame7Groups();
// These two groups are parked at frame 0 exactly, not at a random frame.
const std::set<std::string> kFrame0 = {"Szak6CrosserAShotG", "Szak6CrosserBShotG"};
const std::set<std::string> kFanHeadings = {"Boss4FanA", "Boss4FanB", "Boss5FanC", "Boss5FanD",
                                            "Boss6RingA"};

// Example: a Szak40RotorA slot parks at (-500, -500) and keeps angle 77, while a slot of an
// unlisted family parks at (-500, 2550) with its angle and both counters at 0.
void ExpectFamilyParked(const std::string& name, const auto& slots) {
    SCOPED_TRACE(name);
    for (const EnemySlot& s : slots) {
        EXPECT_EQ(s.active, 0);
        EXPECT_EQ(s.hitFlag, 0);
        EXPECT_EQ(s.noHit, 0);
        EXPECT_EQ(s.vx, 0);
        EXPECT_EQ(s.explodeFrame, 0);
        EXPECT_EQ(s.spawnTimer, 0);
        EXPECT_EQ(s.x, -500);
        EXPECT_EQ(s.y, kParkedLow.count(name) ? -500 : 2550);
        EXPECT_EQ(s.angle, kKeepAngle.count(name) ? 77 : 0);
        EXPECT_EQ(s.fireCounterA, kKeepCounters.count(name) ? 5 : 0);
        EXPECT_EQ(s.fireCounterB, kKeepCounters.count(name) ? 6 : 0);
    }
}

template <typename Record>
void ExpectRecordParked(const std::string& name, const Record& r) {
    EXPECT_EQ(r.active, 0);
    // Beam beads park at y 500 rather than 2550 and are checked only for position, activity and
    // age.
    if constexpr (std::is_same_v<Record, BeamBead>) {
        EXPECT_EQ(r.x, -500);
        EXPECT_EQ(r.y, 500);
        EXPECT_EQ(r.age, 0);
    } else {
        EXPECT_EQ(r.x, -500);
        EXPECT_EQ(r.y, 2550);
        // The frame field's name differs by record type and whichever one exists is read; its
        // value is random, so only its range is checked.
        int frame;
        if constexpr (requires { r.animFrame; }) {
            frame = r.animFrame;
        } else {
            frame = r.frame;
        }
        if (kFrame0.count(name)) {
            EXPECT_EQ(frame, 0);
        } else {
            EXPECT_GE(frame, 0);
            EXPECT_LT(frame, kFrame7.count(name) ? 7 : 10);
        }
        if constexpr (requires { r.angle; }) {
            EXPECT_FLOAT_EQ(r.angle, kFanHeadings.count(name) ? -kFanHeading : -kThreeDegrees);
        }
        if constexpr (requires { r.speed; }) {
            EXPECT_EQ(r.speed, 0);
        }
    }
}

// Lock targets park at y 500, not at the 2550 most enemy records use.
void ExpectLocksParked(const auto& list) {
    for (const LockTarget& t : list) {
        EXPECT_EQ(t.x, -500);
        EXPECT_EQ(t.y, 500);
        EXPECT_EQ(t.locked, 0);
        EXPECT_EQ(t.spare, 0);
    }
}

class Resets : public GameWorldTest {};

// DirtyWorld first puts every pool on the field, so any record the stage start misses keeps a
// value no check accepts.
TEST_F(Resets, AStageStartParksEveryPool) {
    DirtyWorld();
    ResetStage();

// Each check macro matches the dirtying macro of the same entry kind, so every record DirtyWorld
// touched is read back.
#define CHECK_FAMILY(name, count, rule, status) ExpectFamilyParked(#name, name::slots);
#define CHECK_GROUP(name, kind, count, rule, status) \
    for (const auto& r : name::records) {            \
        SCOPED_TRACE(#name);                         \
        ExpectRecordParked(#name, r);                \
    }
#define CHECK_NOTHING(number)
#define CHECK_ENEMY_LOCKS(name, count) ExpectLocksParked(name::locks);
    TOLVANE_ENEMY_POOLS(CHECK_FAMILY, CHECK_GROUP)
    TOLVANE_ENEMY_LOCKS(CHECK_ENEMY_LOCKS)
    TOLVANE_BOSS_POOLS(CHECK_NOTHING, CHECK_GROUP, CHECK_NOTHING)

    // The bosses wait off the screen with full hit points, even after a time-out left them at 0.
    const float startHp[9] = {0, 1020, 600, 1500, 800, 1000, 1400, 1000, 1220};
// The list's own hit-point argument goes unused: hp is compared with the startHp table, indexed by
// boss number, so a wrong value in the list would fail here.
#define CHECK_BOSS(number, listedHp, lockCount, status)              \
    {                                                                \
        SCOPED_TRACE("boss " #number);                               \
        const BossState& b = boss##number##State;                    \
        EXPECT_EQ(b.hp, startHp[number]);                            \
        EXPECT_EQ(b.x, -500);                                        \
        EXPECT_EQ(b.y, 2550);                                        \
        EXPECT_EQ(b.attackCounter, 0);                               \
        EXPECT_EQ(b.deathTimer, 0);                                  \
        EXPECT_EQ(b.pathTimer, 0);                                   \
        for (int c : b.schedCounter) EXPECT_EQ(c, 0);                \
        ExpectLocksParked(Boss##number::lockListA);                  \
        ExpectLocksParked(Boss##number::lockListB);                  \
        for (const BossExplosion& e : Boss##number::smallExplosions) \
            EXPECT_TRUE(e.frame == 0 && e.x == -500 && e.y == 2550); \
        for (const BossExplosion& e : Boss##number::bigExplosions)   \
            EXPECT_TRUE(e.frame == 0 && e.x == -500 && e.y == 2550); \
    }
    TOLVANE_BOSSES(CHECK_BOSS)
    for (const BossIntro* intro : {&boss1Intro, &boss5Intro, &boss7Intro}) {
        EXPECT_EQ(intro->x, -500);
        EXPECT_EQ(intro->y, 2550);
        EXPECT_EQ(intro->riseSpeed, 0);
    }

    // The ship's projectiles: shots keep their direction.
    for (const PlayerShot& s : MainShot::shots) {
        // The ship's shots park at y 500, not 2550, and keep the direction 1, -9 that DirtyWorld
        // gave them.
        EXPECT_TRUE(s.x == -500 && s.y == 500 && s.active == 0);
        EXPECT_TRUE(s.dx == 1 && s.dy == -9);
    }
    for (const PlayerShot& s : SecondShot::shots) {
        EXPECT_TRUE(s.x == -500 && s.y == 500 && s.active == 0);
        EXPECT_TRUE(s.dx == 2 && s.dy == -8);
    }
    for (const SpecialShotSlot& s : SpecialShot::slots)
        EXPECT_TRUE(s.x == -500 && s.y == 500 && s.age == 0 && s.active == 0);
    for (const BombFragmentSlot& s : Bomb::fragments) {
        EXPECT_TRUE(s.x == -500 && s.y == 500 && s.active == 0 && s.speed == 0);
        EXPECT_FLOAT_EQ(s.angle, -kThreeDegrees);
    }
    for (const DeathFragmentSlot& s : DeathFragment::fragments) {
        // Death fragments park at y 2550, unlike the bomb fragments above at 500.
        EXPECT_TRUE(s.x == -500 && s.y == 2550 && s.active == 0 && s.speed == 0);
        EXPECT_FLOAT_EQ(s.angle, -kThreeDegrees);
    }
#define CHECK_HOMING(name)                                                                      \
    for (const LaserSegment& s : name::segments) {                                              \
        EXPECT_TRUE(s.x == -500 && s.y == 2550 && s.active == 0 && s.age == 0 && s.speed == 0); \
        EXPECT_FLOAT_EQ(s.angle, -kThreeDegrees);                                               \
    }
#define CHECK_LOCK_LASER(name, count) CHECK_HOMING(name)
    TOLVANE_PLAYER_LASERS(CHECK_HOMING, CHECK_LOCK_LASER)
    for (const ParadeEntry& e : BossParade::entries)
        EXPECT_TRUE(e.counter == 0 && e.x == -500 && e.y == 2550 && e.vy == 0 && e.active == 0);

    // The capsule is parked, its per-game counts stay.
    EXPECT_TRUE(powerUp.x == -500 && powerUp.y == 2550 && powerUp.active == 0 &&
                powerUp.collected == 0 && powerUp.fallSpeed == 0);
    EXPECT_TRUE(powerUp.spreadShot == 1 && powerUp.secondFlag == 1 && powerUp.spawnCount == 4);
}

TEST_F(Resets, AStageStartClearsTheStageClockAndFlags) {
    DirtyWorld();
    ResetStage();
    EXPECT_EQ(stageFrame, 0);
    EXPECT_EQ(scrollDistance, 0);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(continuePrompt, 0);
    EXPECT_EQ(continueDeclined, 0);
    EXPECT_EQ(playerVulnerable, 1);
    EXPECT_EQ(gameOver, 0);
    // DirtyWorld never touches gameOverCountdown, yet it must read 800 after the stage start.
    EXPECT_EQ(gameOverCountdown, 800);
    EXPECT_EQ(mainShotEnabled, 1);
    EXPECT_EQ(secondShotEnabled, 1);
    EXPECT_EQ(specialAttackActive, 0);
    EXPECT_EQ(clearShotsFlag, 0);
    // bankFrame was dirtied to 6; a stage start brings it back to 3.
    EXPECT_EQ(bankFrame, 3);
    EXPECT_EQ(lockBoxX, -500);
    EXPECT_EQ(lockBoxY, 500);
    for (const auto& counters : homingLaserCounter)
        for (int c : counters) EXPECT_EQ(c, 0);
}

TEST_F(Resets, AFreshStarfieldAlreadyCoversTheField) {
    // The calendar second fixes the seed, so the starfield is the same on each run; every star
    // must lie between x -400 and 839, on the screen vertically, fall at 100 to 199 and have no
    // sideways speed.
    plat::headless::SetCalendarSeconds(1700000000);
    ResetStage();
    for (const StarParticle& s : stars) {
        EXPECT_GE(s.variant, 0);
        EXPECT_LT(s.variant, 7);
        EXPECT_GE(s.x, -400);
        EXPECT_LE(s.x, 839);
        EXPECT_GE(s.y, 0);
        EXPECT_LT(s.y, LayoutProfile::screenHeight);
        EXPECT_GE(s.vy, 100);
        EXPECT_LE(s.vy, 199);
        EXPECT_EQ(s.vx, 0);
    }
}

// Three floats per star (x, y, vy), in star order, so two starfields compare as plain vectors.
std::vector<float> StarPositions() {
    std::vector<float> out;
    for (const StarParticle& s : stars) {
        out.push_back(s.x);
        out.push_back(s.y);
        out.push_back(s.vy);
    }
    return out;
}

TEST_F(Resets, TheGeneratorIsReseededFromTheCalendarSecond) {
    // GameClockSeconds reports the headless calendar second exactly as set, from 0 and a day's
    // last second up to a large value.
    for (int64_t seconds : {int64_t{0}, int64_t{86399}, int64_t{1700000000}}) {
        plat::headless::SetCalendarSeconds(seconds);
        EXPECT_EQ(GameClockSeconds(), seconds);
    }
    plat::headless::SetCalendarSeconds(1700000000);
    ResetStage();
    auto first = StarPositions();
    DirtyWorld();
    ResetStage();  // the same second: every record gets the same random values
    EXPECT_EQ(StarPositions(), first);
    // One second later gives a different seed and so a different starfield.
    plat::headless::SetCalendarSeconds(1700000001);
    ResetStage();
    EXPECT_NE(StarPositions(), first);
}

TEST_F(Resets, ANewGameStartsFromScratch) {
    score = 123;
    bombStock = 1;
    life = -3;
    level = 3;
    replayMode = 1;
    replayIndex = 500;
    replayTable[10].bankFrame = 6;
    playerX = playerY = 7;
    powerUp = PowerUpState{1, 2, 3, 1, 1, 1, 1, 9};
    flyInPlayers[1] = FlyInRecord{30, 1, 10, 10};
    // Wait 1 is made to run out first (100 ms set, 200 ms passed), so the 0 it reports after
    // ResetGame can only come from the reset.
    kzSystem::SetWait(1, 100);
    plat::headless::AdvanceMs(200);
    ASSERT_EQ(kzSystem::IsWaitOver(1), 1);

    ResetGame();
    EXPECT_EQ(score, 0);
    EXPECT_EQ(bombStock, 5);
    EXPECT_EQ(life, 999);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(replayMode, 0);
    EXPECT_EQ(replayIndex, 0);
    EXPECT_EQ(replayTable[10].bankFrame, 6) << "the recorded frames stay for the replay key";
    EXPECT_EQ(playerX, LayoutProfile::playerStartX);
    EXPECT_EQ(playerY, LayoutProfile::playerStartY);
    EXPECT_TRUE(powerUp.x == -500 && powerUp.y == 2550 && powerUp.active == 0 &&
                powerUp.spreadShot == 0 && powerUp.secondFlag == 0 && powerUp.spawnCount == 0);
    for (const FlyInRecord& f : flyInPlayers)
        EXPECT_TRUE(f.frameCounter == 0 && f.finished == 0 && f.x == -500 && f.y == 2550);
    EXPECT_EQ(kzSystem::IsWaitOver(1), 0) << "no game-over wait is left for the new game";
    // ResetGame leaves the high score alone; 500 is the start-up value the fixture sets.
    EXPECT_EQ(hiScore, 500);
}

// ResetGame and ResetStage set up a game; the values written after them stand for a game in
// progress.
TEST_F(Resets, AStageStartKeepsTheGameState) {
    ResetGame();
    ResetStage();
    score = 4321;
    life = 12;
    bombStock = 2;
    level = 3;
    playerX = 300;
    playerY = 200;
    powerUp.spreadShot = 1;
    // A layer 1 tile is moved as well: a stage start is expected to leave the background layers
    // where they are.
    layer1Tiles[0].y = 77;
    ResetStage();  // a boss died: the next stage goes on with the same ship
    EXPECT_EQ(score, 4321);
    EXPECT_EQ(life, 12);
    EXPECT_EQ(bombStock, 2);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(playerX, 300);
    EXPECT_EQ(playerY, 200);
    EXPECT_EQ(powerUp.spreadShot, 1);
    EXPECT_EQ(layer1Tiles[0].y, 77);
}

// Holds the game-level state both reset orders must agree on; operator== compares only some fields
// of powerUp, plus the stars and one tile of layer 3.
struct Snapshot {
    int score, life, bombs, level;
    float x, y;
    PowerUpState powerUp;
    std::vector<float> stars;
    float tile;
    bool operator==(const Snapshot& o) const {
        return score == o.score && life == o.life && bombs == o.bombs && level == o.level &&
               x == o.x && y == o.y && powerUp.x == o.powerUp.x && powerUp.y == o.powerUp.y &&
               powerUp.active == o.powerUp.active && powerUp.spreadShot == o.powerUp.spreadShot &&
               powerUp.spawnCount == o.powerUp.spawnCount && stars == o.stars && tile == o.tile;
    }
};

Snapshot Take() {
    return Snapshot{score,   life,    bombStock,       level,           playerX,
                    playerY, powerUp, StarPositions(), layer3Tiles[4].y};
}

TEST_F(Resets, BothCallOrdersLeaveTheSameState) {
    // Both orders run within one calendar second, so their random draws start from the same seed
    // and the snapshots can be equal.
    plat::headless::SetCalendarSeconds(1234567);
    DirtyWorld();
    ResetGame();
    ResetStage();
    Snapshot gameThenStage = Take();
    DirtyWorld();
    ResetStage();
    ResetGame();
    EXPECT_TRUE(Take() == gameThenStage);
}

}  // namespace

namespace {

// Groups reset together take their random animation frames in turn, record by record.
TEST_F(Resets, GroupsResetTogetherInterleaveTheirRandomFrames) {
    // ResetEnemies runs from seed 99; the test then reseeds with 99 and replays the draws by hand
    // to predict each frame.
    kzRandom::Seed(99);
    ResetEnemies();

    kzRandom::Seed(99);
    // Every record before them draws one frame: the carrier's, descenders' and seekers' groups
    // and the column of the Szak9 descender.
    size_t before = Szak10CarrierShotA::records.size() + Szak10CarrierShotB::records.size() +
                    Szak10CarrierShotC::records.size() + Szak1DescenderAShotA::records.size() +
                    Szak1DescenderBShotA::records.size() + Szak6SeekerAShotA::records.size() +
                    Szak6SeekerBShotA::records.size() + Szak6DescenderShotA::records.size() +
                    Szak9DescenderShotA::records.size();
    // Skips one draw per record of each group reset before the three checked ones, so the next
    // draw is the first one Szak9DescenderShotB takes.
    for (size_t i = 0; i < before; ++i) kzRandom::Rand();
    // The three groups take turns per record: for k = 0 the draws go to B[0], C[0] and D[0], then
    // to B[1], and so on, each taken modulo 10. B's size bounds the loop, so C and D are read at
    // the same indices.
    for (size_t k = 0; k < Szak9DescenderShotB::records.size(); ++k) {
        int b = kzRandom::Rand() % 10;
        int c = kzRandom::Rand() % 10;
        int d = kzRandom::Rand() % 10;
        EXPECT_EQ(Szak9DescenderShotB::records[k].animFrame, b) << k;
        EXPECT_EQ(Szak9DescenderShotC::records[k].animFrame, c) << k;
        EXPECT_EQ(Szak9DescenderShotD::records[k].animFrame, d) << k;
    }
}

}  // namespace

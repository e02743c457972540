// The operations of a bullet group that its kind does all the work of: the group's pool, its
// family's slots as emitters and the group's numbers go to the kind.
#pragma once

#define TOLVANE_ENEMY_GROUP_OPS(group, family, kind, fire, params) \
    namespace group {                                              \
    void fire(int, int) {                                          \
        kind::fire(records, family::slots, params);                \
    }                                                              \
    void Move(int, int) {                                          \
        kind::Move(records, params);                               \
    }                                                              \
    void Draw(int, int) {                                          \
        kind::Draw(records, params);                               \
    }                                                              \
    }

// Fired by the stage script or the family's own Move.
#define TOLVANE_FIRED_GROUP(group, family, kind, params)       \
    TOLVANE_ENEMY_GROUP_OPS(group, family, kind, Fire, params) \
    namespace group {                                          \
    void Schedule(int, int) {}                                 \
    }

// Fired by its own Schedule, on its timers.
#define TOLVANE_SCHEDULED_GROUP(group, family, kind, params)       \
    TOLVANE_ENEMY_GROUP_OPS(group, family, kind, Schedule, params) \
    namespace group {                                              \
    void Fire(int, int) {}                                         \
    }

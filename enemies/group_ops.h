// The operations of a bullet group fired from its family's slots by a kind that takes the
// group's records, the family's slots and the group's parameters: Fire, Move and Draw; the
// group has no Schedule of its own.
#pragma once

#define TOLVANE_GROUP_OPS(group, kind, family, params) \
    namespace group {                                  \
    void Fire(int, int) {                              \
        kind::Fire(records, family::slots, params);    \
    }                                                  \
    void Schedule(int, int) {}                         \
    void Move(int, int) {                              \
        kind::Move(records, params);                   \
    }                                                  \
    void Draw(int, int) {                              \
        kind::Draw(records, params);                   \
    }                                                  \
    }

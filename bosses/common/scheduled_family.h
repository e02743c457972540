// The operations of a boss attack family whose kind launches from its own Schedule: Schedule,
// Move and Draw run the kind over the family's records and descriptor; the timeline never calls
// Aim, SpawnAll or Fire of these families.
#pragma once

#define TOLVANE_SCHEDULED_FAMILY(name, kind, descriptor) \
    namespace name {                                     \
    void Aim(int, int) {}                                \
    void SpawnAll(int, int) {}                           \
    void Fire(int, int) {}                               \
    void Schedule(int, int) {                            \
        kind::Schedule(records, descriptor);             \
    }                                                    \
    void Move(int, int) {                                \
        kind::Move(records, descriptor);                 \
    }                                                    \
    void Draw(int, int) {                                \
        kind::Draw(records, descriptor);                 \
    }                                                    \
    }

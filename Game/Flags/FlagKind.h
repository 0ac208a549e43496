#pragma once
// The four kinds of reward flag and the tunables every flag reads. The kind's tag names the entity
// definition spawned for it (the explore and fear flag entities, an order's small marker), and
// the tag with "_multi" the preview shown while a placement command travels to every peer.
//
//     0 attack "flag_attack", 1 protect "flag_protect", 2 fear "flag_fear", 3 explore "flag_explore",
//     4 none (in a view entry) or all kinds (in a removal).
//
// Tunables: "zqFearFlag_ActivePeriod" and "zqProtectFlag_ActivePeriod" (int, 2): the days a new or
// raised fear or protect order runs.
#include <cstdint>

#include "engine/core/Tag.h"

namespace Game::Flags {

using FlagKind = int32_t;

constexpr FlagKind KIND_ATTACK = 0;
constexpr FlagKind KIND_PROTECT = 1;
constexpr FlagKind KIND_FEAR = 2;
constexpr FlagKind KIND_EXPLORE = 3;
constexpr FlagKind KIND_NONE = 4;

// Days of an order that never counts down.
constexpr int32_t DAYS_FOREVER = 2147483647;

inline bool IsFlagKind(int kind) { return kind >= KIND_ATTACK && kind <= KIND_EXPLORE; }
inline bool IsOrderKind(int kind) { return kind == KIND_ATTACK || kind == KIND_PROTECT; }

// The kind's tag; an empty tag for 4 and anything outside 0..3.
eTag GetFlagKindTag(int kind);
// The definition of the kind's local preview ("<tag>_multi"); empty outside 0..3.
eTag GetPendingFlagTag(int kind);

// The days a new or raised order of the kind runs: the active period for fear and protect (at
// least 1, so that a daily share never divides by zero), for ever otherwise.
int32_t ActivePeriodDays(int kind);

void RegisterFlagTunables();

}  // namespace Game::Flags

#pragma once
// The codes of the notifications an entity's death sends (Game::Death::NC_DIE and the rest, which
// are these), below the death so that an extender that hears them (an order flag pays out when
// its entity dies or is killed) need not include the death.
namespace Game::DeathNotifyCodes {

inline constexpr unsigned HURT = 69;
inline constexpr unsigned FLAG_HURT = 70;
inline constexpr unsigned DIE = 73;
inline constexpr unsigned REVIVED = 74;
inline constexpr unsigned LEAVE_GAME = 75;
inline constexpr unsigned KILLED = 76;
inline constexpr unsigned ITEM_DROPPED = 78;

}  // namespace Game::DeathNotifyCodes

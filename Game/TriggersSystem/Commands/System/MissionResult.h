#pragma once
// The steps "Win mission" and "Lose mission" share at run time.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/String.h"
#include "engine/dda/Value.h"

namespace Game::TriggerSystem {

// The kingdom names of a script argument: cut at blanks; runs of blanks and blanks at either end
// give no empty names. Names are taken as they stand.
std::vector<string> SplitKingdoms(std::string_view text);
// Ends the match for this peer's client: an AfterMatchUserAction with the local session client
// id and the result (0 won, 1 lost) goes to every peer through the multiplayer library.
void ApplyMatchResult(int result);
// The first steps of both atoms: the error result, the argument read as a text (position "") and
// split. Empty when the read failed, or when the list is empty: the match has then ended for this
// peer's client with `resultWhenNone`.
std::vector<string> NamedKingdoms(xDda::eValue& result, std::span<const xDda::eValue> args, int resultWhenNone);
// Whether the list names the kingdom (exact comparison).
bool Names(const std::vector<string>& names, std::string_view kingdom);

}  // namespace Game::TriggerSystem

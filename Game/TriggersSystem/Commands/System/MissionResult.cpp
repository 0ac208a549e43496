/*
 * Turns the kingdom argument of the two mission-ending commands into a list of names, and ends the
 * match directly when that list is empty. NamedKingdoms drives the splitting and the match result;
 * Names then answers membership for the list it returned.
 */
#include "Game/TriggersSystem/Commands/System/MissionResult.h"

#include <algorithm>

#include "Game/GameStates/AfterMatchUserAction.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

std::vector<string> SplitKingdoms(std::string_view text) {
    std::vector<string> names;
    size_t at = 0;
    while (at < text.size()) {
        const size_t begin = text.find_first_not_of(' ', at);
        if (begin == std::string_view::npos) break;
        // The last name has no blank after it, so the failed search is cut to the text's length:
        // "red blue" gives 0 to 3, then 4 to 8.
        const size_t end = std::min(text.find(' ', begin), text.size());
        names.emplace_back(text.substr(begin, end - begin));
        at = end;
    }
    return names;
}

void ApplyMatchResult(int result) {
    AfterMatchUserAction action(Multiplayer::MySessionClientID(), result);
    ApplyUserAction(action);
}

std::vector<string> NamedKingdoms(xDda::eValue& result, std::span<const xDda::eValue> args, int resultWhenNone) {
    xScript::SetErr(result);
    string text;
    // A failed read returns before the match can be ended.
    if (!xScript::GetStringArgument(text, args[0], "")) return {};
    std::vector<string> names = SplitKingdoms(text);
    if (names.empty()) ApplyMatchResult(resultWhenNone);
    return names;
}

bool Names(const std::vector<string>& names, std::string_view kingdom) {
    return std::find(names.begin(), names.end(), kingdom) != names.end();
}

}  // namespace Game::TriggerSystem

#pragma once
// The registration node of a mission-script item by its display name, in a registry of terms or
// commands, walked from `first` up to `end`:
//
//     auto* node = Game::TriggerSystem::FindRegistrationByName(
//         xHelper::eScriptTerm::Registry().First(), nullptr, "Building exist");
//
// The name must match exactly, case included ("building exist" finds nothing); no match, or a
// null name, answers `end`.
#include <string_view>

#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

template <class Info>
Info* FindRegistrationByName(Info* first, Info* end, const char* name) {
    return name ? xHelper::FindRegistration(first, end, std::string_view(name)) : end;
}

}  // namespace Game::TriggerSystem

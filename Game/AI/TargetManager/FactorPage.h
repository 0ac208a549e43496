#pragma once
// The editor entries of the target managers' factors and relations: a value below 0 is not taken,
// with the warning "Invalid value, uses: (<name> >= 0.0f)" ("Invalid relation, uses: (<tag> >=
// 0.0f)" for a relation).
#include <string_view>

#include "Game/AI/TargetManager/AllureTerms.h"

namespace Game::AI {

void EditFactor(std::string_view name, float& factor);
// One entry per relation, named by its class tag, in a sublevel of that title.
void EditRelations(std::string_view title, ClassRelations& relations);

}  // namespace Game::AI

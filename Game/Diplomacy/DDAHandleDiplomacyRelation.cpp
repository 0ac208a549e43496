/*
 * Hands the parameter to ExchangeEnum with the relation names, so those names define the choices.
 */
#include "Game/Diplomacy/DDAHandleDiplomacyRelation.h"

#include "Game/Diplomacy/DiplomacyRelation.h"
#include "Game/Utility/DDATemplatedParam.h"

namespace Utility {

bool DDAHandleDiplomacyRelation(std::string_view name, int& relation) {
    return ExchangeEnum(name, relation, Game::Diplomacy::RelationNames());
}

}  // namespace Utility

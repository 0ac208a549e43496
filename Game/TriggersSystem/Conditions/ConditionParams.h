#pragma once
// The parameters the mission-script terms share, each with its editor name, initial value and
// choice list: texts start empty, upgrade numbers, counts and levels at 1, values at 0.
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/EntityExtenders/NameManager.h"
#include "Game/SceneExtenders/TagsCollection.h"
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/Utility/BrowseLists.h"
#include "Game/Utility/TriggerParams.h"

namespace Game::TriggerSystem::ConditionParams {

using One = Utility::initial_value_ex<int, 1>;

using Tag = DDATemplatedSelectParam<string, ParamNameGenerated_Tagname, &Game::GetTagsWithSpace>;
using AnyTag = DDATemplatedSelectParam<string, ParamNameGenerated_Tagname, &Game::GetTags>;
using Zone = DDATemplatedSelectParam<string, ParamNameGenerated_Zonename, &Utility::GetZones>;
using Kingdom = DDATemplatedSelectParam<string, ParamNameGenerated_Kingdomname, &Game::GetKingdoms>;
using Name = DDATemplatedSelectParam<string, ParamNameGenerated_Namename, &Game::GetNames>;
using Unit = DDATemplatedSelectParam<string, ParamNameGenerated_Unitname, &Utility::GetRawUnits>;
using Building = DDATemplatedSelectParam<string, ParamNameGenerated_Buildingname, &Utility::GetRawBuildings>;
using Operation = DDATemplatedSelectParam<string, ParamNameGenerated_Operationname, &Utility::GetBoolOperations>;
using Upgrade = DDATemplatedParam<int, ParamNameGenerated_Upgradename, One>;
using Count = DDATemplatedParam<int, ParamNameGenerated_Countname, One>;
using Level = DDATemplatedParam<int, ParamNameGenerated_Levelname, One>;
using Value = DDATemplatedParam<int, ParamNameGenerated_Valuename>;
// "Kingdom", "Operation", "Value": the gold check's list, shared with the city value check.
using KingdomOperationValue = TriggerParams<Kingdom, Operation, Value>;

}  // namespace Game::TriggerSystem::ConditionParams

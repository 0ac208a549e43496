#pragma once
// The parameters the entity commands share, each with its editor name and choice list: a tag of
// the scene, a unique name, a mission zone (or none), a kingdom of the mission, raw types of units
// (or of units and buildings) chosen several at a time, and a count. Texts start empty, the count
// at 0.
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/SceneExtenders/NameManager.h"
#include "Game/SceneExtenders/TagsCollection.h"
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/TriggersSystem/TriggerParams.h"
#include "Game/Utility/BrowseLists.h"

namespace Game::TriggerSystem::EntityParams {

using Tag = DDATemplatedSelectParam<string, ParamNameGenerated_Tagname, &Game::GetTags>;
using Name = DDATemplatedSelectParam<string, ParamNameGenerated_Namename, &Game::GetNames>;
using Zone = DDATemplatedSelectParam<string, ParamNameGenerated_Zonename, &Utility::GetZones>;
using Kingdom = DDATemplatedSelectParam<string, ParamNameGenerated_Kingdomname, &Game::GetKingdoms>;
using Units = DDATemplatedSetParam<string, ParamNameGenerated_Unitsname, &Utility::GetRawUnits>;
using Entities = DDATemplatedSetParam<string, ParamNameGenerated_Entitiesname, &Utility::GetRawUnitsAndBuildings>;
using Count = DDATemplatedParam<int, ParamNameGenerated_Countname>;

}  // namespace Game::TriggerSystem::EntityParams

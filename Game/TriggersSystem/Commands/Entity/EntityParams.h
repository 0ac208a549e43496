#pragma once
// The parameters the entity commands share, each with its editor name and choice list: a tag of
// the scene, a unique name, a mission zone (or none), a kingdom of the mission, raw types of units
// (or of units and buildings) chosen several at a time, one raw unit type, a waypoint path, the
// kingdom entities move to, a count and a perk. Texts start empty, the count at 0. SpacedTag offers the
// empty choice first.
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/RPG/PerkBrowseList.h"
#include "Game/EntityExtenders/NameManager.h"
#include "Game/SceneExtenders/TagsCollection.h"
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/Utility/BrowseLists.h"
#include "Game/Utility/TriggerParams.h"

namespace Game::TriggerSystem::EntityParams {

using Tag = DDATemplatedSelectParam<string, ParamNameGenerated_Tagname, &Game::GetTags>;
using SpacedTag = DDATemplatedSelectParam<string, ParamNameGenerated_Tagname, &Game::GetTagsWithSpace>;
using Name = DDATemplatedSelectParam<string, ParamNameGenerated_Namename, &Game::GetNames>;
using Zone = DDATemplatedSelectParam<string, ParamNameGenerated_Zonename, &Utility::GetZones>;
using Kingdom = DDATemplatedSelectParam<string, ParamNameGenerated_Kingdomname, &Game::GetKingdoms>;
using Units = DDATemplatedSetParam<string, ParamNameGenerated_Unitsname, &Utility::GetRawUnits>;
using Entities = DDATemplatedSetParam<string, ParamNameGenerated_Entitiesname, &Utility::GetRawUnitsAndBuildings>;
using Unit = DDATemplatedSelectParam<string, ParamNameGenerated_Unitname, &Utility::GetRawUnits>;
using Path = DDATemplatedSelectParam<string, ParamNameGenerated_Pathname, &Utility::GetWaypointsGroups>;
using NewKingdom = DDATemplatedSelectParam<string, ParamNameGenerated_New_kingdomname, &Game::GetKingdoms>;
using Count = DDATemplatedParam<int, ParamNameGenerated_Countname>;
using Perk = DDATemplatedSelectParam<string, ParamNameGenerated_Perkname, &Game::GetAllPerks>;

}  // namespace Game::TriggerSystem::EntityParams

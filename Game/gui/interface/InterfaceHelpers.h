#pragma once
// Helpers of the in-game interface that other parts of the game call: the user data of a dynamic
// control, the end of a property batch opened by window name, the names of the building
// selection marker and of a building's build-area zone, and named look-ups of the extenders the
// panels read.
#include <string>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "engine/core/Tag.h"
#include "engine/io/NameItem.h"

namespace GUI {
class BaseComponent;
}

namespace Game {

inline Building* GetBuildingExtender(const xEntity::eEntity* entity) { return GetBuilding(entity); }
inline Upgrades* GetUpgradesExtender(const xEntity::eEntity* entity) { return FindExtender<Upgrades>(entity); }

}  // namespace Game

namespace Game::Ui {

inline Level* GetEntityLevelExtender(const xEntity::eEntity* entity) { return FindExtender<Level>(entity); }
// The user data of a dynamic control as the control-group manager keeps it; empty for a control
// of no group.
std::string GetDynamicUserData(const GUI::BaseComponent* component);
// Closes and delivers the property batch opened with GUI::BeginChangePropertiesForWindow.
void EndChangeProperties();
// "selection_building": the raw entity name of the building selection marker.
const char* GetBuildingMarkerClassName();
// "build_area": the zone that marks a building's build area.
const eTag& BuildAreaTag();

}  // namespace Game::Ui

namespace Utility {

// One item (an xIo name item) of an engine resource name.
inline void ResourceStringGetItem(const std::string& resource, std::string& out, int item) { out = xIo::GetItem(resource, item); }

}  // namespace Utility

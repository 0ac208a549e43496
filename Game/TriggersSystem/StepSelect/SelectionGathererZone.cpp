/*
 * Selects entities by their position in a mission zone, looking the stored id up again on each
 * run. Gather leaves the zone test to ScriptTargets and takes only units; Filter asks the zone
 * about each entry, whatever its kind.
 */
#include "Game/TriggersSystem/StepSelect/SelectionGathererZone.h"

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/TriggersSystem/StepSelect/SelectionList.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/scene/Zone.h"

namespace Game::TriggerSystem {

void SelectionGathererZone::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (Utility::DDAParamString(NAME, &m_value, GathererValueInfo(!m_value.empty(), &Utility::GetZones)))
        Utility::DDAReadString(&m_value);
}

void SelectionGathererZone::Gather() {
    SelectionList* selection = CurrentSelection();
    const xHelper::eZone* zone = FindZoneArgument(m_value);
    // A null zone has to stop here: AddUnits takes null as no zone limit, which is how the level
    // gatherer calls it, so an unknown id would otherwise gather every unit.
    if (!selection || !zone) return;
    ScriptTargets units;
    units.AddUnits(string(), zone);
    units.ForEach([selection](xEntity::eEntity* unit) { selection->Add(unit); });
}

void SelectionGathererZone::Filter() {
    SelectionList* selection = CurrentSelection();
    const xHelper::eZone* zone = FindZoneArgument(m_value);
    if (!selection || !zone) return;
    selection->RemoveIf([zone](xEntity::eEntity* entity) { return !entity || !zone->Inside(entity); });
}

}  // namespace Game::TriggerSystem
